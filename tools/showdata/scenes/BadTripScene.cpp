// The bad trip: a landscape of rocks, dead trees and monoliths darkening
// with distance (twilight objects, tag above 99, exactly one tagged 100),
// under a violet sky that travels with the camera (tag 10).
#include <cmath>

#include "tools/showdata/Random.h"
#include "tools/showdata/scenes/SceneFiles.h"
#include "tools/showdata/scenes/SceneKit.h"

namespace showdata::scenes {

namespace {

// Seconds of scene time; the camera path, both float actions and scene.length all end here.
constexpr double kBadTripLength = 37.0;
// Objects placed; with tags from 100 they run 100 to 144, and at 0.35 spacing the last stands at z
// = -0.4 - 0.35*44 = -15.8.
constexpr int kThings = 45;
// Indexed by i % 3, so object 0 is a rock, 1 a tree, 2 a monolith, 3 a rock again.
const char* const kBadTripKinds[] = {"twilight_rock", "twilight_tree", "twilight_monolith"};

// Bakes one fixed key light and ambient-occlusion height into the shape's colours, so rocks,
// trees, monoliths and ground share one light.
Shape lit(Shape shape, Rgb colour)
{
    Lighting light;
    light.key = {0.5f, -0.6f, 0.6f};
    light.aoHeight = 0.3f;
    bakeLight(&shape, colour, light);
    return shape;
}

Shape rock()
{
    Shape shape = sphere(0.25f, 10, 6);
    scale(&shape, {1.0f, 0.5f, 0.8f});
    translate(&shape, {0.0f, 0.05f, 0.0f});
    return lit(shape, {0.8f, 0.7f, 0.9f});
}

Shape tree()
{
    Shape shape = cylinder(0.03f, 0.9f, 6);
    translate(&shape, {0.0f, 0.45f, 0.0f});
    // Three branches: each is first lifted by about half its 0.35 length so it pivots near its
    // lower end, then tilted 40 degrees, turned 0, 120 or 240 degrees, and raised to 0.5, 0.62 or
    // 0.74 on the trunk.
    for (int i = 0; i < 3; ++i) {
        Shape branch = cylinder(0.015f, 0.35f, 5);
        translate(&branch, {0.0f, 0.17f, 0.0f});
        rotateZ(&branch, 40.0f);
        rotateY(&branch, 120.0f * float(i));
        translate(&branch, {0.0f, 0.5f + 0.12f * float(i), 0.0f});
        merge(&shape, branch);
    }
    return lit(shape, {0.6f, 0.5f, 0.6f});
}

Shape monolith()
{
    Shape shape = box(0.18f, 1.1f, 0.08f);
    translate(&shape, {0.0f, 0.55f, 0.0f});
    return lit(shape, {0.9f, 0.85f, 1.0f});
}

Shape ground()
{
    // An 8 by 24 grid rippled by 0.05*sin(2x+z); the scene places it at z = -10 so it lies under
    // the row of objects.
    Shape shape = terrain(8.0f, 24.0f, 8, 24, [](float x, float z) { return 0.05f * std::sin(x * 2.0f + z); });
    scaleUVs(&shape, 0.5f, 0.5f);
    return lit(shape, {0.35f, 0.25f, 0.45f});
}

Shape twilightSky()
{
    // A half cylinder of radius 6: the angle runs 0 to pi, so x sweeps from -6 to 6 through z =
    // -6, in front of a camera looking down -z, and y runs from -1 to 5.
    Shape shape = surface(
        24, 8,
        [](float s, float t) {
            const float a = 3.14159265f * s;
            return Vec3{-6.0f * std::cos(a), -1.0f + 6.0f * t, -6.0f * std::sin(a)};
        },
        1.0f, 1.0f);
    // Colours are sized to the vertex count before the per-vertex writes; no light is baked, so
    // the gradient alone colours the sky.
    shape.colors.assign(shape.vertexCount(), Rgb{});
    for (size_t i = 0; i < shape.positions.size(); ++i) {
        // t maps y from -1..5 to 0..1: the bottom gets (0.52, 0.2, 0.65), a violet, and the top
        // fades to (0.02, 0, 0.05).
        const float t = (shape.positions[i].y + 1.0f) / 6.0f;
        shape.colors[i] = {0.5f * (1.0f - t) + 0.02f, 0.2f * (1.0f - t), 0.6f * (1.0f - t) + 0.05f};
    }
    return shape;
}

}  // namespace

FileMakers badTripMakers()
{
    return {
        meshMaker("twilight_rock", rock, "scene_twilight"),
        meshMaker("twilight_tree", tree, "scene_twilight"),
        meshMaker("twilight_monolith", monolith, "scene_twilight"),
        meshMaker("twilight_ground", ground, "scene_twilight"),
        meshMaker("twilight_sky", twilightSky, ""),
        sceneMaker(BadTripScene, [](SceneBuilder& scene) {
            // Every random value below comes from this one generator in loop order, so adding or
            // reordering draws changes the whole layout.
            Random random = Random::forFile(sceneFile(BadTripScene));
            scene.camera("camera_1", 55.0f, {0.0f, 0.45f, 0.0f}, {-4.0f, 0.0f, 0.0f}, 0.02f, 20.0f);
            scene.place({"twilight_sky", 10});
            scene.place({"twilight_ground", 0, {0.0f, 0.0f, -10.0f}});
            for (int i = 0; i < kThings; ++i) {
                // Even indices go to -x and odd ones to +x; offsets of 0.3 to 2.2 leave a clear
                // lane for a camera that sways only 0.2 in x.
                const float side = i % 2 ? 1.0f : -1.0f;
                const Vec3 position{side * float(random.between(0.3, 2.2)), 0.0f, -0.4f - 0.35f * float(i)};
                scene.place({kBadTripKinds[i % 3], uint32_t(100 + i), position, {0.0f, float(random.between(0, 360)), 0.0f}});
            }
            // One key per second: the camera eases 12 units down -z, while its pitch stays at -4
            // and its second angle swings up to 8 degrees either way.
            scene.path("camera_1", 0.0, kBadTripLength, 1.0,
                       [](double t) { return Vec3{float(0.2 * std::sin(t * 0.2)), 0.45f, float(-12.0 * ease(t / kBadTripLength))}; },
                       [](double t) { return Vec3{-4.0f, float(8.0 * std::sin(t * 0.17)), 0.0f}; });
            // Linear between keys: 0 until 8 s, up to 0.7 by 16 s, held to 28 s, then down to 0.1
            // at the end.
            scene.floatAction("wiseman_alpha", {{0.0, 0.0f}, {8.0, 0.0f}, {16.0, 0.7f}, {28.0, 0.7f}, {kBadTripLength, 0.1f}});
            scene.floatAction("twilight_gradient_pos_z", {{0.0, -1.5f}, {kBadTripLength, 1.2f}});
            scene.length(kBadTripLength);
        }),
    };
}

}  // namespace showdata::scenes
