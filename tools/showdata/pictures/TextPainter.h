#pragma once

#include <cstdint>
#include <string>

#include "tools/showdata/pictures/Canvas.h"

namespace showdata {

// The typefaces the show's pictures and fonts are made from.
enum class Typeface { Sans, SansBold, Mono };
// The file of a typeface.
std::string typefacePath(Typeface face);

// Renders one line of UTF-8 text with FreeType into a coverage mask: as
// wide as the advances (plus `spacing` pixels between letters) and as tall
// as the typeface's ascender to descender at that pixel height. An empty
// mask when the typeface cannot be read.
Mask renderText(Typeface face, uint32_t pixelHeight, const std::string& text, int32_t spacing = 0);

// Text laid on a canvas with its box centred on (centreX, centreY): a soft
// glow of the given radius first (none for 0), then the letters.
struct TextLook {
    Typeface face = Typeface::Sans;
    uint32_t pixelHeight = 32;
    int32_t spacing = 0;
    Rgba color;
    Rgba glow{0.0f, 0.0f, 0.0f, 0.0f};
    int32_t glowRadius = 0;
    bool additive = false;
};
void drawTextCentred(Canvas* canvas, const std::string& text, const TextLook& look, int32_t centreX, int32_t centreY);

}  // namespace showdata
