#include "tools/showdata/DataTree.h"

#include "tools/showdata/DataFiles.h"
#include "tools/showdata/music/MusicMaker.h"
#include "tools/showdata/scenes/SceneFiles.h"
#include "platform/host/Paths.h"

namespace showdata {

namespace {

bool makeShowMusic(const std::string& path)
{
    return music::makeMusic(music::MusicParams(), path);
}

// Each maker writes one file from its own parameters and shares nothing
// with the others, so their order matters only where one file names
// another (the resources list after what it lists).
struct Maker {
    const char* file;
    bool (*make)(const std::string& path);
};

const Maker makers[] = {
    {MusicFile, &makeShowMusic},
};

}  // namespace

bool makeDataTree(const std::string& root, std::string* failed)
{
    std::string folder = root;
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    for (const Maker& maker : makers) {
        if (!maker.make(folder + maker.file)) {
            *failed = folder + maker.file;
            return false;
        }
    }
    // The scenes with their meshes and textures, and the smoke.
    for (const FileMaker& maker : scenes::sceneDataMakers()) {
        const std::string path = folder + maker.file;
        if (!host::makeParentFolders(path) || !maker.make(path)) {
            *failed = path;
            return false;
        }
    }
    return true;
}

}  // namespace showdata
