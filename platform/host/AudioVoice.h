#pragma once

#include <cstdint>

namespace host {

class AudioInput;

// One playing sound inside the mixer: its input, resampled to the device
// rate (4-point Catmull-Rom, exact when the rates agree), its gain, loop flag
// and play state, and the one end event it may send. The mixer guards every
// call with its lock.
class AudioVoice {
public:
    // Takes over the input (deleted on failure too); null without memory.
    static AudioVoice* create(uint32_t id, AudioInput* input, uint32_t endToken, int32_t deviceRate);
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    uint32_t id() const { return id_; }
    // Starts from the beginning when stopped, resumes when paused.
    void play();
    void pause();
    // Stops and returns to the beginning.
    void stop();
    int32_t state() const { return state_; }
    void setGain(uint32_t gain);
    void setLoop(bool loop) { loop_ = loop; }
    void setPriority(int32_t priority) { priority_ = priority; }
    int32_t priority() const { return priority_; }

    // Adds the voice's next `frames` frames into `mix` (interleaved stereo).
    void mixInto(float* mix, int32_t frames);
    // The end event due after a natural end, once in the voice's life.
    bool takeEndEvent(uint32_t* token);
    // Puts a taken event back when it could not be delivered.
    void keepEndEvent() { endPending_ = true; }

private:
    enum class Pull { Frame, End, Starved };

    AudioVoice(uint32_t id, AudioInput* input, uint32_t endToken, int32_t deviceRate, float* buffer);
    Pull pull(float frame[2]);
    void resetPlayhead();
    void finish();

    uint32_t id_;
    AudioInput* input_;
    uint32_t endToken_;
    double step_;
    float* buffer_;

    int32_t state_;
    uint32_t gain_;
    bool loop_ = false;
    int32_t priority_ = 0;
    bool rewindPending_ = false;
    bool endPending_ = false;
    bool endSent_ = false;

    // Decoded frames not yet consumed.
    int32_t bufferCount_ = 0;
    int32_t bufferPosition_ = 0;
    // The end of the sound follows the buffered frames.
    bool endAfterBuffer_ = false;
    // Frames read since the sound last began: an end with none means a dead input.
    uint64_t framesThisPass_ = 0;

    // Resampler: four frames around the read position, which lies `fraction`
    // of the way from window_[1] to window_[2].
    float window_[4][2] = {};
    double fraction_ = 0.0;
    // Silent frames fed in after the end, so that the last frames still play.
    int32_t tail_ = 0;
};

}  // namespace host
