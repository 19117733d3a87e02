/*
 * Holds a picture as floating-point straight-alpha colours and offers the small colour helpers the
 * painters share. Masks are softened by repeated box blurs into a padded copy. blend, add and
 * stamp write through a bounds check, so shapes may overhang the canvas. bytes clamps and rounds
 * each component to 8 bits, and save passes them top row first to the engine's TGA writer.
 */
#include "tools/showdata/pictures/Canvas.h"

#include <algorithm>
#include <cmath>

#include "graphics3d/images/VylTgaFile.h"

namespace showdata {

namespace {

uint8_t toByte(float value)
{
    // For example, 0.5 becomes 127.5 and rounds to 128; out-of-range values are clamped first.
    return uint8_t(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// One box blur along the rows (horizontal) or the columns.
std::vector<float> boxBlur(const std::vector<float>& in, int32_t width, int32_t height, int32_t radius,
                           bool horizontal)
{
    // A running sum slides a window of 2 * radius + 1 samples along each line. Samples past either
    // end count as zero, which darkens the edges. With radius 1, out[i] = (in[i-1] + in[i] +
    // in[i+1]) / 3.
    std::vector<float> out(in.size(), 0.0f);
    const int32_t lines = horizontal ? height : width;
    const int32_t length = horizontal ? width : height;
    const float scale = 1.0f / float(2 * radius + 1);
    for (int32_t line = 0; line < lines; ++line) {
        // Maps a position along the current row or column to its flat index.
        auto index = [&](int32_t i) {
            return horizontal ? size_t(line) * size_t(width) + size_t(i) : size_t(i) * size_t(width) + size_t(line);
        };
        float sum = 0.0f;
        // Starting radius + 1 before the line fills the window before the first output at i = 0.
        for (int32_t i = -radius - 1; i < length; ++i) {
            const int32_t enter = i + radius;
            const int32_t leave = i - radius - 1;
            sum += enter < length && enter >= 0 ? in[index(enter)] : 0.0f;
            sum -= leave >= 0 ? in[index(leave)] : 0.0f;
            if (i >= 0) {
                out[index(i)] = sum * scale;
            }
        }
    }
    return out;
}

}  // namespace

Rgba mix(const Rgba& from, const Rgba& to, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Rgba scaled(const Rgba& color, float factor)
{
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

float smoothstep(float edge0, float edge1, float x)
{
    // If edge0 is greater than edge1, the step falls instead of rising; the painters rely on this.
    // Midway, t = 0.5 gives 0.5.
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

Mask Mask::blurred(int32_t radius) const
{
    Mask out;
    // Each of the three passes spreads a value by up to radius pixels, hence a margin of three
    // radii. For example, radius 4 turns a 10 x 10 mask into 34 x 34.
    const int32_t grow = 3 * radius;
    out.width = width + 2 * grow;
    out.height = height + 2 * grow;
    out.values.assign(size_t(out.width) * size_t(out.height), 0.0f);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            out.values[size_t(y + grow) * size_t(out.width) + size_t(x + grow)] = at(x, y);
        }
    }
    // A radius of 0 gives an unpadded plain copy.
    for (int pass = 0; pass < 3 && radius > 0; ++pass) {
        out.values = boxBlur(out.values, out.width, out.height, radius, true);
        out.values = boxBlur(out.values, out.width, out.height, radius, false);
    }
    return out;
}

Canvas::Canvas(int32_t width, int32_t height, const Rgba& fill)
    : width_(width), height_(height), pixels_(size_t(width) * size_t(height), fill)
{
}

void Canvas::blend(int32_t x, int32_t y, const Rgba& color, float coverage)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    // Coverage scales the colour's alpha, and nothing is drawn when the result is 0.
    const float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
    if (a <= 0.0f) {
        return;
    }
    Rgba& pixel = at(x, y);
    // Source over for straight alpha: the colour is divided by the new alpha so it stays
    // unpremultiplied. For example, alpha 0.5 over a clear pixel gives alpha 0.5 and exactly the
    // source colour. outA is never 0 here because a > 0.
    const float outA = a + pixel.a * (1.0f - a);
    const float keep = pixel.a * (1.0f - a);
    pixel.r = (color.r * a + pixel.r * keep) / outA;
    pixel.g = (color.g * a + pixel.g * keep) / outA;
    pixel.b = (color.b * a + pixel.b * keep) / outA;
    pixel.a = outA;
}

void Canvas::add(int32_t x, int32_t y, const Rgba& color, float coverage)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    Rgba& pixel = at(x, y);
    // Components may grow past 1 here; bytes clamps them only at output.
    pixel.r += color.r * coverage;
    pixel.g += color.g * coverage;
    pixel.b += color.b * coverage;
    pixel.a = std::max(pixel.a, std::clamp(color.a * coverage, 0.0f, 1.0f));
}

void Canvas::stamp(const Mask& mask, int32_t left, int32_t top, const Rgba& color, bool additive)
{
    for (int32_t y = 0; y < mask.height; ++y) {
        for (int32_t x = 0; x < mask.width; ++x) {
            const float coverage = mask.at(x, y);
            // Pixels with no coverage are skipped; clipping is left to blend and add, so a padded
            // blurred mask may be placed at negative offsets.
            if (coverage <= 0.0f) {
                continue;
            }
            if (additive) {
                add(left + x, top + y, color, coverage);
            } else {
                blend(left + x, top + y, color, coverage);
            }
        }
    }
}

void Canvas::place(const Canvas& other, int32_t left, int32_t top)
{
    for (int32_t y = 0; y < other.height(); ++y) {
        for (int32_t x = 0; x < other.width(); ++x) {
            if (left + x >= 0 && top + y >= 0 && left + x < width_ && top + y < height_) {
                // Copies replace the pixels outright, alpha included, with no blending.
                at(left + x, top + y) = other.at(x, y);
            }
        }
    }
}

void Canvas::premultiplyAlpha()
{
    for (Rgba& pixel : pixels_) {
        // Alpha is clamped so an out-of-range alpha cannot brighten a pixel.
        pixel = scaled(pixel, std::clamp(pixel.a, 0.0f, 1.0f));
    }
}

std::vector<uint8_t> Canvas::bytes(int32_t bytesPerPixel) const
{
    std::vector<uint8_t> out;
    out.reserve(pixels_.size() * size_t(bytesPerPixel));
    for (const Rgba& pixel : pixels_) {
        out.push_back(toByte(pixel.r));
        out.push_back(toByte(pixel.g));
        out.push_back(toByte(pixel.b));
        // Any value other than 4 gives three bytes a pixel.
        if (bytesPerPixel == 4) {
            out.push_back(toByte(pixel.a));
        }
    }
    return out;
}

bool Canvas::save(const std::string& path, int32_t bytesPerPixel) const
{
    const std::vector<uint8_t> pixels = bytes(bytesPerPixel);
    // Success only when the writer reports Written.
    return VylTgaFile::writeImage(path.c_str(), width_, height_, bytesPerPixel, pixels.data(),
                                  VylTgaFile::WriteTopFirst) == VylTgaFile::Written;
}

}  // namespace showdata
