/*
 * Keeps a pair of 16-bit unsigned coordinates, and every constructor, setter and arithmetic call
 * narrows its result back to 16 bits. Each per-axis operation widens both operands to 64 bits and
 * computes there. It then passes the result through vylarith::wrapU16, so a product such as 60000
 * * 60000 cannot overflow before it is truncated.
 */
#pragma once

#include <cstdint>

#include "math/VylValueArith.h"

// A 2D point of unsigned 16-bit integers.
// Arithmetic runs in wider integers and the result is truncated to 16 bits;
// division is unsigned.
// Integer division by zero leaves the component unchanged.
class VylPoint2US {
public:
    VylPoint2US() = default;
    // Inputs above 65535 keep only their low 16 bits: 70000 becomes 70000 - 65536 = 4464.
    VylPoint2US(uint32_t x, uint32_t y) : x_(static_cast<uint16_t>(x)), y_(static_cast<uint16_t>(y)) {}
    explicit VylPoint2US(uint32_t v) : x_(static_cast<uint16_t>(v)), y_(static_cast<uint16_t>(v)) {}
    explicit VylPoint2US(const VylPoint2US* other);
    VylPoint2US(const VylPoint2US&) = default;
    VylPoint2US& operator=(const VylPoint2US&) = default;

    void setX(uint32_t v) { x_ = static_cast<uint16_t>(v); }
    void setY(uint32_t v) { y_ = static_cast<uint16_t>(v); }
    void set(uint32_t x, uint32_t y) { x_ = static_cast<uint16_t>(x); y_ = static_cast<uint16_t>(y); }
    void setAll(uint32_t v) { x_ = static_cast<uint16_t>(v); y_ = static_cast<uint16_t>(v); }
    void setZero() { x_ = 0; y_ = 0; }
    void assign(const VylPoint2US* other);
    void assign(const VylPoint2US& other) { *this = other; }

    uint16_t x() const { return x_; }
    uint16_t y() const { return y_; }
    void copyTo(VylPoint2US* out) const;

    // Example: with x_ = 65535, addX(1) computes 65536 in 64 bits, which truncates to 0.
    void addX(uint32_t v) { x_ = vylarith::wrapU16(static_cast<uint64_t>(x_) + static_cast<uint64_t>(v)); }
    void addY(uint32_t v) { y_ = vylarith::wrapU16(static_cast<uint64_t>(y_) + static_cast<uint64_t>(v)); }
    void add(uint32_t dx, uint32_t dy);
    void add(uint32_t v);
    void add(const VylPoint2US* other);
    void add(const VylPoint2US& other);

    // Unsigned subtraction wraps: with x_ = 0, subtractX(1) yields 2^64 - 1 in 64 bits, whose low
    // 16 bits give 65535.
    void subtractX(uint32_t v) { x_ = vylarith::wrapU16(static_cast<uint64_t>(x_) - static_cast<uint64_t>(v)); }
    void subtractY(uint32_t v) { y_ = vylarith::wrapU16(static_cast<uint64_t>(y_) - static_cast<uint64_t>(v)); }
    void subtract(uint32_t dx, uint32_t dy);
    void subtract(uint32_t v);
    void subtract(const VylPoint2US* other);
    void subtract(const VylPoint2US& other);

    // Example: x_ = 300 scaled by 300 gives 90000, which is stored as 90000 - 65536 = 24464.
    void scaleX(uint32_t v) { x_ = vylarith::wrapU16(static_cast<uint64_t>(x_) * static_cast<uint64_t>(v)); }
    void scaleY(uint32_t v) { y_ = vylarith::wrapU16(static_cast<uint64_t>(y_) * static_cast<uint64_t>(v)); }
    void scale(uint32_t dx, uint32_t dy);
    void scale(uint32_t v);
    void scale(const VylPoint2US* other);
    void scale(const VylPoint2US& other);

    // Example: 100 divided by 7 stores 14, the unsigned quotient.
    void divideX(uint32_t v) { x_ = vylarith::wrapU16(vylarith::divUnsigned(static_cast<uint64_t>(x_), static_cast<uint64_t>(v))); }
    void divideY(uint32_t v) { y_ = vylarith::wrapU16(vylarith::divUnsigned(static_cast<uint64_t>(y_), static_cast<uint64_t>(v))); }
    void divide(uint32_t dx, uint32_t dy);
    void divide(uint32_t v);
    void divide(const VylPoint2US* other);
    void divide(const VylPoint2US& other);

    int8_t equals(const VylPoint2US* other) const;

private:
    // Both components start at 0, so a default-constructed point is the origin.
    uint16_t x_ = 0;
    uint16_t y_ = 0;
};
