#pragma once

#include <cstdint>

// A signed byte interval [min, max]. Only the two-value constructor and setOrdered
// raise max to min; the plain setters store what they are given.
class VylRange1B {
public:
    VylRange1B() = default;
    VylRange1B(int8_t min, int8_t max) { setOrdered(min, max); }
    VylRange1B(const VylRange1B&) = default;
    VylRange1B& operator=(const VylRange1B&) = default;

    void setOrdered(int8_t min, int8_t max) { min_ = min; max_ = min > max ? min : max; }
    void set(int8_t min, int8_t max) { min_ = min; max_ = max; }
    void setMin(int8_t min) { min_ = min; }
    void setMax(int8_t max) { max_ = max; }
    // Null changes nothing.
    void assign(const VylRange1B* other)
    {
        if (other) {
            *this = *other;
        }
    }

    int8_t min() const { return min_; }
    int8_t max() const { return max_; }
    // Wide enough that no range overflows it.
    int32_t length() const { return static_cast<int32_t>(max_) - min_; }
    // Both ends included.
    int8_t contains(int8_t v) const { return min_ <= v && v <= max_; }

private:
    int8_t min_ = 0;
    int8_t max_ = 0;
};
