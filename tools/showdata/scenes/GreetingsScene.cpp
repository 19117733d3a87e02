// Greetings: gold-lettered banners for invented groups drift out of the
// distance past the camera, in turn, before the part's background.
#include <cmath>
#include <string>

#include "tools/showdata/scenes/SceneFiles.h"
#include "tools/showdata/scenes/SceneKit.h"
#include "tools/showdata/scenetextures/SceneTextures.h"

namespace showdata::scenes {

namespace {

constexpr double kGreetingsLength = 36.5;
const char* const kGroups[] = {"NIBRAX", "QUELLFORM", "OSTRAVEL", "PIXMOTH", "DUNEWARD", "KALVERT"};
// Must match the number of kGroups entries: it sets the time span each banner gets and how many
// are placed.
constexpr int kGroupCount = 6;

// Traces 24 points of a superellipse 4 wide and 1 high; raising |cos| and |sin| to the 0.3 power
// pushes points toward the corners.
Shape banner()
{
    std::vector<std::pair<float, float>> outline;
    for (int i = 0; i < 24; ++i) {
        const float a = 6.2831853f * float(i) / 24.0f;
        const float c = std::cos(a), s = std::sin(a);
        // A rounded rectangle: a superellipse 4 x 1.
        outline.push_back({2.0f * std::copysign(std::pow(std::fabs(c), 0.3f), c),
                           0.5f * std::copysign(std::pow(std::fabs(s), 0.3f), s)});
    }
    Shape shape = extrude(outline, 0.08f);
    // The front face maps the banner's picture once across, upright: GL
    // rows run bottom up.
    for (size_t i = 0; i < shape.positions.size(); ++i) {
        // x runs -2..2 and y runs -0.5..0.5, so x/4 + 0.5 and y + 0.5 both land in 0..1; every
        // vertex, sides and back included, gets this mapping.
        shape.uvs[2 * i] = shape.positions[i].x / 4.0f + 0.5f;
        shape.uvs[2 * i + 1] = shape.positions[i].y + 0.5f;
    }
    bakeLight(&shape, {1.0f, 1.0f, 1.0f}, Lighting());
    return shape;
}

}  // namespace

FileMakers greetingsMakers()
{
    FileMakers makers;
    for (const char* group : kGroups) {
        const std::string name = std::string("greeting_") + group;
        // Each group gives a texture painted with its name and a mesh of the same name that uses
        // that texture, so each banner shows its own group.
        makers.push_back({tex::texturePath(name), [group](const std::string& path) { return tex::paintBanner(group, path); }});
        makers.push_back(meshMaker(name, banner, name));
    }
    makers.push_back(sceneMaker(GreetingsScene, [](SceneBuilder& scene) {
        scene.camera("camera_1", 45.0f, {0.0f, 0.0f, 5.0f}, {}, 0.1f, 40.0f);
        // 36.5 / 6 = 6.083 s per group; each path lasts 1.6 spans, so a banner is still crossing
        // while the next one starts.
        const double span = kGreetingsLength / kGroupCount;
        for (int i = 0; i < kGroupCount; ++i) {
            const std::string name = std::string("greeting_") + kGroups[i];
            const float side = i % 2 ? 1.0f : -1.0f;
            scene.place({name.c_str(), 0, {0.0f, 0.0f, -6.0f}, {}, {1.0f, 1.0f, 1.0f}, name.c_str()});
            const double start = span * i;
            scene.path(name.c_str(), start, start + span * 1.6, 0.5,
                       [=](double t) {
                           // s runs 0..1 over the path: x goes from side*10 to -side*10 and z from
                           // -6 to 1, four units short of the camera at z = 5.
                           const double s = (t - start) / (span * 1.6);
                           // In from beyond one side, nearing, out beyond the other.
                           return Vec3{float(side * (10.0 - 20.0 * s)), float(0.8 * std::sin(s * 3.0 + i)),
                                       float(-6.0 + 7.0 * s)};
                       },
                       [=](double t) {
                           const double s = (t - start) / (span * 1.6);
                           // The second angle swings from side*30 to -side*30, so the banner turns
                           // as it crosses.
                           return Vec3{float(8.0 * std::sin(s * 4.0)), float(side * (30.0 - 60.0 * s)), 0.0f};
                       });
        }
        scene.length(kGreetingsLength);
    }));
    return makers;
}

}  // namespace showdata::scenes
