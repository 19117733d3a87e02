#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "graphics3d/images/VylTgaFile.h"
#include "graphics3d/resources/VylResourceManager.h"
#include "../scenes/SceneFixtures.h"

namespace resourcefixtures {

// A data folder with a resources list: `list` writes "data/res.vrs" with
// `count` members, those given by id as JSON text, the others naming time
// lines that do not exist.
class ResourceFolder : public scenefixtures::SceneFolder {
public:
    ResourceFolder()
    {
        std::error_code error;
        std::filesystem::create_directories(path("data/others"), error);
    }

    bool list(const std::map<uint32_t, std::string>& members, uint32_t count = VylResourceManager::kResourceCount)
    {
        std::string text = R"({"resources": [)";
        for (uint32_t id = 0; id < count; ++id) {
            auto given = members.find(id);
            text += id ? ", " : "";
            text += given != members.end() ? given->second : R"({"type": "time_line", "file_name": "none"})";
        }
        return write("data/res.vrs", text + "]}");
    }

    // A solid RGBA texture of 2 x 2 pixels as "data/textures/<name>.tga".
    bool texture(const std::string& name, uint8_t r, uint8_t g, uint8_t b)
    {
        const uint8_t pixels[16] = {r, g, b, 255, r, g, b, 255, r, g, b, 255, r, g, b, 255};
        const std::string file = path("data/textures/" + name + ".tga");
        return VylTgaFile::writeImage(file.c_str(), 2, 2, 4, pixels, 0) == 0;
    }
};

}  // namespace resourcefixtures
