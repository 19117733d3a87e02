#pragma once

#include <cstdint>

// One character of a bitmap font: its 16-bit code, its rectangle on the
// atlas (left and right as fractions of the atlas width, top and bottom of
// its height, top 0 at the image's top row, once the font is loaded) and its
// advance in pixels.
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
};
