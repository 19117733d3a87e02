/*
 * Checks the Ogg Vorbis writer by decoding its output with the engine's own decoder. encodeVorbis
 * takes two channel vectors, a rate, a quality and a stream serial, and returns the whole file as
 * bytes. setOggSerial rewrites the serial in an existing byte stream and reports whether the bytes
 * formed whole Ogg pages.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/host/AudioData.h"
#include "platform/host/AudioDecoder.h"
#include "tools/showdata/music/VorbisWriter.h"

namespace {

using namespace showdata::music;

constexpr int VorbisRate = 44100;

struct Signal {
    std::vector<float> left;
    std::vector<float> right;
};

Signal chord(int frames)
{
    // Left holds two tones summing to at most 0.5 and right one tone of 0.3, so the channels
    // differ and neither clips.
    Signal signal{std::vector<float>(size_t(frames)), std::vector<float>(size_t(frames))};
    for (int i = 0; i < frames; ++i) {
        double t = double(i) / VorbisRate;
        signal.left[size_t(i)] = float(0.3 * std::sin(2 * M_PI * 220.0 * t) + 0.2 * std::sin(2 * M_PI * 330.0 * t));
        signal.right[size_t(i)] = float(0.3 * std::sin(2 * M_PI * 277.2 * t));
    }
    return signal;
}

int64_t decodedFrames(const std::vector<uint8_t>& bytes)
{
    // The bytes are copied into engine audio data and opened from memory, and the local reference
    // is released right after opening.
    host::AudioData* data = host::AudioData::create(uint32_t(bytes.size()));
    std::memcpy(data->bytes(), bytes.data(), bytes.size());
    host::AudioDecoder* decoder = host::AudioDecoder::openMemory(data);
    data->release();
    // A result of -1 marks a stream the decoder would not open, as distinct from a stream that
    // decodes to 0 frames.
    if (!decoder) {
        return -1;
    }
    std::vector<float> block(2 * 4096);
    int64_t frames = 0;
    // Reading stops at the first short block, so the total counts every decoded frame.
    for (int32_t got = 4096; got == 4096;) {
        got = decoder->read(block.data(), 4096);
        frames += got;
    }
    delete decoder;
    return frames;
}

// The encoding library draws each stream's serial number from the clock
// and a counter, so without our fixed serial two encodings of one sound
// differ; with it they are the same bytes, and still a valid stream.
TEST(VorbisWriter, OneSoundAlwaysGivesTheSameDecodableBytes)
{
    Signal signal = chord(VorbisRate);
    std::vector<uint8_t> first = encodeVorbis(signal.left, signal.right, VorbisRate, 0.5, 0x4d6f7276u);
    std::vector<uint8_t> second = encodeVorbis(signal.left, signal.right, VorbisRate, 0.5, 0x4d6f7276u);
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == second);
    EXPECT_EQ(decodedFrames(first), VorbisRate);
    std::vector<uint8_t> other = encodeVorbis(signal.left, signal.right, VorbisRate, 0.5, 7u);
    // A different serial changes the bytes but not the length, since the serial is a fixed-size
    // field in each page header.
    EXPECT_EQ(other.size(), first.size());
    EXPECT_FALSE(other == first) << "the serial is in every page";
    EXPECT_EQ(decodedFrames(other), VorbisRate);
}

TEST(VorbisWriter, SerialsAreOnlyWrittenIntoWholeOggPages)
{
    Signal signal = chord(VorbisRate / 10);
    std::vector<uint8_t> stream = encodeVorbis(signal.left, signal.right, VorbisRate, 0.5, 1u);
    ASSERT_GT(stream.size(), 100u);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool ok;
    };
    std::vector<uint8_t> notOgg = stream;
    notOgg[0] = 'X';
    const Case cases[] = {
        {"whole stream", stream, true},
        {"nothing", {}, true},
        {"cut inside a page", std::vector<uint8_t>(stream.begin(), stream.end() - 1), false},
        {"cut inside a header", std::vector<uint8_t>(stream.begin(), stream.begin() + 20), false},
        {"not Ogg", notOgg, false},
    };
    // An empty stream has no pages to rewrite and counts as success. A stream cut even one byte
    // short, or one whose first byte no longer begins an Ogg page, is refused.
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = c.bytes;
        EXPECT_EQ(setOggSerial(bytes, 99u), c.ok) << c.name;
    }
}

}  // namespace
