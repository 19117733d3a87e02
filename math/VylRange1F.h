#pragma once

#include <cstdint>

// A float interval [min, max]. Only the two-value constructor and setOrdered
// raise max to min; the plain setters store what they are given.
class VylRange1F {
public:
    VylRange1F() = default;
    VylRange1F(float min, float max) { setOrdered(min, max); }
    VylRange1F(const VylRange1F&) = default;
    VylRange1F& operator=(const VylRange1F&) = default;

    void setOrdered(float min, float max) { min_ = min; max_ = min > max ? min : max; }
    void set(float min, float max) { min_ = min; max_ = max; }
    void setMin(float min) { min_ = min; }
    void setMax(float max) { max_ = max; }
    // Null changes nothing.
    void assign(const VylRange1F* other)
    {
        if (other) {
            *this = *other;
        }
    }

    float min() const { return min_; }
    float max() const { return max_; }
    float length() const { return max_ - min_; }
    // Both ends included; NaN is never contained.
    int8_t contains(float v) const { return min_ <= v && v <= max_; }
    // The minimum test comes first, so min wins when the range is inverted.
    float clamp(float v) const { return v < min_ ? min_ : (v > max_ ? max_ : v); }
    // t is not clamped.
    float lerp(float t) const { return (max_ - min_) * t + min_; }

private:
    float min_ = 0.0f;
    float max_ = 0.0f;
};
