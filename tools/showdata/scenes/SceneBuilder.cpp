/*
 * Builds a VylScene3D in memory for the scene makers, then saves it. The constructor creates the
 * scene; camera and place add named cameras and objects, and place gets or creates one shared
 * VylMesh per mesh name. path, spin, floatAction and intAction all go through keyAction, which
 * turns lists of values and times into a keyframe animation, gives it to an updater and wraps that
 * in a scene action. Any failed allocation or lookup sets failed_ while later calls go on, so only
 * save reports it. Targets are looked up by name when the action is added, so objects and cameras
 * must be placed before the actions that move them.
 */
#include "tools/showdata/scenes/SceneBuilder.h"

#include <new>

#include "core/VylObject.h"
#include "core/VylProgress.h"
#include "core/keyframes/VylFrameAnim.h"
#include "core/keyframes/VylFrameAnimKey.h"
#include "core/keyframes/VylFrameAnimUpdater.h"
#include "graphics3d/VylCamera3D.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/objects/VylObject3D.h"
#include "graphics3d/scenes/VylScene3D.h"
#include "graphics3d/scenes/VylScene3DAction.h"
#include "graphics3d/scenes/VylSceneActionTypes.h"
#include "math/VylColor4F.h"

namespace showdata::scenes {

// With nothrow new, a failed allocation leaves scene_ null, and every later call treats that as a
// failure.
SceneBuilder::SceneBuilder(const char* name) : scene_(new (std::nothrow) VylScene3D())
{
    if (scene_) {
        scene_->setName(name);
    }
}

SceneBuilder::~SceneBuilder()
{
    // Drops the builder's reference to the scene and to each mesh that meshNamed created.
    VylObject::releaseObject(scene_);
    for (auto& entry : meshes_) {
        VylObject::releaseObject(entry.second);
    }
}

VylMesh* SceneBuilder::meshNamed(const char* name)
{
    // Meshes are keyed by name: the first request creates an empty named mesh and later ones
    // return it, so placements with the same mesh name share one. A null left by a failed
    // allocation is tried again on the next request.
    VylMesh*& mesh = meshes_[name];
    if (!mesh) {
        mesh = new (std::nothrow) VylMesh();
        if (mesh) {
            mesh->setName(name);
        }
    }
    return mesh;
}

void SceneBuilder::camera(const char* name, float fov, Vec3 position, Vec3 rotation, float nearPlane, float farPlane)
{
    VylRef<VylCamera3D> camera(new (std::nothrow) VylCamera3D());
    if (!scene_ || !camera) {
        failed_ = true;
        return;
    }
    camera->setName(name);
    camera->setFov(fov);
    camera->setNearFar(nearPlane, farPlane);
    camera->setPositionXYZ(position.x, position.y, position.z);
    camera->setRotationXYZ(rotation.x, rotation.y, rotation.z);
    scene_->addCamera(camera.get());
}

void SceneBuilder::place(const Placement& placement)
{
    VylRef<VylObject3D> object(new (std::nothrow) VylObject3D());
    VylMesh* mesh = meshNamed(placement.mesh);
    if (!scene_ || !object || !mesh) {
        failed_ = true;
        return;
    }
    object->setName(placement.name);
    object->setTag(placement.tag);
    object->setPositionXYZ(placement.position.x, placement.position.y, placement.position.z);
    const Vec3& r = placement.rotation;
    // Rotation and scale are only set when they differ from zero and one.
    if (r.x != 0.0f || r.y != 0.0f || r.z != 0.0f) {
        object->setRotationXYZ(r.x, r.y, r.z);
    }
    const Vec3& s = placement.scale;
    if (s.x != 1.0f || s.y != 1.0f || s.z != 1.0f) {
        object->setScaleXYZ(s.x, s.y, s.z);
    }
    if (placement.hasColor) {
        object->setColorFromArray(placement.color);
    }
    object->setMesh(mesh);
    scene_->addObject(object.get());
}

void SceneBuilder::keyAction(const char* type, const char* name, const char* target, uint8_t interpolation,
                             const std::vector<std::vector<float>>& values, const std::vector<double>& times,
                             bool integer)
{
    const VylSceneActionTypes::Type* kind = VylSceneActionTypes::find(type);
    VylRef<VylFrameAnim> animation(new (std::nothrow) VylFrameAnim());
    // setKeyCount reports success with 0; the key count is the number of value rows.
    if (!scene_ || !kind || !animation || animation->setKeyCount(uint32_t(values.size())) != 0) {
        failed_ = true;
        return;
    }
    for (size_t i = 0; i < values.size(); ++i) {
        // Each key lasts until the next key's time, and the last lasts 0: times 0, 8, 16 give
        // durations 8, 8 and 0.
        const float duration = i + 1 < times.size() ? float(times[i + 1] - times[i]) : 0.0f;
        const uint16_t count = uint16_t(values[i].size());
        VylFrameAnimKey* key = nullptr;
        if (integer) {
            // Integer keys convert each float by truncation toward zero, so 2.0f becomes 2.
            std::vector<int32_t> ints(values[i].begin(), values[i].end());
            key = new (std::nothrow) VylFrameAnimKeyInt32(ints.data(), count, duration);
        } else {
            key = new (std::nothrow) VylFrameAnimKeyFloat(values[i].data(), count, duration);
        }
        if (!key) {
            failed_ = true;
            return;
        }
        key->setInterpolation(interpolation);
        animation->setKeyAt(uint32_t(i), key);
    }
    VylRef<VylFrameAnimUpdater> updater(VylSceneActionTypes::create(*kind, name));
    if (!updater) {
        failed_ = true;
        return;
    }
    updater->setFrameAnim(animation.get());
    if (target) {
        VylObject* listener = scene_->objectByName(target);
        // Objects are searched first, then cameras; a name that matches neither hands null to
        // addTarget.
        updater->addTarget(listener ? listener : scene_->cameraByName(target));
    }
    VylRef<VylScene3DAction> action(new (std::nothrow) VylScene3DAction(name, 0, updater.get()));
    if (!action) {
        failed_ = true;
        return;
    }
    // The action starts at the first key's time, or at 0 when there are no keys.
    action->setStartTime(times.empty() ? 0.0 : times.front());
    scene_->addAction(action.get());
}

void SceneBuilder::path(const char* target, double start, double end, double step,
                        const std::function<Vec3(double)>& position, const std::function<Vec3(double)>& rotation)
{
    std::vector<double> times;
    // Key times are start, start + step, and so on, stopping more than half a step before end,
    // then end itself. For 0 to 17.2 with step 0.5 this gives 0 through 16.5, then 17.2, a last
    // gap of 0.7.
    for (double t = start; t < end - step * 0.5; t += step) {
        times.push_back(t);
    }
    times.push_back(end);
    auto sample = [&](const std::function<Vec3(double)>& at) {
        std::vector<std::vector<float>> values;
        for (double t : times) {
            const Vec3 p = at(t);
            values.push_back({p.x, p.y, p.z});
        }
        return values;
    };
    keyAction("position_xyz", nullptr, target, VylInterpolation::Linear, sample(position), times, false);
    // The rotation function is optional; an empty one leaves rotation unanimated.
    if (rotation) {
        keyAction("rotation_xyz", nullptr, target, VylInterpolation::Linear, sample(rotation), times, false);
    }
}

void SceneBuilder::spin(const char* target, double start, double end, Vec3 from, Vec3 to)
{
    // Just two keys, blended linearly from start to end.
    keyAction("rotation_xyz", nullptr, target, VylInterpolation::Linear, {{from.x, from.y, from.z}, {to.x, to.y, to.z}},
              {start, end}, false);
}

void SceneBuilder::valueAction(const char* type, const char* name, const std::vector<ValueKey>& keys, bool integer)
{
    std::vector<std::vector<float>> values;
    std::vector<double> times;
    for (const ValueKey& key : keys) {
        values.push_back({key.value});
        times.push_back(key.time);
    }
    // Integer actions use step interpolation so each value holds until the next key; float ones
    // blend linearly.
    keyAction(type, name, nullptr, integer ? VylInterpolation::Step : VylInterpolation::Linear, values, times,
              integer);
}

void SceneBuilder::floatAction(const char* name, const std::vector<ValueKey>& keys)
{
    valueAction("property_float", name, keys, false);
}

void SceneBuilder::intAction(const char* name, const std::vector<ValueKey>& keys)
{
    valueAction("property_int32", name, keys, true);
}

void SceneBuilder::length(double seconds)
{
    // Sets the scene's length in seconds; a false return marks the build as failed.
    if (!scene_ || !scene_->setTimeProgress(1, 0, float(seconds))) {
        failed_ = true;
    }
}

bool SceneBuilder::save(const std::string& path) const
{
    // Saving happens only with no earlier failure and a scene, and counts as success only when
    // VylScene3D::save returns 0.
    return !failed_ && scene_ && scene_->save(path.c_str(), false) == 0;
}

}  // namespace showdata::scenes
