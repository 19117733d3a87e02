#pragma once

#include <cstdint>

#include "math/VylColorComponents.h"

// A red-green-blue float colour; default white. Components are stored as
// given, outside 0..1 too; only the operations below that say so clamp.
class VylColor3F : public VylColorComponents<float, true, false> {
public:
    VylColor3F() = default;
    VylColor3F(float r, float g, float b) { set(r, g, b); }
    // Null gives white.
    explicit VylColor3F(const VylColor3F* other);
    VylColor3F(const VylColor3F&) = default;
    VylColor3F& operator=(const VylColor3F&) = default;
    virtual ~VylColor3F() = default;

    virtual int32_t colorCount() const { return 0; }
    virtual int8_t isByteColor() const { return 0; }
    virtual int8_t isMulti() const { return 0; }

    using VylColorComponents::assign;
    void assign(const VylColor3F& other) { *this = other; }
    using VylColorComponents::setFromArray;
    // Exactly three floats; null ignored.
    void setFromArray(const float* rgb);

    // A heap copy, or null when memory is exhausted.
    VylColor3F* clone() const;

    // 0x00RRGGBB, each byte / 255; the top byte is ignored.
    void setPacked(uint32_t packed);
    float maxAbsComponent() const;
    float minComponent() const;
    float maxComponent() const;
    // Each component times f, clamped to 0..1; nothing when f is exactly 1.
    void scale(float f);
    void scale(float fr, float fg, float fb);
    void darken(float v);
    void brighten(float v);
    // Each component plus its delta, clamped to 0..1.
    void add(float dr, float dg, float db);
    // Below min becomes min, otherwise above max becomes max.
    void clamp(float min, float max);
    void invert();
    // The other colour times factor, unclamped.
    static VylColor3F scaled(float factor, const VylColor3F& other);
};
