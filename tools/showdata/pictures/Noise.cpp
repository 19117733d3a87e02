/*
 * Makes deterministic noise. lattice hashes an integer point with the seed into [0, 1). value
 * blends the four surrounding lattice values with smoothstep-shaped weights. fractal sums octaves
 * of value and divides by the total weight.
 */
#include "tools/showdata/pictures/Noise.h"

#include <cmath>

namespace showdata {

float Noise::lattice(int32_t x, int32_t y) const
{
    uint64_t h = seed_ ^ (uint64_t(uint32_t(x)) * 0x9e3779b97f4a7c15ull) ^ (uint64_t(uint32_t(y)) * 0xc2b2ae3d27d4eb4full);
    h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9ull;
    h = (h ^ (h >> 27)) * 0x94d049bb133111ebull;
    h ^= h >> 31;
    // The top 24 bits divided by 2^24 give values in [0, 1), each exact in a float.
    return float(h >> 40) * (1.0f / 16777216.0f);
}

float Noise::value(float x, float y) const
{
    // floor, not truncation, keeps negative places right: x = -0.25 gives ix = -1 and tx = 0.75.
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int32_t ix = int32_t(fx);
    const int32_t iy = int32_t(fy);
    float tx = x - fx;
    float ty = y - fy;
    tx = tx * tx * (3.0f - 2.0f * tx);
    ty = ty * ty * (3.0f - 2.0f * ty);
    const float top = lattice(ix, iy) + (lattice(ix + 1, iy) - lattice(ix, iy)) * tx;
    const float bottom = lattice(ix, iy + 1) + (lattice(ix + 1, iy + 1) - lattice(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

float Noise::fractal(float x, float y, int32_t octaves) const
{
    float sum = 0.0f;
    float weight = 0.5f;
    float total = 0.0f;
    for (int32_t i = 0; i < octaves; ++i) {
        sum += value(x, y) * weight;
        total += weight;
        // The offsets shift each octave so the lattices do not all line up at the origin.
        x = x * 2.0f + 17.31f;
        y = y * 2.0f + 5.77f;
        weight *= 0.5f;
    }
    // With four octaves the weights sum to 0.9375, and dividing by that keeps the result in 0 to
    // 1; zero octaves give 0.
    return total > 0.0f ? sum / total : 0.0f;
}

}  // namespace showdata
