// The title's first scene: a slow, low flight over an endless dusk land
// whose texture scrolls, opening from black, the logo rising near the end.
#include <algorithm>
#include <cmath>

#include "tools/showdata/scenes/SceneFiles.h"
#include "tools/showdata/scenes/SceneKit.h"
#include "tools/showdata/scenetextures/TileNoise.h"
#include "tools/showdata/Random.h"

namespace showdata::scenes {

namespace {

constexpr double kTitleFlightLength = 40.0;

float hills(const tex::TileNoise& noise, float x, float z)
{
    return (noise.fbm(x * 0.12f + 8.0f, z * 0.12f + 8.0f, 4) - 0.5f) * 2.4f;
}

Shape land()
{
    const tex::TileNoise noise(hashName("title_land"), 16);
    Shape shape = terrain(48.0f, 48.0f, 40, 40, [&](float x, float z) { return hills(noise, x, z); });
    scaleUVs(&shape, 1.0f / 6.0f, 1.0f / 6.0f);
    Lighting light;
    light.key = {0.8f, -0.35f, 0.3f};
    light.ambient = 0.3f;
    bakeLight(&shape, {1.0f, 0.85f, 0.7f}, light);
    return shape;
}

Shape titleSky()
{
    constexpr float kRadius = 30.0f;
    Shape shape = sphere(kRadius, 24, 12);
    flip(&shape);
    // u once around; v from the horizon (0, the picture's bottom row: GL
    // rows run bottom up) to the zenith (1), the lower half all horizon.
    scaleUVs(&shape, 1.0f / (2.0f * 3.14159f * kRadius), 0.0f);
    for (size_t i = 0; i < shape.positions.size(); ++i) {
        shape.uvs[2 * i + 1] = std::max(0.0f, shape.positions[i].y / kRadius);
    }
    paint(&shape, {1.0f, 1.0f, 1.0f});
    return shape;
}

}  // namespace

FileMakers titleFlightMakers()
{
    return {
        meshMaker("title_land", land, "scene_ground"),
        meshMaker("title_sky", titleSky, "scene_dusk_sky", 1),
        sceneMaker(TitleFlightScene, [](SceneBuilder& scene) {
            scene.camera("camera_1", 50.0f, {0.0f, 2.4f, 10.0f}, {-6.0f, 0.0f, 0.0f}, 0.1f, 60.0f);
            scene.place({"title_sky", 0, {0.0f, -4.0f, 0.0f}});
            scene.place({"title_land", 50});
            scene.path("camera_1", 0.0, kTitleFlightLength, 1.0,
                       [](double t) {
                           const double s = ease(t / kTitleFlightLength);
                           return Vec3{float(2.0 * std::sin(t * 0.08)), float(2.4 - 0.6 * s), float(10.0 - 16.0 * s)};
                       },
                       [](double t) { return Vec3{float(-6.0 + 3.0 * ease(t / kTitleFlightLength)), float(10.0 * std::sin(t * 0.05)), 0.0f}; });
            scene.floatAction("black_screen", {{0.0, 1.0f}, {0.5, 1.0f}, {4.0, 0.0f}, {kTitleFlightLength, 0.0f}});
            scene.floatAction("morvandyle_logo", {{0.0, 0.0f}, {24.0, 0.0f}, {30.0, 1.0f}, {kTitleFlightLength, 1.0f}});
            scene.length(kTitleFlightLength);
        }),
    };
}

}  // namespace showdata::scenes
