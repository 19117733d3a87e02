/*
 * Tileable value noise: the constructor fills a period × period table of random values from a
 * seeded generator. lattice wraps any integer coordinate into that table. at blends the four
 * surrounding lattice values with a smoothstep fade. fbm sums octaves of at and normalises the
 * sum. The same seed and period always give the same picture.
 */
#include "tools/showdata/scenetextures/TileNoise.h"

#include <algorithm>
#include <cmath>

#include "tools/showdata/Random.h"

namespace showdata::tex {

// The period is clamped to at least 1, so the table is never empty and lattice never takes a
// modulo by zero.
TileNoise::TileNoise(uint64_t seed, uint32_t period) : period_(std::max(1u, period))
{
    Random random(seed);
    values_.resize(size_t(period_) * period_);
    for (float& value : values_) {
        value = float(random.unit());
    }
}

float TileNoise::lattice(int64_t x, int64_t y) const
{
    const int64_t p = period_;
    // The double modulo maps negative coordinates into [0, p): for x = -1 and p = 4, -1 % 4 is -1,
    // plus 4 is 3, and 3 % 4 is 3.
    const int64_t wx = ((x % p) + p) % p, wy = ((y % p) + p) % p;
    return values_[size_t(wy * p + wx)];
}

float TileNoise::at(float x, float y) const
{
    const float fx = std::floor(x), fy = std::floor(y);
    const int64_t ix = int64_t(fx), iy = int64_t(fy);
    // The smoothstep fade t²(3 − 2t) has zero slope at 0 and 1, so the noise shows no creases at
    // lattice lines.
    auto smooth = [](float t) { return t * t * (3.0f - 2.0f * t); };
    const float tx = smooth(x - fx), ty = smooth(y - fy);
    const float top = lattice(ix, iy) + (lattice(ix + 1, iy) - lattice(ix, iy)) * tx;
    const float bottom = lattice(ix, iy + 1) + (lattice(ix + 1, iy + 1) - lattice(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

float TileNoise::fbm(float x, float y, uint32_t octaves) const
{
    float sum = 0.0f, amplitude = 0.5f, total = 0.0f, frequency = 1.0f;
    for (uint32_t i = 0; i < octaves; ++i) {
        sum += amplitude * at(x * frequency, y * frequency);
        total += amplitude;
        amplitude *= 0.5f;
        frequency *= 2.0f;
    }
    // The sum is divided by the total weight so the result stays in [0, 1]. For example, 3 octaves
    // weigh 0.5, 0.25 and 0.125, a total of 0.875. With zero octaves the result is 0.
    return total > 0.0f ? sum / total : 0.0f;
}

}  // namespace showdata::tex
