/*
 * Stores three signed 32-bit coordinates. Each per-axis operation widens both operands to 64 bits,
 * computes there and returns to 32 bits through vylarith::wrap32. Sums and products beyond the
 * int32 range therefore wrap instead of overflowing a signed type. Division goes through
 * vylarith::divSigned on the widened values.
 */
#pragma once

#include <cstdint>

#include "math/VylValueArith.h"

// A forward declaration is enough here, because copyToXY only takes a pointer to it.
class VylPoint2I;

// A 3D point of signed 32-bit integers.
// Overflow wraps; integer division by zero leaves the component unchanged.
class VylPoint3I {
public:
    VylPoint3I() = default;
    VylPoint3I(int32_t x, int32_t y, int32_t z) : x_(x), y_(y), z_(z) {}
    // Explicit, so a lone integer does not convert to a point implicitly.
    explicit VylPoint3I(int32_t v) : x_(v), y_(v), z_(v) {}
    explicit VylPoint3I(const VylPoint3I* other);
    VylPoint3I(const VylPoint3I&) = default;
    VylPoint3I& operator=(const VylPoint3I&) = default;

    void setX(int32_t v) { x_ = v; }
    void setY(int32_t v) { y_ = v; }
    void setZ(int32_t v) { z_ = v; }
    void set(int32_t x, int32_t y, int32_t z) { x_ = x; y_ = y; z_ = z; }
    void setXY(int32_t x, int32_t y) { x_ = x; y_ = y; }
    void setAll(int32_t v) { x_ = v; y_ = v; z_ = v; }
    void setZero() { x_ = 0; y_ = 0; z_ = 0; }
    void assign(const VylPoint3I* other);
    void assign(const VylPoint3I& other) { *this = other; }

    int32_t x() const { return x_; }
    int32_t y() const { return y_; }
    int32_t z() const { return z_; }
    // Component by index 0 to 2; any other index answers 0.
    int32_t component(int index) const;
    void copyTo(VylPoint3I* out) const;
    void copyToXY(VylPoint2I* out) const;

    // Example: x_ = 2147483647 plus 1 is 2147483648 in 64 bits and wraps to -2147483648.
    void addX(int32_t v) { x_ = vylarith::wrap32(static_cast<int64_t>(x_) + static_cast<int64_t>(v)); }
    void addY(int32_t v) { y_ = vylarith::wrap32(static_cast<int64_t>(y_) + static_cast<int64_t>(v)); }
    void addZ(int32_t v) { z_ = vylarith::wrap32(static_cast<int64_t>(z_) + static_cast<int64_t>(v)); }
    void add(int32_t dx, int32_t dy, int32_t dz);
    void add(int32_t v);
    void add(const VylPoint3I* other);
    void add(const VylPoint3I& other);

    // Example: x_ = -2147483648 minus 1 wraps to 2147483647.
    void subtractX(int32_t v) { x_ = vylarith::wrap32(static_cast<int64_t>(x_) - static_cast<int64_t>(v)); }
    void subtractY(int32_t v) { y_ = vylarith::wrap32(static_cast<int64_t>(y_) - static_cast<int64_t>(v)); }
    void subtractZ(int32_t v) { z_ = vylarith::wrap32(static_cast<int64_t>(z_) - static_cast<int64_t>(v)); }
    void subtract(int32_t dx, int32_t dy, int32_t dz);
    void subtract(int32_t v);
    void subtract(const VylPoint3I* other);
    void subtract(const VylPoint3I& other);

    // Example: 65536 * 65536 = 4294967296 in 64 bits, whose wrapped low 32 bits are 0.
    void scaleX(int32_t v) { x_ = vylarith::wrap32(static_cast<int64_t>(x_) * static_cast<int64_t>(v)); }
    void scaleY(int32_t v) { y_ = vylarith::wrap32(static_cast<int64_t>(y_) * static_cast<int64_t>(v)); }
    void scaleZ(int32_t v) { z_ = vylarith::wrap32(static_cast<int64_t>(z_) * static_cast<int64_t>(v)); }
    void scale(int32_t dx, int32_t dy, int32_t dz);
    void scale(int32_t v);
    void scale(const VylPoint3I* other);
    void scale(const VylPoint3I& other);

    // Widening keeps the quotient of -2147483648 by -1, which is 2147483648, representable until
    // wrap32 turns it back into -2147483648.
    void divideX(int32_t v) { x_ = vylarith::wrap32(vylarith::divSigned(static_cast<int64_t>(x_), static_cast<int64_t>(v))); }
    void divideY(int32_t v) { y_ = vylarith::wrap32(vylarith::divSigned(static_cast<int64_t>(y_), static_cast<int64_t>(v))); }
    void divideZ(int32_t v) { z_ = vylarith::wrap32(vylarith::divSigned(static_cast<int64_t>(z_), static_cast<int64_t>(v))); }
    void divide(int32_t dx, int32_t dy, int32_t dz);
    void divide(int32_t v);
    void divide(const VylPoint3I* other);
    void divide(const VylPoint3I& other);

private:
    // All three start at 0, so a default point is the origin.
    int32_t x_ = 0;
    int32_t y_ = 0;
    int32_t z_ = 0;
};
