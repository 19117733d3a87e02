#pragma once

namespace showdata::music {

// A state-variable filter (trapezoidal, stable under fast cutoff changes)
// giving low-, band- and high-pass at once.
class StateVariableFilter {
public:
    struct Output {
        float low;
        float band;
        float high;
    };

    // Cutoff in Hz, kept below 0.45 of the rate; resonance as Q (0.5 up).
    void set(double cutoff, double q, double rate);
    Output process(float input)
    {
        float v3 = input - ic2_;
        float v1 = a1_ * ic1_ + a2_ * v3;
        float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0f * v1 - ic1_;
        ic2_ = 2.0f * v2 - ic2_;
        return {v2, v1, input - k_ * v1 - v2};
    }
    float lowPass(float input) { return process(input).low; }
    float bandPass(float input) { return process(input).band; }
    float highPass(float input) { return process(input).high; }

private:
    float ic1_ = 0.0f;
    float ic2_ = 0.0f;
    float a1_ = 1.0f;
    float a2_ = 0.0f;
    float a3_ = 0.0f;
    float k_ = 1.0f;
};

// A one-pole low-pass, for smoothing and gentle tone.
class OnePole {
public:
    void set(double cutoff, double rate);
    float process(float input)
    {
        state_ += coefficient_ * (input - state_);
        return state_;
    }

private:
    float state_ = 0.0f;
    float coefficient_ = 1.0f;
};

}  // namespace showdata::music
