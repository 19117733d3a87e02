#pragma once

#include <cstdint>

// Width and height as floats. Plain value; negative sizes are not rejected.
class VylSize2F {
public:
    VylSize2F() = default;
    VylSize2F(float width, float height) : width_(width), height_(height) {}
    explicit VylSize2F(const VylSize2F* other);
    VylSize2F(const VylSize2F&) = default;
    VylSize2F& operator=(const VylSize2F&) = default;

    VylSize2F* setWidth(float w) { width_ = w; return this; }
    VylSize2F* setHeight(float h) { height_ = h; return this; }
    VylSize2F* set(float w, float h) { width_ = w; height_ = h; return this; }
    VylSize2F* setAll(float v) { width_ = v; height_ = v; return this; }
    void setZero() { width_ = 0.0f; height_ = 0.0f; }
    VylSize2F* assign(const VylSize2F* other);
    void assign(const VylSize2F& other) { *this = other; }

    float width() const { return width_; }
    float height() const { return height_; }

    void addWidth(float v) { width_ += v; }
    void addHeight(float v) { height_ += v; }
    void add(float w, float h) { width_ += w; height_ += h; }
    void add(float v) { width_ += v; height_ += v; }

    void subtractWidth(float v) { width_ -= v; }
    void subtractHeight(float v) { height_ -= v; }
    void subtract(float w, float h) { width_ -= w; height_ -= h; }
    void subtract(float v) { width_ -= v; height_ -= v; }

    void scaleWidth(float v) { width_ *= v; }
    void scaleHeight(float v) { height_ *= v; }
    void scale(float w, float h) { width_ *= w; height_ *= h; }
    void scale(float v) { width_ *= v; height_ *= v; }
    void scale(const VylSize2F* other);

    void divideWidth(float v) { width_ /= v; }
    void divideHeight(float v) { height_ /= v; }
    void divide(float w, float h) { width_ /= w; height_ /= h; }
    void divide(float v) { width_ /= v; height_ /= v; }

    int8_t equals(const VylSize2F* other) const;
    int8_t equals(const VylSize2F& other) const { return equals(&other); }
    int8_t equalsFloored(const VylSize2F* other) const;
    int8_t equalsFloored(const VylSize2F& other) const { return equalsFloored(&other); }
    int8_t equalsRounded(const VylSize2F* other) const;
    int8_t equalsRounded(const VylSize2F& other) const { return equalsRounded(&other); }
    // True when width or height is exactly 0.
    int8_t isEmpty() const { return width_ == 0.0f || height_ == 0.0f; }

    // A heap copy, or null when memory is exhausted.
    VylSize2F* clone() const;
    // The smaller side; height when both are equal.
    float minSide() const { return width_ < height_ ? width_ : height_; }
    float diagonal() const;
    // Scales both sides by one factor so the size fits the box, keeping its aspect.
    void scaleToFit(const VylSize2F* box);
    // A side below its minimum takes the minimum, otherwise one above its maximum the maximum.
    void clamp(float minWidth, float minHeight, float maxWidth, float maxHeight);

private:
    float width_ = 0.0f;
    float height_ = 0.0f;
};
