/*
 * Holds a float RGBA picture row by row, top row first, and writes it as an 8-bit TGA through the
 * engine's writer. Beside it is a tileable value noise: a seeded random lattice, sampled with
 * smoothstep-weighted bilinear interpolation and summed into octaves.
 */
#include "tools/showdata/scenetextures/Canvas.h"

#include <algorithm>
#include <cmath>

#include "graphics3d/images/VylTgaFile.h"
#include "tools/showdata/Random.h"

namespace showdata::tex {

// Four floats per pixel, all zero, so the picture is transparent black until set.
Canvas::Canvas(uint32_t width, uint32_t height)
    : width_(width), height_(height), pixels_(size_t(width) * height * 4, 0.0f)
{
}

void Canvas::set(uint32_t x, uint32_t y, float r, float g, float b, float a)
{
    // Writes outside the picture are dropped silently.
    if (x >= width_ || y >= height_) {
        return;
    }
    float* p = &pixels_[(size_t(y) * width_ + x) * 4];
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = a;
}

bool Canvas::write(const std::string& path, int32_t bytesPerPixel) const
{
    // Only 3 (RGB, alpha dropped) or 4 (RGBA) bytes per pixel are accepted; anything else writes
    // nothing.
    if (bytesPerPixel != 3 && bytesPerPixel != 4) {
        return false;
    }
    std::vector<uint8_t> bytes;
    bytes.reserve(size_t(width_) * height_ * size_t(bytesPerPixel));
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        for (int32_t c = 0; c < bytesPerPixel; ++c) {
            // Each component is clamped to [0, 1], scaled by 255 and rounded. For example, 0.5
            // gives 127.5, which lround takes away from zero to 128.
            bytes.push_back(uint8_t(std::lround(std::clamp(pixels_[i + size_t(c)], 0.0f, 1.0f) * 255.0f)));
        }
    }
    // The bytes are laid out top row first, which the WriteTopFirst flag declares; the call
    // succeeds only when the writer answers Written.
    return VylTgaFile::writeImage(path.c_str(), width_, height_, bytesPerPixel, bytes.data(),
                                  VylTgaFile::WriteTopFirst) == VylTgaFile::Written;
}

// A period of 0 is raised to 1, so the lattice is never empty. Values are drawn in lattice order,
// so equal seeds and periods give equal noise.
Noise::Noise(uint64_t seed, uint32_t period) : period_(std::max(1u, period))
{
    Random random(seed);
    values_.resize(size_t(period_) * period_);
    for (float& value : values_) {
        value = float(random.unit());
    }
}

float Noise::lattice(int64_t x, int64_t y) const
{
    const int64_t p = period_;
    // Wraps negative coordinates as well, because C++ % keeps the dividend's sign. With period 16,
    // x = -1 gives ((-1 % 16) + 16) % 16 = 15.
    const int64_t wx = ((x % p) + p) % p, wy = ((y % p) + p) % p;
    return values_[size_t(wy * p + wx)];
}

float Noise::at(float x, float y) const
{
    const float fx = std::floor(x), fy = std::floor(y);
    const int64_t ix = int64_t(fx), iy = int64_t(fy);
    auto smooth = [](float t) { return t * t * (3.0f - 2.0f * t); };
    // The fractions are smoothed by 3t² - 2t³, so the slope is zero at lattice points and
    // neighbouring cells join without creases.
    const float tx = smooth(x - fx), ty = smooth(y - fy);
    // Blends along x on row iy and on row iy + 1, then between those rows along y.
    const float top = lattice(ix, iy) + (lattice(ix + 1, iy) - lattice(ix, iy)) * tx;
    const float bottom = lattice(ix, iy + 1) + (lattice(ix + 1, iy + 1) - lattice(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

float Noise::fbm(float x, float y, uint32_t octaves) const
{
    // Amplitudes run 0.5, 0.25, ... while frequency doubles. Dividing by the sum of amplitudes
    // (0.9375 for 4 octaves) keeps the result within at()'s range.
    float sum = 0.0f, amplitude = 0.5f, total = 0.0f, frequency = 1.0f;
    for (uint32_t i = 0; i < octaves; ++i) {
        sum += amplitude * at(x * frequency, y * frequency);
        total += amplitude;
        amplitude *= 0.5f;
        frequency *= 2.0f;
    }
    // Zero octaves return 0.
    return total > 0.0f ? sum / total : 0.0f;
}

}  // namespace showdata::tex
