#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Makes an engine font from a TrueType or OpenType typeface: every character
// is rasterised at the cell height into one 8-bit alpha atlas (a TGA image,
// power-of-two sized, cells kept apart by empty pixels so filtering never
// mixes neighbours), and the font file describing the cells is written
// beside it through the engine's own writers.
namespace vylfontmaker {

struct Options {
    // The typeface file.
    std::string source;
    // The cell height in pixels: the typeface's ascender to descender span.
    uint32_t pixelHeight = 16;
    // Where "<baseName>.vft" and "<baseName>.tga" are written.
    std::string outputFolder;
    std::string baseName;
    // The font's display name; empty gives "<family> <style> <height>".
    std::string displayName;
    // Empty pixels around every cell.
    uint32_t padding = 2;
};

enum Result : int32_t {
    Made = 0,
    BadOptions = -1,
    FaceNotRead = -2,
    SizeRefused = -3,
    AtlasTooLarge = -4,
    AtlasNotWritten = -5,
    FontNotWritten = -6,
    NoMemory = -7,
};

// What the font covers: printable ASCII and the Latin-1 letters and signs.
std::vector<uint16_t> characterCodes();

// Makes the font: Made, or the step that failed.
int32_t makeFont(const Options& options);

// A short English description of a result, for the tool's message.
const char* describe(int32_t result);

}  // namespace vylfontmaker
