#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "graphics3d/animation/VylTextureAnimFramer.h"
#include "graphics3d/images/VylTgaFile.h"
#include "tests/graphics3d/meshes/MeshFixtures.h"

namespace texframefixtures {

// A data folder for texture frames: texture-frame files and the textures
// beside them in data/anims/, other textures in data/textures/.
class FrameFolder : public meshfixtures::DataFolder {
public:
    FrameFolder()
    {
        std::error_code error;
        std::filesystem::create_directories(path("data/anims"), error);
    }
    // A width x height TGA of `rgb` pixels given top row first, or of one
    // grey when `rgb` is empty.
    void image(const std::string& name, uint32_t width, uint32_t height, std::vector<uint8_t> rgb = {})
    {
        if (rgb.empty()) {
            rgb.assign(size_t(width) * height * 3, 128);
        }
        ASSERT_EQ(VylTgaFile::writeImage(path(name).c_str(), width, height, 3, rgb.data(), VylTgaFile::WriteTopFirst),
                  0);
    }
    // Writes the texture-frame file data/anims/<name> and loads it.
    VylTextureAnimFramer* load(const std::string& name, const std::string& text, int8_t* answer = nullptr)
    {
        EXPECT_TRUE(write("data/anims/" + name, text));
        VylTextureAnimFramer* list = new VylTextureAnimFramer();
        const int8_t result = list->load(path("data/anims/" + name).c_str());
        if (answer) {
            *answer = result;
        } else {
            EXPECT_EQ(result, 0) << text;
        }
        return list;
    }
};

}  // namespace texframefixtures
