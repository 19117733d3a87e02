// The sleeper: a figure asleep on a bed in a dark night-blue room. The
// camera pulls back along +z; the small lamps and stars on the walls
// (tag 50 and above) light up as it passes them.
#include <cmath>

#include "tools/showdata/scenes/SceneFiles.h"
#include "tools/showdata/scenes/SceneKit.h"

namespace showdata::scenes {

namespace {

// Serves as the camera path's end, the scene length, and the divisor that maps time onto the ease
// curve.
constexpr double kSleepingManLength = 18.3;
// The wall ornaments placed below, tagged 50 to 65.
constexpr int kLights = 16;

// The bed, the figure and the room all bake with this one lighting, so they share the same key
// direction.
Lighting night()
{
    Lighting light;
    light.key = {0.3f, -0.5f, -0.8f};
    light.ambient = 0.2f;
    light.diffuse = 0.5f;
    light.aoHeight = 0.5f;
    return light;
}

Shape bed()
{
    Shape shape = box(2.1f, 0.35f, 1.1f);
    // Raises the bed box by half its 0.35 height.
    translate(&shape, {0.0f, 0.175f, 0.0f});
    // The headboard is a thin, tall box at x = 1.05, half the bed's 2.1 length, so it stands at
    // one end.
    mergeAt(&shape, box(0.08f, 0.9f, 1.1f), {1.05f, 0.45f, 0.0f});
    bakeLight(&shape, {0.55f, 0.45f, 0.5f}, night());
    return shape;
}

Shape sleeper()
{
    Shape shape = lyingFigure(1.7f);
    translate(&shape, {-0.9f, 0.36f, 0.0f});
    mergeAt(&shape, box(0.35f, 0.1f, 0.6f), {0.78f, 0.4f, 0.0f});
    bakeLight(&shape, {0.75f, 0.75f, 0.9f}, night());
    return shape;
}

Shape room()
{
    Shape shape = box(4.0f, 2.6f, 14.0f);
    flip(&shape);
    // Raised by half its 2.6 height and shifted 3 along z, so the 14-long room spans z from -4 to
    // 10, around the camera's path from -0.6 to 7.9.
    translate(&shape, {0.0f, 1.3f, 3.0f});
    scaleUVs(&shape, 0.5f, 0.5f);
    bakeLight(&shape, {0.55f, 0.6f, 0.85f}, night());
    return shape;
}

Shape star()
{
    std::vector<std::pair<float, float>> outline;
    for (int i = 0; i < 10; ++i) {
        // Ten outline points alternate between the outer radius 0.15 (even i) and the inner radius
        // 0.06 (odd i). They start a quarter turn round, so the first tip lies on +y, giving five
        // points.
        const float a = 6.2831853f * float(i) / 10.0f + 1.5708f;
        const float r = i % 2 ? 0.06f : 0.15f;
        outline.push_back({r * std::cos(a), r * std::sin(a)});
    }
    Shape shape = extrude(outline, 0.03f);
    paint(&shape, {1.0f, 0.9f, 0.55f});
    return shape;
}

Shape sleeperLamp()
{
    Shape shape = sphere(0.09f, 12, 8);
    mergeAt(&shape, cylinder(0.02f, 0.12f, 6), {0.0f, -0.1f, 0.0f});
    paint(&shape, {1.0f, 0.8f, 0.5f});
    return shape;
}

}  // namespace

FileMakers sleepingManMakers()
{
    return {
        meshMaker("sleeper_bed", bed, "scene_quilt"),
        meshMaker("sleeper_figure", sleeper, ""),
        meshMaker("sleeper_room", room, "scene_night_wall"),
        meshMaker("sleeper_star", star, ""),
        meshMaker("sleeper_lamp", sleeperLamp, ""),
        sceneMaker(SleepingManScene, [](SceneBuilder& scene) {
            // This start pose equals the path at t = 0, where ease(0) = 0: position (0, 1.3, -0.6)
            // and pitch -30.
            scene.camera("camera_1", 55.0f, {0.0f, 1.3f, -0.6f}, {-30.0f, 0.0f, 0.0f}, 0.05f, 30.0f);
            scene.place({"sleeper_room"});
            // The bed and the figure share position and rotation, so the figure stays on the bed.
            scene.place({"sleeper_bed", 0, {0.0f, 0.0f, -2.8f}, {0.0f, -90.0f, 0.0f}});
            scene.place({"sleeper_figure", 0, {0.0f, 0.0f, -2.8f}, {0.0f, -90.0f, 0.0f}});
            for (int i = 0; i < kLights; ++i) {
                // Even i go on the x = -1.85 wall and odd i on the x = +1.85 wall, inside the
                // room's half width of 2.
                const float side = i % 2 ? 1.85f : -1.85f;
                // Each ornament is 0.6 further along z than the last: i = 0 sits at z = -1.5 and i
                // = 15 at z = 7.5.
                const float z = -1.5f + 0.6f * float(i);
                // i % 4 < 2 picks stars for i = 0, 1, 4, 5, ... and lamps for 2, 3, 6, 7, ....
                // Height swings by 0.5 × sin(i) around 1.2, and the two walls get opposite yaws.
                scene.place({i % 4 < 2 ? "sleeper_star" : "sleeper_lamp", uint32_t(50 + i),
                             {side, 1.2f + 0.5f * std::sin(float(i)), z}, {0.0f, side > 0.0f ? -90.0f : 90.0f, 0.0f}});
            }
            // Keys are sampled every second. At t = 9.15, ease(0.5) = 0.5 gives position (0, 1.5,
            // 3.65) and pitch -21; at the end the camera reaches (0, 1.7, 7.9) with pitch -12.
            scene.path("camera_1", 0.0, kSleepingManLength, 1.0,
                       [](double t) {
                           const double s = ease(t / kSleepingManLength);
                           return Vec3{0.0f, float(1.3 + 0.4 * s), float(-0.6 + 8.5 * s)};
                       },
                       [](double t) { return Vec3{float(-30.0 + 18.0 * ease(t / kSleepingManLength)), 0.0f, 0.0f}; });
            scene.length(kSleepingManLength);
        }),
    };
}

}  // namespace showdata::scenes
