#pragma once

#include <cstdint>
#include <type_traits>

#include "math/VylValueArith.h"

class VylColor1F;
class VylColor1UB;
class VylColor2F;
class VylColor2UB;
class VylColor3F;
class VylColor3UB;
class VylColor4F;
class VylColor4UB;

namespace vylcolor {

// Float to byte: times 255 in single precision, truncated toward zero, low 8
// bits kept (no clamping: 1.5 gives 126, -0.5 gives 129). The integer step
// saturates first, so NaN and huge values stay defined.
inline uint8_t toByte(float v)
{
    return static_cast<uint8_t>(static_cast<uint32_t>(vylarith::saturateToInt32(v * 255.0f)) & 0xFFu);
}

inline float toFloat(uint8_t b) { return static_cast<float>(b) / 255.0f; }

// glColor3f or glColor4f with the given components.
void applyGLColor(float r, float g, float b, float a, bool withAlpha);

} // namespace vylcolor

// The accessor set every colour class shares, over the components one class
// stores: float or byte, red-green-blue or a grey, with or without alpha.
// Each colour class derives from one instantiation; the component array
// directly follows the class's dispatch pointer.
template <class T, bool kRGB, bool kAlpha>
class VylColorComponents {
public:
    static constexpr bool kByte = std::is_same_v<T, uint8_t>;
    static constexpr int kCount = (kRGB ? 3 : 1) + (kAlpha ? 1 : 0);
    static constexpr int kAlphaIndex = kRGB ? 3 : 1;

    // Own components in stored order.
    void set(T grey) requires(!kRGB && !kAlpha) { c_[0] = grey; }
    void set(T grey, T alpha) requires(!kRGB && kAlpha) { c_[0] = grey; c_[1] = alpha; }
    void set(T r, T g, T b) requires(kRGB && !kAlpha && kByte) { c_[0] = r; c_[1] = g; c_[2] = b; }
    void set(T r, T g, T b, T a) requires(kRGB && kAlpha && kByte) { c_[0] = r; c_[1] = g; c_[2] = b; c_[3] = a; }

    // Float setters (0..1). On a grey colour red, green and blue set the grey.
    void setRed(float v) { c_[0] = fromFloat(v); }
    void setGreen(float v) { c_[kRGB ? 1 : 0] = fromFloat(v); }
    void setBlue(float v) { c_[kRGB ? 2 : 0] = fromFloat(v); }
    void setAlpha(float v)
    {
        if constexpr (kAlpha) {
            c_[kAlphaIndex] = fromFloat(v);
        }
    }
    void setGrey(float v)
    {
        const T g = fromFloat(v);
        for (int i = 0; i < (kRGB ? 3 : 1); ++i) {
            c_[i] = g;
        }
    }
    void set(float r, float g, float b)
    {
        if constexpr (kRGB) {
            c_[0] = fromFloat(r);
            c_[1] = fromFloat(g);
            c_[2] = fromFloat(b);
        } else {
            c_[0] = fromFloat((r + g + b) / 3.0f);
        }
    }
    void set(float r, float g, float b, float a) { set(r, g, b); setAlpha(a); }
    void setGreyAlpha(float grey, float alpha) { setGrey(grey); setAlpha(alpha); }

    // Byte setters (0..255).
    void setRedUB(uint8_t v) { c_[0] = fromByte(v); }
    void setGreenUB(uint8_t v) { c_[kRGB ? 1 : 0] = fromByte(v); }
    void setBlueUB(uint8_t v) { c_[kRGB ? 2 : 0] = fromByte(v); }
    void setAlphaUB(uint8_t v)
    {
        if constexpr (kAlpha) {
            c_[kAlphaIndex] = fromByte(v);
        }
    }
    void setGreyUB(uint8_t v)
    {
        const T g = fromByte(v);
        for (int i = 0; i < (kRGB ? 3 : 1); ++i) {
            c_[i] = g;
        }
    }
    void setUB(uint8_t r, uint8_t g, uint8_t b)
    {
        if constexpr (kRGB) {
            c_[0] = fromByte(r);
            c_[1] = fromByte(g);
            c_[2] = fromByte(b);
        } else if constexpr (kByte) {
            c_[0] = static_cast<T>((r + g + b) / 3);
        } else {
            c_[0] = static_cast<T>(r + g + b) / 765.0f;
        }
    }
    void setUB(uint8_t r, uint8_t g, uint8_t b, uint8_t a) { setUB(r, g, b); setAlphaUB(a); }
    void setGreyAlphaUB(uint8_t grey, uint8_t alpha) { setGreyUB(grey); setAlphaUB(alpha); }

    // Reads any colour through its getters; null leaves this colour unchanged.
    void assign(const VylColor1F* other);
    void assign(const VylColor1UB* other);
    void assign(const VylColor2F* other);
    void assign(const VylColor2UB* other);
    void assign(const VylColor3F* other);
    void assign(const VylColor3UB* other);
    void assign(const VylColor4F* other);
    void assign(const VylColor4UB* other);

    // The first `count` own components, in stored order; null or count 0 does nothing.
    void setFromArray(const float* values, int32_t count)
    {
        if (!values) {
            return;
        }
        for (int i = 0; i < count && i < kCount; ++i) {
            c_[i] = fromFloat(values[i]);
        }
    }
    void setUBArray(const uint8_t* values, int32_t count)
    {
        if (!values) {
            return;
        }
        for (int i = 0; i < count && i < kCount; ++i) {
            c_[i] = fromByte(values[i]);
        }
    }

    void setBlack()
    {
        for (int i = 0; i < (kRGB ? 3 : 1); ++i) {
            c_[i] = 0;
        }
        setAlpha(1.0f);
    }
    void setWhite()
    {
        for (int i = 0; i < kCount; ++i) {
            c_[i] = kWhite;
        }
    }

    float red() const { return toF(c_[0]); }
    float green() const { return toF(c_[kRGB ? 1 : 0]); }
    float blue() const { return toF(c_[kRGB ? 2 : 0]); }
    float alpha() const
    {
        if constexpr (kAlpha) {
            return toF(c_[kAlphaIndex]);
        } else {
            return 1.0f;
        }
    }
    float grey() const
    {
        if constexpr (!kRGB) {
            return toF(c_[0]);
        } else if constexpr (kByte) {
            return static_cast<float>(c_[0] + c_[1] + c_[2]) / 765.0f;
        } else {
            return (c_[0] + c_[1] + c_[2]) / 3.0f;
        }
    }

    uint8_t redUB() const { return toB(c_[0]); }
    uint8_t greenUB() const { return toB(c_[kRGB ? 1 : 0]); }
    uint8_t blueUB() const { return toB(c_[kRGB ? 2 : 0]); }
    uint8_t alphaUB() const
    {
        if constexpr (kAlpha) {
            return toB(c_[kAlphaIndex]);
        } else {
            return 255;
        }
    }
    uint8_t greyUB() const
    {
        if constexpr (kRGB && kByte) {
            return static_cast<uint8_t>((c_[0] + c_[1] + c_[2]) / 3);
        } else if constexpr (kRGB) {
            return vylcolor::toByte(grey());
        } else {
            return toB(c_[0]);
        }
    }

    // Own component by index in stored order; any other index answers 0.
    float component(int32_t index) const { return index >= 0 && index < kCount ? toF(c_[index]) : 0.0f; }
    uint8_t componentUB(int32_t index) const { return index >= 0 && index < kCount ? toB(c_[index]) : 0; }

    // The components as stored, for GL array calls.
    const T* data() const { return c_; }

    // Makes this the current GL colour.
    void setGLColor() const { vylcolor::applyGLColor(red(), green(), blue(), alpha(), kAlpha); }

protected:
    VylColorComponents() { setWhite(); }

    static T fromFloat(float v)
    {
        if constexpr (kByte) {
            return vylcolor::toByte(v);
        } else {
            return v;
        }
    }
    static T fromByte(uint8_t v)
    {
        if constexpr (kByte) {
            return v;
        } else {
            return vylcolor::toFloat(v);
        }
    }
    static float toF(T v)
    {
        if constexpr (kByte) {
            return vylcolor::toFloat(v);
        } else {
            return v;
        }
    }
    static uint8_t toB(T v)
    {
        if constexpr (kByte) {
            return v;
        } else {
            return vylcolor::toByte(v);
        }
    }

    static constexpr T kWhite = kByte ? T(255) : T(1);

    T c_[kCount];

private:
    template <class Source>
    void assignFrom(const Source* other);
};

extern template class VylColorComponents<float, false, false>;
extern template class VylColorComponents<uint8_t, false, false>;
extern template class VylColorComponents<float, false, true>;
extern template class VylColorComponents<uint8_t, false, true>;
extern template class VylColorComponents<float, true, false>;
extern template class VylColorComponents<uint8_t, true, false>;
extern template class VylColorComponents<float, true, true>;
extern template class VylColorComponents<uint8_t, true, true>;
