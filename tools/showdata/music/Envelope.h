#pragma once

#include <cstdint>

namespace showdata::music {

// Attack, decay, sustain and release of one note, sample by sample. The
// attack rises linearly from 0 and the release falls to exactly 0, so no
// note starts or ends with a step (a click).
struct EnvelopeShape {
    double attack;   // seconds, at least one millisecond is used
    double decay;    // seconds to fall most of the way to the sustain level
    float sustain;   // 0..1
    double release;  // seconds, at least five milliseconds are used
};

class Envelope {
public:
    // `held` is how long the note is held before its release, in seconds.
    Envelope(const EnvelopeShape& shape, double held, double rate);

    // Samples until the release has ended.
    int64_t length() const { return releaseStart_ + releaseLength_; }
    float next();

private:
    int64_t position_ = 0;
    int64_t attackLength_;
    int64_t releaseStart_;
    int64_t releaseLength_;
    float sustain_;
    float decayCoefficient_;
    float level_ = 0.0f;
    float releaseFrom_ = -1.0f;
};

}  // namespace showdata::music
