#pragma once

#include <cstdint>

namespace host {

// Where a voice takes its frames from: a sound decoded as an endless cycle of
// itself, with each end of the sound marked, so that a looping voice runs on
// without a gap and a voice that does not loop stops exactly at the end.
class AudioInput {
public:
    virtual ~AudioInput() = default;

    // Frames per second of the sound.
    virtual int32_t rate() const = 0;
    // Fills up to `frames` interleaved stereo frames and answers how many.
    // `*ended` is set when the end of the sound directly follows them; the
    // next read then starts at the beginning again. Fewer frames without an
    // end mean no more are ready yet.
    virtual int32_t read(float* stereo, int32_t frames, bool* ended) = 0;
    // Starts over at the beginning.
    virtual void rewind() = 0;
};

}  // namespace host
