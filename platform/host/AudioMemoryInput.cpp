/*
 * Adapts one decoder to AudioInput: a short read marks the end and rewinds at once, so the next
 * read starts the next cycle.
 */
#include "platform/host/AudioMemoryInput.h"

#include "platform/host/AudioDecoder.h"

namespace host {

AudioMemoryInput::~AudioMemoryInput()
{
    delete decoder_;
}

int32_t AudioMemoryInput::rate() const
{
    return decoder_->rate();
}

int32_t AudioMemoryInput::read(float* stereo, int32_t frames, bool* ended)
{
    if (dead_) {
        *ended = true;
        return 0;
    }
    int32_t got = decoder_->read(stereo, frames);
    *ended = got < frames;
    if (*ended) {
        // A failed rewind leaves every later read empty and ended.
        dead_ = !decoder_->rewind();
    }
    return got;
}

void AudioMemoryInput::rewind()
{
    dead_ = !decoder_->rewind();
}

}  // namespace host
