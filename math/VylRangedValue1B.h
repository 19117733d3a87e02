#pragma once

#include <cstdint>

#include "math/VylRange1B.h"

// A value kept inside a range: the range-aware setters clamp it (min first),
// changing the range alone does not.
class VylRangedValue1B {
public:
    VylRangedValue1B() = default;
    // The range is ordered (max raised to min), the value clamped.
    VylRangedValue1B(int8_t min, int8_t max, int8_t value) : range_(min, max) { setValue(value); }
    VylRangedValue1B(const VylRangedValue1B&) = default;
    VylRangedValue1B& operator=(const VylRangedValue1B&) = default;

    void setValue(int8_t v) { value_ = v < range_.min() ? range_.min() : (v > range_.max() ? range_.max() : v); }
    // The range is stored as given, the value clamped.
    void set(int8_t min, int8_t max, int8_t value);
    // The range is stored as given; the value is drawn at random from [min, max - 1]
    // (min when max is not above min).
    void setRandom(int8_t min, int8_t max);
    // A new random value from the current range.
    void randomize();
    // Null changes nothing.
    void assign(const VylRangedValue1B* other)
    {
        if (other) {
            *this = *other;
        }
    }

    int8_t value() const { return value_; }
    const VylRange1B& range() const { return range_; }
    VylRange1B& range() { return range_; }
    int8_t min() const { return range_.min(); }
    int8_t max() const { return range_.max(); }

private:
    VylRange1B range_;
    int8_t value_ = 0;
};
