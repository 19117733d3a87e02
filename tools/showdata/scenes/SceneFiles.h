#pragma once

#include <string>

#include "tools/showdata/FileMaker.h"

// The scenes the resources list names (by resource id), each
// "data/scenes/<name>.vsc", and the makers of every scene with its meshes.
namespace showdata::scenes {

inline constexpr const char* TitleFlightScene = "title_flight";        // 7
inline constexpr const char* TitleMonumentScene = "title_monument";    // 8
inline constexpr const char* TempleScene = "temple";                   // 10
inline constexpr const char* RoomScene = "room";                       // 11
inline constexpr const char* CoMakerLogoScene = "comaker_logo";        // 13
inline constexpr const char* MakerLogoScene = "maker_logo";            // 15
inline constexpr const char* PipeScene = "pipe";                       // 17
inline constexpr const char* SmokeParticles = "pipe_smoke";                            // 19, "data/particles/<name>.vpr"
inline constexpr const char* GoodTripScene = "good_trip";              // 22
inline constexpr const char* BadTripScene = "bad_trip";                // 23
inline constexpr const char* GoodBadScene = "good_bad";                // 25
inline constexpr const char* GreetingsScene = "greetings";             // 26
inline constexpr const char* SleepingManScene = "sleeping_man";        // 28

std::string sceneFile(const char* name);

FileMakers titleFlightMakers();
FileMakers titleMonumentMakers();
FileMakers templeMakers();
FileMakers roomMakers();
FileMakers coMakerLogoMakers();
FileMakers makerLogoMakers();
FileMakers pipeMakers();
FileMakers goodTripMakers();
FileMakers goodBadMakers();
FileMakers badTripMakers();
FileMakers greetingsMakers();
FileMakers sleepingManMakers();
FileMakers smokeMakers();

// Every texture, mesh, scene and particle file above, textures first.
FileMakers sceneDataMakers();

}  // namespace showdata::scenes
