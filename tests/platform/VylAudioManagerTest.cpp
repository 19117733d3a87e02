/*
 * Tests VylAudioManager, the single instance made by create() and ended by destroy(). It opens the
 * audio output once, lists the channels it holds, and routes group-wide state, gain, priority and
 * end events to them. The fixture's playing() hands a channel to the manager and drops the test's
 * reference, so the list is the only owner and a weak reference reports when the manager lets the
 * channel go. End events travel from the fake through host::takeAudioEndEvent to onEndMessage.
 * There the token is matched to a listed channel, the delegate is told only when the channel
 * asked, and the channel is then released.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/VylAudioChannel.h"
#include "platform/VylAudioDelegate.h"
#include "platform/VylAudioManager.h"
#include "platform/VylSound.h"
#include "platform/host/Audio.h"
#include "tests/support/FakeAudio.h"

namespace {

// Records each channel it is told about, with the channel's count at that
// moment (it must still be alive).
class RecordingDelegate : public VylAudioDelegate {
public:
    // The count is read during the callback. The tests expect 1, so the manager still holds the
    // channel while it tells the delegate.
    void channelFinished(VylAudioChannel* channel) override
    {
        finished.push_back(channel);
        counts.push_back(channel->refCount());
    }
    std::vector<VylAudioChannel*> finished;
    std::vector<int32_t> counts;
};

class VylAudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(VylAudioManager::create(), 1);
        manager = VylAudioManager::instance();
    }
    void TearDown() override
    {
        // Destroying the manager releases every listed channel before the fixture's sounds go.
        VylAudioManager::destroy();
        VylObject::releaseObject(effect);
        VylObject::releaseObject(music);
    }

    static VylSound* streamed(const char* path, uint8_t flags)
    {
        VylSound* sound = nullptr;
        EXPECT_EQ(VylSound::createFromFile(path, &sound, 0, flags), 0);
        return sound;
    }

    // A playing channel of the sound held by the manager alone (a channel
    // without a sound has no output and stays stopped); its weak block tells
    // the test when it is destroyed.
    VylAudioChannel* playing(VylSound* sound, VylWeakRef** watch = nullptr)
    {
        VylAudioChannel* channel = new VylAudioChannel(sound);
        // addChannel answers 0 on success and -1 for null.
        EXPECT_EQ(manager->addChannel(channel), 0);
        channel->play();
        if (watch) {
            *watch = VylWeakRef::hold(channel->weakRef());
        }
        // After this release only the manager holds the channel, so the returned pointer stays
        // valid only while the channel is listed.
        VylObject::releaseObject(channel);
        return channel;
    }

    size_t listed() const { return manager->channels().count(); }

    FakeAudio audio;
    VylAudioManager* manager = nullptr;
    VylSound* effect = streamed("PROGDIR:data/sounds/click", VylSound::FlagShareable | VylSound::FlagStreamed);
    VylSound* music = streamed("PROGDIR:data/sounds/track", 7);
};

TEST_F(VylAudioManagerTest, CreatedOnceAndOpensTheOutputOnce)
{
    // A second create answers 0 and keeps the instance, and the output is opened once. After
    // destroy, a failed open makes create answer -1, leaves no instance, and a sound's play
    // answers null.
    EXPECT_EQ(VylAudioManager::create(), 0);
    EXPECT_EQ(VylAudioManager::instance(), manager);
    EXPECT_TRUE(VylAudioManager::isAvailable());
    EXPECT_EQ(audio.countCalls("open"), 1u);
    VylAudioManager::destroy();
    EXPECT_EQ(VylAudioManager::instance(), nullptr);
    EXPECT_FALSE(VylAudioManager::isAvailable());
    EXPECT_EQ(audio.countCalls("close"), 1u);

    audio.failOpen = true;
    EXPECT_EQ(VylAudioManager::create(), -1);
    EXPECT_EQ(VylAudioManager::instance(), nullptr);
    EXPECT_EQ(effect->play(), nullptr);
}

TEST_F(VylAudioManagerTest, StopSoundStopsInListOrderUpToTheMaximum)
{
    VylAudioChannel* first = playing(effect);
    VylAudioChannel* other = playing(music);
    VylAudioChannel* second = playing(effect);
    playing(effect);
    // stopSound stops and unlists at most the given number of the sound's channels, in list order;
    // 0 means no limit. From [first, other, second, fourth], a limit of 1 removes first, then 0
    // removes second and fourth, leaving other. A null sound stops nothing.
    EXPECT_EQ(manager->stopSound(effect, 1), 1);
    EXPECT_EQ(listed(), 3u);
    EXPECT_EQ(manager->channels().indexOf(first), -1);
    EXPECT_EQ(manager->channels()[0], other);
    EXPECT_EQ(manager->channels()[1], second);
    EXPECT_EQ(manager->stopSound(effect, 0), 2);
    EXPECT_EQ(manager->stopSound(nullptr, 0), 0);
    EXPECT_EQ(listed(), 1u);
    EXPECT_EQ(audio.countCalls("stop"), 3u);
}

TEST_F(VylAudioManagerTest, SetStateAllActsOnTheSelectedGroups)
{
    VylAudioChannel* effectChannel = playing(effect);
    VylAudioChannel* musicChannel = playing(music);
    VylAudioChannel* orphan = playing(nullptr);

    // The flags select the groups: first effects, second music, and both false the channels
    // without a sound. Here only music pauses, and (1, true, true) resumes it.
    manager->setStateAll(2, false, true);
    EXPECT_TRUE(musicChannel->isPaused());
    EXPECT_TRUE(effectChannel->isPlaying());
    manager->setStateAll(1, true, true);
    EXPECT_TRUE(musicChannel->isPlaying());
    // The states -1 and 5 change nothing and unlist nothing.
    manager->setStateAll(-1, true, true);
    manager->setStateAll(5, true, true);
    EXPECT_EQ(manager->channels().count(), 3u);

    // Stopping unlists the channels it hits. Both flags false removes the soundless orphan;
    // effects only then removes the effect channel, and music keeps playing.
    manager->setStateAll(0, false, false);
    EXPECT_EQ(manager->channels().indexOf(orphan), -1);
    manager->setStateAll(0, true, false);
    ASSERT_EQ(listed(), 1u);
    EXPECT_EQ(manager->channels()[0], musicChannel);
    EXPECT_TRUE(musicChannel->isPlaying());
}

TEST_F(VylAudioManagerTest, GainAndPrioritiesGoToTheirGroups)
{
    VylAudioChannel* effectChannel = playing(effect);
    VylAudioChannel* musicChannel = playing(music);
    VylAudioChannel* orphan = playing(nullptr);

    // As with states, both flags false reach only the channel without a sound.
    manager->setGain(false, false, 0.5f);
    EXPECT_EQ(orphan->gain(), 0.5f);
    EXPECT_EQ(effectChannel->gain(), 1.0f);
    EXPECT_EQ(musicChannel->gain(), 1.0f);
    manager->setGain(false, true, 0.25f);
    EXPECT_EQ(musicChannel->gain(), 0.25f);
    EXPECT_EQ(effectChannel->gain(), 1.0f);

    // New priorities reach voices already playing: effects 1, music 2.
    manager->setPriorities(1, 2);
    EXPECT_EQ(manager->effectsPriority(), 1);
    EXPECT_EQ(manager->musicPriority(), 2);
    EXPECT_EQ(audio.voiceWithToken(effectChannel->endToken())->priority, 1);
    EXPECT_EQ(audio.voiceWithToken(musicChannel->endToken())->priority, 2);
}

TEST_F(VylAudioManagerTest, EndEventTellsTheDelegateOnlyWhenAskedThenReleases)
{
    RecordingDelegate delegate;
    manager->setDelegate(&delegate);
    VylWeakRef* toldWatch = nullptr;
    VylWeakRef* silentWatch = nullptr;
    VylAudioChannel* told = playing(effect, &toldWatch);
    told->setNotifyAtEnd(true);
    VylAudioChannel* silent = playing(music, &silentWatch);
    uint32_t toldToken = told->endToken();
    uint32_t silentToken = silent->endToken();

    // The silent channel finishes first. Each listed token answers 1, the delegate hears only of
    // the channel that asked, and both channels are destroyed and unlisted.
    audio.finish(silentToken);
    audio.finish(toldToken);
    uint32_t token;
    std::vector<int32_t> answers;
    while (host::takeAudioEndEvent(&token)) {
        answers.push_back(manager->onEndMessage(token));
    }
    EXPECT_EQ(answers, (std::vector<int32_t>{1, 1}));
    ASSERT_EQ(delegate.finished.size(), 1u);
    EXPECT_EQ(delegate.finished[0], told);
    EXPECT_EQ(delegate.counts[0], 1);
    EXPECT_EQ(VylWeakRef::target(toldWatch), nullptr);
    EXPECT_EQ(VylWeakRef::target(silentWatch), nullptr);
    EXPECT_EQ(listed(), 0u);

    // A token no longer listed answers 0 and token 0 answers -1. notifyDelegate with null answers
    // 0.
    EXPECT_EQ(manager->onEndMessage(toldToken), 0);
    EXPECT_EQ(manager->onEndMessage(0), -1);
    EXPECT_EQ(manager->notifyDelegate(nullptr), 0);
    VylWeakRef::drop(toldWatch);
    VylWeakRef::drop(silentWatch);
}

TEST_F(VylAudioManagerTest, EndEventOfAChannelStoppedAndReleasedMeanwhileIsIgnored)
{
    RecordingDelegate delegate;
    manager->setDelegate(&delegate);
    VylAudioChannel* channel = playing(effect);
    channel->setNotifyAtEnd(true);
    uint32_t token = channel->endToken();
    audio.finish(token);
    // removeChannel answers 1 when it unlists the channel and 0 when the channel is not listed.
    EXPECT_EQ(manager->removeChannel(channel), 1);
    EXPECT_EQ(manager->removeChannel(channel), 0);
    // A new channel never takes the old token.
    VylAudioChannel* next = playing(effect);
    EXPECT_NE(next->endToken(), token);

    // The end event outlives the removal. Handling it answers 0, tells nobody and leaves the new
    // channel listed.
    uint32_t taken;
    ASSERT_TRUE(host::takeAudioEndEvent(&taken));
    EXPECT_EQ(taken, token);
    EXPECT_EQ(manager->onEndMessage(taken), 0);
    EXPECT_TRUE(delegate.finished.empty());
    EXPECT_EQ(listed(), 1u);
}

TEST_F(VylAudioManagerTest, SetChannelStateReleasesOnlyAListedChannel)
{
    VylWeakRef* watch = nullptr;
    VylAudioChannel* listedChannel = playing(effect, &watch);
    VylRef<VylAudioChannel> own(new VylAudioChannel(effect));
    own->play();

    // For an unlisted channel, setChannelState gives the same answers as setState. Stopping it
    // leaves it held only by the test, with a count of 1. Null answers 0.
    EXPECT_EQ(manager->setChannelState(own.get(), 2), 0);
    EXPECT_TRUE(own->isPaused());
    EXPECT_EQ(manager->setChannelState(own.get(), 1), 0);
    EXPECT_EQ(manager->setChannelState(own.get(), 1), 1);
    EXPECT_EQ(manager->setChannelState(own.get(), -1), 0);
    EXPECT_EQ(manager->setChannelState(nullptr, 0), 0);

    manager->setChannelState(own.get(), 0);
    EXPECT_TRUE(own->isStopped());
    EXPECT_EQ(own->refCount(), 1);

    // Stopping a listed channel also unlists and releases it.
    manager->setChannelState(listedChannel, 0);
    EXPECT_EQ(VylWeakRef::target(watch), nullptr);
    EXPECT_EQ(listed(), 0u);
    VylWeakRef::drop(watch);
}

TEST_F(VylAudioManagerTest, DestroyStopsAndReleasesEveryChannel)
{
    VylWeakRef* watch = nullptr;
    playing(effect, &watch);
    // retain answers the channel, so the test keeps a second reference to it.
    VylAudioChannel* kept = playing(music)->retain();
    EXPECT_EQ(manager->addChannel(nullptr), -1);
    // destroy stops both channels, two stop calls, and releases its references. The unkept channel
    // dies; the kept one survives with one reference, and its play answers 0 but leaves it stopped
    // because the output is gone.
    VylAudioManager::destroy();
    EXPECT_EQ(VylWeakRef::target(watch), nullptr);
    EXPECT_EQ(audio.countCalls("stop"), 2u);
    // A channel kept beyond the manager outlives the output harmlessly.
    EXPECT_EQ(kept->refCount(), 1);
    EXPECT_EQ(kept->play(), 0);
    EXPECT_TRUE(kept->isStopped());
    VylObject::releaseObject(kept);
    VylWeakRef::drop(watch);
}

}  // namespace
