/*
 * Builds the show's ordered resource table and writes it out as JSON. showResources returns the
 * entries in a fixed order, and a vector index is the id the show uses for that resource. The
 * three helpers pair a kind name with a file name taken from a font's base name or a picture or
 * scene name. makeResourceList walks that table in order and adds one object per entry, holding
 * "type" and "file_name" strings, to a "resources" array. It then hands the whole document to
 * writeJsonFile.
 */
#include "tools/showdata/resources/ResourceList.h"

#include <cjson/cJSON.h>

#include "core/VylFileUtils.h"
#include "tools/showdata/DataFiles.h"
#include "tools/showdata/JsonFile.h"
#include "tools/showdata/fonts/ShowFonts.h"
#include "tools/showdata/pictures/ShowPictures.h"
#include "tools/showdata/scenes/SceneFiles.h"

namespace showdata {

namespace {

// Font entries take the font's base name, so no extension is added here.
ShowResource font(const ShowFont& made)
{
    return {"font", made.baseName};
}

ShowResource texture(const char* name)
{
    return {"texture", name};
}

ShowResource scene(const char* name)
{
    return {"scene", name};
}

}  // namespace

// Order is significant: each position is a resource id, as the trailing comments number them, so
// inserting or moving an entry shifts every later id.
std::vector<ShowResource> showResources()
{
    return {
        font(CounterFont),                       // 0 the frame counter and the report
        font(LauncherVersionFont),               // 1 the launcher's version line
        font(LauncherListFont),                  // 2 its credits ticker and lists
        font(LauncherControlsFont),              // 3 its title and controls
        texture(picture::LauncherPictures),      // 4 its two background pictures
        font(EndScrollerFont),                   // 5 the end scroller
        {"music", VylFileUtils::fileName(MusicFile)},  // 6 (the show picks memory or streaming)
        scene(scenes::TitleFlightScene),         // 7
        scene(scenes::TitleMonumentScene),       // 8
        texture(picture::TitleLogo),             // 9
        scene(scenes::TempleScene),              // 10
        scene(scenes::RoomScene),                // 11
        texture(picture::RoomCredits),           // 12
        scene(scenes::CoMakerLogoScene),         // 13 the co-maker's logo
        texture(picture::OrlithLogoBack),        // 14
        scene(scenes::MakerLogoScene),           // 15 the maker's logo
        texture(picture::VylaneLogoBack),        // 16
        scene(scenes::PipeScene),                // 17
        texture(picture::PipeGlow),              // 18
        {"particles", scenes::SmokeParticles},   // 19
        texture(picture::SmokedMan),             // 20 overlay A of three parts
        texture(picture::SmokeSwirl),            // 21 overlay B
        scene(scenes::GoodTripScene),            // 22
        scene(scenes::BadTripScene),             // 23
        texture(picture::TwilightOverlay),       // 24
        scene(scenes::GoodBadScene),             // 25
        scene(scenes::GreetingsScene),           // 26
        texture(picture::GreetingsBack),         // 27
        scene(scenes::SleepingManScene),         // 28
        texture(picture::EndPictureA),           // 29
        texture(picture::EndPictureB),           // 30
    };
}

bool makeResourceList(const std::string& path)
{
    cJSON* document = cJSON_CreateObject();
    cJSON* list = cJSON_AddArrayToObject(document, "resources");
    // Entries are appended in table order, so the array index in the written file matches each
    // resource's id.
    for (const ShowResource& resource : showResources()) {
        cJSON* entry = cJSON_CreateObject();
        cJSON_AddStringToObject(entry, "type", resource.type);
        // cJSON_AddStringToObject copies the string, so the temporary vector that showResources
        // returned can go away after the loop without harm to the document.
        cJSON_AddStringToObject(entry, "file_name", resource.fileName.c_str());
        cJSON_AddItemToArray(list, entry);
    }
    // The result is whatever writeJsonFile reports for this document and path.
    return writeJsonFile(path, document);
}

}  // namespace showdata
