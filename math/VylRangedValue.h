#pragma once

#include <type_traits>

#include "math/VylRandomizer.h"

// A value kept inside a range: the range-aware setters clamp it (min first),
// changing the range alone does not. T is the value type, Range its interval.
template <class T, class Range>
class VylRangedValue {
public:
    VylRangedValue() = default;
    // The range is ordered (max raised to min), the value clamped.
    VylRangedValue(T min, T max, T value) : range_(min, max) { setValue(value); }
    VylRangedValue(const VylRangedValue&) = default;
    VylRangedValue& operator=(const VylRangedValue&) = default;

    void setValue(T v) { value_ = v < range_.min() ? range_.min() : (v > range_.max() ? range_.max() : v); }
    // The range is stored as given, the value clamped.
    void set(T min, T max, T value)
    {
        range_.set(min, max);
        setValue(value);
    }
    // The range is stored as given; the value is drawn at random from [min, max)
    // (min when max is not above min).
    void setRandom(T min, T max)
    {
        range_.set(min, max);
        if constexpr (std::is_floating_point_v<T>) {
            value_ = VylRandomizer::floatBetween(min, max);
        } else {
            value_ = static_cast<T>(VylRandomizer::intBetween(min, max));
        }
    }
    // A new random value from the current range.
    void randomize() { setRandom(range_.min(), range_.max()); }
    // Null changes nothing.
    void assign(const VylRangedValue* other)
    {
        if (other) {
            *this = *other;
        }
    }

    T value() const { return value_; }
    const Range& range() const { return range_; }
    Range& range() { return range_; }
    T min() const { return range_.min(); }
    T max() const { return range_.max(); }

private:
    Range range_;
    T value_ = 0;
};
