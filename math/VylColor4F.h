#pragma once

#include <cstdint>
#include <string>

#include "math/VylBaseColor4F.h"

class VylColor3F;

// The engine's working colour: red, green, blue, alpha as floats, default
// opaque white, stored unclamped. Index 255 of the per-index operations names
// the colour itself; the multi colours add further indices.
class VylColor4F : public VylBaseColor4F {
public:
    VylColor4F() = default;
    VylColor4F(float r, float g, float b, float a) : VylBaseColor4F(r, g, b, a) {}
    // Null gives white.
    explicit VylColor4F(const VylColor4F* other);
    // Red, green and blue of the other, alpha 1; null gives white.
    explicit VylColor4F(const VylColor3F* rgb);
    // 0xRRGGBBAA, each byte / 255.
    explicit VylColor4F(uint32_t packed);
    VylColor4F(const VylColor4F&) = default;
    VylColor4F& operator=(const VylColor4F&) = default;
    virtual ~VylColor4F() = default;

    using VylBaseColor4F::assign;
    // Null changes nothing.
    virtual void assign(const VylColor4F* other);
    // A heap copy of the same class, or null when memory is exhausted.
    virtual VylColor4F* clone() const;
    // Index 255 sets the components; others do nothing here. Answers the colour at the index.
    virtual VylColor4F* setColor(uint8_t index, float r, float g, float b, float a);
    // Index 255 assigns; others do nothing here.
    virtual void setColorFrom(uint8_t index, const VylColor4F* color);
    // Itself for 255, else null here.
    virtual VylColor4F* colorAt(uint8_t index) const;
    // Index 255 makes the colour opaque black; others do nothing here.
    virtual void resetColor(uint8_t index);
    virtual int32_t colorCount() const { return 0; }
    virtual int8_t isByteColor() const { return 0; }
    virtual int8_t isMulti() const { return 0; }

    // Exactly four floats; null ignored.
    void setFromArray(const float* rgba);
    // 4 values: all; 3: red, green, blue and alpha 1; 1: (v, v, v, 1), or
    // (1, 1, 1, v) with alphaOnly. Null or another count changes nothing.
    void setFromArray(const float* values, int32_t count, bool alphaOnly = false);

    void setPacked(uint32_t packed);
    void setMidGrey() { set(0.5f, 0.5f, 0.5f, 1.0f); }

    // t <= 0 assigns from, t >= 1 assigns to (through the virtual assign);
    // between, each component moves along the line. A null end between the
    // ends changes nothing.
    void lerp(const VylColor4F* from, const VylColor4F* to, float t);
    // As lerp, but between the ends alpha is kept.
    void lerpRGB(const VylColor4F* from, const VylColor4F* to, float t);
    // Component sums limited to at most 1; null ignored.
    void add(const VylColor4F* other);
    void addRGB(const VylColor4F* other);
    // Red, green, blue plus v, at most 1; nothing for exactly 0.
    void brighten(float v);
    // Red, green, blue times f clamped to 0..1; nothing for exactly 1.
    void scale(float f);
    void clamp(float min, float max);
    float maxAbsComponent() const;
    // Alpha times alphaFactor when the factor is below 1.
    using VylBaseColor4F::setGLColor;
    void setGLColor(float alphaFactor) const;
    void premultiply();

    int8_t equals(const VylColor4F* other) const;
    // The other's alpha is 1.
    int8_t equals(const VylColor3F* other) const;
    int8_t equals(float r, float g, float b, float a) const;
    int8_t equalsRGB(float r, float g, float b) const;

    void toArray(float* out) const;
    // Parses "#RRGGBB", "0xRRGGBBAA" and the like; null or empty gives opaque black.
    void setHexString(const char* text);
    // The prefix and eight upper-case hex digits, at most 30 characters.
    std::string hexString(const char* prefix) const;

    // The counted setFromArray rules applied to out; answers out.
    static float* fillArray(float* out, const float* values, int32_t count, bool alphaOnly);
    static void setArray(float* out, float r, float g, float b, float a);
    static void setArray(float* out, float r, float g, float b);
    static void toArray(float* out, const VylColor4F* color);
    static void toArray(float* out, const VylColor3F* color);

private:
    // lerp and add over the first n components.
    void lerpFirst(int n, const VylColor4F* from, const VylColor4F* to, float t);
    void addFirst(int n, const VylColor4F* other);
};
