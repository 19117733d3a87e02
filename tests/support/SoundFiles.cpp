/*
 * Builds sound files entirely in memory. encode gives libsndfile a virtual I/O table whose
 * callbacks read, write and seek a growable byte vector with a cursor, writes the samples as
 * frames, and copies the finished bytes into a string. ramp and sine make test signals, and
 * toAudioData wraps bytes in a host AudioData block.
 */
#include "tests/support/SoundFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/host/AudioData.h"

namespace soundfiles {

namespace {

struct Sink {
    std::vector<uint8_t> bytes;
    // libsndfile's cursor; it may lie past the end of bytes after a seek.
    sf_count_t position = 0;
};

sf_count_t sinkLength(void* user)
{
    return sf_count_t(static_cast<Sink*>(user)->bytes.size());
}

sf_count_t sinkSeek(sf_count_t offset, int whence, void* user)
{
    Sink* sink = static_cast<Sink*>(user);
    // The base is the cursor for SEEK_CUR, the size for SEEK_END and otherwise 0, so with 100
    // bytes, SEEK_END and an offset of -44 the cursor lands at 56.
    sf_count_t base = whence == SEEK_CUR ? sink->position : whence == SEEK_END ? sf_count_t(sink->bytes.size()) : 0;
    // A target before the start is refused with -1 and the cursor stays where it was.
    if (base + offset < 0) {
        return -1;
    }
    sink->position = base + offset;
    return sink->position;
}

sf_count_t sinkRead(void* ptr, sf_count_t count, void* user)
{
    Sink* sink = static_cast<Sink*>(user);
    // With 100 bytes, the cursor at 90 and a count of 20, 10 bytes are read; at or past the end
    // the result is 0, which marks end of file.
    sf_count_t left = std::max<sf_count_t>(0, sf_count_t(sink->bytes.size()) - sink->position);
    sf_count_t n = std::min(count, left);
    if (n > 0) {
        std::memcpy(ptr, sink->bytes.data() + sink->position, size_t(n));
        sink->position += n;
    }
    return n;
}

sf_count_t sinkWrite(const void* ptr, sf_count_t count, void* user)
{
    Sink* sink = static_cast<Sink*>(user);
    size_t end = size_t(sink->position + count);
    if (sink->bytes.size() < end) {
        // Growing zero-fills any gap left by seeking past the end.
        sink->bytes.resize(end);
    }
    std::memcpy(sink->bytes.data() + sink->position, ptr, size_t(count));
    sink->position += count;
    return count;
}

sf_count_t sinkTell(void* user)
{
    return static_cast<Sink*>(user)->position;
}

}  // namespace

std::string encode(int format, int rate, int channels, const std::vector<float>& samples)
{
    SF_VIRTUAL_IO io = {&sinkLength, &sinkSeek, &sinkRead, &sinkWrite, &sinkTell};
    Sink sink;
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &info, &sink);
    if (!file) {
        return {};
    }
    // Integer division drops an incomplete last frame: 10 samples in 3 channels give 3 frames.
    sf_count_t frames = sf_count_t(samples.size()) / channels;
    sf_count_t written = sf_writef_float(file, samples.data(), frames);
    // The file is closed before the bytes are copied, because libsndfile completes the header when
    // it closes.
    sf_close(file);
    if (written != frames) {
        return {};
    }
    return std::string(sink.bytes.begin(), sink.bytes.end());
}

std::vector<float> ramp(int frames, float start, float step)
{
    std::vector<float> samples(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        samples[size_t(i)] = start + float(i) * step;
    }
    return samples;
}

std::vector<float> sine(int frames, int rate, double hz, float amplitude, int channels)
{
    std::vector<float> samples(size_t(frames) * size_t(channels));
    for (int i = 0; i < frames; ++i) {
        // Computed once per frame and stored at i*channels+c for each channel; at rate 8000 and
        // 1000 Hz, frame 2 holds the full amplitude.
        float value = amplitude * float(std::sin(2.0 * M_PI * hz * i / rate));
        for (int c = 0; c < channels; ++c) {
            samples[size_t(i) * size_t(channels) + size_t(c)] = value;
        }
    }
    return samples;
}

host::AudioData* toAudioData(const std::string& bytes)
{
    host::AudioData* data = host::AudioData::create(uint32_t(bytes.size()));
    // The copy happens only when a block exists and there are bytes, so empty input still returns
    // a block.
    if (data && !bytes.empty()) {
        std::memcpy(data->bytes(), bytes.data(), bytes.size());
    }
    return data;
}

}  // namespace soundfiles
