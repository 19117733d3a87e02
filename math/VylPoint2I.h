/*
 * Declares an integer point whose single-axis helpers do each operation in 64-bit arithmetic and
 * pass the result to vylarith::wrap32. The compound operations in the implementation file are all
 * built from these helpers.
 */
#pragma once

#include <cstdint>

#include "math/VylValueArith.h"

// A 2D point of signed 32-bit integers.
// Overflow wraps; integer division by zero leaves the component unchanged.
class VylPoint2I {
public:
    VylPoint2I() = default;
    VylPoint2I(int32_t x, int32_t y) : x_(x), y_(y) {}
    // Both components get v.
    explicit VylPoint2I(int32_t v) : x_(v), y_(v) {}
    // A null other leaves (0, 0).
    explicit VylPoint2I(const VylPoint2I* other);
    VylPoint2I(const VylPoint2I&) = default;
    VylPoint2I& operator=(const VylPoint2I&) = default;

    void setX(int32_t v) { x_ = v; }
    void setY(int32_t v) { y_ = v; }
    void set(int32_t x, int32_t y) { x_ = x; y_ = y; }
    void setAll(int32_t v) { x_ = v; y_ = v; }
    void setZero() { x_ = 0; y_ = 0; }
    void assign(const VylPoint2I* other);
    void assign(const VylPoint2I& other) { *this = other; }

    int32_t x() const { return x_; }
    int32_t y() const { return y_; }
    void copyTo(VylPoint2I* out) const;

    // The sum of two int32 values always fits in int64, so nothing overflows before wrap32.
    void addX(int32_t v) { x_ = vylarith::wrap32(static_cast<int64_t>(x_) + static_cast<int64_t>(v)); }
    void addY(int32_t v) { y_ = vylarith::wrap32(static_cast<int64_t>(y_) + static_cast<int64_t>(v)); }
    void add(int32_t dx, int32_t dy);
    void add(int32_t v);
    void add(const VylPoint2I* other);
    void add(const VylPoint2I& other);

    void subtractX(int32_t v) { x_ = vylarith::wrap32(static_cast<int64_t>(x_) - static_cast<int64_t>(v)); }
    void subtractY(int32_t v) { y_ = vylarith::wrap32(static_cast<int64_t>(y_) - static_cast<int64_t>(v)); }
    void subtract(int32_t dx, int32_t dy);
    void subtract(int32_t v);
    void subtract(const VylPoint2I* other);
    void subtract(const VylPoint2I& other);

    // The product of two int32 values is at most 2^62 in magnitude, so it fits in int64.
    void scaleX(int32_t v) { x_ = vylarith::wrap32(static_cast<int64_t>(x_) * static_cast<int64_t>(v)); }
    void scaleY(int32_t v) { y_ = vylarith::wrap32(static_cast<int64_t>(y_) * static_cast<int64_t>(v)); }
    void scale(int32_t dx, int32_t dy);
    void scale(int32_t v);
    void scale(const VylPoint2I* other);
    void scale(const VylPoint2I& other);

    // With 64-bit operands, INT32_MIN / -1 gives 2147483648 in int64 before wrap32 narrows it.
    void divideX(int32_t v) { x_ = vylarith::wrap32(vylarith::divSigned(static_cast<int64_t>(x_), static_cast<int64_t>(v))); }
    void divideY(int32_t v) { y_ = vylarith::wrap32(vylarith::divSigned(static_cast<int64_t>(y_), static_cast<int64_t>(v))); }
    void divide(int32_t dx, int32_t dy);
    void divide(int32_t v);
    void divide(const VylPoint2I* other);
    void divide(const VylPoint2I& other);

    int8_t equals(const VylPoint2I* other) const;
    // Forwards to the pointer form.
    int8_t equals(const VylPoint2I& other) const { return equals(&other); }
    // True when every component lies strictly inside (other - tolerance, other + tolerance).
    int8_t equalsWithin(const VylPoint2I* other, int32_t tolerance) const;
    int8_t isZero() const { return x_ == 0 && y_ == 0; }

private:
    // Both components default to 0.
    int32_t x_ = 0;
    int32_t y_ = 0;
};
