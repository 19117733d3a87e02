#include "tools/showdata/DataTree.h"

#include <filesystem>
#include <functional>
#include <vector>

#include "core/VylFileUtils.h"
#include "tools/showdata/DataFiles.h"
#include "tools/showdata/fonts/ShowFonts.h"
#include "tools/showdata/music/MusicMaker.h"
#include "tools/showdata/pictures/ShowPictures.h"
#include "tools/showdata/resources/PlaceholderScenes.h"
#include "tools/showdata/resources/ResourceList.h"
#include "tools/showdata/text/StringTables.h"
#include "tools/showdata/theme/ShowTheme.h"
#include "tools/showdata/scenes/SceneFiles.h"
#include "platform/host/Paths.h"

namespace showdata {

namespace {

// Each maker writes one file (a font also its atlas beside it) from its
// own parameters and shares nothing with the others, so their order
// matters only where one file names another: the fonts before their set,
// the pictures and the scenes before the resources list.
struct Maker {
    std::string file;
    std::function<bool(const std::string& path)> make;
};

std::vector<Maker> makers()
{
    std::vector<Maker> list;
    for (const ShowFont& font : showFonts()) {
        list.push_back({fontFile(font), [font](const std::string& path) { return makeShowFont(font, path); }});
    }
    list.push_back({FontSetFile, &makeFontSet});
    for (const ShowLanguage& language : showLanguages()) {
        list.push_back({stringTableFile(language),
                        [language](const std::string& path) { return makeStringTable(language, path); }});
    }
    list.push_back({LocalesFile, &makeLocalesList});
    for (const ShowPicture& picture : showPictures()) {
        list.push_back({pictureFile(picture),
                        [picture](const std::string& path) { return makePicture(picture, path); }});
    }
    for (const ShowScene& scene : showScenes()) {
        list.push_back(
            {sceneFile(scene), [scene](const std::string& path) { return makePlaceholderScene(scene, path); }});
    }
    list.push_back({PipeSmokeFile, &makePipeSmoke});
    list.push_back({ThemeFile, &makeTheme});
    list.push_back({MusicFile, [](const std::string& path) { return music::makeMusic(music::MusicParams(), path); }});
    list.push_back({ResourceListFile, &makeResourceList});
    return list;
}

}  // namespace

bool makeDataTree(const std::string& root, std::string* failed)
{
    std::string folder = root;
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    for (const Maker& maker : makers()) {
        const std::string path = folder + maker.file;
        std::error_code error;
        std::filesystem::create_directories(VylFileUtils::directory(path.c_str()), error);
        if (error || !maker.make(path)) {
            *failed = path;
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
