#pragma once

#include <atomic>
#include <cstdint>

namespace host {

// A sound file's bytes in memory, shared between the sound that loaded them
// and every voice decoding them. The count is atomic because a voice may be
// torn down on another thread; the bytes are written only before sharing.
class AudioData {
public:
    // A block of `size` bytes with one reference, or null without memory.
    static AudioData* create(uint32_t size);

    AudioData(const AudioData&) = delete;
    AudioData& operator=(const AudioData&) = delete;

    void retain() { count_.fetch_add(1, std::memory_order_relaxed); }
    // Drops one reference; the last one frees the block.
    void release();

    uint8_t* bytes() { return bytes_; }
    const uint8_t* bytes() const { return bytes_; }
    uint32_t size() const { return size_; }

private:
    AudioData(uint8_t* bytes, uint32_t size) : bytes_(bytes), size_(size) {}
    ~AudioData();

    std::atomic<int32_t> count_{1};
    uint8_t* bytes_;
    uint32_t size_;
};

}  // namespace host
