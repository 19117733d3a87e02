#pragma once

#include <cstdint>

namespace showdata {

// Smooth value noise on a lattice of hashed values, and its sum over
// octaves. The same seed and place always give the same value, on every
// machine (no library random numbers, no floating-point order games).
class Noise {
public:
    explicit Noise(uint64_t seed) : seed_(seed) {}

    // 0 to 1, smooth, with features about one unit apart.
    float value(float x, float y) const;
    // Octaves of value(), each twice as fine and half as strong; 0 to 1.
    float fractal(float x, float y, int32_t octaves) const;

private:
    float lattice(int32_t x, int32_t y) const;

    uint64_t seed_;
};

}  // namespace showdata
