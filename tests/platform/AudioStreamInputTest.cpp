/*
 * Tests AudioStreamInput, which decodes a file on its own thread. Each read is preceded by
 * waitForFrames, with a bound on how long it waits. The tests check that the input delivers every
 * frame and then its end, starts over after the end or after rewind, and loops and ends correctly
 * as a mixer voice.
 */
#include <gtest/gtest.h>

#include <fcntl.h>

#include <vector>

#include "platform/host/Audio.h"
#include "platform/host/AudioDecoder.h"
#include "platform/host/AudioMixer.h"
#include "platform/host/AudioStreamInput.h"
#include "tests/support/SoundFiles.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int StreamRate = 48000;
// Longer than what is decoded before the thread starts, so the thread must work.
constexpr int Frames = 70000;
// Bounds each waitForFrames call, so a stalled decoding thread fails the test instead of hanging
// it.
constexpr int WaitMs = 5000;

class AudioStreamInputTest : public ::testing::Test {
protected:
    AudioStreamInputTest()
        : sound(soundfiles::ramp(Frames, 0.0f, 1.0f / Frames)),
          path(folder.file("stream"))
    {
        folder.write("stream", soundfiles::encode(SF_FORMAT_WAV | SF_FORMAT_FLOAT, StreamRate, 1, sound));
    }

    host::AudioStreamInput* open()
    {
        return host::AudioStreamInput::create(host::AudioDecoder::openFile(::open(path.c_str(), O_RDONLY)));
    }

    // Reads `frames` frames, waiting for the decoder; stops early at an end.
    std::vector<float> readFrames(host::AudioStreamInput* input, int frames, bool* ended)
    {
        std::vector<float> out;
        std::vector<float> block(1000 * 2);
        *ended = false;
        while (int(out.size()) / 2 < frames && !*ended) {
            int want = std::min(1000, frames - int(out.size()) / 2);
            EXPECT_TRUE(input->waitForFrames(want, WaitMs));
            // read may give fewer frames than wanted; only the frames it gave are appended, two
            // samples per frame.
            int got = input->read(block.data(), want, ended);
            out.insert(out.end(), block.begin(), block.begin() + got * 2);
        }
        return out;
    }

    std::vector<float> sound;
    TempFolder folder;
    std::string path;
};

TEST_F(AudioStreamInputTest, DeliversTheFileThenItsEndThenStartsOver)
{
    host::AudioStreamInput* input = open();
    ASSERT_NE(input, nullptr);
    for (int pass = 0; pass < 2; ++pass) {
        bool ended = false;
        // Asking for 500 frames past the end returns exactly Frames frames with ended set. The
        // second pass reads from frame 0 again without a rewind.
        std::vector<float> out = readFrames(input, Frames + 500, &ended);
        EXPECT_TRUE(ended);
        ASSERT_EQ(out.size(), size_t(Frames) * 2) << "pass " << pass;
        for (int i = 0; i < Frames; ++i) {
            ASSERT_EQ(out[size_t(i) * 2], sound[size_t(i)]) << "pass " << pass << " frame " << i;
        }
    }
    delete input;
}

TEST_F(AudioStreamInputTest, RewindDropsWhatWasDecodedAhead)
{
    host::AudioStreamInput* input = open();
    ASSERT_NE(input, nullptr);
    bool ended = false;
    readFrames(input, 30000, &ended);
    input->rewind();
    std::vector<float> out = readFrames(input, 10, &ended);
    ASSERT_EQ(out.size(), 20u);
    EXPECT_EQ(out[0], sound[0]);
    // Output is stereo, so sample 18 is the left channel of frame 9.
    EXPECT_EQ(out[18], sound[9]);
    delete input;
}

TEST_F(AudioStreamInputTest, StreamedVoiceLoopsAndEndsInTheMixer)
{
    uint32_t token;
    while (host::takeAudioEndEvent(&token)) {
    }
    host::AudioMixer mixer(StreamRate);
    host::AudioStreamInput* input = open();
    ASSERT_NE(input, nullptr);
    uint32_t voice = mixer.addVoice(input, 5);
    mixer.setLoop(voice, true);
    mixer.play(voice);
    std::vector<float> out(2000);
    // done counts frames through two full passes of the file. Frames is not a multiple of 1000, so
    // the wrap back to frame 0 falls inside a block.
    for (int done = 0; done < Frames * 2; done += 1000) {
        ASSERT_TRUE(input->waitForFrames(1000, WaitMs));
        mixer.render(out.data(), 1000);
        ASSERT_EQ(out[0], sound[size_t(done % Frames)]) << done;
        // Sample 1998 is the left channel of the block's last frame, number 999.
        ASSERT_EQ(out[1998], sound[size_t((done + 999) % Frames)]) << done;
    }
    EXPECT_FALSE(host::takeAudioEndEvent(&token));
    mixer.setLoop(voice, false);
    // Up to 100 blocks are allowed for the voice to reach its end once looping is switched off.
    for (int i = 0; i < 100 && mixer.state(voice) == host::AudioPlaying; ++i) {
        ASSERT_TRUE(input->waitForFrames(1000, WaitMs));
        mixer.render(out.data(), 1000);
    }
    EXPECT_EQ(mixer.state(voice), host::AudioStopped);
    ASSERT_TRUE(host::takeAudioEndEvent(&token));
    EXPECT_EQ(token, 5u);
}

}  // namespace
