/*
 * Turns an attack, decay, sustain and release shape into one gain per sample. The constructor
 * turns seconds into sample counts, each at least 1, and next() steps a position through a linear
 * rise, an exponential approach to sustain, and a squared fall from whatever level was reached
 * when the release began. Call next() once per sample, length() times.
 */
#include "tools/showdata/music/Envelope.h"

#include <algorithm>
#include <cmath>

namespace showdata::music {

// After `decay` seconds the gap to sustain has shrunk by e^-3, about 5%. At 0.4 s and 48000 Hz the
// coefficient is exp(-3/19200).
Envelope::Envelope(const EnvelopeShape& shape, double held, double rate)
    : attackLength_(std::max<int64_t>(int64_t(std::max(shape.attack, 0.001) * rate), 1)),
      releaseStart_(std::max<int64_t>(int64_t(std::max(held, 0.0) * rate), 1)),
      releaseLength_(std::max<int64_t>(int64_t(std::max(shape.release, 0.005) * rate), 1)),
      sustain_(std::clamp(shape.sustain, 0.0f, 1.0f)),
      decayCoefficient_(float(std::exp(-3.0 / (std::max(shape.decay, 0.001) * rate))))
{
}

float Envelope::next()
{
    int64_t at = position_++;
    if (at < releaseStart_) {
        if (at < attackLength_) {
            level_ = float(at) / float(attackLength_);
        } else {
            level_ = sustain_ + (level_ - sustain_) * decayCoefficient_;
        }
        return level_;
    }
    // The level is captured only on the first release sample. A note released mid-attack therefore
    // falls from its partial level, with no jump.
    if (releaseFrom_ < 0.0f) {
        releaseFrom_ = level_;
    }
    int64_t into = at - releaseStart_;
    if (into >= releaseLength_) {
        return 0.0f;
    }
    // A squared fall: quick at first, landing softly on 0.
    float left = 1.0f - float(into) / float(releaseLength_);
    return releaseFrom_ * left * left;
}

}  // namespace showdata::music
