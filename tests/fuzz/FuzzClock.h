#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

// Frame times picked by the input's bytes: ordinary frames, long stalls,
// clocks far too large for any key, and times that are no time at all.
inline float fuzzFrameTime(const uint8_t* data, size_t size, size_t frame)
{
    static const float times[] = {0.016f, 0.1f, 0.5f, 1.0f, 3.0f, 1.0e6f, 1.0e9f, 3.0e38f,
                                  std::numeric_limits<float>::infinity(), std::nanf(""), -1.0f, 0.0f};
    constexpr size_t count = sizeof times / sizeof times[0];
    uint8_t byte = size > 0 ? data[(frame * 7) % size] : 0;
    return times[(byte + frame) % count];
}
