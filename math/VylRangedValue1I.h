#pragma once

#include <cstdint>

#include "math/VylRange1I.h"

// A value kept inside a range: the range-aware setters clamp it (min first),
// changing the range alone does not.
class VylRangedValue1I {
public:
    VylRangedValue1I() = default;
    // The range is ordered (max raised to min), the value clamped.
    VylRangedValue1I(int32_t min, int32_t max, int32_t value) : range_(min, max) { setValue(value); }
    VylRangedValue1I(const VylRangedValue1I&) = default;
    VylRangedValue1I& operator=(const VylRangedValue1I&) = default;

    void setValue(int32_t v) { value_ = v < range_.min() ? range_.min() : (v > range_.max() ? range_.max() : v); }
    // The range is stored as given, the value clamped.
    void set(int32_t min, int32_t max, int32_t value);
    // The range is stored as given; the value is drawn at random from [min, max - 1]
    // (min when max is not above min).
    void setRandom(int32_t min, int32_t max);
    // A new random value from the current range.
    void randomize();
    // Null changes nothing.
    void assign(const VylRangedValue1I* other)
    {
        if (other) {
            *this = *other;
        }
    }

    int32_t value() const { return value_; }
    const VylRange1I& range() const { return range_; }
    VylRange1I& range() { return range_; }
    int32_t min() const { return range_.min(); }
    int32_t max() const { return range_.max(); }

private:
    VylRange1I range_;
    int32_t value_ = 0;
};
