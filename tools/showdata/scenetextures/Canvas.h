#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace showdata::tex {

// Floating-point RGBA pixels, top row first, written as an 8-bit TGA.
class Canvas {
public:
    Canvas(uint32_t width, uint32_t height);

    uint32_t width() const { return width_; }
    uint32_t height() const { return height_; }
    // Components in 0..1; out-of-range pixels are ignored.
    void set(uint32_t x, uint32_t y, float r, float g, float b, float a = 1.0f);
    const float* at(uint32_t x, uint32_t y) const { return &pixels_[(size_t(y) * width_ + x) * 4]; }
    // The whole picture as 3 or 4 bytes a pixel (components clamped and
    // rounded) through the engine's TGA writer. False when that fails.
    bool write(const std::string& path, int32_t bytesPerPixel) const;

private:
    uint32_t width_;
    uint32_t height_;
    std::vector<float> pixels_;
};

// Tileable value noise: a lattice of `period` x `period` random values,
// smoothly interpolated and wrapped, so that noise(x + period, y) equals
// noise(x, y).
class Noise {
public:
    Noise(uint64_t seed, uint32_t period);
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
