#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/VylObject.h"
#include "core/keyframes/VylFrameAnim.h"
#include "tests/graphics3d/meshes/MeshFixtures.h"

namespace animfixtures {

// A data folder with three mesh files, "a", "b" and "c" (one, two and
// three vertices, the first at x = 1, 2 and 3), and "colored", a vertex
// of "a" with a red vertex-colour layer.
class MeshFolder : public meshfixtures::DataFolder {
public:
    MeshFolder()
    {
        EXPECT_TRUE(write("data/meshes/a.vms", R"({"vertices_xyz": [1,0,0]})"));
        EXPECT_TRUE(write("data/meshes/b.vms", R"({"vertices_xyz": [2,0,0, 0,1,0]})"));
        EXPECT_TRUE(write("data/meshes/c.vms", R"({"vertices_xyz": [3,0,0, 0,1,0, 0,0,1]})"));
        EXPECT_TRUE(write("data/meshes/colored.vms", R"({"vertices_xyz": [1,0,0],
            "vertex_colors": [{"values": [1,0,0], "format": "float", "components": "rgb"}]})"));
    }
    // Writes a mesh-frame file under data/anims/ and answers its path.
    std::string frames(const std::string& name, const std::string& text)
    {
        const std::string file = "data/anims/" + name;
        std::error_code error;
        std::filesystem::create_directories(path("data/anims"), error);
        EXPECT_TRUE(write(file, text));
        return path(file);
    }
};

// The name a loaded mesh takes: its file name.
inline std::string meshName(const VylMesh* mesh)
{
    return mesh ? (mesh->name() ? mesh->name() : "?") : "null";
}

// A key-frame animation of frame-id keys with the given ids and durations.
inline VylFrameAnim* frameIdKeys(std::initializer_list<uint32_t> ids, std::initializer_list<float> durations)
{
    VylFrameAnim* animation = new VylFrameAnim();
    animation->setKeyCount(uint32_t(ids.size()));
    auto duration = durations.begin();
    uint32_t index = 0;
    for (uint32_t id : ids) {
        animation->setKeyAt(index++, new VylFrameAnimKeyId(id, *duration++));
    }
    return animation;
}

// Frame-id keys of one duration.
inline VylFrameAnim* frameIdKeys(std::initializer_list<uint32_t> ids, float duration)
{
    VylFrameAnim* animation = new VylFrameAnim();
    animation->setKeyCount(uint32_t(ids.size()));
    uint32_t index = 0;
    for (uint32_t id : ids) {
        animation->setKeyAt(index++, new VylFrameAnimKeyId(id, duration));
    }
    return animation;
}

// One float key per value, with the interpolation and durations given.
inline VylFrameAnim* floatKeys(std::initializer_list<float> values, std::initializer_list<float> durations,
                               uint8_t mode)
{
    VylFrameAnim* animation = new VylFrameAnim();
    animation->setKeyCount(uint32_t(values.size()));
    auto duration = durations.begin();
    uint32_t index = 0;
    for (float value : values) {
        VylFrameAnimKey* key = new VylFrameAnimKeyFloat(&value, 1, *duration++);
        key->setInterpolation(mode);
        animation->setKeyAt(index++, key);
    }
    return animation;
}

// Writes down the data pointer of every message it receives.
class Recorder : public VylObject {
public:
    void handleMessage(VylObject*, uint16_t message, uint32_t param, void* data) override
    {
        messages.push_back(message);
        params.push_back(param);
        data_.push_back(data);
    }
    std::vector<uint16_t> messages;
    std::vector<uint32_t> params;
    std::vector<void*> data_;
};

}  // namespace animfixtures
