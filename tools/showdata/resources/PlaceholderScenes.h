#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace showdata {

// A scene of the show, "data/scenes/<name>.vsc". Until the scenes are
// built, each is a placeholder that loads and plays: the camera every part
// sets up ("camera_1"), looking down -z, and a finite time that fits the
// part's window, played once. Written through the engine's scene writer.
struct ShowScene {
    const char* name;
    uint32_t lengthMs;
    float fieldOfView;
};

namespace scene {
// The title's two scenes share its 64 s; the second starts at the field of
// view its animation starts from.
inline constexpr ShowScene Title1 = {"title_flight", 32000, 45.0f};
inline constexpr ShowScene Title2 = {"title_monument", 32000, 28.0f};
inline constexpr ShowScene Temple = {"temple", 20000, 45.0f};
inline constexpr ShowScene Room = {"room", 36500, 45.0f};
inline constexpr ShowScene OrlithLogo = {"comaker_logo", 25800, 45.0f};
inline constexpr ShowScene VylaneLogo = {"maker_logo", 18000, 45.0f};
inline constexpr ShowScene Pipe = {"pipe", 32000, 45.0f};
inline constexpr ShowScene GoodTrip = {"good_trip", 37500, 45.0f};
inline constexpr ShowScene BadTrip = {"bad_trip", 37000, 45.0f};
inline constexpr ShowScene GoodBad = {"good_bad", 17200, 45.0f};
inline constexpr ShowScene Greetings = {"greetings", 36500, 45.0f};
inline constexpr ShowScene SleepingMan = {"sleeping_man", 18300, 45.0f};
}  // namespace scene

const std::vector<ShowScene>& showScenes();
std::string sceneFile(const ShowScene& scene);
bool makePlaceholderScene(const ShowScene& scene, const std::string& path);

// The pipe's smoke, "data/particles/pipe_smoke.vpr", with its puff texture
// beside it; written through the engine's particle writer.
inline constexpr const char* PipeSmokeParticles = "pipe_smoke";
inline constexpr const char* PipeSmokeFile = "data/particles/pipe_smoke.vpr";
bool makePipeSmoke(const std::string& path);

}  // namespace showdata
