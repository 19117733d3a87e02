// The title's second scene: the camera pulls back from a lone monument on a
// plateau while the part widens its field of view.
#include <cmath>

#include "tools/showdata/scenes/SceneFiles.h"
#include "tools/showdata/scenes/SceneKit.h"
#include "tools/showdata/scenetextures/TileNoise.h"
#include "tools/showdata/Random.h"

namespace showdata::scenes {

namespace {

// Serves as both the pull-back's span and the scene length.
constexpr double kTitleMonumentLength = 24.0;

Shape monument()
{
    Shape shape = box(1.6f, 0.3f, 1.6f);
    translate(&shape, {0.0f, 0.15f, 0.0f});
    // The upper step is centred at 0.45 with a height of 0.3, so it spans 0.3 to 0.6.
    mergeAt(&shape, box(1.1f, 0.3f, 1.1f), {0.0f, 0.45f, 0.0f});
    Shape needle = cylinder(0.22f, 2.6f, 4);
    rotateY(&needle, 45.0f);
    // The four-sided needle is turned 45° about y and centred at 1.9, so with its 2.6 height it
    // spans 0.6 to 3.2, standing on the upper step.
    translate(&needle, {0.0f, 1.9f, 0.0f});
    merge(&shape, needle);
    Shape tip = cone(0.22f, 0.45f, 4);
    rotateY(&tip, 45.0f);
    // The four-sided tip has the needle's radius and the same 45° turn, and is placed at 3.2,
    // where the needle ends.
    translate(&tip, {0.0f, 3.2f, 0.0f});
    merge(&shape, tip);
    // A thin ring around the needle at height 2.2.
    mergeAt(&shape, torus(0.6f, 0.05f, 32, 8), {0.0f, 2.2f, 0.0f});
    scaleUVs(&shape, 0.5f, 0.5f);
    Lighting light;
    // The same key direction as the plateau's lighting below, so the monument and the ground
    // agree.
    light.key = {0.7f, -0.4f, -0.4f};
    light.aoHeight = 1.0f;
    bakeLight(&shape, {1.0f, 0.8f, 0.6f}, light);
    return shape;
}

Shape plateau()
{
    const tex::TileNoise noise(hashName("title_plateau"), 16);
    Shape shape = terrain(40.0f, 40.0f, 32, 32, [&](float x, float z) {
        const float d = std::sqrt(x * x + z * z);
        // A flat disc of radius 3 lies under the monument. Beyond it the ground falls 0.15 per
        // unit, plus (fbm - 0.5) × 0.2 × (d - 3); at d = 13 the fall is -1.5 and the noise term is
        // (fbm - 0.5) × 2.
        return d < 3.0f ? 0.0f : -(d - 3.0f) * 0.15f + (noise.fbm(x * 0.2f, z * 0.2f, 4) - 0.5f) * (d - 3.0f) * 0.2f;
    });
    scaleUVs(&shape, 1.0f / 5.0f, 1.0f / 5.0f);
    Lighting light;
    light.key = {0.7f, -0.4f, -0.4f};
    bakeLight(&shape, {0.9f, 0.8f, 0.75f}, light);
    return shape;
}

}  // namespace

FileMakers titleMonumentMakers()
{
    return {
        meshMaker("title_monument", monument, "scene_stone"),
        meshMaker("title_plateau", plateau, "scene_ground"),
        sceneMaker(TitleMonumentScene, [](SceneBuilder& scene) {
            // This start pose equals the path at t = 0: position (0, 1.6, 4) and pitch 4.
            scene.camera("camera_1", 28.0f, {0.0f, 1.6f, 4.0f}, {4.0f, 0.0f, 0.0f}, 0.1f, 60.0f);
            // Reuses the sky mesh that the title flight's makers write.
            scene.place({"title_sky", 0, {0.0f, -4.0f, 0.0f}});
            scene.place({"title_plateau"});
            scene.place({"title_monument", 0, {}, {0.0f, 20.0f, 0.0f}});
            // At the end, ease = 1 puts the camera at (1.5, 3.4, 12) with pitch -8 and yaw 7.
            scene.path("camera_1", 0.0, kTitleMonumentLength, 1.0,
                       [](double t) {
                           const double s = ease(t / kTitleMonumentLength);
                           return Vec3{float(1.5 * s), float(1.6 + 1.8 * s), float(4.0 + 8.0 * s)};
                       },
                       [](double t) {
                           const double s = ease(t / kTitleMonumentLength);
                           return Vec3{float(4.0 - 12.0 * s), float(7.0 * s), 0.0f};
                       });
            scene.length(kTitleMonumentLength);
        }),
    };
}

}  // namespace showdata::scenes
