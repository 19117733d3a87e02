/*
 * Holds the out-of-line parts of the oscillators: the shared sine table, the xorshift noise step
 * and MIDI note numbers to hertz.
 */
#include "tools/showdata/music/Oscillators.h"

#include <array>
#include <cmath>
#include <numbers>

namespace showdata::music {

const float* sineTable()
{
    // Filled once on first use; the extra last entry holds a full cycle's sine, back at about 0.
    static const std::array<float, SineTableSize + 1> table = [] {
        std::array<float, SineTableSize + 1> values{};
        for (int i = 0; i <= SineTableSize; ++i) {
            values[size_t(i)] = float(std::sin(2.0 * std::numbers::pi * i / SineTableSize));
        }
        return values;
    }();
    return table.data();
}

float Noise::next()
{
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The state is read as signed and scaled by 2^-31, giving [-1, 1).
    return float(int32_t(state_)) * (1.0f / 2147483648.0f);
}

double noteHz(double note)
{
    // Twelve semitones double the frequency, so note 81 gives 880 Hz and 57 gives 220 Hz.
    return 440.0 * std::exp2((note - 69.0) / 12.0);
}

}  // namespace showdata::music
