#pragma once

#include <cstdint>
#include <vector>

namespace showdata::tex {

// Tileable value noise for textures that repeat over a mesh: a lattice of
// `period` x `period` random values, smoothly interpolated and wrapped, so
// that at(x + period, y) equals at(x, y) (and so does every octave).
class TileNoise {
public:
    TileNoise(uint64_t seed, uint32_t period);
    // In [0, 1].
    float at(float x, float y) const;
    // Octaves of halving amplitude and doubling frequency, in [0, 1].
    float fbm(float x, float y, uint32_t octaves) const;

private:
    float lattice(int64_t x, int64_t y) const;

    std::vector<float> values_;
    uint32_t period_;
};

}  // namespace showdata::tex
