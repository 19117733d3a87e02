/*
 * Maps scene-file action keys to message ids by a linear, exact search of a fixed table.
 */
#include "core/VylMessageIds.h"

#include <cstring>

namespace VylMessageId {

namespace {

struct ActionKey {
    const char* key;
    uint16_t id;
};

// "position_xyz" gives 21, the alternate of Position3D, which canonical turns into 3; the other
// "_xyz" keys give the whole-vector ids.
const ActionKey kActionKeys[] = {
    {"position_xyz", Position3DAlt}, {"position_x", X},         {"position_y", Y},
    {"position_z", Z},               {"rotation_xyz", Rotation}, {"rotation_x", RotationX},
    {"rotation_y", RotationY},       {"rotation_z", RotationZ}, {"scale_xyz", ScaleXYZ},
    {"scale_x", ScaleX},             {"scale_y", ScaleY},       {"scale_z", ScaleZ},
    {"fov_y", FieldOfViewY},         {"hide", Hide},            {"property_float", FloatProperty},
    {"property_int32", IntProperty},
};

}  // namespace

uint16_t fromActionKey(const char* key)
{
    if (!key) {
        return 0;
    }
    // A key matching no entry falls through to 0, a value no enum member uses.
    for (const ActionKey& action : kActionKeys) {
        if (strcmp(key, action.key) == 0) {
            return action.id;
        }
    }
    return 0;
}

}  // namespace VylMessageId
