#pragma once

#include <cstdint>
#include <mutex>

namespace host {

class AudioInput;
class AudioVoice;

// Mixes voices into interleaved stereo float frames at one rate. The audio
// thread renders; the main thread controls. One lock guards the voices; the
// control calls hold it only to change a field, and opening or closing a
// decoder happens outside it. Rendering needs no device, so the mixing is
// tested into a plain buffer.
class AudioMixer {
public:
    explicit AudioMixer(int32_t rate) : rate_(rate) {}
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // A stopped voice over the input (taken over, deleted on failure too);
    // answers its id, never reused in the process, or 0 without memory.
    uint32_t addVoice(AudioInput* input, uint32_t endToken);
    void removeVoice(uint32_t voice);

    void play(uint32_t voice);
    void pause(uint32_t voice);
    void stop(uint32_t voice);
    // 1 playing, 2 paused, 3 stopped; an unknown voice is stopped.
    int32_t state(uint32_t voice);
    // 16.16 fixed point, 0x10000 at most.
    void setGain(uint32_t voice, uint32_t gain);
    void setLoop(uint32_t voice, bool loop);
    void setPriority(uint32_t voice, int32_t priority);
    // The recorded playback priority; 0 for an unknown voice.
    int32_t priority(uint32_t voice);
    int32_t voiceCount();

    // Writes `frames` mixed frames and queues the end events of the voices
    // that finished in them (host::postAudioEndEvent).
    void render(float* stereo, int32_t frames);

private:
    // With the lock held.
    AudioVoice* find(uint32_t voice) const;

    const int32_t rate_;
    std::mutex mutex_;
    AudioVoice** voices_ = nullptr;
    int32_t count_ = 0;
    int32_t capacity_ = 0;
};

}  // namespace host
