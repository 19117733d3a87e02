// Good-bad: a corridor of rotating magenta flares (tag 22 and above, drawn
// additively) that the camera flies through towards -z. Every object
// starts at or beyond the camera's z.
#include <cmath>
#include <string>

#include "tools/showdata/scenes/SceneFiles.h"
#include "tools/showdata/scenes/SceneKit.h"

namespace showdata::scenes {

namespace {

// Seconds; the spins, camera path, alpha action and scene length all use it.
constexpr double kGoodBadLength = 17.2;
// Rings at 0.75 spacing run from z = -1 to -1 - 0.75*23 = -18.25, tagged 22 to 45.
constexpr int kRings = 24;

// Places count quads evenly on a circle of the given radius, plus a half-size one at the centre,
// all painted white.
Shape flareRing(int count, float radius)
{
    Shape shape;
    for (int i = 0; i < count; ++i) {
        const float a = 6.2831853f * float(i) / float(count);
        mergeAt(&shape, quad(0.7f, 0.7f), {radius * std::cos(a), radius * std::sin(a), 0.0f});
    }
    Shape centre = quad(0.35f, 0.35f);
    merge(&shape, centre);
    paint(&shape, {1.0f, 1.0f, 1.0f});
    return shape;
}

}  // namespace

FileMakers goodBadMakers()
{
    return {
        meshMaker("flare_ring_four", [] { return flareRing(4, 0.9f); }, "scene_flare"),
        meshMaker("flare_ring_six", [] { return flareRing(6, 1.3f); }, "scene_flare"),
        sceneMaker(GoodBadScene, [](SceneBuilder& scene) {
            scene.camera("camera_1", 60.0f, {0.0f, 0.0f, 0.0f}, {}, 0.02f, 30.0f);
            for (int i = 0; i < kRings; ++i) {
                const std::string name = "flares_" + std::to_string(i);
                // Start angles step 25 degrees per ring, and neighbours turn 200 degrees in
                // opposite directions; ring 1, for example, turns from 25 to -175.
                const float start = float(i * 25);
                scene.place({i % 2 ? "flare_ring_six" : "flare_ring_four", uint32_t(22 + i),
                             {0.0f, 0.0f, -1.0f - 0.75f * float(i)}, {0.0f, 0.0f, start}, {1.0f, 1.0f, 1.0f},
                             name.c_str()});
                const float turn = i % 2 ? -200.0f : 200.0f;
                scene.spin(name.c_str(), 0.0, kGoodBadLength, {0.0f, 0.0f, start}, {0.0f, 0.0f, start + turn});
            }
            // Keys every half second: z falls 0.9 units a second (15.48 over the scene) plus the
            // eased term, and the roll swings up to 20 degrees.
            scene.path("camera_1", 0.0, kGoodBadLength, 0.5,
                       [](double t) { return Vec3{0.0f, 0.0f, float(-0.9 * t - 1.0 * ease(t / kGoodBadLength))}; },
                       [](double t) { return Vec3{0.0f, 0.0f, float(20.0 * std::sin(t * 0.4))}; });
            // The alpha dips from 1 to 0.35 by 5 s, holds until 12 s, and returns to 1 at the end.
            scene.floatAction("smoked_man_alpha", {{0.0, 1.0f}, {5.0, 0.35f}, {12.0, 0.35f}, {kGoodBadLength, 1.0f}});
            scene.length(kGoodBadLength);
        }),
    };
}

}  // namespace showdata::scenes
