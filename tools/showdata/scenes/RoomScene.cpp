// The room: simple furniture and a few objects stand on the floor plane
// (tag above 99, mirrored by the part), over a see-through tiled floor,
// the camera circling slowly. The "credit" action shows the ten credits.
#include <cmath>
#include <vector>

#include "tools/showdata/scenes/SceneFiles.h"
#include "tools/showdata/scenes/SceneKit.h"

namespace showdata::scenes {

namespace {

constexpr double kRoomLength = 36.5;
constexpr double kCreditSpan = 3.5;
// Credit i begins at 0.8 + 3.5*i: credit 9 at 32.3 s, and the closing -1 at 35.8 s, inside the
// 36.5 s scene.
constexpr double kFirstCredit = 0.8;

// One light from above, slightly front-left, baked into every piece so their shading agrees; walls
// reuse it with a taller ambient-occlusion height.
Lighting roomLight()
{
    Lighting light;
    light.key = {-0.3f, -0.9f, -0.3f};
    light.aoHeight = 0.4f;
    return light;
}

Shape table()
{
    // The 0.06 top is centred at 0.72, so its underside is at 0.69, the legs' height; legs centred
    // at 0.345 span 0 to 0.69.
    Shape shape = box(1.2f, 0.06f, 0.7f);
    translate(&shape, {0.0f, 0.72f, 0.0f});
    for (float x : {-0.52f, 0.52f}) {
        for (float z : {-0.28f, 0.28f}) {
            mergeAt(&shape, box(0.06f, 0.69f, 0.06f), {x, 0.345f, z});
        }
    }
    bakeLight(&shape, {1.0f, 0.9f, 0.8f}, roomLight());
    return shape;
}

Shape chair()
{
    // The seat spans 0.425 to 0.475; the back, 0.5 high and centred at 0.72, rises from 0.47 at z
    // = -0.2; the legs reach 0.43.
    Shape shape = box(0.45f, 0.05f, 0.45f);
    translate(&shape, {0.0f, 0.45f, 0.0f});
    mergeAt(&shape, box(0.45f, 0.5f, 0.05f), {0.0f, 0.72f, -0.2f});
    for (float x : {-0.19f, 0.19f}) {
        for (float z : {-0.19f, 0.19f}) {
            mergeAt(&shape, box(0.04f, 0.43f, 0.04f), {x, 0.215f, z});
        }
    }
    bakeLight(&shape, {0.9f, 0.75f, 0.6f}, roomLight());
    return shape;
}

Shape vase()
{
    Shape shape = surface(
        20, 12,
        [](float s, float t) {
            // The radius starts at 0.16 and bulges and narrows with sin(5t), while the height
            // grows to 0.8; u wraps twice around.
            const float r = 0.16f + 0.1f * std::sin(t * 5.0f) - 0.06f * t;
            const float a = 6.2831853f * s;
            return Vec3{r * std::cos(a), 0.8f * t, -r * std::sin(a)};
        },
        2.0f, 1.0f);
    bakeLight(&shape, {0.35f, 0.55f, 0.75f}, roomLight());
    return shape;
}

Shape roomLamp()
{
    Shape shape = cylinder(0.03f, 1.4f, 8);
    translate(&shape, {0.0f, 0.7f, 0.0f});
    mergeAt(&shape, cylinder(0.2f, 0.04f, 16), {0.0f, 0.02f, 0.0f});
    // Pole and base are baked dark first; the shade is painted after and merged unlit, so it keeps
    // its flat warm colour.
    bakeLight(&shape, {0.25f, 0.22f, 0.2f}, roomLight());
    Shape shade = cone(0.28f, 0.35f, 16);
    translate(&shade, {0.0f, 1.3f, 0.0f});
    paint(&shade, {1.0f, 0.85f, 0.5f});
    merge(&shape, shade);
    return shape;
}

Shape ball()
{
    Shape shape = sphere(0.18f, 16, 10);
    translate(&shape, {0.0f, 0.18f, 0.0f});
    bakeLight(&shape, {0.9f, 0.4f, 0.25f}, roomLight());
    return shape;
}

Shape floorPlane()
{
    Shape shape = terrain(8.0f, 8.0f, 8, 8, [](float, float) { return 0.0f; });
    scaleUVs(&shape, 0.5f, 0.5f);
    // Darkens by 0.08 per unit of distance from the centre: a corner at (4, 4) gets 1 - 0.08*5.66
    // ≈ 0.55.
    shadeBy(&shape, [](Vec3 p) { return 1.0f - 0.08f * std::sqrt(p.x * p.x + p.z * p.z); });
    return shape;
}

Shape walls()
{
    Shape shape = box(8.0f, 3.0f, 8.0f);
    // Flipped so the faces show from inside, then raised so the box spans y from 0 to 3.
    flip(&shape);
    translate(&shape, {0.0f, 1.5f, 0.0f});
    // No bottom: the mirrored objects below the see-through floor must show.
    std::vector<uint32_t> kept;
    // Keeps a triangle unless all three of its corners lie below y = 0.01, which drops just the
    // box's bottom.
    for (size_t i = 0; i + 2 < shape.triangles.size(); i += 3) {
        const bool bottom = shape.positions[shape.triangles[i]].y < 0.01f &&
                            shape.positions[shape.triangles[i + 1]].y < 0.01f &&
                            shape.positions[shape.triangles[i + 2]].y < 0.01f;
        if (!bottom) {
            kept.insert(kept.end(), shape.triangles.begin() + long(i), shape.triangles.begin() + long(i) + 3);
        }
    }
    // Only the index list shrinks; the unused bottom vertices stay in the shape.
    shape.triangles = kept;
    scaleUVs(&shape, 0.5f, 0.5f);
    Lighting light = roomLight();
    light.aoHeight = 1.5f;
    bakeLight(&shape, {1.0f, 0.85f, 0.65f}, light);
    return shape;
}

}  // namespace

FileMakers roomMakers()
{
    return {
        meshMaker("room_table", table, "scene_wood"),
        meshMaker("room_chair", chair, "scene_wood"),
        meshMaker("room_vase", vase, "scene_marble"),
        meshMaker("room_lamp", roomLamp, ""),
        meshMaker("room_ball", ball, ""),
        meshMaker("room_floor", floorPlane, "scene_tiles"),
        meshMaker("room_walls", walls, "scene_wood"),
        sceneMaker(RoomScene, [](SceneBuilder& scene) {
            scene.camera("camera_1", 50.0f, {0.0f, 1.5f, 3.4f}, {-14.0f, 0.0f, 0.0f}, 0.05f, 30.0f);
            scene.place({"room_walls", 1, {0.0f, -0.01f, 0.0f}});
            Placement floor{"room_floor", 2};
            // Alpha 0.6 makes the floor see-through; hasColor must be set too, or place ignores
            // color.
            floor.color[3] = 0.6f;
            floor.hasColor = true;
            scene.place(floor);
            // Tags from 100 mark the objects that the part mirrors below the floor.
            scene.place({"room_table", 100, {0.0f, 0.0f, 0.0f}, {0.0f, 10.0f, 0.0f}});
            scene.place({"room_chair", 101, {-0.9f, 0.0f, 0.1f}, {0.0f, 80.0f, 0.0f}});
            scene.place({"room_chair", 102, {0.9f, 0.0f, -0.1f}, {0.0f, -100.0f, 0.0f}});
            scene.place({"room_vase", 103, {0.7f, 0.0f, 1.1f}});
            scene.place({"room_lamp", 104, {-1.8f, 0.0f, -1.5f}});
            scene.place({"room_ball", 105, {1.3f, 0.0f, 1.0f}});
            scene.path("camera_1", 0.0, kRoomLength, 1.0,
                       [](double t) {
                           // The angle sweeps 0.2 to 1.8 radians around a 3.4-radius circle; the
                           // rotation lambda turns the same angle into degrees (57.29578 per
                           // radian), so the view follows the orbit.
                           const double a = 0.2 + 1.6 * t / kRoomLength;
                           return Vec3{float(3.4 * std::sin(a)), float(1.5 - 0.2 * std::sin(t * 0.2)), float(3.4 * std::cos(a))};
                       },
                       [](double t) { return Vec3{-14.0f, float((0.2 + 1.6 * t / kRoomLength) * 57.29578), 0.0f}; });
            // Starts at -1, steps through credits 0 to 9, and ends at -1; intAction makes each
            // value jump rather than blend.
            std::vector<ValueKey> credits{{0.0, -1.0f}};
            for (int i = 0; i < 10; ++i) {
                credits.push_back({kFirstCredit + kCreditSpan * i, float(i)});
            }
            credits.push_back({kFirstCredit + kCreditSpan * 10.0, -1.0f});
            scene.intAction("credit", credits);
            scene.length(kRoomLength);
        }),
    };
}

}  // namespace showdata::scenes
