/*
 * Streams a file through a ring buffer: a decoder thread fills it chunk by chunk while the audio
 * thread reads, both under one mutex. Positions are ever-growing 64-bit counts, so fullness is
 * their difference. Each end of the sound is queued as a marker at its write position, where read
 * stops and reports the end. rewind bumps a generation so a chunk decoded across it is dropped,
 * and asks the thread to restart.
 */
#include "platform/host/AudioStreamInput.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <system_error>

#include "platform/host/AudioDecoder.h"

namespace host {

AudioStreamInput* AudioStreamInput::create(AudioDecoder* decoder)
{
    if (!decoder) {
        return nullptr;
    }
    // The ring holds at least one second, rounded to a power of two: 44100 Hz gives 65536 frames.
    uint32_t capacity = 8192;
    while (capacity < uint32_t(decoder->rate())) {
        capacity <<= 1;
    }
    float* ring = new (std::nothrow) float[size_t(capacity) * 2];
    float* chunk = new (std::nothrow) float[size_t(ChunkFrames) * 2];
    AudioStreamInput* input = ring && chunk
        ? new (std::nothrow) AudioStreamInput(decoder, ring, capacity, chunk) : nullptr;
    if (!input) {
        delete[] ring;
        delete[] chunk;
        delete decoder;
        return nullptr;
    }
    {
        std::unique_lock<std::mutex> lock(input->mutex_);
        // Decodes about a quarter of the ring before the thread starts: 65536 frames take 4 chunks
        // of 4096.
        for (uint32_t filled = 0; filled < capacity / 4 && input->fillOnce(lock); filled += ChunkFrames) {
        }
    }
    try {
        input->thread_ = std::thread(&AudioStreamInput::run, input);
    } catch (const std::system_error&) {
        delete input;
        return nullptr;
    }
    return input;
}

AudioStreamInput::AudioStreamInput(AudioDecoder* decoder, float* ring, uint32_t capacity, float* chunk)
    : decoder_(decoder), rate_(decoder->rate()), ring_(ring), capacity_(capacity), chunk_(chunk)
{
}

AudioStreamInput::~AudioStreamInput()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    wakeDecoder_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
    delete decoder_;
    delete[] ring_;
    delete[] chunk_;
}

bool AudioStreamInput::fillOnce(std::unique_lock<std::mutex>& lock)
{
    uint64_t space = capacity_ - (writePosition_ - readPosition_);
    // A full marker queue also halts decoding, since another end could not be recorded.
    if (failed_ || space < uint64_t(ChunkFrames) || markerCount_ == MarkerCapacity) {
        return false;
    }
    // Sampled before unlocking, so a rewind during the decode can be detected afterwards.
    uint32_t generation = generation_;
    bool restart = restartPending_;
    restartPending_ = false;
    lock.unlock();

    bool ok = true;
    if (restart) {
        framesThisPass_ = 0;
        ok = decoder_->rewind();
    }
    int32_t got = ok ? decoder_->read(chunk_, ChunkFrames) : 0;
    bool atEnd = got < ChunkFrames;
    framesThisPass_ += uint64_t(got);
    // A pass that ends with no frames at all means an empty sound, which then fails instead of
    // looping forever.
    bool empty = atEnd && framesThisPass_ == 0;
    if (atEnd) {
        framesThisPass_ = 0;
        ok = ok && decoder_->rewind();
    }

    lock.lock();
    // A rewind came while decoding: the chunk belongs to the old position and is discarded, but
    // true keeps the loop going.
    if (generation != generation_) {
        return true;
    }
    for (int32_t done = 0; done < got;) {
        uint32_t index = uint32_t(writePosition_ % capacity_);
        int32_t run = std::min<int32_t>(got - done, int32_t(capacity_ - index));
        std::memcpy(ring_ + size_t(index) * 2, chunk_ + size_t(done) * 2, size_t(run) * 2 * sizeof(float));
        done += run;
        writePosition_ += uint64_t(run);
    }
    if (atEnd) {
        markers_[(markerHead_ + markerCount_) % MarkerCapacity] = writePosition_;
        ++markerCount_;
    }
    failed_ = !ok || empty;
    framesReady_.notify_all();
    return true;
}

void AudioStreamInput::run()
{
    std::unique_lock<std::mutex> lock(mutex_);
    while (!quit_) {
        if (!fillOnce(lock) && !quit_) {
            wakeDecoder_.wait(lock);
        }
    }
}

int32_t AudioStreamInput::read(float* stereo, int32_t frames, bool* ended)
{
    std::unique_lock<std::mutex> lock(mutex_);
    uint64_t limit = writePosition_ - readPosition_;
    if (markerCount_ > 0) {
        limit = std::min(limit, markers_[markerHead_] - readPosition_);
    }
    // Never past a marker, so read stops exactly at the end of the sound even when the next cycle
    // is already decoded.
    int32_t count = int32_t(std::min<uint64_t>(uint64_t(std::max(frames, 0)), limit));
    for (int32_t done = 0; done < count;) {
        uint32_t index = uint32_t(readPosition_ % capacity_);
        int32_t run = std::min<int32_t>(count - done, int32_t(capacity_ - index));
        std::memcpy(stereo + size_t(done) * 2, ring_ + size_t(index) * 2, size_t(run) * 2 * sizeof(float));
        done += run;
        readPosition_ += uint64_t(run);
    }
    *ended = false;
    // Reaching the oldest marker consumes it and reports the end; a failed decoder with nothing
    // left also ends.
    if (markerCount_ > 0 && readPosition_ == markers_[markerHead_]) {
        markerHead_ = (markerHead_ + 1) % MarkerCapacity;
        --markerCount_;
        *ended = true;
    } else if (failed_ && readPosition_ == writePosition_) {
        *ended = true;
    }
    lock.unlock();
    // Freed space or a consumed marker may let the decoder continue.
    if (count > 0 || *ended) {
        wakeDecoder_.notify_one();
    }
    return count;
}

void AudioStreamInput::rewind()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        readPosition_ = writePosition_;
        markerCount_ = 0;
        ++generation_;
        restartPending_ = true;
        failed_ = false;
    }
    wakeDecoder_.notify_one();
}

bool AudioStreamInput::waitForFrames(int32_t frames, int32_t timeoutMs)
{
    // The decoder stops short of a full ring, and when its end marks run out.
    uint64_t wanted = std::min<uint64_t>(uint64_t(std::max(frames, 0)), capacity_ - ChunkFrames);
    std::unique_lock<std::mutex> lock(mutex_);
    // Also stops on a full marker queue or a failure, when no more frames can come; false means
    // the timeout passed first.
    return framesReady_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        return writePosition_ - readPosition_ >= wanted || markerCount_ == MarkerCapacity || failed_;
    });
}

}  // namespace host
