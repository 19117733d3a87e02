/*
 * Gathers every scene-data file maker into one list. The scene textures come first, then each
 * scene group's makers are appended in the order the group functions are listed below.
 */
#include "tools/showdata/scenes/SceneFiles.h"
#include "tools/showdata/scenetextures/SceneTextures.h"

namespace showdata::scenes {

FileMakers sceneDataMakers()
{
    FileMakers all = tex::sceneTextureMakers();
    // Each entry is a plain function pointer to a group maker, and this list's order fixes the
    // order of the returned makers.
    for (FileMakers (*group)() : {titleFlightMakers, titleMonumentMakers, templeMakers, roomMakers, coMakerLogoMakers,
                                  makerLogoMakers, pipeMakers, goodTripMakers, goodBadMakers, badTripMakers,
                                  greetingsMakers, sleepingManMakers, smokeMakers}) {
        FileMakers part = group();
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

}  // namespace showdata::scenes
