/*
 * Builds a scene from a parsed scene document. `createFromFile` and `loadFile` read a file into
 * cJSON, and `fromJSON` empties the scene and then reads cameras, objects, time, actions and
 * properties, in that order, before sorting, applying object properties and rewinding.
 * Table-driven helpers copy position, rotation, scale and lens members onto each new camera or
 * object. Actions come after the cameras and objects because their listeners are looked up by name
 * among what is already added, or the scene itself. `readFrameAnimValue` turns an item into plain
 * floats or a key-frame animation, inline or read from a file under the data root.
 */
#include <cjson/cJSON.h>
#include <cstring>
#include <limits>
#include <new>
#include <string>

#include "core/VylDataFile.h"
#include "core/VylFileUtils.h"
#include "core/VylMessageIds.h"
#include "core/VylParseUtils.h"
#include "core/VylProgress.h"
#include "core/VylPropertyDictionary.h"
#include "core/keyframes/VylFrameAnim.h"
#include "core/keyframes/VylFrameAnimUpdater.h"
#include "graphics3d/VylCamera3D.h"
#include "graphics3d/animation/VylMeshAnimFramer.h"
#include "graphics3d/animation/VylMeshFrameAnimUpdater.h"
#include "graphics3d/objects/VylObject3D.h"
#include "graphics3d/scenes/VylScene3D.h"
#include "graphics3d/scenes/VylScene3DAction.h"
#include "graphics3d/scenes/VylSceneActionTypes.h"
#include "math/VylColor4F.h"

// The order follows the Key enum, which `readMaterial` and `readObjects` index by.
const char* const VylScene3D::materialKeys[MaterialKeyCount] = {"diffuse_color_rgba", "material",
                                                                 "diffuse_color_rgb", "alpha"};

namespace {

// Cameras read from a file have both frustums and both animated sources.
constexpr uint16_t kCameraFeatures = VylCamera3D::ProjectionFrustum | VylCamera3D::ViewFrustum |
                                     VylCamera3D::RotationSource | VylCamera3D::PositionSource;
constexpr const char* kAnimExtension = "vms";
constexpr const char* kAnimsFolder = "data/anims/";
constexpr const char* kMeshesFolder = "data/meshes/";

// A file named by scene data, always under the data root's "data/" folder.
std::string dataFile(const char* folder, const char* name)
{
    // Every file named this way gets the `kAnimExtension` extension passed to `makePath`, whatever
    // the folder.
    return VylFileUtils::makePath(kAnimExtension, VylFileUtils::dataDirectory(), folder, name);
}

const char* sceneStringMember(const cJSON* object, const char* key)
{
    return cJSON_GetStringValue(cJSON_GetObjectItem(object, key));
}

// The item when it is an array, else null (which iterates as empty).
const cJSON* arrayOf(const cJSON* item)
{
    return cJSON_IsArray(item) ? item : nullptr;
}

// Whole milliseconds as seconds. Divided in double and rounded once to the
// float, so that 1500 gives exactly 1.5 and a time reaches it on the frame
// it should, not one frame later.
float secondsOf(const cJSON* milliseconds)
{
    // `valueint` is cJSON's integer form of the number, so a fractional count such as 1500.7 reads
    // as 1500.
    return static_cast<float>(milliseconds->valueint / 1000.0);
}

const cJSON* numberMember(const cJSON* object, const char* key)
{
    const cJSON* item = cJSON_GetObjectItem(object, key);
    // A member of any other type counts as absent, so its setter is never called.
    return cJSON_IsNumber(item) ? item : nullptr;
}

// The three values of an array of at least three elements (0 for one that
// is no number); false for anything else.
bool readPoint(const cJSON* item, float xyz[3])
{
    if (!cJSON_IsArray(item) || cJSON_GetArraySize(item) < 3) {
        return false;
    }
    const cJSON* element = item->child;
    // The size check above guarantees three elements, so `next` never runs out; a fourth and later
    // element is ignored.
    for (int i = 0; i < 3; ++i, element = element->next) {
        xyz[i] = cJSON_IsNumber(element) ? static_cast<float>(element->valuedouble) : 0.0f;
    }
    return true;
}

// One member of a camera or an object: a point given to `setPoint`, or one
// number given to `setValue`.
template <class T>
struct Member {
    // Built by `point` or `value`, so exactly one of the two setters is non-null.
    const char* key;
    void (T::*setPoint)(const float*);
    void (T::*setValue)(float);
};

template <class T>
Member<T> point(const char* key, void (T::*set)(const float*))
{
    return {key, set, nullptr};
}

template <class T>
Member<T> value(const char* key, void (T::*set)(float))
{
    return {key, nullptr, set};
}

template <class T, size_t N>
void readMembers(const cJSON* item, T* target, const Member<T> (&members)[N])
{
    // Applied in table order, so an axis such as "position_x" is set after the whole "position"
    // array and replaces that axis. A point member has no value setter, so a missing, short or
    // non-array field leaves the target unchanged.
    for (const Member<T>& member : members) {
        const cJSON* field = cJSON_GetObjectItem(item, member.key);
        float xyz[3];
        if (member.setPoint && readPoint(field, xyz)) {
            (target->*member.setPoint)(xyz);
        } else if (member.setValue && cJSON_IsNumber(field)) {
            (target->*member.setValue)(static_cast<float>(field->valuedouble));
        }
    }
}

using Cam = VylCamera3D;
const Member<Cam> kCameraMembers[] = {
    point<Cam>("position", &Cam::setPositionArray), value<Cam>("position_x", &Cam::setPositionX),
    value<Cam>("position_y", &Cam::setPositionY),   value<Cam>("position_z", &Cam::setPositionZ),
    point<Cam>("rotation", &Cam::setRotationArray), value<Cam>("rotation_x", &Cam::setRotationX),
    value<Cam>("rotation_y", &Cam::setRotationY),   value<Cam>("rotation_z", &Cam::setRotationZ),
    value<Cam>("fov_y", &Cam::setFov),              value<Cam>("near_clip_plane", &Cam::setNear),
    value<Cam>("far_clip_plane", &Cam::setFar),
};

using Obj = VylObject3D;
const Member<Obj> kObjectMembers[] = {
    point<Obj>("position", &Obj::setPositionArray), value<Obj>("position_x", &Obj::setPositionX),
    value<Obj>("position_y", &Obj::setPositionY),   value<Obj>("position_z", &Obj::setPositionZ),
    point<Obj>("rotation", &Obj::setRotationArray), value<Obj>("rotation_x", &Obj::setRotationX),
    value<Obj>("rotation_y", &Obj::setRotationY),   value<Obj>("rotation_z", &Obj::setRotationZ),
    point<Obj>("scale", &Obj::setScaleArray),       value<Obj>("scale_x", &Obj::setScaleX),
    value<Obj>("scale_y", &Obj::setScaleY),         value<Obj>("scale_z", &Obj::setScaleZ),
};

void readMaterial(const cJSON* material, VylObject3D* object)
{
    // When both colour keys are present the RGBA one is used; a colour that `readColor` rejects
    // leaves the object's colour as it was.
    const cJSON* color = cJSON_GetObjectItem(material, VylScene3D::materialKeys[VylScene3D::KeyDiffuseRGBA]);
    if (!color) {
        color = cJSON_GetObjectItem(material, VylScene3D::materialKeys[VylScene3D::KeyDiffuseRGB]);
    }
    VylColor4F value;
    if (color && VylParseUtils::readColor(color, &value) >= 0) {
        object->setColor(&value);
    }
}

// The loop count of "loops": negative counts as 0 (endless), more than the
// 16-bit limit as that limit.
uint16_t loopCount(const cJSON* loops)
{
    // For example, -3 gives 0, 70000 gives 65535 and 5 gives 5.
    const int value = loops->valueint;
    if (value < 0) {
        return 0;
    }
    return value > std::numeric_limits<uint16_t>::max() ? std::numeric_limits<uint16_t>::max()
                                                         : static_cast<uint16_t>(value);
}

}  // namespace

int32_t VylScene3D::createFromFile(const char* path, VylScene3D** out, VylScene3DDelegate* delegate)
{
    // `*out` must be null, so a reference the caller already holds there is never overwritten.
    if (!path || !out || *out) {
        return BadArguments;
    }
    VylScene3D* scene = new (std::nothrow) VylScene3D();
    if (!scene) {
        return NoMemory;
    }
    scene->setDelegate(delegate);
    // On failure the only reference is released and `*out` is left null.
    if (scene->loadFile(path) < 0) {
        VylObject::releaseObject(scene);
        return LoadFailed;
    }
    *out = scene;
    return Created;
}

int32_t VylScene3D::createFromFile(const char* path, VylScene3D** out)
{
    return createFromFile(path, out, nullptr);
}

int8_t VylScene3D::loadFile(const char* path)
{
    if (!path) {
        return NotParsed;
    }
    cJSON* document = nullptr;
    const int32_t read = VylDataFile::readDocument(path, &document);
    // These two read failures are passed on as they are. Any other result goes on, with the
    // document parsed by `fromJSON` or, when none came back, `NotParsed`.
    if (read == FileNotRead || read == NoText) {
        return static_cast<int8_t>(read);
    }
    const int8_t result = document ? fromJSON(document) : int8_t(NotParsed);
    // cJSON_Delete accepts null. The file name is set only after `fromJSON`, which clears it, and
    // it is set even when the document did not parse.
    cJSON_Delete(document);
    setFileName(VylFileUtils::fileName(path).c_str());
    return result;
}

int8_t VylScene3D::fromJSON(const cJSON* document)
{
    if (!document) {
        return NotParsed;
    }
    // The lists and properties are emptied before anything is read, so a document that reads only
    // partly leaves no old cameras, objects or actions. The time progress is not touched here.
    removeAllObjects();
    removeAllCameras();
    removeAllActions();
    removeProperties();
    fileName_.clear();

    // `setName` ignores null, so a document without a "name" keeps the scene's previous name.
    setName(sceneStringMember(document, "name"));
    readCameras(cJSON_GetObjectItem(document, "cameras"));
    bool sort = false;
    readObjects(cJSON_GetObjectItem(document, "objects"), &sort);
    readTime(document);
    readActions(cJSON_GetObjectItem(document, "actions"));

    const cJSON* properties = cJSON_GetObjectItem(document, "properties");
    // The dictionary is made only for a non-empty "properties" object and is removed again if it
    // does not parse; the earlier `removeProperties` means `createProperties` creates a fresh one.
    if (cJSON_IsObject(properties) && properties->child && createProperties() >= 0 &&
        VylPropertyDictionary::fromJSON(properties_, properties) < 0) {
        removeProperties();
    }
    // The sort is not stable, so it runs only when some object has a non-zero order; with all
    // orders at zero the file order is kept.
    if (sort) {
        sortObjectsByOrder();
    }
    applyObjectProperties();
    // A loaded scene starts at time 0, paused, with every action waiting.
    rewind(1);
    return 0;
}

void VylScene3D::readCameras(const cJSON* items)
{
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, arrayOf(items))
    {
        // `addCamera` keeps its own reference or a delegate's replacement, so the camera outlives
        // this local one.
        VylRef<VylCamera3D> camera(new (std::nothrow) VylCamera3D(kCameraFeatures));
        if (!camera) {
            // A failed allocation drops only this camera; the rest are still read.
            continue;
        }
        camera->applyToDevice();
        camera->setName(sceneStringMember(item, "name"));
        readMembers(item, camera.get(), kCameraMembers);
        const cJSON* properties = cJSON_GetObjectItem(item, "properties");
        // The result of parsing the camera's properties is not checked, so a dictionary that fails
        // to parse is kept.
        if (cJSON_IsObject(properties) && camera->createProperties() >= 0) {
            VylPropertyDictionary::fromJSON(camera->properties(), properties);
        }
        addCamera(camera.get());
    }
}

void VylScene3D::readObjects(const cJSON* items, bool* sort)
{
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, arrayOf(items))
    {
        VylRef<VylObject3D> object(new (std::nothrow) VylObject3D());
        if (!object) {
            continue;
        }
        const char* name = sceneStringMember(item, "name");
        if (name) {
            object->setName(name);
        }
        if (cJSON_IsTrue(cJSON_GetObjectItem(item, "hide"))) {
            object->disable();
        }
        uint32_t tag = 0;
        // The tag is set only when `readUint32` answers 0.
        if (VylParseUtils::readUint32(cJSON_GetObjectItem(item, "tag"), &tag) == 0) {
            object->setTag(tag);
        }
        if (const cJSON* order = numberMember(item, "order")) {
            // The value is cut to 16 bits and read as signed, so 65535 gives -1 and 40000 gives
            // -25536. Any non-zero order asks `fromJSON` to sort.
            object->setOrder(static_cast<int16_t>(static_cast<uint16_t>(order->valueint)));
            *sort = *sort || object->order() != 0;
        }
        if (const cJSON* layer = numberMember(item, "layer")) {
            // Only the low 8 bits are kept, so 300 gives 44.
            object->setLayer(static_cast<uint8_t>(layer->valueint));
        }
        readMembers(item, object.get(), kObjectMembers);
        const cJSON* material = cJSON_GetObjectItem(item, materialKeys[KeyMaterial]);
        if (cJSON_IsObject(material)) {
            readMaterial(material, object.get());
        }
        const cJSON* properties = cJSON_GetObjectItem(item, "properties");
        if (cJSON_IsObject(properties) && object->createProperties() >= 0) {
            VylPropertyDictionary::fromJSON(object->properties(), properties);
        }
        if (const char* mesh = sceneStringMember(item, "mesh_name")) {
            // The mesh comes from data/meshes/ with the "vms" extension. The load result is not
            // checked, and the object is added either way.
            object->loadMesh(VylFileUtils::makePath("vms", VylFileUtils::dataDirectory(), kMeshesFolder, mesh).c_str());
        }
        // The delegate may replace the object here.
        addObject(object.get());
    }
}

void VylScene3D::readTime(const cJSON* document)
{
    const cJSON* time = cJSON_GetObjectItem(document, "time");
    const cJSON* loops = cJSON_GetObjectItem(document, "loops");
    // With neither member, any time progress the scene already has is left as it is.
    if (!time && !loops) {
        return;
    }
    float length = 0.0f;
    // "loops" counts only when "time" is a number. Without a numeric time, the progress has length
    // 0 and one loop.
    uint16_t loopLimit = 1;
    uint8_t flags = 0;
    if (cJSON_IsNumber(time)) {
        length = secondsOf(time);
        if (cJSON_IsNumber(loops)) {
            loopLimit = loopCount(loops);
            // A loop count of 0 (or a negative one) means endless. For example, time 2000 with
            // loops -1 gives length 2.0, limit 1 and the Endless flag.
            if (loopLimit == 0) {
                loopLimit = 1;
                flags = VylProgress::Endless;
            }
        }
    }
    setTimeProgress(loopLimit, flags, length);
}

VylObject* VylScene3D::listenerNamed(const char* name) const
{
    // Objects are searched first, then cameras, then the scene's own name, so an object sharing a
    // camera's name wins.
    if (VylObject3D* object = objectByName(name)) {
        return object;
    }
    if (VylCamera* camera = cameraByName(name)) {
        return camera;
    }
    const char* own = name_.get();
    const bool isScene = name && own && std::strcmp(own, name) == 0;
    return isScene ? const_cast<VylScene3D*>(this) : nullptr;
}

namespace {

// The frame list of a "mesh" action: an inline array, or a mesh-frame file
// in data/anims/. Null without the member or when it does not read.
VylMeshAnimFramer* readFrameList(const cJSON* item)
{
    if (!cJSON_IsArray(item) && !cJSON_IsString(item)) {
        return nullptr;
    }
    VylRef<VylMeshAnimFramer> list(new (std::nothrow) VylMeshAnimFramer());
    if (!list) {
        return nullptr;
    }
    int32_t result = 0;
    if (cJSON_IsString(item)) {
        // A string names a mesh-frame file under data/anims/.
        result = list->loadFile(dataFile(kAnimsFolder, item->valuestring).c_str());
    } else {
        // The reader takes the list as the member of a document.
        cJSON* document = cJSON_CreateObject();
        // A reference item is added, so deleting the wrapper document frees only the wrapper and
        // leaves the action's own array in place.
        if (!document || !cJSON_AddItemReferenceToObject(document, "mesh_anim_frames", const_cast<cJSON*>(item))) {
            cJSON_Delete(document);
            return nullptr;
        }
        result = list->fromJSON(document);
        cJSON_Delete(document);
    }
    // `take` hands the creation reference to the caller; on failure the list is dropped with the
    // local reference.
    return result < 0 ? nullptr : list.take();
}

void readLoops(const cJSON* loops, VylFrameAnimController* controller)
{
    if (!controller) {
        return;
    }
    // True means endless and a number goes through `loopCount`; any other value, such as false,
    // leaves the controller as it was.
    if (cJSON_IsTrue(loops)) {
        controller->setEndless();
    } else if (cJSON_IsNumber(loops)) {
        controller->setNumLoops(loopCount(loops));
    }
}

}  // namespace

void VylScene3D::readActions(const cJSON* items)
{
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, arrayOf(items))
    {
        // An unknown type is skipped. The action item is an object, so `readFrameAnimValue` takes
        // its animation path and ignores the count. An item without "frame_anim" answers
        // `ValueRead` with no animation and is skipped by the `!loaded` test.
        const VylSceneActionTypes::Type* type = VylSceneActionTypes::find(sceneStringMember(item, "type"));
        VylFrameAnim* loaded = nullptr;
        if (!type || readFrameAnimValue(item, 1, nullptr, &loaded) < 0 || !loaded) {
            continue;
        }
        // Takes over the reference that `readFrameAnimValue` returned.
        VylRef<VylFrameAnim> animation(loaded);
        const char* name = sceneStringMember(item, "name");
        VylRef<VylFrameAnimUpdater> updater(VylSceneActionTypes::create(*type, name));
        VylRef<VylScene3DAction> action(new (std::nothrow) VylScene3DAction());
        if (!updater || !action) {
            continue;
        }
        if (type->propertyId == VylMessageId::Mesh) {
            // The list first, so that the first key already finds its mesh.
            VylRef<VylMeshAnimFramer> list(readFrameList(cJSON_GetObjectItem(item, "mesh_anim_frames")));
            static_cast<VylMeshFrameAnimUpdater*>(updater.get())->setFramer(list.get());
        }
        updater->setFrameAnim(animation.get());
        readLoops(cJSON_GetObjectItem(item, "loops"), updater->controller());
        const cJSON* listener = nullptr;
        const cJSON* listeners = cJSON_GetObjectItem(item, "listeners");
        cJSON_ArrayForEach(listener, arrayOf(listeners))
        {
            // Only names already loaded as objects or cameras, or the scene's own name, resolve;
            // any other name gives a null target.
            updater->addTarget(listenerNamed(sceneStringMember(listener, "name")));
        }
        // Without "start_time" the action keeps its start time of 0 and starts on its first run.
        if (const cJSON* start = numberMember(item, "start_time")) {
            action->setStartTime(secondsOf(start));
        }
        action->setName(name);
        action->setUpdater(updater.get());
        addAction(action.get());
    }
}

int32_t VylScene3D::readFrameAnimValue(const cJSON* item, uint32_t count, float** values, VylFrameAnim** animation)
{
    if (!item) {
        return NoItem;
    }
    if (cJSON_IsArray(item) || cJSON_IsNumber(item)) {
        const bool isNumber = cJSON_IsNumber(item);
        if (isNumber && count != 1) {
            return NotOneValue;
        }
        // `*values` must be null, so an existing buffer is never overwritten.
        if (!values || *values) {
            return BadOutput;
        }
        // An array shorter than `count` is rejected, so the copy loop below never runs past its
        // end.
        if (!isNumber && static_cast<uint32_t>(cJSON_GetArraySize(item)) < count) {
            return ArrayTooShort;
        }
        // A count of 0 still allocates one float, so the caller always gets a non-null buffer.
        float* read = new (std::nothrow) float[count > 0 ? count : 1];
        if (!read) {
            return BadOutput;
        }
        // A number is its own single element. For example, count 3 on [1, "x", 2, 5] gives 1, 0
        // and 2.
        const cJSON* element = isNumber ? item : item->child;
        for (uint32_t i = 0; i < count; ++i, element = element->next) {
            read[i] = cJSON_IsNumber(element) ? static_cast<float>(element->valuedouble) : 0.0f;
        }
        *values = read;
        return ValueRead;
    }
    // The animation path needs an output pointer that is still null.
    if (!cJSON_IsObject(item) || !animation || *animation) {
        return BadOutput;
    }
    const cJSON* source = cJSON_GetObjectItem(item, "frame_anim");
    // Without "frame_anim" the result is `ValueRead` with `*animation` still null, so callers must
    // check it.
    if (!source) {
        return ValueRead;
    }
    if (cJSON_IsString(source)) {
        VylFrameAnim* loaded = nullptr;
        if (VylFrameAnim::createFromFile(dataFile(kAnimsFolder, source->valuestring).c_str(), &loaded) !=
            VylFrameAnim::Created) {
            // Releases whatever `createFromFile` may have returned before it failed.
            VylObject::releaseObject(loaded);
            return AnimationFileNotRead;
        }
        *animation = loaded;
        return ValueRead;
    }
    // Any value that is neither a string nor an object, such as a number, is rejected.
    if (!cJSON_IsObject(source)) {
        return BadAnimation;
    }
    VylRef<VylFrameAnim> inline_(new (std::nothrow) VylFrameAnim());
    if (!inline_ || inline_->fromJSON(source) < 0) {
        return AnimationNotParsed;
    }
    *animation = inline_.take();
    return ValueRead;
}
