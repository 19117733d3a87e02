#pragma once

#include <cstdint>

#include <sndfile.h>

namespace host {

class AudioData;

// One libsndfile decoder delivering interleaved stereo float frames at the
// file's own rate. The format is found from the content (WAV, FLAC, Ogg,
// MP3, ...), never from a name. Mono is doubled; of more channels the first
// two are kept.
class AudioDecoder {
public:
    // Decoding stops at implausible headers instead of driving allocations.
    static constexpr int32_t MaxChannels = 64;
    static constexpr int32_t MinRate = 1000;
    static constexpr int32_t MaxRate = 768000;

    // A decoder over the block (which it retains), or null when the bytes
    // are not a sound file libsndfile can read.
    static AudioDecoder* openMemory(AudioData* data);
    // A decoder over an open file descriptor, which it takes over (also
    // closed on failure); null when not decodable.
    static AudioDecoder* openFile(int fd);

    ~AudioDecoder();
    AudioDecoder(const AudioDecoder&) = delete;
    AudioDecoder& operator=(const AudioDecoder&) = delete;

    int32_t rate() const { return rate_; }

    // Fills up to `frames` stereo frames; answers how many. Fewer than asked
    // means the end of the file (or a decoding error, treated alike).
    int32_t read(float* stereo, int32_t frames);
    // Back to the first frame; false when the file cannot seek.
    bool rewind();

private:
    struct MemoryCursor {
        AudioData* data;
        sf_count_t position;
    };

    AudioDecoder() = default;
    // Checks the header and makes the scratch buffer; false rejects the file.
    bool accept(SNDFILE* file, const SF_INFO& info);

    static sf_count_t memoryLength(void* user);
    static sf_count_t memorySeek(sf_count_t offset, int whence, void* user);
    static sf_count_t memoryRead(void* ptr, sf_count_t count, void* user);
    static sf_count_t memoryWrite(const void* ptr, sf_count_t count, void* user);
    static sf_count_t memoryTell(void* user);

    SNDFILE* file_ = nullptr;
    MemoryCursor cursor_{nullptr, 0};
    int fd_ = -1;
    int32_t rate_ = 0;
    int32_t channels_ = 0;
    float* scratch_ = nullptr;
};

}  // namespace host
