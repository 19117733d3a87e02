#include "ui/text/VylFontInk.h"

#include <algorithm>
#include <cmath>

#include "graphics3d/textures/VylTexture.h"
#include "ui/text/VylFontChar.h"

namespace {

bool isPowerOfTwo(uint32_t value)
{
    return value != 0 && (value & (value - 1)) == 0;
}

// The byte of a pixel that holds its alpha for the atlas's format; -1 when
// the atlas draws opaque, so that every texel shows.
int32_t alphaByteOf(const VylTexture* atlas)
{
    switch (atlas->bytesPerPixel()) {
    case 1:
        return atlas->pixelFormat() == VylTexture::FormatAlpha ? 0 : -1;
    case 2:
        return 1;
    case 4:
        return 3;
    default:
        return -1;
    }
}

// The span [first, last) of inked texels along one axis, in base texels,
// widened to all that a filtered sample of that level reaches: the level's
// texels the inked ones were averaged into, and half a texel more.
void reach(int32_t first, int32_t last, uint32_t level, float* low, float* high)
{
    const float size = float(1u << level);
    *low = (std::floor(float(first) / size) - 0.5f) * size;
    *high = (std::floor(float(last - 1) / size) + 1.5f) * size;
}

// How far past a cell the ink of its neighbours can bleed into it through a
// sample of that level.
int32_t bleedOf(uint32_t level)
{
    return int32_t(3u << level) / 2 + 1;
}

// The fraction of [start, end) a position lies at, held to 0 .. 1.
float fractionOf(float position, float start, float end)
{
    return std::clamp((position - start) / (end - start), 0.0f, 1.0f);
}

}  // namespace

VylFontInk::VylFontInk(const VylTexture* atlas)
{
    if (!atlas || !atlas->pixels() || !isPowerOfTwo(atlas->width()) || !isPowerOfTwo(atlas->height())) {
        return;
    }
    alphaByte_ = alphaByteOf(atlas);
    if (alphaByte_ < 0) {
        return;
    }
    pixels_ = atlas->pixels();
    width_ = int32_t(atlas->width());
    height_ = int32_t(atlas->height());
    bytesPerPixel_ = atlas->bytesPerPixel();
}

uint8_t VylFontInk::alphaAt(int32_t x, int32_t y) const
{
    return pixels_[(size_t(y) * size_t(width_) + size_t(x)) * size_t(bytesPerPixel_) + size_t(alphaByte_)];
}

bool VylFontInk::inkedBox(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t box[4]) const
{
    x0 = std::max(0, x0);
    y0 = std::max(0, y0);
    x1 = std::min(width_, x1);
    y1 = std::min(height_, y1);
    box[0] = x1;
    box[1] = y1;
    box[2] = x0;
    box[3] = y0;
    for (int32_t y = y0; y < y1; ++y) {
        for (int32_t x = x0; x < x1; ++x) {
            if (alphaAt(x, y) != 0) {
                box[0] = std::min(box[0], x);
                box[1] = std::min(box[1], y);
                box[2] = std::max(box[2], x + 1);
                box[3] = std::max(box[3], y + 1);
            }
        }
    }
    return box[2] > box[0];
}

void VylFontInk::measure(VylFontChar* record) const
{
    const float left = record->left();
    const float top = record->top();
    const float right = record->right();
    const float bottom = record->bottom();
    if (!usable() || !(right > left) || !(bottom > top)) {
        return;
    }
    // Level by level, the reach of every level so far: a draw may sample
    // any level up to the one it is cut for.
    bool inked = false;
    float low[2] = {right, bottom};
    float high[2] = {left, top};
    for (uint32_t level = 0; level < VylFontChar::kInkLevels; ++level) {
        // Ink of the neighbours close enough to bleed into the cell through
        // the filtering counts as the cell's own.
        const int32_t bleed = bleedOf(level);
        int32_t box[4];
        if (inkedBox(int32_t(left) - bleed, int32_t(top) - bleed, int32_t(right) + bleed, int32_t(bottom) + bleed,
                     box)) {
            inked = true;
            for (int axis = 0; axis < 2; ++axis) {
                float from = 0.0f;
                float to = 0.0f;
                reach(box[axis], box[axis + 2], level, &from, &to);
                low[axis] = std::min(low[axis], from);
                high[axis] = std::max(high[axis], to);
            }
        }
        if (!inked) {
            record->setInk(level, 0.0f, 0.0f, 0.0f, 0.0f);
            continue;
        }
        record->setInk(level, fractionOf(low[0], left, right), fractionOf(low[1], top, bottom),
                       fractionOf(high[0], left, right), fractionOf(high[1], top, bottom));
    }
}

uint32_t VylFontInk::levelForScale(float pixelsPerTexel)
{
    if (!(pixelsPerTexel < 1.0f)) {
        return 0;
    }
    if (!(pixelsPerTexel > 0.0f)) {
        return VylFontChar::kInkLevels;
    }
    const float lambda = std::log2(1.0f / pixelsPerTexel);
    return uint32_t(std::min(std::ceil(lambda), float(VylFontChar::kInkLevels)));
}
