#pragma once

#include <cstdint>

#include "math/VylRange1F.h"

// A value kept inside a range: the range-aware setters clamp it (min first),
// changing the range alone does not.
class VylRangedValue1F {
public:
    VylRangedValue1F() = default;
    // The range is ordered (max raised to min), the value clamped.
    VylRangedValue1F(float min, float max, float value) : range_(min, max) { setValue(value); }
    VylRangedValue1F(const VylRangedValue1F&) = default;
    VylRangedValue1F& operator=(const VylRangedValue1F&) = default;

    void setValue(float v) { value_ = v < range_.min() ? range_.min() : (v > range_.max() ? range_.max() : v); }
    // The range is stored as given, the value clamped.
    void set(float min, float max, float value);
    // The range is stored as given; the value is drawn at random from [min, max)
    // (min when max is not above min).
    void setRandom(float min, float max);
    // A new random value from the current range.
    void randomize();
    // Null changes nothing.
    void assign(const VylRangedValue1F* other)
    {
        if (other) {
            *this = *other;
        }
    }

    float value() const { return value_; }
    const VylRange1F& range() const { return range_; }
    VylRange1F& range() { return range_; }
    float min() const { return range_.min(); }
    float max() const { return range_.max(); }

private:
    VylRange1F range_;
    float value_ = 0;
};
