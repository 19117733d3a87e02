/*
 * Works on a red-green-blue float colour. scale, add, darken and brighten push each result through
 * a local clamp to 0..1, while clamp, invert and scaled work on raw values. Packed input is split
 * into bytes and passed to the byte setter.
 */
#include "math/VylColor3F.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

float clamp01(float v)
{
    return std::min(std::max(v, 0.0f), 1.0f);
}

} // namespace

// A null source keeps the default components.
VylColor3F::VylColor3F(const VylColor3F* other)
{
    if (other) {
        *this = *other;
    }
}

void VylColor3F::setFromArray(const float* rgb)
{
    setFromArray(rgb, 3);
}

VylColor3F* VylColor3F::clone() const
{
    return new (std::nothrow) VylColor3F(*this);
}

void VylColor3F::setPacked(uint32_t packed)
{
    // The casts keep bytes 2, 1 and 0. For example, 0x12345678 gives red 0x34, green 0x56 and blue
    // 0x78, and 0x12 is dropped.
    setUB(static_cast<uint8_t>(packed >> 16), static_cast<uint8_t>(packed >> 8), static_cast<uint8_t>(packed));
}

float VylColor3F::maxAbsComponent() const
{
    return std::max({std::fabs(c_[0]), std::fabs(c_[1]), std::fabs(c_[2])});
}

float VylColor3F::minComponent() const
{
    return std::min({c_[0], c_[1], c_[2]});
}

float VylColor3F::maxComponent() const
{
    return std::max({c_[0], c_[1], c_[2]});
}

void VylColor3F::scale(float f)
{
    // Skipping 1 also skips the clamp, so red 1.5 stays 1.5 with f = 1, but with f = 0.99 it
    // becomes 1.485 and then 1.
    if (f != 1.0f) {
        scale(f, f, f);
    }
}

void VylColor3F::scale(float fr, float fg, float fb)
{
    c_[0] = clamp01(c_[0] * fr);
    c_[1] = clamp01(c_[1] * fg);
    c_[2] = clamp01(c_[2] * fb);
}

void VylColor3F::darken(float v)
{
    // Darkening is add with the amount negated, so results stop at 0 rather than going negative.
    add(-v, -v, -v);
}

void VylColor3F::brighten(float v)
{
    add(v, v, v);
}

void VylColor3F::add(float dr, float dg, float db)
{
    c_[0] = clamp01(c_[0] + dr);
    c_[1] = clamp01(c_[1] + dg);
    c_[2] = clamp01(c_[2] + db);
}

void VylColor3F::clamp(float min, float max)
{
    for (float& c : c_) {
        if (c < min) {
            c = min;
        } else if (c > max) {
            c = max;
        }
    }
}

void VylColor3F::invert()
{
    for (float& c : c_) {
        // There is no clamp, so an out-of-range component comes back out of range: 1.25 becomes
        // -0.25.
        c = 1.0f - c;
    }
}

VylColor3F VylColor3F::scaled(float factor, const VylColor3F& other)
{
    return VylColor3F(other.c_[0] * factor, other.c_[1] * factor, other.c_[2] * factor);
}
