#pragma once

#include <cstdint>

// A 32-bit integer interval [min, max]. Only the two-value constructor and setOrdered
// raise max to min; the plain setters store what they are given.
class VylRange1I {
public:
    VylRange1I() = default;
    VylRange1I(int32_t min, int32_t max) { setOrdered(min, max); }
    VylRange1I(const VylRange1I&) = default;
    VylRange1I& operator=(const VylRange1I&) = default;

    void setOrdered(int32_t min, int32_t max) { min_ = min; max_ = min > max ? min : max; }
    void set(int32_t min, int32_t max) { min_ = min; max_ = max; }
    void setMin(int32_t min) { min_ = min; }
    void setMax(int32_t max) { max_ = max; }
    // Null changes nothing.
    void assign(const VylRange1I* other)
    {
        if (other) {
            *this = *other;
        }
    }

    int32_t min() const { return min_; }
    int32_t max() const { return max_; }
    // Wide enough that no range overflows it.
    int64_t length() const { return static_cast<int64_t>(max_) - min_; }
    // Both ends included.
    int8_t contains(int32_t v) const { return min_ <= v && v <= max_; }

private:
    int32_t min_ = 0;
    int32_t max_ = 0;
};
