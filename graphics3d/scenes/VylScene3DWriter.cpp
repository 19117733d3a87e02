/*
 * Converts a VylScene3D into a cJSON document headed "VYLSCN" 2.0, and saves it through
 * VylDataFile. The document holds the scene name, the cameras, the objects, the timeline and the
 * actions, in that order, then the properties. A list is written only when it has entries. Helper
 * converters drop keys that hold nothing: null or origin points, zero object numbers, and empty
 * property dictionaries. An action gets a "type" only when its updater is a key-frame updater and
 * its property id matches an entry of VylSceneActionTypes. Shape-weight actions are named after
 * the mesh shape their tag finds, and fall back to the action's own name.
 */
#include <algorithm>
#include <cjson/cJSON.h>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/VylDataFile.h"
#include "core/VylParseUtils.h"
#include "core/VylProgress.h"
#include "core/VylPropertyDictionary.h"
#include "core/VylTypeId.h"
#include "core/keyframes/VylFrameAnimController.h"
#include "core/keyframes/VylFrameAnimUpdater.h"
#include "graphics3d/VylCamera.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/meshes/VylMeshShape.h"
#include "graphics3d/objects/VylObject3D.h"
#include "graphics3d/scenes/VylScene3D.h"
#include "graphics3d/scenes/VylScene3DAction.h"
#include "graphics3d/scenes/VylSceneActionTypes.h"
#include "math/VylColor4F.h"
#include "math/VylPoint3F.h"

namespace {

// Header values handed to VylParseUtils::newDocument by toJSON.
constexpr const char* kSceneDataType = "VYLSCN";
constexpr const char* kSceneVersion = "2.0";
constexpr const char* kMeshSuffix = ".vms";
// Shapes of any mesh in the container may name a shape-weight action.
constexpr uint8_t kAnyMesh = 3;

// Seconds as whole milliseconds, held to the 32-bit range. Rounded, not
// truncated: a time read from whole milliseconds is written back the same.
double milliseconds(double seconds)
{
    // The NaN test must come first: std::min(2.0e9, NaN) answers 2.0e9 because the comparison is
    // false, so NaN would be written as 2000000000. Example: 1.2345 s gives 1234.5, which
    // std::round makes 1235; 3.0e6 s is clamped to 2.0e9.
    const double value = seconds * 1000.0;
    if (!(value == value)) {
        return 0.0;
    }
    return std::round(std::max(-2.0e9, std::min(2.0e9, value)));
}

void addPoint(cJSON* object, const char* key, const VylPoint3F* point)
{
    // A null point and the exact origin both write no key, so a (0,0,0) scale is also left out of
    // the object.
    if (!point || (point->x() == 0.0f && point->y() == 0.0f && point->z() == 0.0f)) {
        return;
    }
    cJSON* array = cJSON_AddArrayToObject(object, key);
    VylParseUtils::writePoint3F(array, point);
}

void addProperties(cJSON* object, const VylPropertyDictionary* properties)
{
    // The count is taken on a possibly null dictionary; an empty one writes no "properties" key.
    if (VylPropertyDictionary::count(properties) > 0) {
        cJSON_AddItemToObject(object, "properties", VylPropertyDictionary::toJSON(properties));
    }
}

void addSceneName(cJSON* object, const char* name)
{
    // Only null is skipped here; an empty name is still written as "".
    if (name) {
        cJSON_AddStringToObject(object, "name", name);
    }
}

// The mesh's name as "mesh_name" gives it: without the extension the reader adds.
std::string meshName(const char* name)
{
    // The name must be non-null, because building a std::string from null is undefined;
    // objectToJSON checks this before calling.
    std::string text(name);
    const size_t suffix = std::strlen(kMeshSuffix);
    // The size must exceed the suffix length, so "crate.vms" becomes "crate" while a bare ".vms"
    // is kept whole.
    if (text.size() > suffix && text.compare(text.size() - suffix, suffix, kMeshSuffix) == 0) {
        text.erase(text.size() - suffix);
    }
    return text;
}

cJSON* cameraToJSON(const VylCamera* camera)
{
    cJSON* item = cJSON_CreateObject();
    addSceneName(item, camera->name());
    addPoint(item, "position", camera->position());
    addPoint(item, "rotation", camera->rotation());
    // Field of view and both clip planes are written even when zero, unlike the points.
    cJSON_AddNumberToObject(item, "fov_y", camera->fov());
    cJSON_AddNumberToObject(item, "near_clip_plane", camera->nearPlane());
    cJSON_AddNumberToObject(item, "far_clip_plane", camera->farPlane());
    addProperties(item, camera->properties());
    return item;
}

cJSON* objectToJSON(const VylObject3D* object)
{
    cJSON* item = cJSON_CreateObject();
    addSceneName(item, object->name());
    // Tag, order and layer are widened to double so one loop can skip the zero ones.
    const double numbers[] = {double(object->tag()), double(object->order()), double(object->layer())};
    const char* numberKeys[] = {"tag", "order", "layer"};
    for (size_t i = 0; i < 3; ++i) {
        if (numbers[i] != 0.0) {
            cJSON_AddNumberToObject(item, numberKeys[i], numbers[i]);
        }
    }
    if (object->isDisabled()) {
        cJSON_AddTrueToObject(item, "hide");
    }
    addPoint(item, "position", object->position());
    addPoint(item, "rotation", object->rotation());
    addPoint(item, "scale", object->scale());
    if (const VylColor4F* color = object->color()) {
        // Only the diffuse RGBA goes into the material object, under key names taken from
        // VylScene3D's tables.
        cJSON* material = cJSON_AddObjectToObject(item, VylScene3D::materialKeys[VylScene3D::KeyMaterial]);
        VylParseUtils::writeColor(cJSON_AddArrayToObject(material, VylScene3D::materialKeys[VylScene3D::KeyDiffuseRGBA]),
                                  color);
    }
    addProperties(item, object->properties());
    // The mesh is referred to by name only, with the suffix stripped; a mesh without a name writes
    // no key.
    if (object->mesh() && object->mesh()->name()) {
        cJSON_AddStringToObject(item, "mesh_name", meshName(object->mesh()->name()).c_str());
    }
    return item;
}

const char* targetName(const VylObject* target)
{
    // Any other kind of target answers null, and its listener is then written as an empty object.
    switch (target->typeId()) {
    case VylTypeId::Object3D:
        return static_cast<const VylObject3D*>(target)->name();
    case VylTypeId::Camera:
        return static_cast<const VylCamera*>(target)->name();
    case VylTypeId::Scene:
        return static_cast<const VylScene3D*>(target)->name();
    default:
        return nullptr;
    }
}

cJSON* actionToJSON(const VylScene3DAction* action)
{
    cJSON* item = cJSON_CreateObject();
    VylUpdater* updater = action->updater();
    const VylSceneActionTypes::Type* type =
        updater ? VylSceneActionTypes::findByPropertyId(updater->propertyId()) : nullptr;
    // An action added by code may drive any updater; only key-frame ones
    // have a type in the file.
    const auto* keyed = dynamic_cast<const VylFrameAnimUpdater*>(updater);
    // Both checks are needed: a known property id on an updater that is not key-frame based, or a
    // key-frame updater of an unknown id, writes no type, frame_anim or loops.
    if (type && keyed) {
        cJSON_AddStringToObject(item, "type", type->name);
        if (type->tagFromName) {
            // For shape weights the tag is the hash of the action's name (see
            // VylSceneActionTypes::create), so the shape found by that tag in any mesh supplies
            // the name. When no shape matches, no name is written here.
            const VylMeshShape* shape = VylMesh::findShape(updater->tag(), kAnyMesh);
            addSceneName(item, shape ? shape->name() : nullptr);
        }
        if (keyed->frameAnim()) {
            cJSON_AddItemToObject(item, "frame_anim", keyed->frameAnim()->toJSON(false));
        }
        if (const VylFrameAnimController* controller = keyed->controller()) {
            // An endless controller writes true; otherwise the loop count is written as a number.
            if (controller->isEndless()) {
                cJSON_AddTrueToObject(item, "loops");
            } else {
                cJSON_AddNumberToObject(item, "loops", controller->numLoops());
            }
        }
    }
    if (updater && updater->targetCount() > 0) {
        cJSON* listeners = cJSON_AddArrayToObject(item, "listeners");
        // Null targets are skipped, so the array can hold fewer entries than targetCount, or none
        // at all.
        for (uint32_t i = 0; i < updater->targetCount(); ++i) {
            if (const VylObject* target = updater->targetAt(i)) {
                cJSON* listener = cJSON_CreateObject();
                addSceneName(listener, targetName(target));
                cJSON_AddItemToArray(listeners, listener);
            }
        }
    }
    // The shape name written above takes precedence; the action's own name is the fallback.
    if (!cJSON_GetObjectItem(item, "name")) {
        addSceneName(item, action->name());
    }
    // The start time is always written, converted to whole milliseconds.
    cJSON_AddNumberToObject(item, "start_time", milliseconds(action->startTime()));
    return item;
}

template <class List, class Write>
void addList(cJSON* document, const char* key, const List& list, uint32_t count, Write write)
{
    // An empty list writes no key at all.
    if (count == 0) {
        return;
    }
    cJSON* array = cJSON_AddArrayToObject(document, key);
    for (uint32_t i = 0; i < count; ++i) {
        // `list` is a callable by index, so each container accessor is wrapped in a lambda by the
        // caller.
        cJSON_AddItemToArray(array, write(list(i)));
    }
}

}  // namespace

cJSON* VylScene3D::toJSON() const
{
    // A failed header leaves nothing to fill, so null is returned.
    cJSON* document = VylParseUtils::newDocument(kSceneDataType, kSceneVersion);
    if (!document) {
        return nullptr;
    }
    // Unlike addSceneName, an empty scene name is skipped here as well.
    if (name() && name()[0]) {
        cJSON_AddStringToObject(document, "name", name());
    }
    addList(document, "cameras", [this](uint32_t i) { return cameraAt(i); }, cameraCount(), cameraToJSON);
    addList(document, "objects", [this](uint32_t i) { return objectAt(i); }, objectCount(), objectToJSON);
    if (time_) {
        cJSON_AddNumberToObject(document, "time", milliseconds(time_->length()));
        // Zero stands for endless; otherwise the loop limit is written.
        cJSON_AddNumberToObject(document, "loops", time_->isEndless() ? 0 : time_->loopLimit());
    }
    addList(document, "actions", [this](uint32_t i) { return actionAt(i); }, actionCount(), actionToJSON);
    addProperties(document, properties_);
    return document;
}

int8_t VylScene3D::save(const char* path, bool formatted) const
{
    // The lambda builds the document only when saveFile asks for it. The scene's own save codes
    // are passed in, and the result is narrowed to int8_t.
    return static_cast<int8_t>(
        VylDataFile::saveFile(path, formatted, [this] { return toJSON(); }, SaveWriteFailed,
                              {SaveNotOpened, SaveWriteFailed}));
}
