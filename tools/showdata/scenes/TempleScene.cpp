// The temple: a long colonnade in grey fog. The columns fade with the
// texture fog, mist banks with the alpha fog; the marble floor scrolls.
// Everything is small: the fog spans 0.33 to 1.0 units.
#include <string>

#include "tools/showdata/Random.h"
#include "tools/showdata/scenes/SceneFiles.h"
#include "tools/showdata/scenes/SceneKit.h"

namespace showdata::scenes {

namespace {

// Serves as both the camera path's span and the scene length.
constexpr double kTempleLength = 20.0;
// 24 pairs make 48 columns, tagged 100 to 147.
constexpr int kColumnPairs = 24;
// The gap along -z between column pairs; the last pair, i = 23, stands at z = -6.9.
constexpr float kSpacing = 0.3f;
// The mist quads, tagged 200 to 211.
constexpr int kMists = 12;

Shape column()
{
    Shape shape = cylinder(0.035f, 0.46f, 16);
    // The shaft is raised by half its 0.46 height. The base box centred at 0.015 spans 0 to 0.03,
    // and the cap at 0.475 spans 0.46 to 0.49.
    translate(&shape, {0.0f, 0.23f, 0.0f});
    mergeAt(&shape, box(0.1f, 0.03f, 0.1f), {0.0f, 0.015f, 0.0f});
    mergeAt(&shape, box(0.1f, 0.03f, 0.1f), {0.0f, 0.475f, 0.0f});
    // 0.22 is about the shaft's circumference, 2π × 0.035, and 0.46 is its height, the same
    // reciprocal scaling the title sky uses to run u once around.
    scaleUVs(&shape, 1.0f / 0.22f, 1.0f / 0.46f);
    Lighting light;
    light.aoHeight = 0.2f;
    bakeLight(&shape, {1.0f, 1.0f, 1.0f}, light);
    return shape;
}

Shape floor()
{
    // A flat floor: the height function returns 0 everywhere, over a 1.2 by 9 extent in 4 by 30
    // cells.
    Shape shape = terrain(1.2f, 9.0f, 4, 30, [](float, float) { return 0.0f; });
    scaleUVs(&shape, 1.0f / 0.6f, 1.0f / 0.6f);
    paint(&shape, {0.85f, 0.85f, 0.9f});
    return shape;
}

Shape beams()
{
    Shape shape;
    for (float x : {-0.25f, 0.25f}) {
        // Two beams run at x = ±0.25 over the column rows. Centred at 0.515 with a height of 0.05,
        // each spans 0.49 to 0.54 and rests on the 0.49 cap tops.
        mergeAt(&shape, box(0.1f, 0.05f, 9.0f), {x, 0.515f, -3.5f});
    }
    scaleUVs(&shape, 4.0f, 4.0f);
    Lighting light;
    bakeLight(&shape, {0.8f, 0.8f, 0.85f}, light);
    return shape;
}

Shape mist()
{
    Shape shape = quad(0.9f, 0.35f);
    paint(&shape, {1.0f, 1.0f, 1.0f});
    return shape;
}

}  // namespace

FileMakers templeMakers()
{
    return {
        meshMaker("temple_column", column, "scene_column"),
        meshMaker("temple_floor", floor, "scene_marble", 2),
        meshMaker("temple_beams", beams, "scene_stone"),
        meshMaker("temple_mist", mist, "scene_mist", 0, false),
        sceneMaker(TempleScene, [](SceneBuilder& scene) {
            // Seeded from this scene's file path. The order of the between() calls below decides
            // which random value lands in which yaw or mist coordinate, so reordering them changes
            // the scene.
            Random random = Random::forFile(sceneFile(TempleScene));
            scene.camera("camera_1", 55.0f, {0.0f, 0.17f, 0.5f}, {2.0f, 0.0f, 0.0f}, 0.01f, 8.0f);
            scene.place({"temple_floor", 10, {0.0f, 0.0f, -3.5f}});
            scene.place({"temple_beams"});
            for (int i = 0; i < kColumnPairs; ++i) {
                for (int side = 0; side < 2; ++side) {
                    const float x = side == 0 ? -0.25f : 0.25f;
                    // Tag 100 + 2i + side, so left columns get even tags and right columns odd
                    // ones; each column gets a random yaw in [0, 90].
                    scene.place({"temple_column", uint32_t(100 + 2 * i + side), {x, 0.0f, -kSpacing * float(i)},
                                 {0.0f, float(random.between(0.0, 90.0)), 0.0f}});
                }
            }
            for (int i = 0; i < kMists; ++i) {
                // Mists sit 0.55 apart, from z = -0.6 down to -6.65, each with a random x in
                // [-0.2, 0.2] and a height in [0.06, 0.2].
                scene.place({"temple_mist", uint32_t(200 + i),
                             {float(random.between(-0.2, 0.2)), float(random.between(0.06, 0.2)),
                              -0.6f - 0.55f * float(i)}});
            }
            // Only position is keyed; the camera keeps its initial pitch. At the end, ease(1) = 1
            // gives z = 0.5 - 5.6 - 0.1 = -5.2. The small linear term keeps the camera moving
            // where the ease curve's slope is zero.
            scene.path("camera_1", 0.0, kTempleLength, 1.0,
                       [](double t) { return Vec3{0.0f, 0.17f, float(0.5 - 5.6 * ease(t / kTempleLength) - 0.1 * t / kTempleLength)}; });
            scene.length(kTempleLength);
        }),
    };
}

}  // namespace showdata::scenes
