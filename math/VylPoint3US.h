/*
 * Declares VylPoint3US, the unsigned counterpart of the signed point: three uint16_t components
 * fed by uint32_t inputs. Constructors and setters narrow with a cast that keeps the low 16 bits.
 * The per-axis helpers widen to uint64_t, compute, and pass the result to vylarith::wrapU16, with
 * divUnsigned first for division.
 */
#pragma once

#include <cstdint>

#include "math/VylValueArith.h"

class VylPoint2US;

// A 3D point of unsigned 16-bit integers.
// Arithmetic runs in wider integers and the result is truncated to 16 bits;
// division is unsigned.
// Integer division by zero leaves the component unchanged.
class VylPoint3US {
public:
    VylPoint3US() = default;
    // The cast is modulo 65536, so 70000 is stored as 4464.
    VylPoint3US(uint32_t x, uint32_t y, uint32_t z) : x_(static_cast<uint16_t>(x)), y_(static_cast<uint16_t>(y)), z_(static_cast<uint16_t>(z)) {}
    // Explicit so a single integer does not convert to a point by accident.
    explicit VylPoint3US(uint32_t v) : x_(static_cast<uint16_t>(v)), y_(static_cast<uint16_t>(v)), z_(static_cast<uint16_t>(v)) {}
    explicit VylPoint3US(const VylPoint3US* other);
    VylPoint3US(const VylPoint3US&) = default;
    VylPoint3US& operator=(const VylPoint3US&) = default;

    void setX(uint32_t v) { x_ = static_cast<uint16_t>(v); }
    void setY(uint32_t v) { y_ = static_cast<uint16_t>(v); }
    void setZ(uint32_t v) { z_ = static_cast<uint16_t>(v); }
    void set(uint32_t x, uint32_t y, uint32_t z) { x_ = static_cast<uint16_t>(x); y_ = static_cast<uint16_t>(y); z_ = static_cast<uint16_t>(z); }
    void setXY(uint32_t x, uint32_t y) { x_ = static_cast<uint16_t>(x); y_ = static_cast<uint16_t>(y); }
    void setAll(uint32_t v) { x_ = static_cast<uint16_t>(v); y_ = static_cast<uint16_t>(v); z_ = static_cast<uint16_t>(v); }
    void setZero() { x_ = 0; y_ = 0; z_ = 0; }
    void assign(const VylPoint3US* other);
    void assign(const VylPoint3US& other) { *this = other; }

    uint16_t x() const { return x_; }
    uint16_t y() const { return y_; }
    uint16_t z() const { return z_; }
    void copyTo(VylPoint3US* out) const;
    void copyToXY(VylPoint2US* out) const;

    // A uint16_t plus a uint32_t is below 2^33, so the uint64_t sum is exact.
    void addX(uint32_t v) { x_ = vylarith::wrapU16(static_cast<uint64_t>(x_) + static_cast<uint64_t>(v)); }
    void addY(uint32_t v) { y_ = vylarith::wrapU16(static_cast<uint64_t>(y_) + static_cast<uint64_t>(v)); }
    void addZ(uint32_t v) { z_ = vylarith::wrapU16(static_cast<uint64_t>(z_) + static_cast<uint64_t>(v)); }
    void add(uint32_t dx, uint32_t dy, uint32_t dz);
    void add(uint32_t v);
    void add(const VylPoint3US* other);
    void add(const VylPoint3US& other);

    // When v exceeds the component, the uint64_t difference wraps modulo 2^64; for example, 5
    // minus 10 has low 16 bits 65531, which is what a truncation to 16 bits keeps.
    void subtractX(uint32_t v) { x_ = vylarith::wrapU16(static_cast<uint64_t>(x_) - static_cast<uint64_t>(v)); }
    void subtractY(uint32_t v) { y_ = vylarith::wrapU16(static_cast<uint64_t>(y_) - static_cast<uint64_t>(v)); }
    void subtractZ(uint32_t v) { z_ = vylarith::wrapU16(static_cast<uint64_t>(z_) - static_cast<uint64_t>(v)); }
    void subtract(uint32_t dx, uint32_t dy, uint32_t dz);
    void subtract(uint32_t v);
    void subtract(const VylPoint3US* other);
    void subtract(const VylPoint3US& other);

    // The product of a uint16_t and a uint32_t is below 2^48, so no precision is lost before
    // wrapU16.
    void scaleX(uint32_t v) { x_ = vylarith::wrapU16(static_cast<uint64_t>(x_) * static_cast<uint64_t>(v)); }
    void scaleY(uint32_t v) { y_ = vylarith::wrapU16(static_cast<uint64_t>(y_) * static_cast<uint64_t>(v)); }
    void scaleZ(uint32_t v) { z_ = vylarith::wrapU16(static_cast<uint64_t>(z_) * static_cast<uint64_t>(v)); }
    void scale(uint32_t dx, uint32_t dy, uint32_t dz);
    void scale(uint32_t v);
    void scale(const VylPoint3US* other);
    void scale(const VylPoint3US& other);

    // Both operands are widened to uint64_t before divUnsigned, so the division stays unsigned
    // throughout.
    void divideX(uint32_t v) { x_ = vylarith::wrapU16(vylarith::divUnsigned(static_cast<uint64_t>(x_), static_cast<uint64_t>(v))); }
    void divideY(uint32_t v) { y_ = vylarith::wrapU16(vylarith::divUnsigned(static_cast<uint64_t>(y_), static_cast<uint64_t>(v))); }
    void divideZ(uint32_t v) { z_ = vylarith::wrapU16(vylarith::divUnsigned(static_cast<uint64_t>(z_), static_cast<uint64_t>(v))); }
    void divide(uint32_t dx, uint32_t dy, uint32_t dz);
    void divide(uint32_t v);
    void divide(const VylPoint3US* other);
    void divide(const VylPoint3US& other);

private:
    // All components start at 0.
    uint16_t x_ = 0;
    uint16_t y_ = 0;
    uint16_t z_ = 0;
};
