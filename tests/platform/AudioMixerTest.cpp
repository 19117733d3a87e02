/*
 * Drives host::AudioMixer directly at 48 kHz, with no audio device. Each voice is a decoder over
 * encoded sound bytes in memory, wrapped in an input and given the shared Token. render writes
 * interleaved stereo floats, and a voice that ends posts its token to a process-wide end-event
 * queue. That queue is drained in SetUp and TearDown, so events from one test cannot reach
 * another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/SoundFiles.h"
#include "platform/host/Audio.h"
#include "platform/host/AudioData.h"
#include "platform/host/AudioDecoder.h"
#include "platform/host/AudioInput.h"
#include "platform/host/AudioMemoryInput.h"
#include "platform/host/AudioMixer.h"

namespace {

constexpr int Rate = 48000;
constexpr uint32_t Token = 77;
constexpr int WavFloat = SF_FORMAT_WAV | SF_FORMAT_FLOAT;

std::vector<uint32_t> takeEndEvents()
{
    std::vector<uint32_t> tokens;
    uint32_t token;
    // Drains the queue until takeAudioEndEvent reports it is empty, keeping the order the tokens
    // were posted in.
    while (host::takeAudioEndEvent(&token)) {
        tokens.push_back(token);
    }
    return tokens;
}

// A mixer at 48 kHz rendered into plain buffers, with the shared end-event
// queue emptied before and after each test.
class AudioMixerTest : public ::testing::Test {
protected:
    void SetUp() override { takeEndEvents(); }
    void TearDown() override { takeEndEvents(); }

    // A voice over a sound in memory encoded from the samples.
    uint32_t addSound(const std::vector<float>& samples, int channels = 1, int rate = Rate, int format = WavFloat)
    {
        host::AudioData* data = soundfiles::toAudioData(soundfiles::encode(format, rate, channels, samples));
        host::AudioDecoder* decoder = host::AudioDecoder::openMemory(data);
        // The test's reference to the data is dropped once the decoder has been opened over it.
        data->release();
        EXPECT_NE(decoder, nullptr);
        // Answers 0 when the bytes cannot be decoded, so callers can detect a failed format.
        return decoder ? mixer.addVoice(new host::AudioMemoryInput(decoder), Token) : 0;
    }

    // `frames` rendered frames, in blocks of `block` frames.
    std::vector<float> render(int frames, int block = 256)
    {
        std::vector<float> out(size_t(frames) * 2);
        // The last block is shortened to what remains; for example, 300 frames in blocks of 77
        // render as 77, 77, 77 and 69.
        for (int done = 0; done < frames; done += block) {
            mixer.render(out.data() + size_t(done) * 2, std::min(block, frames - done));
        }
        return out;
    }

    host::AudioMixer mixer{Rate};
};

TEST_F(AudioMixerTest, GainScalesEverySampleOfBothChannels)
{
    const std::vector<float> sound = soundfiles::ramp(300);
    struct Case {
        uint32_t gain;
        float factor;
    };
    // Gains are 16.16 fixed point: 0x10000 is 1.0, 0x8000 is 0.5 and 0x4000 is 0.25. The 0x20000
    // case expects the same output as unity gain. Output must match the scaled input exactly, not
    // nearly.
    for (Case c : {Case{0x10000, 1.0f}, Case{0x8000, 0.5f}, Case{0x4000, 0.25f}, Case{0, 0.0f}, Case{0x20000, 1.0f}}) {
        uint32_t voice = addSound(sound);
        mixer.setGain(voice, c.gain);
        mixer.play(voice);
        std::vector<float> out = render(300, 77);
        for (int i = 0; i < 300; ++i) {
            ASSERT_EQ(out[size_t(i) * 2], sound[size_t(i)] * c.factor) << "gain " << c.gain << " frame " << i;
            ASSERT_EQ(out[size_t(i) * 2 + 1], sound[size_t(i)] * c.factor);
        }
        mixer.removeVoice(voice);
    }
}

TEST_F(AudioMixerTest, LoopingVoiceWrapsWithoutAGapAndNeverEnds)
{
    const std::vector<float> sound = soundfiles::ramp(500);
    uint32_t voice = addSound(sound);
    mixer.setLoop(voice, true);
    mixer.play(voice);
    // Odd blocks put the wrap inside a block and at its edges.
    std::vector<float> out = render(500 * 4 + 123, 131);
    for (int i = 0; i < 500 * 4 + 123; ++i) {
        ASSERT_EQ(out[size_t(i) * 2], sound[size_t(i % 500)]) << "frame " << i;
    }
    EXPECT_EQ(mixer.state(voice), host::AudioPlaying);
    // A looping voice never reaches its end, so it posts no end event.
    EXPECT_TRUE(takeEndEvents().empty());
}

TEST_F(AudioMixerTest, FinishedVoiceStopsAtItsLastFrameAndSendsOneEndEventInItsLife)
{
    const std::vector<float> sound = soundfiles::ramp(400);
    uint32_t voice = addSound(sound);
    mixer.play(voice);
    // 1000 frames in blocks of 300 put the 400-frame end partway through the second block;
    // everything after it must be silence.
    std::vector<float> out = render(1000, 300);
    for (int i = 0; i < 400; ++i) {
        ASSERT_EQ(out[size_t(i) * 2], sound[size_t(i)]) << "frame " << i;
    }
    for (int i = 400; i < 1000; ++i) {
        ASSERT_EQ(out[size_t(i) * 2], 0.0f) << "frame " << i;
    }
    EXPECT_EQ(mixer.state(voice), host::AudioStopped);
    EXPECT_EQ(takeEndEvents(), std::vector<uint32_t>{Token});

    render(1000);
    // Rendering on after the end posts nothing more.
    EXPECT_TRUE(takeEndEvents().empty());
    // Played again it starts over; its end was reported once and is not again.
    mixer.play(voice);
    out = render(1000);
    EXPECT_EQ(out[0], sound[0]);
    EXPECT_EQ(mixer.state(voice), host::AudioStopped);
    EXPECT_TRUE(takeEndEvents().empty());
}

TEST_F(AudioMixerTest, PauseHoldsThePlaceAndStopReturnsToTheStartAtOnce)
{
    const std::vector<float> sound = soundfiles::ramp(1000);
    uint32_t voice = addSound(sound);
    EXPECT_EQ(mixer.state(voice), host::AudioStopped);
    mixer.play(voice);
    EXPECT_EQ(mixer.state(voice), host::AudioPlaying);
    render(100);

    mixer.pause(voice);
    EXPECT_EQ(mixer.state(voice), host::AudioPaused);
    std::vector<float> out = render(50);
    EXPECT_EQ(out[0], 0.0f);
    mixer.play(voice);
    out = render(50);
    // Pausing after 100 frames resumes at frame 100, and the paused render is silent.
    EXPECT_EQ(out[0], sound[100]);

    mixer.stop(voice);
    EXPECT_EQ(mixer.state(voice), host::AudioStopped);
    EXPECT_EQ(render(10)[0], 0.0f);
    mixer.play(voice);
    out = render(50);
    EXPECT_EQ(out[0], sound[0]);
    EXPECT_EQ(out[49 * 2], sound[49]);

    // Stop and play with no render between also start over.
    mixer.stop(voice);
    mixer.play(voice);
    // Stop resets the position at once, not at the next render.
    EXPECT_EQ(render(1)[0], sound[0]);
    EXPECT_TRUE(takeEndEvents().empty());
}

TEST_F(AudioMixerTest, VoicesAddUpAndTheSumIsClamped)
{
    uint32_t a = addSound(std::vector<float>(100, 0.25f));
    uint32_t b = addSound(std::vector<float>(100, 0.5f));
    uint32_t c = addSound(std::vector<float>(100, 0.75f));
    mixer.play(a);
    mixer.play(b);
    EXPECT_EQ(render(10)[0], 0.75f);
    mixer.play(c);
    // 0.25 + 0.5 = 0.75 passes through, but adding 0.75 gives 1.5, which is clamped to 1.0.
    EXPECT_EQ(render(10)[0], 1.0f);
}

TEST_F(AudioMixerTest, ChannelsBecomeStereo)
{
    // Mono is doubled; of four channels the first two are kept.
    uint32_t mono = addSound({0.1f, 0.2f});
    mixer.play(mono);
    std::vector<float> out = render(2);
    EXPECT_EQ(out, (std::vector<float>{0.1f, 0.1f, 0.2f, 0.2f}));
    mixer.removeVoice(mono);

    uint32_t quad = addSound({0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f}, 4);
    mixer.play(quad);
    out = render(2);
    // Four-channel frames (0.1..0.4) and (0.5..0.8) keep their first two samples each.
    EXPECT_EQ(out, (std::vector<float>{0.1f, 0.2f, 0.5f, 0.6f}));
}

TEST_F(AudioMixerTest, OtherRatesAreResampledToTheMixerRate)
{
    struct Case {
        int rate;
    };
    for (Case c : {Case{24000}, Case{44100}, Case{96000}}) {
        // Half a second of 1 kHz keeps its pitch and its length at 48 kHz.
        const int frames = c.rate / 2;
        uint32_t voice = addSound(soundfiles::sine(frames, c.rate, 1000.0, 0.5f), 1, c.rate);
        mixer.play(voice);
        std::vector<float> out = render(Rate);
        int last = 0;
        double error = 0.0;
        for (int i = 0; i < Rate; ++i) {
            if (out[size_t(i) * 2] != 0.0f) {
                last = i;
            }
        }
        // The last 10 frames are left out of the error check, and the last nonzero frame may be
        // within 3 of 24000.
        for (int i = 0; i < Rate / 2 - 10; ++i) {
            double expected = 0.5 * std::sin(2.0 * M_PI * 1000.0 * i / Rate);
            error = std::max(error, std::abs(out[size_t(i) * 2] - expected));
        }
        EXPECT_NEAR(last, Rate / 2, 3) << c.rate;
        EXPECT_LT(error, 0.01) << c.rate;
        EXPECT_EQ(takeEndEvents(), std::vector<uint32_t>{Token}) << c.rate;
        mixer.removeVoice(voice);
    }
}

TEST_F(AudioMixerTest, FormatsAreFoundFromTheContent)
{
    struct Case {
        const char* name;
        int format;
        double tolerance;
    };
    const std::vector<float> sound = soundfiles::sine(4800, Rate, 440.0, 0.5f);
    for (Case c : {Case{"wav16", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0.001}, Case{"flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 0.001},
             Case{"aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_24, 0.001}, Case{"vorbis", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0.1}}) {
        uint32_t voice = addSound(sound, 1, Rate, c.format);
        ASSERT_NE(voice, 0u) << c.name;
        mixer.play(voice);
        std::vector<float> out = render(4800);
        double error = 0.0;
        for (int i = 0; i < 4800; ++i) {
            error = std::max(error, double(std::abs(out[size_t(i) * 2] - sound[size_t(i)])));
        }
        EXPECT_LT(error, c.tolerance) << c.name;
        mixer.removeVoice(voice);
    }
}

TEST_F(AudioMixerTest, DataThatIsNoSoundOpensNoDecoder)
{
    std::string wav = soundfiles::encode(WavFloat, Rate, 1, soundfiles::ramp(100));
    // Empty bytes, 1000 bytes of 'U', a WAV cut to 20 bytes, and a valid WAV with no frames must
    // all fail to open.
    std::vector<std::string> cases = {
        {},
        std::string(1000, 'U'),
        wav.substr(0, 20),
        soundfiles::encode(WavFloat, Rate, 1, {}),
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        host::AudioData* data = soundfiles::toAudioData(cases[i]);
        EXPECT_EQ(host::AudioDecoder::openMemory(data), nullptr) << "case " << i;
        data->release();
    }
}

// An input that says it ended without ever giving a frame.
class DeadInput : public host::AudioInput {
public:
    int32_t rate() const override { return Rate; }
    int32_t read(float*, int32_t, bool* ended) override
    {
        *ended = true;
        return 0;
    }
    void rewind() override {}
};

// Rewinding an input that yields no frames would loop forever, so the voice must stop and post one
// end event instead.
TEST_F(AudioMixerTest, LoopingVoiceOverAnEmptyInputEndsInsteadOfSpinning)
{
    uint32_t voice = mixer.addVoice(new DeadInput, Token);
    mixer.setLoop(voice, true);
    mixer.play(voice);
    render(64);
    EXPECT_EQ(mixer.state(voice), host::AudioStopped);
    EXPECT_EQ(takeEndEvents(), std::vector<uint32_t>{Token});
}

TEST_F(AudioMixerTest, EndEventWaitsInTheVoiceWhileTheQueueIsFull)
{
    uint32_t filled = 0;
    // Fills the queue with dummy tokens until posting fails, leaving no room for the voice's end.
    while (host::postAudioEndEvent(1)) {
        ++filled;
    }
    EXPECT_GT(filled, 100u);
    uint32_t voice = addSound(soundfiles::ramp(10));
    mixer.play(voice);
    render(64);
    // The first render finds the queue full: only the dummy tokens come out, and the voice keeps
    // its end event.
    EXPECT_EQ(takeEndEvents().size(), filled);
    render(64);
    // Once the queue has room, the next render posts the waiting token.
    EXPECT_EQ(takeEndEvents(), std::vector<uint32_t>{Token});
}

TEST_F(AudioMixerTest, PriorityIsRecordedAndUnknownVoicesAreIgnored)
{
    uint32_t voice = addSound(soundfiles::ramp(10));
    mixer.setPriority(voice, 2);
    EXPECT_EQ(mixer.priority(voice), 2);
    mixer.removeVoice(voice);
    // After removal, the id refers to no voice: play and setGain do nothing, state reads stopped
    // and priority reads 0.
    mixer.play(voice);
    mixer.setGain(voice, 0);
    EXPECT_EQ(mixer.state(voice), host::AudioStopped);
    EXPECT_EQ(mixer.priority(voice), 0);
    EXPECT_EQ(mixer.voiceCount(), 0);
    // A new voice is not given the removed voice's id.
    EXPECT_NE(addSound(soundfiles::ramp(10)), voice);
}

}  // namespace
