/*
 * Works on the RGBA float colour. Per-index hooks treat 255 as the colour itself. Conversions run
 * from arrays, packed integers and hex text, the text going through VylColor4UB so both share one
 * parser and one format. The limits differ by operation: add and brighten only cap at 1, scale
 * clamps red, green and blue to 0..1, clamp uses the caller's bounds, and lerp and premultiply
 * never clamp.
 */
#include "math/VylColor4F.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <new>

#include "math/VylColor3F.h"
#include "math/VylColor4UB.h"

VylColor4F::VylColor4F(const VylColor4F* other)
{
    // Copies all four components one by one; a null source keeps the defaults.
    if (other) {
        set(other->red(), other->green(), other->blue(), other->alpha());
    }
}

VylColor4F::VylColor4F(const VylColor3F* rgb)
{
    if (rgb) {
        set(rgb->red(), rgb->green(), rgb->blue(), 1.0f);
    }
}

VylColor4F::VylColor4F(uint32_t packed)
{
    setPacked(packed);
}

void VylColor4F::assign(const VylColor4F* other)
{
    VylBaseColor4F::assign(other);
}

VylColor4F* VylColor4F::clone() const
{
    // Builds the copy through the pointer constructor, which reads the four components.
    return new (std::nothrow) VylColor4F(this);
}

VylColor4F* VylColor4F::setColor(uint8_t index, float r, float g, float b, float a)
{
    if (index == 255) {
        set(r, g, b, a);
    }
    // Answers this for every index, not only 255.
    return this;
}

void VylColor4F::setColorFrom(uint8_t index, const VylColor4F* color)
{
    if (index == 255) {
        // Goes through the virtual assign, so an override in a subclass runs here too.
        assign(color);
    }
}

VylColor4F* VylColor4F::colorAt(uint8_t index) const
{
    return index == 255 ? const_cast<VylColor4F*>(this) : nullptr;
}

void VylColor4F::resetColor(uint8_t index)
{
    if (index == 255) {
        set(0.0f, 0.0f, 0.0f, 1.0f);
    }
}

void VylColor4F::setFromArray(const float* rgba)
{
    setFromArray(rgba, 4, false);
}

void VylColor4F::setFromArray(const float* values, int32_t count, bool alphaOnly)
{
    fillArray(c_, values, count, alphaOnly);
}

void VylColor4F::setPacked(uint32_t packed)
{
    // Bytes run from the top down: 0x11223344 gives red 0x11, green 0x22, blue 0x33 and alpha
    // 0x44.
    setUB(static_cast<uint8_t>(packed >> 24), static_cast<uint8_t>(packed >> 16), static_cast<uint8_t>(packed >> 8),
        static_cast<uint8_t>(packed));
}

void VylColor4F::lerpFirst(int n, const VylColor4F* from, const VylColor4F* to, float t)
{
    // The end tests come before the null check and go through assign, so t outside 0..1 snaps to
    // an end and never extrapolates. Even lerpRGB copies alpha at the ends.
    if (t <= 0.0f) {
        assign(from);
    } else if (t >= 1.0f) {
        assign(to);
    } else if (from && to) {
        for (int i = 0; i < n; ++i) {
            // fma gives from + (to - from) * t with one rounding. For example, from 0.2, to 0.6
            // and t 0.25 give 0.3.
            c_[i] = std::fma(to->c_[i] - from->c_[i], t, from->c_[i]);
        }
    }
}

void VylColor4F::lerp(const VylColor4F* from, const VylColor4F* to, float t)
{
    lerpFirst(4, from, to, t);
}

void VylColor4F::lerpRGB(const VylColor4F* from, const VylColor4F* to, float t)
{
    lerpFirst(3, from, to, t);
}

void VylColor4F::addFirst(int n, const VylColor4F* other)
{
    if (other) {
        for (int i = 0; i < n; ++i) {
            // Only the top is capped, so 0.7 + 0.5 gives 1, while a negative component in other
            // can take the result below 0.
            c_[i] = std::min(c_[i] + other->c_[i], 1.0f);
        }
    }
}

void VylColor4F::add(const VylColor4F* other)
{
    addFirst(4, other);
}

void VylColor4F::addRGB(const VylColor4F* other)
{
    addFirst(3, other);
}

void VylColor4F::brighten(float v)
{
    if (v == 0.0f) {
        return;
    }
    // Only red, green and blue change. A negative v darkens with no floor at 0.
    for (int i = 0; i < 3; ++i) {
        c_[i] = std::min(c_[i] + v, 1.0f);
    }
}

void VylColor4F::scale(float f)
{
    if (f == 1.0f) {
        return;
    }
    for (int i = 0; i < 3; ++i) {
        // Alpha is left alone, unlike lerp and add.
        c_[i] = std::min(std::max(c_[i] * f, 0.0f), 1.0f);
    }
}

void VylColor4F::clamp(float min, float max)
{
    for (float& c : c_) {
        if (c < min) {
            c = min;
        } else if (c > max) {
            c = max;
        }
    }
}

float VylColor4F::maxAbsComponent() const
{
    return std::max({std::fabs(c_[0]), std::fabs(c_[1]), std::fabs(c_[2]), std::fabs(c_[3])});
}

void VylColor4F::setGLColor(float alphaFactor) const
{
    // A factor of 1 or more sends alpha unchanged. Alpha 0.8 with factor 0.5 sends 0.4.
    glColor4f(c_[0], c_[1], c_[2], alphaFactor < 1.0f ? c_[3] * alphaFactor : c_[3]);
}

void VylColor4F::premultiply()
{
    // Alpha 0 zeroes red, green and blue, and alpha 1 or more leaves them alone. With alpha 0.5,
    // red 0.8 becomes 0.4.
    if (c_[3] == 0.0f) {
        c_[0] = c_[1] = c_[2] = 0.0f;
    } else if (c_[3] < 1.0f) {
        for (int i = 0; i < 3; ++i) {
            c_[i] *= c_[3];
        }
    }
}

int8_t VylColor4F::equals(const VylColor4F* other) const
{
    // Exact float comparison, so values that differ only by rounding compare unequal.
    return other && equals(other->c_[0], other->c_[1], other->c_[2], other->c_[3]);
}

int8_t VylColor4F::equals(const VylColor3F* other) const
{
    return other && equals(other->red(), other->green(), other->blue(), other->alpha());
}

int8_t VylColor4F::equals(float r, float g, float b, float a) const
{
    return c_[0] == r && c_[1] == g && c_[2] == b && c_[3] == a;
}

int8_t VylColor4F::equalsRGB(float r, float g, float b) const
{
    return c_[0] == r && c_[1] == g && c_[2] == b;
}

void VylColor4F::toArray(float* out) const
{
    toArray(out, this);
}

void VylColor4F::setHexString(const char* text)
{
    // The text is parsed as bytes first, so absent fields arrive as 0 with alpha 255, and only
    // then are they converted by setUB.
    const VylColor4UB bytes(text);
    setUB(bytes.redUB(), bytes.greenUB(), bytes.blueUB(), bytes.alphaUB());
}

std::string VylColor4F::hexString(const char* prefix) const
{
    VylColor4UB bytes;
    // assign reads this colour's byte accessors, so the float-to-byte rule is the one VylColor4F
    // gives them.
    bytes.assign(this);
    return bytes.hexString(prefix);
}

float* VylColor4F::fillArray(float* out, const float* values, int32_t count, bool alphaOnly)
{
    // A null out returns null, and null values return out untouched.
    if (!out || !values) {
        return out;
    }
    switch (count) {
    case 4:
        setArray(out, values[0], values[1], values[2], values[3]);
        break;
    case 3:
        setArray(out, values[0], values[1], values[2], 1.0f);
        break;
    case 1:
        if (alphaOnly) {
            setArray(out, 1.0f, 1.0f, 1.0f, values[0]);
        } else {
            setArray(out, values[0], values[0], values[0], 1.0f);
        }
        break;
    // Count 2, 0 or any other unlisted count leaves out unchanged.
    default:
        break;
    }
    return out;
}

void VylColor4F::setArray(float* out, float r, float g, float b, float a)
{
    if (out) {
        out[0] = r;
        out[1] = g;
        out[2] = b;
        out[3] = a;
    }
}

void VylColor4F::setArray(float* out, float r, float g, float b)
{
    if (out) {
        out[0] = r;
        out[1] = g;
        out[2] = b;
    }
}

void VylColor4F::toArray(float* out, const VylColor4F* color)
{
    if (out && color) {
        setArray(out, color->c_[0], color->c_[1], color->c_[2], color->c_[3]);
    }
}

void VylColor4F::toArray(float* out, const VylColor3F* color)
{
    if (out && color) {
        setArray(out, color->red(), color->green(), color->blue());
    }
}
