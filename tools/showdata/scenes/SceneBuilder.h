#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/showdata/meshes/Shape.h"

class VylCamera3D;
class VylMesh;
class VylObject3D;
class VylScene3D;

namespace showdata::scenes {

using meshes::Vec3;

// One placed object of a scene file.
struct Placement {
    const char* mesh;
    uint32_t tag = 0;
    Vec3 position{};
    Vec3 rotation{};
    Vec3 scale{1.0f, 1.0f, 1.0f};
    const char* name = nullptr;
    // RGBA of the object's material; alpha below 1 draws it see-through.
    float color[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    bool hasColor = false;
};

// A key of a routed value: from `time` (s, on the scene's clock) the value
// holds (or moves linearly to the next key's).
struct ValueKey {
    double time;
    float value;
};

// Builds one scene in the engine's own objects and writes it with the
// engine's scene writer, so every written scene is one the reader takes
// back. Meshes are named, not loaded: the file refers to
// "data/meshes/<name>.vms", which the mesh makers write.
class SceneBuilder {
public:
    explicit SceneBuilder(const char* name);
    ~SceneBuilder();
    SceneBuilder(const SceneBuilder&) = delete;
    SceneBuilder& operator=(const SceneBuilder&) = delete;

    void camera(const char* name, float fov, Vec3 position, Vec3 rotation, float nearPlane = 0.02f,
                float farPlane = 40.0f);
    void place(const Placement& placement);
    // A camera or object path: position (and rotation, when `rotation` is
    // given) sampled every `step` seconds from `start` to `end` along the
    // functions of the time, played linearly between the samples.
    void path(const char* target, double start, double end, double step, const std::function<Vec3(double)>& position,
              const std::function<Vec3(double)>& rotation = nullptr);
    // A spin of an object: its rotation from `from` to `to` over the span.
    void spin(const char* target, double start, double end, Vec3 from, Vec3 to);
    // Named actions of the part: a float played linearly, or an integer
    // that steps from key to key.
    void floatAction(const char* name, const std::vector<ValueKey>& keys);
    void intAction(const char* name, const std::vector<ValueKey>& keys);
    // The scene's finite length, played once.
    void length(double seconds);

    VylScene3D* scene() const { return scene_; }
    // False, writing nothing, when something could not be made.
    bool save(const std::string& path) const;

private:
    void keyAction(const char* type, const char* name, const char* target, uint8_t interpolation,
                   const std::vector<std::vector<float>>& values, const std::vector<double>& times, bool integer);
    // One value per key, from its time to the next key's.
    void valueAction(const char* type, const char* name, const std::vector<ValueKey>& keys, bool integer);
    VylMesh* meshNamed(const char* name);

    VylScene3D* scene_;
    bool failed_ = false;
    std::map<std::string, VylMesh*> meshes_;
};

}  // namespace showdata::scenes
