/*
 * Integer size whose add, subtract and scale widen each operand to 64 bits and pass the exact
 * result to vylarith::wrap32 for storage. Division goes through vylarith::divSigned first. The
 * two-side and single-value forms just call the width and then the height form, so both sides
 * follow the same rules.
 */
#pragma once

#include <cstdint>

#include "math/VylValueArith.h"

// Width and height as signed 32-bit integers. Arithmetic runs in 64 bits and
// wraps back; division by zero leaves the side unchanged.
class VylSize2I {
public:
    VylSize2I() = default;
    // Values are stored as given; negative sides are kept.
    VylSize2I(int32_t width, int32_t height) : width_(width), height_(height) {}

    void setWidth(int32_t w) { width_ = w; }
    void setHeight(int32_t h) { height_ = h; }
    void set(int32_t w, int32_t h) { width_ = w; height_ = h; }
    void setAll(int32_t v) { width_ = v; height_ = v; }
    void setZero() { width_ = 0; height_ = 0; }

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    // The product in 64 bits, so large sizes cannot overflow.
    int64_t area() const { return static_cast<int64_t>(width_) * height_; }

    // The cast makes the sum exact, so INT32_MAX + 1 exists as a 64-bit value before wrap32 folds
    // it back.
    void addWidth(int32_t v) { width_ = vylarith::wrap32(static_cast<int64_t>(width_) + v); }
    void addHeight(int32_t v) { height_ = vylarith::wrap32(static_cast<int64_t>(height_) + v); }
    void add(int32_t w, int32_t h) { addWidth(w); addHeight(h); }
    void add(int32_t v) { addWidth(v); addHeight(v); }

    void subtractWidth(int32_t v) { width_ = vylarith::wrap32(static_cast<int64_t>(width_) - v); }
    void subtractHeight(int32_t v) { height_ = vylarith::wrap32(static_cast<int64_t>(height_) - v); }
    void subtract(int32_t w, int32_t h) { subtractWidth(w); subtractHeight(h); }
    void subtract(int32_t v) { subtractWidth(v); subtractHeight(v); }

    // The product of two 32-bit values is at most 2^62 in magnitude, so it always fits the 64-bit
    // intermediate exactly.
    void scaleWidth(int32_t v) { width_ = vylarith::wrap32(static_cast<int64_t>(width_) * v); }
    void scaleHeight(int32_t v) { height_ = vylarith::wrap32(static_cast<int64_t>(height_) * v); }
    void scale(int32_t w, int32_t h) { scaleWidth(w); scaleHeight(h); }
    void scale(int32_t v) { scaleWidth(v); scaleHeight(v); }

    // The quotient also goes through wrap32 before it is stored.
    void divideWidth(int32_t v) { width_ = vylarith::wrap32(vylarith::divSigned(width_, v)); }
    void divideHeight(int32_t v) { height_ = vylarith::wrap32(vylarith::divSigned(height_, v)); }
    void divide(int32_t w, int32_t h) { divideWidth(w); divideHeight(h); }
    void divide(int32_t v) { divideWidth(v); divideHeight(v); }

    // A null pointer compares unequal instead of being dereferenced.
    int8_t equals(const VylSize2I* other) const { return other && equals(*other); }
    int8_t equals(const VylSize2I& other) const { return width_ == other.width_ && height_ == other.height_; }
    // Only an exact zero side counts as empty; a negative side does not.
    int8_t isEmpty() const { return width_ == 0 || height_ == 0; }

private:
    // A default-constructed size is 0x0 and therefore empty.
    int32_t width_ = 0;
    int32_t height_ = 0;
};
