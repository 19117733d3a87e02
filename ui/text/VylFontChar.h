#pragma once

#include <cstdint>

// One character of a bitmap font: its 16-bit code, its rectangle on the
// atlas (left and right as fractions of the atlas width, top and bottom of
// its height, top 0 at the image's top row, once the font is loaded) and its
// advance in pixels. Its ink at mipmap level L is the part of the
// rectangle that a draw sampling any of the levels 0 to L can colour at
// all, as fractions of the rectangle: the whole rectangle until the atlas's
// pixels have been looked at, nothing for a character blank there. A draw
// that may sample beyond the levels kept takes the whole rectangle.
class VylFontChar {
public:
    VylFontChar() = default;
    VylFontChar(uint16_t code, float left, float top, float right, float bottom, uint16_t width)
    {
        set(code, left, top, right, bottom, width);
    }

    void set(uint16_t code, float left, float top, float right, float bottom, uint16_t width)
    {
        code_ = code;
        left_ = left;
        top_ = top;
        right_ = right;
        bottom_ = bottom;
        width_ = width;
    }

    uint16_t code() const { return code_; }
    float left() const { return left_; }
    float top() const { return top_; }
    float right() const { return right_; }
    float bottom() const { return bottom_; }
    uint16_t width() const { return width_; }
    float uvWidth() const { return right_ - left_; }

    // Levels with an ink of their own; past them the ink is the whole rectangle.
    static constexpr uint32_t kInkLevels = 5;
    // Left, top, right and bottom of the ink at that level.
    const float* ink(uint32_t level) const { return level < kInkLevels ? ink_[level] : kWhole; }
    bool hasInk(uint32_t level) const
    {
        const float* box = ink(level);
        return box[2] > box[0] && box[3] > box[1];
    }
    void setInk(uint32_t level, float left, float top, float right, float bottom)
    {
        if (level < kInkLevels) {
            ink_[level][0] = left;
            ink_[level][1] = top;
            ink_[level][2] = right;
            ink_[level][3] = bottom;
        }
    }

    // Divides the rectangle by the atlas size in pixels.
    void scaleToAtlas(float atlasWidth, float atlasHeight)
    {
        left_ /= atlasWidth;
        right_ /= atlasWidth;
        top_ /= atlasHeight;
        bottom_ /= atlasHeight;
    }

private:
    uint16_t code_ = 0;
    float left_ = 0.0f;
    float top_ = 0.0f;
    float right_ = 0.0f;
    float bottom_ = 0.0f;
    uint16_t width_ = 0;
    static constexpr float kWhole[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    float ink_[kInkLevels][4] = {{0.0f, 0.0f, 1.0f, 1.0f},
                                 {0.0f, 0.0f, 1.0f, 1.0f},
                                 {0.0f, 0.0f, 1.0f, 1.0f},
                                 {0.0f, 0.0f, 1.0f, 1.0f},
                                 {0.0f, 0.0f, 1.0f, 1.0f}};
};
