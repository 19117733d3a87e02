#pragma once

#include <cstdint>

class VylFontChar;
class VylTexture;

// Finds, on an atlas whose pixels are still in memory, the part of each
// character's rectangle that a draw can colour: the texels a filtered
// sample there reaches hold a non-zero alpha. A quad cut down to that part
// draws the same pixels as the whole cell, since a sample of alpha 0 leaves
// what lies beneath unchanged, for fewer fragments.
class VylFontInk {
public:
    // The alpha of the atlas's pixels (top row first, as a loaded font holds
    // them); none for an atlas without pixels, without alpha, or whose size
    // is not a power of two (whose mipmaps are resampled, not averaged).
    explicit VylFontInk(const VylTexture* atlas);

    bool usable() const { return pixels_ != nullptr; }
    // Sets the ink of every level of a record whose rectangle is still in
    // atlas pixels; the record keeps the whole rectangle when the atlas is
    // not usable.
    void measure(VylFontChar* record) const;
    // The level a draw that shows one atlas texel on `pixelsPerTexel`
    // window pixels may sample at most (the renderer picks the nearest of
    // the levels, up to half a level off): 0 for enlarged text.
    static uint32_t levelForScale(float pixelsPerTexel);

private:
    uint8_t alphaAt(int32_t x, int32_t y) const;
    // The inked texels of the box [x0, x1) x [y0, y1) held to the atlas:
    // false when there are none.
    bool inkedBox(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t box[4]) const;

    const uint8_t* pixels_ = nullptr;
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t bytesPerPixel_ = 0;
    int32_t alphaByte_ = 0;
};
