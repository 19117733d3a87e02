/*
 * Tests VylAudioChannel against FakeAudio, which records each call sent to the audio host as a
 * string and keeps the voices it made. Each test gets a manager from SetUp and two streamed
 * sounds, an effect and a music sound created with different flags. Channels are built directly,
 * so the manager does not list them. The tests cover the gain conversion, what a play sends and in
 * which order, the state answers (0 changed, 1 already so, -1 no output), and that a channel holds
 * its sound weakly while its voice lives as long as the channel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/VylAudioChannel.h"
#include "platform/VylAudioManager.h"
#include "platform/VylSound.h"
#include "tests/support/FakeAudio.h"

namespace {

// A manager over the recording fake, with streamed sounds (the fake opens no
// file, so a path is all a channel needs).
class VylAudioChannelTest : public ::testing::Test {
protected:
    // create answers 1 when it makes a new manager; a second call answers 0.
    void SetUp() override { ASSERT_EQ(VylAudioManager::create(), 1); }
    void TearDown() override
    {
        // Sounds a test has already released are set to null there before teardown reaches these
        // lines.
        VylObject::releaseObject(effect);
        VylObject::releaseObject(music);
        VylAudioManager::destroy();
    }

    static VylSound* streamed(const char* path, uint8_t flags)
    {
        VylSound* sound = nullptr;
        // createFromFile answers 0 on success and fills in the sound.
        EXPECT_EQ(VylSound::createFromFile(path, &sound, 0, flags), 0);
        return sound;
    }

    // A channel of the sound, owned by the test, not listed by the manager.
    VylAudioChannel* channelOf(VylSound* sound)
    {
        VylAudioChannel* channel = new VylAudioChannel(sound);
        EXPECT_TRUE(channel->hasOutput());
        return channel;
    }

    FakeAudio audio;
    VylSound* effect = streamed("PROGDIR:data/sounds/click", VylSound::FlagShareable | VylSound::FlagStreamed);
    VylSound* music = streamed("PROGDIR:data/sounds/track", 7);
};

// fixedGain maps 0 to 1 onto 0 to 0x10000: 0.5 gives 0x8000 and 0.25 gives 0x4000. Values above 1,
// including +infinity, clamp to 0x10000, and negatives and NaN clamp to 0. Each case plays a fresh
// channel and checks the gain of the voice found by the channel's end token.
TEST_F(VylAudioChannelTest, GainIsSentAsClampedFixedPoint)
{
    struct Case {
        float gain;
        uint32_t fixed;
    };
    const Case cases[] = {
        {0.5f, 0x8000},
        {1.5f, 0x10000},
        {1.0f, 0x10000},
        {-1.0f, 0},
        {0.0f, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {0.25f, 0x4000},
        {std::numeric_limits<float>::infinity(), 0x10000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VylAudioChannel::fixedGain(c.gain), c.fixed) << c.gain;
        VylRef<VylAudioChannel> channel(channelOf(effect));
        channel->setGain(c.gain);
        // The log is cleared before play, so a non-empty log means play itself sent the calls.
        audio.calls.clear();
        EXPECT_EQ(channel->play(), 0);
        ASSERT_FALSE(audio.calls.empty());
        EXPECT_EQ(audio.voiceWithToken(channel->endToken())->gain, c.fixed) << c.gain;
    }
}

TEST_F(VylAudioChannelTest, PlaySendsGainLoopAndTheGroupPriorityThenPlays)
{
    VylAudioManager::instance()->setPriorities(1, 2);
    VylRef<VylAudioChannel> effectChannel(channelOf(effect));
    VylRef<VylAudioChannel> musicChannel(channelOf(music));
    effectChannel->setLoop(true);
    audio.calls.clear();
    EXPECT_EQ(effectChannel->play(), 0);
    EXPECT_EQ(musicChannel->play(), 0);
    // Each play sends four calls: gain, loop, priority and play. Index 1 shows the effect's loop
    // set to 1, index 2 the effects priority 1, and index 6 the music priority 2.
    ASSERT_EQ(audio.calls.size(), 8u);
    EXPECT_EQ(audio.calls[0].substr(0, 5), "gain ");
    EXPECT_EQ(audio.calls[1].substr(0, 5), "loop ");
    EXPECT_EQ(audio.calls[1].back(), '1');
    EXPECT_EQ(audio.calls[2].back(), '1');
    EXPECT_EQ(audio.calls[2].substr(0, 9), "priority ");
    EXPECT_EQ(audio.calls[3].substr(0, 5), "play ");
    EXPECT_EQ(audio.calls[6].back(), '2');

    // A channel whose sound is gone takes the effects priority.
    VylObject::releaseObject(music);
    music = nullptr;
    // With its sound released, the music channel is stopped and played again, and this time it
    // sends the effects priority, 1.
    musicChannel->stop();
    audio.calls.clear();
    musicChannel->play();
    EXPECT_EQ(audio.calls[2].back(), '1');
}

TEST_F(VylAudioChannelTest, SettingsAreStoredAlwaysAndSentOnlyWhilePlaying)
{
    VylRef<VylAudioChannel> channel(channelOf(effect));
    audio.calls.clear();
    // setLoop answers 0 when the value changes and 1 when it is already so. While stopped,
    // settings are only stored and nothing is sent.
    EXPECT_EQ(channel->setLoop(true), 0);
    EXPECT_EQ(channel->setLoop(true), 1);
    channel->setGain(0.5f);
    channel->setPriority(3);
    EXPECT_TRUE(audio.calls.empty());
    EXPECT_TRUE(channel->loops());
    EXPECT_EQ(channel->gain(), 0.5f);

    channel->play();
    audio.calls.clear();
    EXPECT_EQ(channel->setLoop(false), 0);
    EXPECT_EQ(channel->setLoop(false), 1);
    // While playing, only a changed value is sent: repeating gain 0.5 sends nothing and 0.25 sends
    // one call, hence one call of each kind.
    channel->setGain(0.5f);
    channel->setGain(0.25f);
    channel->setPriority(2);
    EXPECT_EQ(audio.countCalls("loop"), 1u);
    EXPECT_EQ(audio.countCalls("gain"), 1u);
    EXPECT_EQ(audio.countCalls("priority"), 1u);
    EXPECT_EQ(channel->setNotifyAtEnd(true), 0);
    EXPECT_EQ(channel->setNotifyAtEnd(true), 1);
    EXPECT_TRUE(channel->notifyAtEnd());
}

TEST_F(VylAudioChannelTest, StateChangesAndTheirAnswers)
{
    VylRef<VylAudioChannel> channel(channelOf(effect));
    audio.calls.clear();
    // State 0 is stopped, 1 playing and 2 paused. Stopping or pausing a stopped channel answers 1
    // and sends nothing.
    EXPECT_EQ(channel->state(), 0);
    EXPECT_EQ(channel->stop(), 1);
    EXPECT_EQ(channel->pause(), 1);
    EXPECT_TRUE(audio.calls.empty());

    EXPECT_EQ(channel->setState(1), 0);
    EXPECT_EQ(channel->state(), 1);
    EXPECT_EQ(channel->setState(1), 1);
    // A channel that is already playing answers 1 and sends no second play.
    EXPECT_EQ(channel->playIfNotPlaying(), 1);
    EXPECT_EQ(audio.countCalls("play"), 1u);

    EXPECT_EQ(channel->setState(2), 0);
    EXPECT_TRUE(channel->isPaused());
    EXPECT_EQ(channel->state(), 2);
    audio.calls.clear();
    // The out-of-range states 7 and -1 answer 0 but change nothing and send nothing.
    EXPECT_EQ(channel->setState(7), 0);
    EXPECT_EQ(channel->setState(-1), 0);
    EXPECT_TRUE(audio.calls.empty());
    EXPECT_EQ(channel->state(), 2);

    EXPECT_EQ(channel->setState(0), 0);
    EXPECT_TRUE(channel->isStopped());
    EXPECT_EQ(channel->setState(0), 1);
    EXPECT_EQ(audio.countCalls("stop"), 1u);
}

TEST_F(VylAudioChannelTest, RestartStopsAndPlaysOnlyAPlayingChannel)
{
    VylRef<VylAudioChannel> channel(channelOf(effect));
    channel->play();
    audio.calls.clear();
    // Restarting a playing channel sends a stop, then the four calls of a play, five in all. A
    // paused channel only gets the stop and ends stopped.
    channel->restart();
    ASSERT_EQ(audio.calls.size(), 5u);
    EXPECT_EQ(audio.calls[0].substr(0, 5), "stop ");
    EXPECT_EQ(audio.calls[4].substr(0, 5), "play ");

    channel->pause();
    audio.calls.clear();
    channel->restart();
    EXPECT_EQ(audio.calls.size(), 1u);
    EXPECT_EQ(audio.countCalls("stop"), 1u);
    EXPECT_TRUE(channel->isStopped());
}

TEST_F(VylAudioChannelTest, ChannelWithoutOutputNeverPlaysAndReadsStopped)
{
    // The fake refuses to open this path, so the channel gets no output, just as one with a null
    // sound does.
    audio.missingFiles.insert("PROGDIR:data/sounds/gone");
    VylRef<VylSound> missing(streamed("PROGDIR:data/sounds/gone", VylSound::FlagShareable | VylSound::FlagStreamed));
    VylAudioChannel* withoutSound = new VylAudioChannel(nullptr);
    VylAudioChannel* withoutFile = new VylAudioChannel(missing.get());
    for (VylAudioChannel* channel : {withoutSound, withoutFile}) {
        EXPECT_FALSE(channel->hasOutput());
        EXPECT_EQ(channel->play(), -1);
        EXPECT_EQ(channel->playIfNotPlaying(), -1);
        EXPECT_EQ(channel->pause(), -1);
        EXPECT_EQ(channel->stop(), 1);
        EXPECT_EQ(channel->state(), 0);
        EXPECT_TRUE(channel->isStopped());
        EXPECT_FALSE(channel->isPlaying());
        EXPECT_FALSE(channel->isPaused());
        // Released directly, since no VylRef owns these channels.
        VylObject::releaseObject(channel);
    }
    EXPECT_EQ(audio.countCalls("play"), 0u);
}

TEST_F(VylAudioChannelTest, TheChannelHoldsItsSoundWeaklyAndItsVoiceGoesWithIt)
{
    VylAudioChannel* channel = channelOf(effect);
    // The sound's count stays 1, so the channel does not retain it. Once the sound is released the
    // channel reads null, but the voice remains until the channel itself is released and destroys
    // it.
    EXPECT_EQ(effect->refCount(), 1);
    EXPECT_EQ(channel->sound(), effect);
    VylObject::releaseObject(effect);
    effect = nullptr;
    EXPECT_EQ(channel->sound(), nullptr);
    EXPECT_EQ(audio.voices.size(), 1u);
    VylObject::releaseObject(channel);
    EXPECT_EQ(audio.voices.size(), 0u);
    EXPECT_EQ(audio.countCalls("destroy"), 1u);
}

}  // namespace
