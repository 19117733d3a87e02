#pragma once

#include "platform/host/AudioInput.h"

namespace host {

class AudioDecoder;

// Decodes as it is read, on the reading thread: right for sounds held in
// memory, where decoding never waits for a disk.
class AudioMemoryInput : public AudioInput {
public:
    // Takes over the decoder.
    explicit AudioMemoryInput(AudioDecoder* decoder) : decoder_(decoder) {}
    ~AudioMemoryInput() override;
    AudioMemoryInput(const AudioMemoryInput&) = delete;
    AudioMemoryInput& operator=(const AudioMemoryInput&) = delete;

    int32_t rate() const override;
    int32_t read(float* stereo, int32_t frames, bool* ended) override;
    void rewind() override;

private:
    AudioDecoder* decoder_;
    // Set when the decoder could not return to the start: the sound is over.
    bool dead_ = false;
};

}  // namespace host
