#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "platform/host/AudioInput.h"

namespace host {

class AudioDecoder;

// Decodes a streamed file ahead of the reader in a thread of its own, into a
// ring of about one second, so the audio thread never waits for the disk. It
// takes the ring's lock only to copy frames in or out.
class AudioStreamInput : public AudioInput {
public:
    // Takes over the decoder (deleted on failure too). The first part is
    // decoded at once so that playback can start without a gap; null when
    // there is no memory or no thread.
    static AudioStreamInput* create(AudioDecoder* decoder);
    ~AudioStreamInput() override;
    AudioStreamInput(const AudioStreamInput&) = delete;
    AudioStreamInput& operator=(const AudioStreamInput&) = delete;

    int32_t rate() const override { return rate_; }
    int32_t read(float* stereo, int32_t frames, bool* ended) override;
    void rewind() override;

    // Blocks until `frames` frames are decoded ahead (across ends of the
    // sound), or no more can come, at most `timeoutMs`; answers whether so.
    bool waitForFrames(int32_t frames, int32_t timeoutMs);

private:
    static constexpr int32_t ChunkFrames = 4096;
    static constexpr uint32_t MarkerCapacity = 64;

    AudioStreamInput(AudioDecoder* decoder, float* ring, uint32_t capacity, float* chunk);
    // Decodes one chunk when there is room; false when there was nothing to do.
    // Called with the lock held; releases it while decoding.
    bool fillOnce(std::unique_lock<std::mutex>& lock);
    void run();

    AudioDecoder* decoder_;
    int32_t rate_;
    float* ring_;
    uint32_t capacity_;
    float* chunk_;

    std::mutex mutex_;
    std::condition_variable wakeDecoder_;
    std::condition_variable framesReady_;
    // Frame counters over the ring's life; the ring index is the counter modulo the capacity.
    uint64_t writePosition_ = 0;
    uint64_t readPosition_ = 0;
    // Write positions at which the sound ends, oldest first.
    uint64_t markers_[MarkerCapacity] = {};
    uint32_t markerHead_ = 0;
    uint32_t markerCount_ = 0;
    // Bumped by every rewind, so that a chunk decoded before it is dropped.
    uint32_t generation_ = 0;
    bool restartPending_ = false;
    // The decoder cannot go on (empty sound, or it cannot return to the start).
    bool failed_ = false;
    bool quit_ = false;
    // Frames decoded since the sound last began: an end with none is a dead sound.
    uint64_t framesThisPass_ = 0;
    std::thread thread_;
};

}  // namespace host
