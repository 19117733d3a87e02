/*
 * 16-bit unsigned size whose constructor and setters take 32-bit values and keep only the low 16
 * bits by cast. Add, subtract and scale widen to 64 bits and store the result through
 * vylarith::wrapU16; division goes through divUnsigned. The combined forms call the single-side
 * ones, width first.
 */
#pragma once

#include <cstdint>
#include <string>

#include "math/VylValueArith.h"

// Width and height as unsigned 16-bit integers (texture and screen sizes).
// Arithmetic runs in wider integers and is truncated to 16 bits; division is
// unsigned and a zero divisor leaves the side unchanged.
class VylSize2US {
public:
    VylSize2US() = default;
    // The cast keeps the value modulo 65536; for example, 70000 is stored as 4464.
    VylSize2US(uint32_t width, uint32_t height)
        : width_(static_cast<uint16_t>(width)), height_(static_cast<uint16_t>(height)) {}

    void setWidth(uint32_t w) { width_ = static_cast<uint16_t>(w); }
    void setHeight(uint32_t h) { height_ = static_cast<uint16_t>(h); }
    void set(uint32_t w, uint32_t h) { setWidth(w); setHeight(h); }
    void setAll(uint32_t v) { set(v, v); }
    void setZero() { width_ = 0; height_ = 0; }
    // A null source leaves the size unchanged.
    void assign(const VylSize2US* other)
    {
        if (other) {
            *this = *other;
        }
    }

    uint16_t width() const { return width_; }
    uint16_t height() const { return height_; }
    // The product in 64 bits.
    uint64_t area() const { return static_cast<uint64_t>(width_) * height_; }

    void addWidth(uint32_t v) { width_ = vylarith::wrapU16(static_cast<uint64_t>(width_) + v); }
    void addHeight(uint32_t v) { height_ = vylarith::wrapU16(static_cast<uint64_t>(height_) + v); }
    void add(uint32_t w, uint32_t h) { addWidth(w); addHeight(h); }
    void add(uint32_t v) { addWidth(v); addHeight(v); }

    // Unsigned subtraction wraps, so 5 - 10 becomes 2^64 - 5, and its low 16 bits give 65531.
    void subtractWidth(uint32_t v) { width_ = vylarith::wrapU16(static_cast<uint64_t>(width_) - v); }
    void subtractHeight(uint32_t v) { height_ = vylarith::wrapU16(static_cast<uint64_t>(height_) - v); }
    void subtract(uint32_t w, uint32_t h) { subtractWidth(w); subtractHeight(h); }
    void subtract(uint32_t v) { subtractWidth(v); subtractHeight(v); }

    // A 16-bit times 32-bit product is below 2^48, so the 64-bit intermediate holds it exactly
    // before truncation.
    void scaleWidth(uint32_t v) { width_ = vylarith::wrapU16(static_cast<uint64_t>(width_) * v); }
    void scaleHeight(uint32_t v) { height_ = vylarith::wrapU16(static_cast<uint64_t>(height_) * v); }
    void scale(uint32_t w, uint32_t h) { scaleWidth(w); scaleHeight(h); }
    void scale(uint32_t v) { scaleWidth(v); scaleHeight(v); }

    // The divisor is the full 32-bit value, so a divisor of 65536 or more makes a quotient of 0.
    void divideWidth(uint32_t v) { width_ = vylarith::wrapU16(vylarith::divUnsigned(width_, v)); }
    void divideHeight(uint32_t v) { height_ = vylarith::wrapU16(vylarith::divUnsigned(height_, v)); }
    void divide(uint32_t w, uint32_t h) { divideWidth(w); divideHeight(h); }
    void divide(uint32_t v) { divideWidth(v); divideHeight(v); }

    // Null compares unequal.
    int8_t equals(const VylSize2US* other) const { return other && equals(*other); }
    int8_t equals(const VylSize2US& other) const { return width_ == other.width_ && height_ == other.height_; }
    // A side of 0 makes the size empty, including one that arrived there by truncation, such as
    // 65536.
    int8_t isEmpty() const { return width_ == 0 || height_ == 0; }

    // "<width><separator><height>", cut after 31 characters. A null separator is empty.
    std::string toString(const char* separator) const;

private:
    // A default-constructed size is 0x0.
    uint16_t width_ = 0;
    uint16_t height_ = 0;
};
