/*
 * Declares a 16-bit integer point that takes int32 arguments. The constructors and setters narrow
 * them with static_cast, and the single-axis helpers compute in int64 before vylarith::wrap16
 * narrows the result.
 */
#pragma once

#include <cstdint>

#include "math/VylValueArith.h"

// A 2D point of signed 16-bit integers.
// Arithmetic runs in wider integers and the result is truncated to 16 bits.
// Integer division by zero leaves the component unchanged.
class VylPoint2S {
public:
    VylPoint2S() = default;
    // Values outside the int16 range are narrowed: 40000 becomes -25536, which is 40000 - 65536.
    VylPoint2S(int32_t x, int32_t y) : x_(static_cast<int16_t>(x)), y_(static_cast<int16_t>(y)) {}
    explicit VylPoint2S(int32_t v) : x_(static_cast<int16_t>(v)), y_(static_cast<int16_t>(v)) {}
    explicit VylPoint2S(const VylPoint2S* other);
    VylPoint2S(const VylPoint2S&) = default;
    VylPoint2S& operator=(const VylPoint2S&) = default;

    void setX(int32_t v) { x_ = static_cast<int16_t>(v); }
    void setY(int32_t v) { y_ = static_cast<int16_t>(v); }
    void set(int32_t x, int32_t y) { x_ = static_cast<int16_t>(x); y_ = static_cast<int16_t>(y); }
    void setAll(int32_t v) { x_ = static_cast<int16_t>(v); y_ = static_cast<int16_t>(v); }
    void setZero() { x_ = 0; y_ = 0; }
    void assign(const VylPoint2S* other);
    void assign(const VylPoint2S& other) { *this = other; }

    int16_t x() const { return x_; }
    int16_t y() const { return y_; }
    void copyTo(VylPoint2S* out) const;

    // With x at 32767, adding 1 gives 32768 in int64, which wraps to -32768.
    void addX(int32_t v) { x_ = vylarith::wrap16(static_cast<int64_t>(x_) + static_cast<int64_t>(v)); }
    void addY(int32_t v) { y_ = vylarith::wrap16(static_cast<int64_t>(y_) + static_cast<int64_t>(v)); }
    void add(int32_t dx, int32_t dy);
    void add(int32_t v);
    void add(const VylPoint2S* other);
    void add(const VylPoint2S& other);

    void subtractX(int32_t v) { x_ = vylarith::wrap16(static_cast<int64_t>(x_) - static_cast<int64_t>(v)); }
    void subtractY(int32_t v) { y_ = vylarith::wrap16(static_cast<int64_t>(y_) - static_cast<int64_t>(v)); }
    void subtract(int32_t dx, int32_t dy);
    void subtract(int32_t v);
    void subtract(const VylPoint2S* other);
    void subtract(const VylPoint2S& other);

    // The product fits easily in int64, and only the final narrowing loses bits: 300 times 200 is
    // 60000, which is stored as -5536.
    void scaleX(int32_t v) { x_ = vylarith::wrap16(static_cast<int64_t>(x_) * static_cast<int64_t>(v)); }
    void scaleY(int32_t v) { y_ = vylarith::wrap16(static_cast<int64_t>(y_) * static_cast<int64_t>(v)); }
    void scale(int32_t dx, int32_t dy);
    void scale(int32_t v);
    void scale(const VylPoint2S* other);
    void scale(const VylPoint2S& other);

    // Computed in 64 bits: -32768 / -1 gives 32768, which wraps to -32768.
    void divideX(int32_t v) { x_ = vylarith::wrap16(vylarith::divSigned(static_cast<int64_t>(x_), static_cast<int64_t>(v))); }
    void divideY(int32_t v) { y_ = vylarith::wrap16(vylarith::divSigned(static_cast<int64_t>(y_), static_cast<int64_t>(v))); }
    void divide(int32_t dx, int32_t dy);
    void divide(int32_t v);
    void divide(const VylPoint2S* other);
    void divide(const VylPoint2S& other);

    int8_t equals(const VylPoint2S* other) const;

private:
    // Both components default to 0.
    int16_t x_ = 0;
    int16_t y_ = 0;
};
