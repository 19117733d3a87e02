/*
 * Tests VylSound's loading, its sharing through a hash-keyed container and its playback channels.
 * Files live in a temporary program folder, and the FakeAudio backend records every voice call.
 * SetUp writes a 10-byte and a 6-byte file, an empty file and a folder, creates the audio manager
 * and notes the container's size. TearDown destroys the manager and expects that size again, so
 * every test must release each sound it makes. Results follow one pattern: 0 for a fresh load or
 * creation, 1 when an existing one is reused, and a negative number for a failure.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "core/VylUtils.h"
#include "platform/VylAudioChannel.h"
#include "platform/VylAudioManager.h"
#include "platform/VylSound.h"
#include "platform/host/AudioData.h"
#include "tests/support/FakeAudio.h"
#include "tests/support/TempFolder.h"

namespace {

// Sounds loaded from a temporary program folder, played on the recording
// fake. The bytes need not be a sound: only the fake looks at them.
class VylSoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(roots.ok());
        ASSERT_TRUE(roots.program.write("beep", "0123456789"));
        ASSERT_TRUE(roots.program.write("boop", "abcdef"));
        ASSERT_TRUE(roots.program.write("empty", ""));
        // A directory under the program folder, so loadFile can be given a path that exists but is
        // not a file.
        ASSERT_EQ(mkdir(roots.program.file("folder").c_str(), 0700), 0);
        // PlayNeedsAnAudioManager destroys the manager itself, so in that test TearDown's destroy
        // runs with none created.
        ASSERT_EQ(VylAudioManager::create(), 1);
        containerAtStart = VylSound::container().count();
    }
    void TearDown() override
    {
        VylAudioManager::destroy();
        EXPECT_EQ(VylSound::container().count(), containerAtStart);
    }

    TempRoots roots;
    // As a member, the fake is constructed before SetUp and destroyed after TearDown, so it stays
    // the backend for the manager's whole life.
    FakeAudio audio;
    uint32_t containerAtStart = 0;
};

TEST_F(VylSoundTest, LoadingTheSamePathAgainReadsNothing)
{
    VylRef<VylSound> sound(new VylSound());
    EXPECT_EQ(sound->load("PROGDIR:beep"), 0);
    EXPECT_EQ(sound->size(), 10u);
    EXPECT_STREQ(sound->name(), "beep");
    EXPECT_EQ(sound->hash(), VylUtils::hashString("PROGDIR:beep"));
    EXPECT_EQ(sound->path(), nullptr);
    host::AudioData* data = sound->data();
    // With the file gone, a real second read would fail; an answer of 1 with the same data pointer
    // shows that the loaded bytes were kept.
    ASSERT_EQ(remove(roots.program.file("beep").c_str()), 0);
    EXPECT_EQ(sound->load("PROGDIR:beep"), 1);
    EXPECT_EQ(sound->data(), data);
    // A null path answers -1, while an empty path answers -2 in the streamed test.
    EXPECT_EQ(sound->load(nullptr), -1);
}

TEST_F(VylSoundTest, LoadingAnotherPathUnloadsAndStopsTheOldChannelsFirst)
{
    VylRef<VylSound> sound(new VylSound());
    ASSERT_EQ(sound->load("PROGDIR:beep"), 0);
    VylAudioChannel* channel = sound->play();
    ASSERT_NE(channel, nullptr);
    EXPECT_TRUE(channel->isPlaying());
    EXPECT_EQ(sound->channelCount(), 1u);

    EXPECT_EQ(sound->load("PROGDIR:boop"), 0);
    // One stop and one destroy in the fake show that the playing channel was ended and its voice
    // freed before boop was read.
    EXPECT_EQ(audio.countCalls("stop"), 1u);
    EXPECT_EQ(audio.countCalls("destroy"), 1u);
    EXPECT_EQ(sound->channelCount(), 0u);
    EXPECT_EQ(sound->size(), 6u);
    EXPECT_STREQ(sound->name(), "boop");

    // A failed load leaves the sound empty and unnamed.
    EXPECT_EQ(sound->load("PROGDIR:missing"), -1);
    EXPECT_EQ(sound->name(), nullptr);
    EXPECT_EQ(sound->hash(), 0u);
    EXPECT_FALSE(sound->isPlayable());
}

TEST_F(VylSoundTest, FilesThatCannotBeReadWhole)
{
    // A size beyond 32 bits is refused before anything is allocated.
    int fd = open(roots.program.file("huge").c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    // 1 << 32 is 4294967296, one past the largest 32-bit size; ftruncate extends the file without
    // writing its bytes.
    ASSERT_EQ(ftruncate(fd, off_t(1) << 32), 0);
    close(fd);
    // Each path fails in a different way (missing, zero bytes, a directory, too big), and all four
    // must answer -1 and leave no data behind.
    for (const char* path : {"PROGDIR:missing", "PROGDIR:empty", "PROGDIR:folder", "PROGDIR:huge"}) {
        VylRef<VylSound> sound(new VylSound());
        EXPECT_EQ(sound->loadFile(path), -1) << path;
        EXPECT_EQ(sound->data(), nullptr) << path;
        EXPECT_EQ(sound->size(), 0u) << path;
    }
}

TEST_F(VylSoundTest, StreamedSoundsKeepTheirPathAndReadNothing)
{
    VylSound* sound = nullptr;
    // With arguments 1 and 7 the file is not read, so the sound is created and playable although
    // nothing exists at that path.
    EXPECT_EQ(VylSound::createFromFile("PROGDIR:not-there-yet", &sound, 1, 7), 0);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->data(), nullptr);
    EXPECT_STREQ(sound->path(), "PROGDIR:not-there-yet");
    EXPECT_TRUE(sound->isPlayable());
    EXPECT_EQ(sound->load("PROGDIR:not-there-yet"), 1);

    EXPECT_EQ(sound->load(""), -2);
    EXPECT_EQ(sound->name(), nullptr);
    EXPECT_EQ(sound->path(), nullptr);
    EXPECT_EQ(sound->hash(), 0u);
    EXPECT_FALSE(sound->isPlayable());
    EXPECT_EQ(sound->play(), nullptr);
    VylObject::releaseObject(sound);
}

TEST_F(VylSoundTest, MusicKeepsOneChannelAndEffectsGetOneEach)
{
    VylSound* music = nullptr;
    VylSound* effect = nullptr;
    ASSERT_EQ(VylSound::createFromFile("PROGDIR:beep", &music, 1, 3), 0);
    ASSERT_EQ(VylSound::createFromFileDefault("PROGDIR:boop", &effect), 0);

    // play takes loop, notify-at-end and gain in that order, as the checks below read them back.
    VylAudioChannel* first = music->play(true, false, 0.5f);
    first->pause();
    // Music reuses its one channel: this call resumes the paused channel but keeps the first
    // call's loop, notify and gain.
    VylAudioChannel* second = music->play(false, true, 1.0f);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_TRUE(first->loops());
    EXPECT_FALSE(first->notifyAtEnd());
    EXPECT_EQ(first->gain(), 0.5f);
    EXPECT_EQ(music->channelCount(), 1u);
    EXPECT_EQ(first->refCount(), 1);

    VylAudioChannel* a = effect->play();
    // The one-float form sets only the gain, and each play of an effect makes a new channel.
    VylAudioChannel* b = effect->play(0.25f);
    EXPECT_NE(a, b);
    EXPECT_EQ(effect->channelCount(), 2u);
    EXPECT_EQ(effect->findChannel(), a);
    b->pause();
    // State 1 counts a, which is still playing, and state 2 counts the paused b.
    EXPECT_EQ(effect->countInState(1), 1u);
    EXPECT_EQ(effect->countInState(2), 1u);
    effect->pauseAll();
    EXPECT_EQ(effect->countInState(2), 2u);
    effect->setVolumeAll(0.75f);
    EXPECT_EQ(a->gain(), 0.75f);
    EXPECT_EQ(b->gain(), 0.75f);

    // The sound's end takes its channels with it.
    VylObject::releaseObject(effect);
    EXPECT_EQ(VylAudioManager::instance()->channels().count(), 1u);
    music->stopAll();
    EXPECT_EQ(VylAudioManager::instance()->channels().count(), 0u);
    VylObject::releaseObject(music);
}

TEST_F(VylSoundTest, PlayNeedsAnAudioManager)
{
    VylRef<VylSound> sound(new VylSound());
    ASSERT_EQ(sound->load("PROGDIR:beep"), 0);
    VylAudioManager::destroy();
    EXPECT_EQ(sound->play(), nullptr);
    EXPECT_EQ(sound->channelCount(), 0u);
    EXPECT_EQ(sound->playbackPriority(), 0);
}

TEST_F(VylSoundTest, SharedByPathAndGoneAfterTheLastRelease)
{
    VylSound* first = nullptr;
    VylSound* second = nullptr;
    EXPECT_EQ(VylSound::createFromFileDefault("PROGDIR:beep", &first), 0);
    // A second default creation of the same path answers 1 with the same object and one more
    // reference, and the container gains only one entry.
    EXPECT_EQ(VylSound::createFromFileDefault("PROGDIR:beep", &second), 1);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->refCount(), 2);
    EXPECT_EQ(VylSound::container().count(), containerAtStart + 1);

    VylSound* untouched = first;
    EXPECT_EQ(VylSound::createFromFileDefault("PROGDIR:missing", &untouched), -3);
    // A failed creation leaves the out pointer as it was and adds nothing to the container.
    EXPECT_EQ(untouched, first);
    EXPECT_EQ(VylSound::container().count(), containerAtStart + 1);
    EXPECT_EQ(VylSound::createFromFileDefault(nullptr, &untouched), -2);
    EXPECT_EQ(VylSound::getOrCreate(first->hash(), &untouched, 1, 1), -2);
    // A null out pointer is refused with the same -2 as a null path.
    EXPECT_EQ(VylSound::getOrCreateShareable(first->hash(), nullptr), -2);

    uint32_t hash = first->hash();
    VylObject::releaseObject(first);
    VylObject::releaseObject(second);
    // The last release takes the sound out of the container, so mode 3 no longer finds anything
    // under its hash.
    EXPECT_EQ(VylSound::find(hash, 3), nullptr);
}

TEST_F(VylSoundTest, ShareModesOnTheContainer)
{
    const uint32_t hash = VylUtils::hashString("PROGDIR:beep");
    VylRef<VylSound> unloaded(new VylSound());
    VylSound* privateSound = nullptr;
    VylSound* sharedSound = nullptr;
    ASSERT_EQ(VylSound::createFromFile("PROGDIR:beep", &privateSound, 0, 0), 0);
    ASSERT_EQ(VylSound::createFromFile("PROGDIR:beep", &sharedSound, 1, 1), 0);
    VylRef<VylSound> holdPrivate(privateSound);
    VylRef<VylSound> holdShared(sharedSound);

    struct Case {
        uint32_t hash;
        uint8_t mode;
        VylSound* found;
    };
    // Modes 2 and 3 find the sound made with mode 0, mode 1 finds the one made with mode 1, mode 0
    // finds nothing, and 0xFD answers as mode 1 does.
    const Case cases[] = {
        {hash, 0, nullptr},
        {hash, 1, sharedSound},
        {hash, 2, privateSound},
        {hash, 3, privateSound},
        {hash, 0xFD, sharedSound},
        {hash + 1, 3, nullptr},
        {0, 3, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VylSound::find(c.hash, c.mode), c.found) << int(c.mode);
    }

    // Mode 0 always makes a new one; a found one gains a reference.
    VylSound* made = nullptr;
    // Both sounds for this hash already exist, yet mode 0 returns a third one, with flags 4 and
    // the hash it was asked for.
    EXPECT_EQ(VylSound::getOrCreate(hash, &made, 0, 4), 0);
    EXPECT_EQ(made->flags(), 4);
    EXPECT_EQ(made->hash(), hash);
    VylObject::releaseObject(made);
    VylSound* shared = nullptr;
    EXPECT_EQ(VylSound::getOrCreateShareable(hash, &shared), 1);
    EXPECT_EQ(shared, sharedSound);
    EXPECT_EQ(sharedSound->refCount(), 2);
    VylObject::releaseObject(shared);
    VylSound* fresh = nullptr;
    // An unknown hash makes a new sound with the given flags and answers 0.
    EXPECT_EQ(VylSound::getOrCreateShareable(hash + 1, &fresh, 3), 0);
    EXPECT_EQ(fresh->flags(), 3);
    VylObject::releaseObject(fresh);
}

TEST_F(VylSoundTest, PrintAllListsEveryEntry)
{
    VylRef<VylSound> sound(new VylSound());
    FILE* out = tmpfile();
    ASSERT_NE(out, nullptr);
    VylSound::printAll(out);
    std::string text(size_t(ftell(out)), '\0');
    rewind(out);
    ASSERT_EQ(fread(text.data(), 1, text.size(), out), text.size());
    fclose(out);
    std::string expected = "----------------- sounds ----------------\n";
    // Every entry, this unnamed sound included, is expected as its index, a colon and a space,
    // with nothing after.
    for (uint32_t i = 0; i < VylSound::container().count(); ++i) {
        expected += std::to_string(i) + ": \n";
    }
    expected += "----------------------------------------\n";
    EXPECT_EQ(text, expected);
}

}  // namespace
