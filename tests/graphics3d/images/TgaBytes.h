/*
 * Builds TGA test bytes by hand. header fills the 18-byte header with the given fields, 16-bit
 * width and height low byte first, and leaves every other byte zero; bytes turns ints into raw
 * chars, and pixels copies a raw buffer into a vector.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// TGA files written byte by byte, as other programs write them.
namespace tgabytes {

inline std::string header(uint8_t type, uint16_t width, uint16_t height, uint8_t bits, uint8_t descriptor,
                          uint8_t idLength = 0, uint8_t colorMapType = 0)
{
    std::string bytes(18, '\0');
    bytes[0] = char(idLength);
    bytes[1] = char(colorMapType);
    bytes[2] = char(type);
    // A width of 300 is written as bytes 44 and 1, since 1 × 256 + 44 = 300.
    bytes[12] = char(width & 0xFF);
    bytes[13] = char(width >> 8);
    bytes[14] = char(height & 0xFF);
    bytes[15] = char(height >> 8);
    bytes[16] = char(bits);
    bytes[17] = char(descriptor);
    return bytes;
}

inline std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values) {
        out.push_back(char(v));
    }
    return out;
}

inline std::vector<uint8_t> pixels(const uint8_t* data, size_t count)
{
    return std::vector<uint8_t>(data, data + count);
}

}  // namespace tgabytes
