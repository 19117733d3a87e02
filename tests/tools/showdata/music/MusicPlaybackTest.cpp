#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/VylAudioChannel.h"
#include "platform/VylAudioDelegate.h"
#include "platform/VylAudioManager.h"
#include "platform/VylSound.h"
#include "tests/support/AudioEndEvents.h"
#include "tests/support/TempFolder.h"
#include "tools/showdata/music/MusicMaker.h"
#include "tools/showdata/music/Score.h"

namespace {

using namespace showdata::music;

class CountingDelegate : public VylAudioDelegate {
public:
    void channelFinished(VylAudioChannel*) override { ++finished; }
    int finished = 0;
};

// Two bars of the loudest section, made by the show's music maker: short
// enough to play to its end in a test, loud enough to show any overshoot.
std::vector<Section> shortPiece()
{
    std::vector<Section> piece;
    for (const Section& section : pieceSections()) {
        if (std::string(section.name) == "good bad") {
            Section two = section;
            double bar = section.barSeconds();
            two.start = 0.0;
            two.bars = 2;
            two.end = 2.0 * bar;
            piece.push_back(two);
        }
    }
    return piece;
}

// The music played through the engine's audio classes and the host mixer
// into SDL's disk driver, which runs without a sound card and without
// waiting (the test takes the main loop's part for the end events).
class MusicPlaybackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(roots.ok());
        // The disk driver announces itself on the log.
        SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
    }
    void TearDown() override { VylAudioManager::destroy(); }

    bool openDiskOutput(const std::string& file)
    {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        std::string saved = driver ? driver : "";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        int created = VylAudioManager::create();
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
        if (created == 1) {
            VylAudioManager::instance()->setDelegate(&delegate);
        }
        return created == 1;
    }

    // Waits for the end event of the playing channel and hands it on.
    int serveEnd()
    {
        bool arrived = false;
        int handled = endEvents.serve(std::chrono::seconds(30), &arrived);
        EXPECT_TRUE(arrived) << "the music never reached its end";
        return handled;
    }

    TempRoots roots;
    AudioEndEvents endEvents;
    CountingDelegate delegate;
};

TEST_F(MusicPlaybackTest, ThePiecePlaysToItsEndFromMemoryAndStreamed)
{
    std::vector<Section> piece = shortPiece();
    ASSERT_EQ(piece.size(), 1u);
    MusicParams params;
    params.sections = &piece;
    params.seconds = piece[0].end;
    ASSERT_TRUE(makeMusic(params, roots.program.file("data/sounds/short.ogg")));

    // The show's two ways: the music kind (shareable music, in memory) and
    // the streamed kind (read from its file while it plays).
    struct Case {
        const char* name;
        uint8_t flags;
    };
    const Case cases[] = {
        {"from memory", VylSound::FlagShareable | VylSound::FlagMusic},
        {"streamed", VylSound::FlagShareable | VylSound::FlagMusic | VylSound::FlagStreamed},
    };
    for (const Case& c : cases) {
        std::string output = roots.program.file(std::string("output-") + (c.flags & 4 ? "s" : "m") + ".raw");
        ASSERT_TRUE(openDiskOutput(output)) << c.name;
        VylSound* loaded = nullptr;
        ASSERT_GE(VylSound::createFromFile("PROGDIR:data/sounds/short.ogg", &loaded, 0, c.flags), 0) << c.name;
        VylRef<VylSound> hold(loaded);
        EXPECT_EQ(loaded->isStreamed(), (c.flags & VylSound::FlagStreamed) != 0) << c.name;
        VylAudioChannel* channel = loaded->play(false, true, 1.0f);
        ASSERT_NE(channel, nullptr) << c.name;
        EXPECT_TRUE(channel->isPlaying()) << c.name;
        EXPECT_EQ(serveEnd(), 1) << c.name;
        EXPECT_EQ(delegate.finished, 1) << c.name;
        delegate.finished = 0;
        VylAudioManager::destroy();

        // The device got the whole piece (resampled to its own rate), with
        // the headroom it was made with.
        FILE* file = std::fopen(output.c_str(), "rb");
        ASSERT_NE(file, nullptr) << c.name;
        float frame[2];
        float peak = 0.0f;
        long sounding = 0;
        long frames = 0;
        while (std::fread(frame, sizeof(float), 2, file) == 2) {
            peak = std::max({peak, std::abs(frame[0]), std::abs(frame[1])});
            sounding += std::abs(frame[0]) > 1e-3f;
            ++frames;
        }
        std::fclose(file);
        EXPECT_GT(peak, 0.3f) << c.name;
        EXPECT_LT(peak, 0.9f) << c.name;
        EXPECT_GT(double(sounding), 0.9 * params.seconds * 44100.0) << c.name << " of " << frames;
    }
}

TEST(MusicMaker, ImplausibleSettingsWriteNothing)
{
    TempFolder folder;
    ASSERT_TRUE(folder.ok());
    struct Case {
        const char* name;
        int rate;
        double seconds;
        double quality;
    };
    const Case cases[] = {
        {"no rate", 0, 1.0, 0.5},
        {"negative length", 44100, -1.0, 0.5},
        {"no length", 44100, 0.0, 0.5},
        {"a day long", 44100, 86400.0, 0.5},
        {"quality above the scale", 44100, 1.0, 1.5},
    };
    for (const Case& c : cases) {
        MusicParams params;
        params.rate = c.rate;
        params.seconds = c.seconds;
        params.quality = c.quality;
        EXPECT_FALSE(makeMusic(params, folder.file("music.ogg"))) << c.name;
        EXPECT_FALSE(folder.exists("music.ogg")) << c.name;
    }
}

}  // namespace
