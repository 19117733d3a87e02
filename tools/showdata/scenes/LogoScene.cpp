/*
 * Builds the three file makers for one logo scene from a LogoLook: a spiked ball mesh and a ring
 * mesh, both named after the scene, plus the scene that places them. The mesh names are computed
 * once and captured by value into the lambdas, so they outlive this call. The ball uses the look's
 * environment, while the ring always uses scene_metal.
 */
#include "tools/showdata/scenes/LogoScene.h"

#include <string>

#include "tools/showdata/scenes/SceneKit.h"

namespace showdata::scenes {

FileMakers logoMakers(const LogoLook& look)
{
    const std::string ball = std::string(look.name) + "_ball";
    const std::string ring = std::string(look.name) + "_ring";
    return {
        meshMaker(ball, [look] {
            Shape shape = spikeBall(0.8f, look.spikeLength, look.spikes);
            // White paint, so no base colour tints the ball.
            paint(&shape, {1.0f, 1.0f, 1.0f});
            return shape;
        }, look.environment),
        meshMaker(ring, [] {
            Shape shape = torus(1.9f, 0.06f, 48, 8);
            rotateX(&shape, 90.0f);
            bakeLight(&shape, {0.7f, 0.8f, 0.85f}, Lighting());
            return shape;
        }, "scene_metal"),
        sceneMaker(look.name, [look, ball, ring](SceneBuilder& scene) {
            scene.camera("camera_1", 40.0f, {0.0f, 0.0f, 6.0f}, {}, 0.1f, 30.0f);
            // The ring is placed before the ball, and both are named so that the spins below can
            // find them.
            scene.place({ring.c_str(), 0, {}, {}, {1.0f, 1.0f, 1.0f}, "ring"});
            scene.place({ball.c_str(), 10, {}, {}, {1.0f, 1.0f, 1.0f}, "ball"});
            scene.spin("ball", 0.0, look.length, {10.0f, 0.0f, 0.0f}, {40.0f, 300.0f, 20.0f});
            scene.spin("ring", 0.0, look.length, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -180.0f});
            // Keys each second bring the camera in from z = 6.5 by up to 1.5 units, eased, as both
            // meshes spin.
            scene.path("camera_1", 0.0, look.length, 1.0,
                       [look](double t) { return Vec3{0.0f, 0.0f, float(6.5 - 1.5 * ease(t / look.length))}; });
            scene.length(look.length);
        }),
    };
}

}  // namespace showdata::scenes
