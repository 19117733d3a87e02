/*
 * Declares VylPoint3S, a value type holding three int16_t components that takes int32_t inputs
 * everywhere and narrows them on store. Constructors and setters narrow with a plain cast. The
 * per-axis arithmetic helpers widen both operands to int64_t, compute there, and pass the result
 * through vylarith::wrap16, with divSigned first for division. The overloads in the .cpp build on
 * these helpers.
 */
#pragma once

#include <cstdint>

#include "math/VylValueArith.h"

class VylPoint2S;

// A 3D point of signed 16-bit integers.
// Arithmetic runs in wider integers and the result is truncated to 16 bits.
// Integer division by zero leaves the component unchanged.
class VylPoint3S {
public:
    VylPoint3S() = default;
    // static_cast keeps the low 16 bits, so an x of 40000 is stored as -25536.
    VylPoint3S(int32_t x, int32_t y, int32_t z) : x_(static_cast<int16_t>(x)), y_(static_cast<int16_t>(y)), z_(static_cast<int16_t>(z)) {}
    // Explicit so a lone integer never converts silently to a point.
    explicit VylPoint3S(int32_t v) : x_(static_cast<int16_t>(v)), y_(static_cast<int16_t>(v)), z_(static_cast<int16_t>(v)) {}
    // Explicit so a pointer does not convert implicitly into a point.
    explicit VylPoint3S(const VylPoint3S* other);
    VylPoint3S(const VylPoint3S&) = default;
    VylPoint3S& operator=(const VylPoint3S&) = default;

    void setX(int32_t v) { x_ = static_cast<int16_t>(v); }
    void setY(int32_t v) { y_ = static_cast<int16_t>(v); }
    void setZ(int32_t v) { z_ = static_cast<int16_t>(v); }
    void set(int32_t x, int32_t y, int32_t z) { x_ = static_cast<int16_t>(x); y_ = static_cast<int16_t>(y); z_ = static_cast<int16_t>(z); }
    void setXY(int32_t x, int32_t y) { x_ = static_cast<int16_t>(x); y_ = static_cast<int16_t>(y); }
    void setAll(int32_t v) { x_ = static_cast<int16_t>(v); y_ = static_cast<int16_t>(v); z_ = static_cast<int16_t>(v); }
    void setZero() { x_ = 0; y_ = 0; z_ = 0; }
    void assign(const VylPoint3S* other);
    void assign(const VylPoint3S& other) { *this = other; }

    int16_t x() const { return x_; }
    int16_t y() const { return y_; }
    int16_t z() const { return z_; }
    void copyTo(VylPoint3S* out) const;
    void copyToXY(VylPoint2S* out) const;

    // Widening to int64_t means a sum such as 30000 + 2147483647 cannot overflow before wrap16
    // narrows it.
    void addX(int32_t v) { x_ = vylarith::wrap16(static_cast<int64_t>(x_) + static_cast<int64_t>(v)); }
    void addY(int32_t v) { y_ = vylarith::wrap16(static_cast<int64_t>(y_) + static_cast<int64_t>(v)); }
    void addZ(int32_t v) { z_ = vylarith::wrap16(static_cast<int64_t>(z_) + static_cast<int64_t>(v)); }
    void add(int32_t dx, int32_t dy, int32_t dz);
    void add(int32_t v);
    void add(const VylPoint3S* other);
    void add(const VylPoint3S& other);

    void subtractX(int32_t v) { x_ = vylarith::wrap16(static_cast<int64_t>(x_) - static_cast<int64_t>(v)); }
    void subtractY(int32_t v) { y_ = vylarith::wrap16(static_cast<int64_t>(y_) - static_cast<int64_t>(v)); }
    void subtractZ(int32_t v) { z_ = vylarith::wrap16(static_cast<int64_t>(z_) - static_cast<int64_t>(v)); }
    void subtract(int32_t dx, int32_t dy, int32_t dz);
    void subtract(int32_t v);
    void subtract(const VylPoint3S* other);
    void subtract(const VylPoint3S& other);

    // The product is at most 2^46 in magnitude (-32768 times -2147483648), so int64_t holds it
    // exactly before narrowing.
    void scaleX(int32_t v) { x_ = vylarith::wrap16(static_cast<int64_t>(x_) * static_cast<int64_t>(v)); }
    void scaleY(int32_t v) { y_ = vylarith::wrap16(static_cast<int64_t>(y_) * static_cast<int64_t>(v)); }
    void scaleZ(int32_t v) { z_ = vylarith::wrap16(static_cast<int64_t>(z_) * static_cast<int64_t>(v)); }
    void scale(int32_t dx, int32_t dy, int32_t dz);
    void scale(int32_t v);
    void scale(const VylPoint3S* other);
    void scale(const VylPoint3S& other);

    // divSigned receives the widened operands, and its result passes through wrap16 like the other
    // helpers.
    void divideX(int32_t v) { x_ = vylarith::wrap16(vylarith::divSigned(static_cast<int64_t>(x_), static_cast<int64_t>(v))); }
    void divideY(int32_t v) { y_ = vylarith::wrap16(vylarith::divSigned(static_cast<int64_t>(y_), static_cast<int64_t>(v))); }
    void divideZ(int32_t v) { z_ = vylarith::wrap16(vylarith::divSigned(static_cast<int64_t>(z_), static_cast<int64_t>(v))); }
    void divide(int32_t dx, int32_t dy, int32_t dz);
    void divide(int32_t v);
    void divide(const VylPoint3S* other);
    void divide(const VylPoint3S& other);

private:
    // Each component defaults to 0, so a default-constructed point is the origin.
    int16_t x_ = 0;
    int16_t y_ = 0;
    int16_t z_ = 0;
};
