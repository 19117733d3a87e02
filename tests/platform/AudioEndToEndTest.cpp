/*
 * Runs the audio manager end to end over the real SDL output, using the "dummy" driver or the
 * "disk" driver. Sounds come from generated files under the PROGDIR: root. Each test stands in for
 * the main loop: it waits for the audio signal, lets AudioEndEvents hand the end events to the
 * manager, and checks the delegate's count of finished channels. TearDown destroys the manager
 * after every test, so each test must create its own.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/VylAudioChannel.h"
#include "platform/VylAudioDelegate.h"
#include "platform/VylAudioManager.h"
#include "platform/VylSound.h"
#include "platform/host/Audio.h"
#include "platform/host/Signals.h"
#include "tests/support/AudioEndEvents.h"
#include "tests/support/SoundFiles.h"
#include "tests/support/TempFolder.h"

namespace {

// Counts channelFinished calls, so a test can check that each played sound reported its end
// exactly once.
class CountingDelegate : public VylAudioDelegate {
public:
    void channelFinished(VylAudioChannel*) override { ++finished; }
    int finished = 0;
};

// The real SDL output on a driver that needs no sound card (the test
// environment's "dummy", or "disk" writing to a temporary file). The test
// plays the main loop's part: it waits for the audio signal and hands each
// end event to the manager.
class AudioEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(roots.ok()); }
    void TearDown() override { VylAudioManager::destroy(); }

    // Waits for the audio signal and drains the end events; answers how many
    // the manager handled.
    int serveAudioSignal()
    {
        bool raised = false;
        // The 10-second bound keeps a lost end event from hanging the test; raised reports whether
        // the signal came at all.
        int handled = endEvents.serve(std::chrono::seconds(10), &raised);
        EXPECT_TRUE(raised) << "no end event arrived";
        return handled;
    }

    void writeSound(const char* name, int format, int frames = 2400)
    {
        // Stereo 44.1 kHz files of a 440 Hz sine at amplitude 0.5; the default 2400 frames is
        // about 54 ms.
        ASSERT_TRUE(roots.program.write(name, soundfiles::encode(format, 44100, 2,
            soundfiles::sine(frames, 44100, 440.0, 0.5f, 2))));
    }

    TempRoots roots;
    AudioEndEvents endEvents;
    CountingDelegate delegate;
};

TEST_F(AudioEndToEndTest, SoundsPlayFromMemoryAndStreamedToTheirEnd)
{
    writeSound("wave", SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    writeSound("vorbis", SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    ASSERT_EQ(VylAudioManager::create(), 1);
    VylAudioManager::instance()->setDelegate(&delegate);

    struct Case {
        const char* path;
        uint8_t flags;
    };
    // Each encoded file is loaded with both flag values, so both ways of loading a sound named by
    // the test run against the output.
    const Case cases[] = {
        {"PROGDIR:wave", 1},
        {"PROGDIR:vorbis", 1},
        {"PROGDIR:wave", 7},
        {"PROGDIR:vorbis", 7},
    };
    int told = 0;
    for (const Case& c : cases) {
        VylRef<VylSound> sound;
        VylSound* loaded = nullptr;
        ASSERT_GE(VylSound::createFromFile(c.path, &loaded, 0, c.flags), 0) << c.path;
        VylRef<VylSound> hold(loaded);
        VylAudioChannel* channel = loaded->play(false, true, 1.0f);
        ASSERT_NE(channel, nullptr);
        EXPECT_TRUE(channel->isPlaying()) << c.path << " " << int(c.flags);
        // Each played sound must produce exactly one end event, raise the delegate's count by one,
        // and leave no channel in the manager.
        EXPECT_EQ(serveAudioSignal(), 1) << c.path << " " << int(c.flags);
        EXPECT_EQ(delegate.finished, ++told);
        EXPECT_EQ(VylAudioManager::instance()->channels().count(), 0u);
    }
}

TEST_F(AudioEndToEndTest, SourcesThatCannotBeOpenedGiveChannelsWithoutOutput)
{
    ASSERT_TRUE(roots.program.write("text", "not a sound"));
    ASSERT_EQ(mkfifo(roots.program.file("fifo").c_str(), 0600), 0);
    ASSERT_EQ(mkdir(roots.program.file("folder").c_str(), 0700), 0);
    ASSERT_EQ(VylAudioManager::create(), 1);
    struct Case {
        const char* path;
        uint8_t flags;
    };
    // Plain text, a missing file, a FIFO and a folder all still give a sound object without an
    // error.
    const Case cases[] = {
        {"PROGDIR:text", 1},
        {"PROGDIR:text", 7},
        {"PROGDIR:missing", 7},
        {"PROGDIR:fifo", 7},
        {"PROGDIR:folder", 7},
    };
    for (const Case& c : cases) {
        VylSound* loaded = nullptr;
        ASSERT_GE(VylSound::createFromFile(c.path, &loaded, 0, c.flags), 0) << c.path;
        VylRef<VylSound> hold(loaded);
        VylAudioChannel* channel = loaded->play();
        ASSERT_NE(channel, nullptr) << c.path;
        EXPECT_FALSE(channel->hasOutput()) << c.path;
        // A channel without output refuses to play with -1 and stays in state 0.
        EXPECT_EQ(channel->play(), -1) << c.path;
        EXPECT_EQ(channel->state(), 0) << c.path;
    }
}

TEST_F(AudioEndToEndTest, AChannelKeptBeyondItsSoundStillPlaysItsOwnBytes)
{
    writeSound("wave", SF_FORMAT_WAV | SF_FORMAT_FLOAT);
    ASSERT_EQ(VylAudioManager::create(), 1);
    VylSound* sound = nullptr;
    ASSERT_EQ(VylSound::createFromFileDefault("PROGDIR:wave", &sound), 0);
    // The channel is retained so it outlives the sound released on the next line.
    VylAudioChannel* channel = sound->play()->retain();
    // The sound's end stops its channels and frees its bytes; the voice keeps its own hold on them.
    VylObject::releaseObject(sound);
    EXPECT_TRUE(channel->isStopped());
    EXPECT_EQ(channel->play(), 0);
    // The audio signal still arrives, but the manager handles no end event, and the channel stays
    // stopped.
    EXPECT_EQ(serveAudioSignal(), 0);
    EXPECT_TRUE(channel->isStopped());
    VylObject::releaseObject(channel);
}

TEST_F(AudioEndToEndTest, TheDiskDriverReceivesTheMixedSound)
{
    std::string output = roots.program.file("output.raw");
    // The disk driver announces itself on the log.
    SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    writeSound("wave", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 4410);
    int created = VylAudioManager::create();
    // The dummy driver is restored straight after create, so later tests do not write to the disk
    // file. The disk device is already open with the earlier settings.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(created, 1);
    VylSound* sound = nullptr;
    ASSERT_EQ(VylSound::createFromFileDefault("PROGDIR:wave", &sound), 0);
    VylRef<VylSound> hold(sound);
    ASSERT_NE(sound->play(0.5f), nullptr);
    EXPECT_EQ(serveAudioSignal(), 1);
    // The manager is destroyed before the file is read, so the disk driver has finished writing
    // the output.
    VylAudioManager::destroy();

    // 0.1 s of a 0.5 sine at half gain, resampled from 44.1 to 48 kHz.
    FILE* file = std::fopen(output.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    float frame[2];
    float peak = 0.0f;
    int sounding = 0;
    // The output is read as interleaved float pairs, left and right.
    while (std::fread(frame, sizeof(float), 2, file) == 2) {
        peak = std::max(peak, std::abs(frame[0]));
        // A frame counts as sounding when it is nonzero and both channels are equal, as a stereo
        // file of the same sine in both channels should mix.
        sounding += frame[0] != 0.0f && frame[1] == frame[0];
    }
    std::fclose(file);
    EXPECT_NEAR(peak, 0.25f, 0.005f);
    // 4410 input frames at 44.1 kHz are 0.1 s, which at 48 kHz is 4800 frames. The peak is 0.5 ×
    // 0.5 gain = 0.25.
    EXPECT_NEAR(sounding, 4800, 50);
}

TEST(AudioWithoutDevice, CreateAnswersFailureWithoutPrintingAnything)
{
    // ALSA without a sound card writes screenfuls to stderr unless silenced;
    // on a machine that has a card it opens, which is fine too.
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    // The caller's driver choice is saved and set again after the loop, so later tests see it.
    std::string saved = driver ? driver : "";
    for (const char* tried : {"no-such-driver", "alsa"}) {
        setenv("SDL_AUDIODRIVER", tried, 1);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        int32_t created = VylAudioManager::create();
        std::string out = testing::internal::GetCapturedStdout();
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(out, "") << tried;
        EXPECT_EQ(err, "") << tried;
        // Whatever create answers, the manager instance and the host device must agree with it:
        // both exist only when create answered 1.
        EXPECT_EQ(VylAudioManager::instance() != nullptr, created == 1) << tried;
        EXPECT_EQ(host::isAudioOpen(), created == 1) << tried;
        if (std::string(tried) == "no-such-driver") {
            EXPECT_EQ(created, -1);
        }
        VylAudioManager::destroy();
    }
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

}  // namespace
