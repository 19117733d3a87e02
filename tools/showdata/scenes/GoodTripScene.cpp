// The good trip: pastel shapes float in white fog (tag above 99, texture
// fog); a tunnel of rings follows the camera (tag 10).
#include <cmath>
#include <string>

#include "tools/showdata/Random.h"
#include "tools/showdata/scenes/SceneFiles.h"
#include "tools/showdata/scenes/SceneKit.h"

namespace showdata::scenes {

namespace {

// Seconds; the spins, camera path, alpha action and scene length all use it.
constexpr double kGoodTripLength = 37.5;
constexpr int kShapes = 40;
// Indexed by i % 4, so torus, ball, cone and cube repeat in that order.
const char* const kGoodTripKinds[] = {"trip_torus", "trip_ball", "trip_cone", "trip_cube"};

// White base colour, so only the default lighting shades these shapes.
Shape pastelLit(Shape shape)
{
    bakeLight(&shape, {1.0f, 1.0f, 1.0f}, Lighting());
    return shape;
}

Shape rings()
{
    Shape shape;
    // Six thin rings, stood up by the 90-degree X turn, at z = -0.6 through -3.6.
    for (int i = 1; i <= 6; ++i) {
        Shape ring = torus(1.4f, 0.015f, 32, 4);
        rotateX(&ring, 90.0f);
        translate(&ring, {0.0f, 0.0f, -0.6f * float(i)});
        merge(&shape, ring);
    }
    paint(&shape, {0.95f, 0.8f, 0.9f});
    return shape;
}

}  // namespace

FileMakers goodTripMakers()
{
    return {
        meshMaker("trip_torus", [] { return pastelLit(torus(0.12f, 0.04f, 16, 8)); }, "scene_pastel"),
        meshMaker("trip_ball", [] { return pastelLit(sphere(0.1f, 12, 8)); }, "scene_pastel"),
        meshMaker("trip_cone", [] { return pastelLit(cone(0.09f, 0.2f, 12)); }, "scene_pastel"),
        meshMaker("trip_cube", [] { return pastelLit(box(0.14f, 0.14f, 0.14f)); }, "scene_pastel"),
        meshMaker("trip_rings", rings, ""),
        sceneMaker(GoodTripScene, [](SceneBuilder& scene) {
            Random random = Random::forFile(sceneFile(GoodTripScene));
            scene.camera("camera_1", 55.0f, {0.0f, 0.0f, 0.0f}, {}, 0.02f, 10.0f);
            scene.place({"trip_rings", 10});
            for (int i = 0; i < kShapes; ++i) {
                const std::string name = "shape_" + std::to_string(i);
                // Each shape stands 0.32 further down -z: shape 39 sits at -0.5 - 12.48 = -12.98,
                // beyond the camera's 11-unit travel.
                const float z = -0.5f - 0.32f * float(i);
                // Each shape draws x, y, then two turn angles in that order from the one
                // generator.
                const Vec3 position{float(random.between(-0.7, 0.7)), float(random.between(-0.4, 0.4)), z};
                const Vec3 turn{float(random.between(0, 360)), float(random.between(0, 360)), 0.0f};
                scene.place({kGoodTripKinds[i % 4], uint32_t(100 + i), position, turn, {1.0f, 1.0f, 1.0f}, name.c_str()});
                // Every third shape (0, 3, ..., 39: fourteen of them) turns a full turn about x
                // and a half turn about y over the scene.
                if (i % 3 == 0) {
                    scene.spin(name.c_str(), 0.0, kGoodTripLength, turn, turn + Vec3{360.0f, 180.0f, 0.0f});
                }
            }
            scene.path("camera_1", 0.0, kGoodTripLength, 1.0,
                       [](double t) {
                           return Vec3{float(0.15 * std::sin(t * 0.25)), float(0.1 * std::sin(t * 0.31)),
                                       float(-11.0 * ease(t / kGoodTripLength))};
                       },
                       [](double t) { return Vec3{0.0f, 0.0f, float(12.0 * std::sin(t * 0.15))}; });
            // Hidden for the first 6 s, up to 0.8 by 12 s, held to 28 s, and gone again by 34 s.
            scene.floatAction("smoked_man_alpha", {{0.0, 0.0f}, {6.0, 0.0f}, {12.0, 0.8f}, {28.0, 0.8f}, {34.0, 0.0f},
                                                   {kGoodTripLength, 0.0f}});
            scene.length(kGoodTripLength);
        }),
    };
}

}  // namespace showdata::scenes
