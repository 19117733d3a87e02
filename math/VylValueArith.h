#pragma once

#include <cmath>
#include <cstdint>

// Small helpers shared by the plain value types. Integer arithmetic goes
// through 64 bits and wraps back, so an overflowing component wraps instead of
// being undefined; float-to-integer conversions saturate.
namespace vylarith {

inline int32_t wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint64_t>(v)); }
inline int16_t wrap16(int64_t v) { return static_cast<int16_t>(static_cast<uint64_t>(v)); }
inline uint16_t wrapU16(uint64_t v) { return static_cast<uint16_t>(v); }

// Signed division that never traps: a zero divisor leaves the value as it was,
// and INT32_MIN / -1 wraps like the other overflows.
inline int64_t divSigned(int64_t value, int64_t divisor) { return divisor == 0 ? value : value / divisor; }
inline uint64_t divUnsigned(uint64_t value, uint64_t divisor) { return divisor == 0 ? value : value / divisor; }

// Saturating float-to-int32: NaN gives 0, out-of-range values the nearest bound.
inline int32_t saturateToInt32(float v)
{
    if (std::isnan(v)) {
        return 0;
    }
    if (v >= 2147483647.0f) {
        return INT32_MAX;
    }
    if (v <= -2147483648.0f) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(v);
}

// Brings degrees into [0, 360). Non-finite values come back unchanged.
inline float normalizeDegrees360(float degrees)
{
    if (!std::isfinite(degrees)) {
        return degrees;
    }
    if (degrees < 0.0f || degrees >= 360.0f) {
        degrees = std::fmod(degrees, 360.0f);
        if (degrees < 0.0f) {
            degrees += 360.0f;
        }
        if (degrees >= 360.0f) {
            degrees -= 360.0f;
        }
    }
    return degrees;
}

// A double held to the float range (infinities become the largest floats,
// NaN stays NaN), so the narrowing never leaves the range.
inline float saturateToFloat(double v)
{
    constexpr double kMax = 3.4028234663852886e38;
    return v > kMax ? float(kMax) : (v < -kMax ? float(-kMax) : float(v));
}

inline float clampUnit(float v) { return v < -1.0f ? -1.0f : (v > 1.0f ? 1.0f : v); }

constexpr double kDegToRad = 0.017453292519943;
constexpr double kRadToDeg = 57.29577951308232;

inline float degToRad(float degrees) { return static_cast<float>(degrees * kDegToRad); }
inline float radToDeg(float radians) { return static_cast<float>(radians * kRadToDeg); }

} // namespace vylarith
