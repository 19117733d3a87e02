/*
 * Float width, height and depth held by value with no checks on sign or range. Setters return this
 * so calls can be chained; arithmetic returns nothing. The two-argument forms of set, add,
 * subtract, scale and divide change width and height only. The single-value forms apply to all
 * three sides.
 */
#pragma once

#include <cstdint>

// Width, height and depth as floats; box half-sizes among others.
class VylSize3F {
public:
    VylSize3F() = default;
    VylSize3F(float width, float height, float depth) : width_(width), height_(height), depth_(depth) {}
    // Explicit, so a pointer never converts silently; null leaves all three sides at 0.
    explicit VylSize3F(const VylSize3F* other);
    VylSize3F(const VylSize3F&) = default;
    VylSize3F& operator=(const VylSize3F&) = default;

    VylSize3F* setWidth(float w) { width_ = w; return this; }
    VylSize3F* setHeight(float h) { height_ = h; return this; }
    VylSize3F* setDepth(float d) { depth_ = d; return this; }
    VylSize3F* set(float w, float h, float d) { width_ = w; height_ = h; depth_ = d; return this; }
    // Depth keeps its current value.
    VylSize3F* set(float w, float h) { width_ = w; height_ = h; return this; }
    VylSize3F* setAll(float v) { width_ = v; height_ = v; depth_ = v; return this; }
    void setZero() { width_ = 0.0f; height_ = 0.0f; depth_ = 0.0f; }
    VylSize3F* assign(const VylSize3F* other);
    // The reference form needs no null check and copies all three sides.
    void assign(const VylSize3F& other) { *this = other; }

    float width() const { return width_; }
    float height() const { return height_; }
    float depth() const { return depth_; }

    void addWidth(float v) { width_ += v; }
    void addHeight(float v) { height_ += v; }
    void addDepth(float v) { depth_ += v; }
    // Depth is untouched, as in the other two-argument forms below.
    void add(float w, float h) { width_ += w; height_ += h; }
    void add(float w, float h, float d) { width_ += w; height_ += h; depth_ += d; }
    // Unlike add(w, h), this also changes depth.
    void add(float v) { width_ += v; height_ += v; depth_ += v; }

    void subtractWidth(float v) { width_ -= v; }
    void subtractHeight(float v) { height_ -= v; }
    void subtract(float w, float h) { width_ -= w; height_ -= h; }
    void subtract(float w, float h, float d) { width_ -= w; height_ -= h; depth_ -= d; }
    void subtract(float v) { width_ -= v; height_ -= v; depth_ -= v; }

    void scaleWidth(float v) { width_ *= v; }
    void scaleHeight(float v) { height_ *= v; }
    void scaleDepth(float v) { depth_ *= v; }
    // Only width and height are multiplied; scale(v) below multiplies depth as well.
    void scale(float w, float h) { width_ *= w; height_ *= h; }
    void scale(float w, float h, float d) { width_ *= w; height_ *= h; depth_ *= d; }
    void scale(float v) { width_ *= v; height_ *= v; depth_ *= v; }

    void divideWidth(float v) { width_ /= v; }
    void divideHeight(float v) { height_ /= v; }
    void divideDepth(float v) { depth_ /= v; }
    // Depth is not divided.
    void divide(float w, float h) { width_ /= w; height_ /= h; }
    void divide(float w, float h, float d) { width_ /= w; height_ /= h; depth_ /= d; }
    void divide(float v) { width_ /= v; height_ /= v; depth_ /= v; }

    int8_t equals(const VylSize3F* other) const;
    int8_t equals(const VylSize3F& other) const { return equals(&other); }
    // True when any side is exactly 0.
    int8_t isEmpty() const { return width_ == 0.0f || height_ == 0.0f || depth_ == 0.0f; }

private:
    // All three start at 0, so a default-constructed size is empty.
    float width_ = 0.0f;
    float height_ = 0.0f;
    float depth_ = 0.0f;
};
