#pragma once

#include <cstdint>

namespace showdata::music {

// A running phase in cycles, [0, 1).
class Phase {
public:
    Phase() = default;
    Phase(double hz, double rate, double start = 0.0) : phase_(start), step_(hz / rate) {}
    void setFrequency(double hz, double rate) { step_ = hz / rate; }
    double value() const { return phase_; }
    double step() const { return step_; }
    // Moves on by one sample.
    void advance()
    {
        phase_ += step_;
        phase_ -= double(int64_t(phase_));
    }

private:
    double phase_ = 0.0;
    double step_ = 0.0;
};

// The correction of a unit step at phase 0 spread over one sample each
// side (a polynomial band-limited step).
inline float blep(double t, double dt)
{
    if (t < dt) {
        t /= dt;
        return float(t + t - t * t - 1.0);
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return float(t * t + t + t + 1.0);
    }
    return 0.0f;
}

// One cycle of a sine in SineTableSize steps, and one more point so
// interpolation never wraps.
inline constexpr int SineTableSize = 4096;
const float* sineTable();

// sin(2 pi cycles) from the table with linear interpolation (error below
// -120 dB).
inline float sineOfCycles(double cycles)
{
    static const float* table = sineTable();
    double whole = double(int64_t(cycles));
    double position = (cycles - (whole > cycles ? whole - 1.0 : whole)) * SineTableSize;
    int index = int(position);
    float fraction = float(position - index);
    return table[index] + (table[index + 1] - table[index]) * fraction;
}

// Shapes from the phase; saw and square are band-limited, so high notes do
// not fold back as inharmonic whistles.
inline float sineWave(const Phase& phase)
{
    return sineOfCycles(phase.value());
}

inline float sawWave(const Phase& phase)
{
    double t = phase.value();
    return float(2.0 * t - 1.0) - blep(t, phase.step());
}

inline float squareWave(const Phase& phase, float width = 0.5f)
{
    double t = phase.value();
    double dt = phase.step();
    float value = t < width ? 1.0f : -1.0f;
    double shifted = t + 1.0 - width;
    shifted -= double(int64_t(shifted));
    return value + blep(t, dt) - blep(shifted, dt);
}

// White noise in [-1, 1) from a 32-bit xorshift state.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    float next();

private:
    uint32_t state_;
};

// The frequency of a MIDI note number (69 = A 440 Hz); fractions detune.
double noteHz(double note);

}  // namespace showdata::music
