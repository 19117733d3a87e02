/*
 * Tests the fixed message id numbers, the mapping of alias ids to their canonical id, and the
 * lookup from scene action keys.
 */
#include <gtest/gtest.h>

#include "core/VylMessageIds.h"

namespace {

// The numbers are stored in scene and animation files: they must not move.
TEST(VylMessageId, NumbersAreTheStoredOnes)
{
    static_assert(VylMessageId::Float == 1 && VylMessageId::Height == 7 && VylMessageId::Grey == 9);
    static_assert(VylMessageId::Hide == 41 && VylMessageId::FloatProperty == 44);
    static_assert(VylMessageId::PreferencesChanged == 51 && VylMessageId::TexCoordOffsetV == 54);
    // canonical maps an alias to its base id, 20 to 2, 21 to 3 and 13 to 9, and returns other ids
    // unchanged.
    EXPECT_EQ(VylMessageId::canonical(20), 2);
    EXPECT_EQ(VylMessageId::canonical(21), 3);
    EXPECT_EQ(VylMessageId::canonical(13), 9);
    EXPECT_EQ(VylMessageId::canonical(9), 9);
    EXPECT_EQ(VylMessageId::canonical(41), 41);
}

TEST(VylMessageId, SceneActionKeys)
{
    // Keys match exactly and case-sensitively. Unknown, upper-case, empty and null keys give 0.
    // The xyz keys give their own ids, such as 21, which canonical maps on to another id.
    struct Case {
        const char* key;
        uint16_t id;
    } cases[] = {
        {"position_xyz", 21}, {"position_x", 17},     {"position_y", 18},      {"position_z", 19},
        {"rotation_xyz", 25}, {"rotation_x", 22},     {"rotation_y", 23},      {"rotation_z", 24},
        {"scale_xyz", 33},    {"scale_x", 29},        {"scale_y", 30},         {"scale_z", 31},
        {"fov_y", 36},        {"hide", 41},           {"property_float", 44},  {"property_int32", 45},
        {"HIDE", 0},          {"position", 0},        {"", 0},                 {nullptr, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VylMessageId::fromActionKey(c.key), c.id) << (c.key ? c.key : "null");
    }
}

}  // namespace
