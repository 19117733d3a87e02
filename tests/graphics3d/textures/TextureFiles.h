#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics3d/images/VylTgaFile.h"
#include "support/TempFolder.h"

// A folder of small TGA files for texture tests.
class TextureFiles {
public:
    bool ok() const { return folder.ok(); }

    // A width x height image of one colour (bytesPerPixel bytes of `pixel`),
    // written under `name`; answers its path.
    std::string solid(const std::string& name, uint32_t width, uint32_t height, std::vector<uint8_t> pixel)
    {
        std::vector<uint8_t> pixels;
        for (uint32_t i = 0; i < width * height; ++i) {
            pixels.insert(pixels.end(), pixel.begin(), pixel.end());
        }
        return write(name, width, height, int32_t(pixel.size()), pixels);
    }

    std::string write(const std::string& name, uint32_t width, uint32_t height, int32_t bytesPerPixel,
                      const std::vector<uint8_t>& pixels)
    {
        const std::string path = folder.file(name);
        EXPECT_EQ(VylTgaFile::writeImage(path.c_str(), width, height, bytesPerPixel, pixels.data(), 0), 0) << name;
        return path;
    }

    std::string missing(const std::string& name) const { return folder.file(name); }

    TempFolder folder;
};
