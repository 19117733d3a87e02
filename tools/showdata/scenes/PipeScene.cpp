// The pipe: the camera travels down a long, lamp-lit rusty pipe; smoke
// rises from a grate ("smoke_emiter"); "event" drives the part's phases.
#include <cmath>

#include "tools/showdata/scenes/SceneFiles.h"
#include "tools/showdata/scenes/SceneKit.h"

namespace showdata::scenes {

namespace {

// Seconds of scene time; the pipe's own length is kPipeLength.
constexpr double kPipeSceneLength = 32.0;
constexpr float kRadius = 0.6f;
constexpr float kPipeLength = 30.0f;

Shape pipe()
{
    // The tube is flipped so its faces show from inside, turned to lie along z, and shifted by -13
    // along z.
    Shape shape = tube(kRadius, kPipeLength, 24);
    flip(&shape);
    rotateX(&shape, 90.0f);
    translate(&shape, {0.0f, 0.0f, -kPipeLength * 0.5f + 2.0f});
    scaleUVs(&shape, 1.0f, 1.0f / 2.0f);
    // Ribs every 1.5 units while z > -28: z = 1, -0.5, ..., -27.5, twenty in all.
    for (float z = 1.0f; z > -kPipeLength + 2.0f; z -= 1.5f) {
        Shape rib = torus(kRadius - 0.02f, 0.03f, 24, 4);
        rotateX(&rib, 90.0f);
        translate(&rib, {0.0f, 0.0f, z});
        merge(&shape, rib);
    }
    paint(&shape, {1.0f, 1.0f, 1.0f});
    // Sodium lamps along the roof, every 3 units: light falls off from each.
    shadeBy(&shape, [](Vec3 p) {
        // phase is the distance along z to the nearest multiple of 3, from 0 to 1.5; at z = -3 it
        // is 0, and at z = -4.5 it is 1.5.
        const float phase = std::fabs(std::fmod(std::fabs(p.z) + 1.5f, 3.0f) - 1.5f);
        // roof is 0.1 at the bottom (y = -0.6) and 1 at the top (y = 0.6).
        const float roof = 0.55f + 0.45f * (p.y / kRadius);
        // Directly under a lamp at the roof this gives 0.25 + 1 = 1.25; midway between lamps at
        // the bottom about 0.25 + 0.067*0.64 = 0.29.
        return 0.25f + 1.0f * std::exp(-phase * phase * 1.2f) * (0.6f + 0.4f * roof);
    });
    return shape;
}

Shape lamps()
{
    Shape shape;
    // Lamps at z = 0, -3, ..., -27, ten of them, matching the shading peaks at multiples of 3.
    for (float z = 0.0f; z > -kPipeLength + 2.0f; z -= 3.0f) {
        mergeAt(&shape, sphere(0.06f, 10, 6), {0.0f, kRadius - 0.08f, z});
    }
    paint(&shape, {1.0f, 0.85f, 0.45f});
    return shape;
}

Shape grate()
{
    Shape shape = box(0.5f, 0.04f, 0.5f);
    for (int i = -2; i <= 2; ++i) {
        mergeAt(&shape, box(0.04f, 0.06f, 0.5f), {0.1f * float(i), 0.04f, 0.0f});
    }
    bakeLight(&shape, {0.6f, 0.55f, 0.5f}, Lighting());
    return shape;
}

}  // namespace

FileMakers pipeMakers()
{
    return {
        meshMaker("pipe_tube", pipe, "scene_rust"),
        meshMaker("pipe_lamps", lamps, ""),
        meshMaker("pipe_grate", grate, "scene_metal"),
        sceneMaker(PipeScene, [](SceneBuilder& scene) {
            scene.camera("camera_1", 60.0f, {0.0f, 0.0f, 1.0f}, {}, 0.05f, 30.0f);
            scene.place({"pipe_tube"});
            scene.place({"pipe_lamps"});
            // At y = -0.55, just inside the 0.6 radius, 12 units down the pipe; the object name is
            // what marks the smoke source.
            scene.place({"pipe_grate", 0, {0.0f, -0.55f, -12.0f}, {}, {1.0f, 1.0f, 1.0f}, "smoke_emiter"});
            // The camera starts at z = 1 and eases 20 units down the pipe, with small sways in x
            // and y.
            scene.path("camera_1", 0.0, kPipeSceneLength, 1.0,
                       [](double t) {
                           return Vec3{float(0.12 * std::sin(t * 0.4)), float(0.05 * std::sin(t * 0.7)),
                                       float(1.0 - 20.0 * ease(t / kPipeSceneLength))};
                       },
                       [](double t) { return Vec3{-4.0f, 0.0f, float(4.0 * std::sin(t * 0.3))}; });
            // Integer keys step rather than blend: event jumps to 1, 2, 3, 4, 5 at 3, 7, 11, 15,
            // 20 s, then returns to 0 at 22.5 s and stays there until 32 s.
            scene.intAction("event", {{0.0, 0.0f}, {3.0, 1.0f}, {7.0, 2.0f}, {11.0, 3.0f}, {15.0, 4.0f},
                                      {20.0, 5.0f}, {22.5, 0.0f}});
            scene.length(kPipeSceneLength);
        }),
    };
}

}  // namespace showdata::scenes
