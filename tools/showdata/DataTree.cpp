#include "tools/showdata/DataTree.h"

#include <filesystem>
#include <functional>
#include <vector>

#include "core/VylFileUtils.h"
#include "tools/showdata/DataFiles.h"
#include "tools/showdata/FileMaker.h"
#include "tools/showdata/fonts/ShowFonts.h"
#include "tools/showdata/music/MusicMaker.h"
#include "tools/showdata/pictures/ShowPictures.h"
#include "tools/showdata/resources/ResourceList.h"
#include "tools/showdata/scenes/SceneFiles.h"
#include "tools/showdata/text/StringTables.h"
#include "tools/showdata/theme/ShowTheme.h"

namespace showdata {

namespace {

// Each maker writes one file (a font also its atlas beside it) from its
// own parameters and shares nothing with the others, so their order
// matters only where one file names another: the fonts before their set,
// the pictures and the scenes before the resources list.
FileMakers makers()
{
    FileMakers list;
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
    // The scenes with their meshes and textures, and the smoke.
    FileMakers scenes = scenes::sceneDataMakers();
    list.insert(list.end(), scenes.begin(), scenes.end());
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
    for (const FileMaker& maker : makers()) {
        const std::string path = folder + maker.file;
        std::error_code error;
        std::filesystem::create_directories(VylFileUtils::directory(path.c_str()), error);
        if (error || !maker.make(path)) {
            *failed = path;
            return false;
        }
    }
    return true;
}

}  // namespace showdata
