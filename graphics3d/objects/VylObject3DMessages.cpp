/*
 * Turns numbered messages with untyped payloads into calls on a 3D object, and reads a few
 * rendering settings from its property dictionary. handleMessage maps each accepted id through
 * VylMessageId::canonical and casts data to the type that id implies, so the sender must pass a
 * payload of that type. setShapeWeight swaps a plain mesh for a blending mesh on first use.
 * applyProperties reads string and boolean-like entries each time it is called.
 */
#include <cstring>
#include <new>

#include "core/VylMessageIds.h"
#include "core/VylPropertyDictionary.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/objects/VylAxisRotation.h"
#include "graphics3d/objects/VylObject3D.h"
#include "graphics3d/objects/VylShapedMesh.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "math/VylColor3F.h"
#include "math/VylColor4F.h"
#include "math/VylPoint2F.h"
#include "math/VylQuaternion4F.h"

namespace {

// Ids above this are dropped by handleMessage before canonical is called.
constexpr uint16_t kLastMessage = VylMessageId::TexCoordOffsetV;

// Reads the payload as a single float, so the caller must point at one.
float payloadFloat(const void* data)
{
    return *static_cast<const float*>(data);
}

// The text of a string property; null for a missing one or another type.
const char* textOf(const VylPropertyDictionary* properties, const char* key)
{
    const VylPropertyValue* value = VylPropertyDictionary::findTyped(properties, key, VylPropertyValue::TypeString);
    return value ? static_cast<const VylPropertyValueString*>(value)->text().c_str() : nullptr;
}

// Boolean false, integer 0 or the text "false".
bool isFalse(const VylPropertyDictionary* properties, const char* key)
{
    // A missing key or a value of any other type returns false, so applyProperties leaves that
    // setting as it is.
    const VylPropertyValue* value = VylPropertyDictionary::find(properties, key);
    if (!value) {
        return false;
    }
    switch (value->type()) {
    case VylPropertyValue::TypeBool:
    case VylPropertyValue::TypeInt:
        return value->intValue() == 0;
    case VylPropertyValue::TypeString:
        return value->toString() == "false";
    default:
        return false;
    }
}

}  // namespace

void VylObject3D::handleMessage(VylObject*, uint16_t message, uint32_t param, void* data)
{
    if (!data || message > kLastMessage) {
        return;
    }
    const uint16_t id = VylMessageId::canonical(message);
    // Colour messages act only when the low byte of param is 0 or 1: 0x0101 passes, 0x0002 is
    // ignored.
    const bool colorParam = (param & 0xFF) <= 1;
    switch (id) {
    case VylMessageId::Position2D: {
        const VylPoint2F* p = static_cast<const VylPoint2F*>(data);
        setPositionXY(p->x(), p->y());
        break;
    }
    case VylMessageId::Position3D:
        setPosition(static_cast<const VylPoint3F*>(data));
        break;
    case VylMessageId::Grey:
        if (colorParam) {
            setColorGrey(payloadFloat(data));
        }
        break;
    case VylMessageId::ColorRGB:
        if (colorParam) {
            setColor3F(static_cast<const VylColor3F*>(data));
        }
        break;
    case VylMessageId::ColorRGBA:
        if (colorParam) {
            setColor(static_cast<const VylColor4F*>(data));
        }
        break;
    case VylMessageId::Alpha:
        if (colorParam) {
            setAlpha(payloadFloat(data));
        }
        break;
    // The payload is the mesh pointer itself, not a pointer to one.
    case VylMessageId::Mesh:
        setMesh(static_cast<VylMesh*>(data));
        break;
    case VylMessageId::X:
        setPositionX(payloadFloat(data));
        break;
    case VylMessageId::Y:
        setPositionY(payloadFloat(data));
        break;
    case VylMessageId::Z:
        setPositionZ(payloadFloat(data));
        break;
    case VylMessageId::RotationX:
        setRotationX(payloadFloat(data));
        break;
    case VylMessageId::RotationY:
        setRotationY(payloadFloat(data));
        break;
    case VylMessageId::RotationZ:
        setRotationZ(payloadFloat(data));
        break;
    case VylMessageId::Rotation:
        setRotation(static_cast<const VylPoint3F*>(data));
        break;
    // The three axis-rotation messages create the axis rotation on first use and are dropped if it
    // cannot be allocated.
    case VylMessageId::RotationAxis:
        if (ensureAxisRotation()) {
            axisRotation_->setAxis(*static_cast<const VylPoint3F*>(data));
        }
        break;
    case VylMessageId::RotationAngle:
        if (ensureAxisRotation()) {
            axisRotation_->setAngle(payloadFloat(data));
        }
        break;
    case VylMessageId::Quaternion:
        if (ensureAxisRotation()) {
            axisRotation_->setQuaternion(static_cast<const VylQuaternion4F*>(data));
        }
        break;
    case VylMessageId::ScaleX:
        setScaleX(payloadFloat(data));
        break;
    case VylMessageId::ScaleY:
        setScaleY(payloadFloat(data));
        break;
    case VylMessageId::ScaleZ:
        setScaleZ(payloadFloat(data));
        break;
    case VylMessageId::ScaleXY: {
        const VylPoint2F* p = static_cast<const VylPoint2F*>(data);
        setScaleX(p->x());
        setScaleY(p->y());
        break;
    }
    case VylMessageId::ScaleXYZ:
        setScale(static_cast<const VylPoint3F*>(data));
        break;
    // One float is applied to both X and Y, and Z keeps its value.
    case VylMessageId::ScaleXEqualsY:
        setScaleX(payloadFloat(data));
        setScaleY(payloadFloat(data));
        break;
    case VylMessageId::UniformScale:
        setScaleUniform(payloadFloat(data));
        break;
    // Here param carries the shape's hash rather than a colour selector.
    case VylMessageId::ShapeWeight:
        setShapeWeight(param, payloadFloat(data));
        break;
    case VylMessageId::Hide:
        // The payload is read as one signed byte and passed to setDisabled.
        setDisabled(*static_cast<const int8_t*>(data));
        break;
    // Texture-offset messages go to the mesh with the id as received, not the canonical one, and
    // are dropped when there is no mesh.
    case VylMessageId::TexCoordOffset:
    case VylMessageId::TexCoordOffsetU:
    case VylMessageId::TexCoordOffsetV:
        if (mesh_) {
            mesh_->handleMessage(this, message, param, data);
        }
        break;
    default:
        break;
    }
}

// With no mesh there is nothing to weight. A mesh that already blends shapes gets the weight
// directly. Any other mesh is wrapped in a new VylShapedMesh whose source is the old mesh, so
// later calls take the first path.
void VylObject3D::setShapeWeight(uint32_t hash, float weight)
{
    if (!mesh_) {
        return;
    }
    if (mesh_->meshKind() & VylMesh::KindBlendsShapes) {
        static_cast<VylShapedMesh*>(mesh_)->setShapeWeightByHash(hash, weight);
        return;
    }
    VylRef<VylShapedMesh> shaped(new (std::nothrow) VylShapedMesh(kShapedMeshParts));
    if (!shaped) {
        return;
    }
    // setSource must run before setMesh, because afterwards mesh_ would be the shaped mesh itself
    // and could not serve as its source.
    shaped->setSource(mesh_);
    setMesh(shaped.get());
    shaped->setShapeWeightByHash(hash, weight);
}

// Without a dictionary nothing changes. Each key is read on its own, and a missing or unrecognised
// value leaves its setting untouched.
void VylObject3D::applyProperties()
{
    if (!properties_) {
        return;
    }
    if (const char* text = textOf(properties_, "blending")) {
        blending_ = VylDrawStyle::blendingFromName(text);
    }
    if (const char* text = textOf(properties_, "face_visibility")) {
        struct Sides {
            const char* name;
            int32_t front;
            int32_t back;
        };
        // Each entry gives front and back visibility, so "back" calls setFaceVisibility(0, 1). A
        // name that matches none of the four does nothing.
        static const Sides kSides[] = {{"front", 1, 0}, {"back", 0, 1}, {"front_back", 1, 1}, {"none", 0, 0}};
        for (const Sides& sides : kSides) {
            if (std::strcmp(text, sides.name) == 0) {
                setFaceVisibility(sides.front, sides.back);
            }
        }
    }
    // Only "camera" and "point" are recognised, and they differ in setLookAt's second argument.
    if (const char* text = textOf(properties_, "look_at")) {
        if (std::strcmp(text, "camera") == 0) {
            setLookAt(true, true);
        } else if (std::strcmp(text, "point") == 0) {
            setLookAt(true, false);
        }
    }
    // Only an explicit false disables depth writes or depth testing; nothing here turns them back
    // on.
    if (isFalse(properties_, "depth_mask")) {
        disableDepthMask();
    }
    if (isFalse(properties_, "depth_test")) {
        disableDepthTest();
    }
}
