/*
 * Maps the "type" names of scene-file actions to the property id, tag and factory of their
 * key-frame updater. The table is searched in two ways: by name through find, and by an updater's
 * property id through findByPropertyId, which the scene writer uses to name an updater's type.
 * create builds the updater and sets its tag. The tag is the colour index for colour types, the
 * hash of the action name for shape weights, and 0 for the rest.
 */
#include "graphics3d/scenes/VylSceneActionTypes.h"

#include <cstring>
#include <new>

#include "core/VylMessageIds.h"
#include "core/VylUtils.h"
#include "graphics3d/animation/VylMeshFrameAnimUpdater.h"
#include "graphics3d/animation/VylMeshShapeWeightUpdaters.h"
#include "math/animators/VylColorFrameAnimUpdaters.h"
#include "math/animators/VylIntKeyUpdater.h"
#include "math/animators/VylPointFrameAnimUpdaters.h"

namespace VylSceneActionTypes {
namespace {

template <class Updater>
VylFrameAnimUpdater* make(uint16_t propertyId)
{
    // Nothrow new: the factory answers null when memory runs out.
    return new (std::nothrow) Updater(propertyId);
}

template <>
VylFrameAnimUpdater* make<VylMeshShapeWeightFrameAnimUpdater>(uint16_t propertyId)
{
    // Specialised because this updater's constructor takes a mode before the property id.
    return new (std::nothrow)
        VylMeshShapeWeightFrameAnimUpdater(VylMeshShapeWeightFrameAnimUpdater::ByPropertyId, propertyId);
}

// Tag of the colour and alpha types: the colour index they address.
constexpr uint32_t kColorIndex = 1;

using namespace VylMessageId;
// Both lookups return the first matching entry, so the table's order decides which entry wins when
// names or ids repeat.
const Type kTypes[] = {
    {"position_xyz", Position3DAlt, 0, false, make<VylPoint3FFrameAnimUpdater>},
    {"position_x", X, 0, false, make<VylPoint1FFrameAnimUpdater>},
    {"position_y", Y, 0, false, make<VylPoint1FFrameAnimUpdater>},
    {"position_z", Z, 0, false, make<VylPoint1FFrameAnimUpdater>},
    {"rotation_xyz", Rotation, 0, false, make<VylPoint3FFrameAnimUpdater>},
    {"rotation_x", RotationX, 0, false, make<VylPoint1FFrameAnimUpdater>},
    {"rotation_y", RotationY, 0, false, make<VylPoint1FFrameAnimUpdater>},
    {"rotation_z", RotationZ, 0, false, make<VylPoint1FFrameAnimUpdater>},
    {"scale_xyz", ScaleXYZ, 0, false, make<VylPoint3FFrameAnimUpdater>},
    {"scale_x", ScaleX, 0, false, make<VylPoint1FFrameAnimUpdater>},
    {"scale_y", ScaleY, 0, false, make<VylPoint1FFrameAnimUpdater>},
    {"scale_z", ScaleZ, 0, false, make<VylPoint1FFrameAnimUpdater>},
    {"diffuse_color_rgb", ColorRGB, kColorIndex, false, make<VylColor3FFrameAnimUpdater>},
    {"alpha", Alpha, kColorIndex, false, make<VylColor1FFrameAnimUpdater>},
    {"mesh", Mesh, 0, false, make<VylMeshFrameAnimUpdater>},
    {"fov_y", FieldOfViewY, 0, false, make<VylPoint1FFrameAnimUpdater>},
    {"mesh_shape", ShapeWeight, 0, true, make<VylMeshShapeWeightFrameAnimUpdater>},
    {"hide", Hide, 0, false, make<VylPoint1UBFrameAnimUpdater>},
    {"property_float", FloatProperty, 0, false, make<VylPoint1FFrameAnimUpdater>},
    {"property_int32", IntProperty, 0, false, make<VylPoint1IFrameAnimUpdater>},
};

}  // namespace

const Type* find(const char* name)
{
    for (const Type& type : kTypes) {
        // A null name matches no entry, so the answer is null.
        if (name && std::strcmp(type.name, name) == 0) {
            return &type;
        }
    }
    return nullptr;
}

const Type* findByPropertyId(uint16_t propertyId)
{
    // Every grey variant canonicalises to Grey and is reported as ColorRGB, so grey updaters are
    // written as "diffuse_color_rgb".
    const uint16_t id = VylMessageId::canonical(propertyId) == VylMessageId::Grey ? uint16_t(VylMessageId::ColorRGB)
                                                                               : propertyId;
    for (const Type& type : kTypes) {
        if (type.propertyId == id) {
            return &type;
        }
    }
    return nullptr;
}

VylFrameAnimUpdater* create(const Type& type, const char* actionName)
{
    VylFrameAnimUpdater* updater = type.make(type.propertyId);
    if (updater) {
        // Without an action name, a shape-weight updater gets tag 0.
        const uint32_t nameTag = actionName ? VylUtils::hashString(actionName) : 0;
        updater->setTag(type.tagFromName ? nameTag : type.tag);
    }
    return updater;
}

}  // namespace VylSceneActionTypes
