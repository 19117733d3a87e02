#pragma once

#include "tools/showdata/FileMaker.h"

// The scene files the resources list names, by resource id, and the makers
// of every scene with its meshes.
namespace showdata::scenes {

inline constexpr const char* TitleFlightScene = "data/scenes/title_flight.vsc";        // 7
inline constexpr const char* TitleMonumentScene = "data/scenes/title_monument.vsc";    // 8
inline constexpr const char* TempleScene = "data/scenes/temple.vsc";                   // 10
inline constexpr const char* RoomScene = "data/scenes/room.vsc";                       // 11
inline constexpr const char* CoMakerLogoScene = "data/scenes/comaker_logo.vsc";        // 13
inline constexpr const char* MakerLogoScene = "data/scenes/maker_logo.vsc";            // 15
inline constexpr const char* PipeScene = "data/scenes/pipe.vsc";                       // 17
inline constexpr const char* SmokeParticles = "data/particles/pipe_smoke.vpr";         // 19
inline constexpr const char* GoodTripScene = "data/scenes/good_trip.vsc";              // 22
inline constexpr const char* BadTripScene = "data/scenes/bad_trip.vsc";                // 23
inline constexpr const char* GoodBadScene = "data/scenes/good_bad.vsc";                // 25
inline constexpr const char* GreetingsScene = "data/scenes/greetings.vsc";             // 26
inline constexpr const char* SleepingManScene = "data/scenes/sleeping_man.vsc";        // 28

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
