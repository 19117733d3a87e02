/*
 * Runs the show application on a virtual clock, in an offscreen context on a 64×36 screen, over
 * data the show fixture writes into a temporary root. The preferences helper creates the shared
 * preferences with a sound mode and the report switch. runUntilRequested steps 0.1 s frames until
 * the show asks for or enters a state, and returns the time line's clock at that moment. The tests
 * follow the show from its blank frame and preload through its twelve parts to the report. They
 * also cover the keys that finish it, the frame counter and resizing, start failures for missing
 * or broken data, and music starting with and without an audio device.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/VylDeviceInfo.h"
#include "core/VylFileUtils.h"
#include "core/VylFrameClock.h"
#include "core/VylKeyState.h"
#include "core/timing/VylAppReporter.h"
#include "demo/AppPreferences.h"
#include "demo/Application.h"
#include "demo/timeline/DemoTimeLine.h"
#include "demo/timeline/ScreenFader.h"
#include "graphics3d/resources/VylResourceEntry.h"
#include "graphics3d/resources/VylResourceManager.h"
#include "platform/VylSound.h"
#include "support/FakeAudio.h"
#include "support/GLContext.h"
#include "demo/fixtures/ShowDataFixture.h"
#include "support/TempFolder.h"

namespace {

// The show on a virtual clock, drawing into an offscreen context, with a
// small data tree in a temporary "PROGDIR:" and its preferences in a
// temporary "ENVARC:".
class ShowRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        VYL_REQUIRE_GL(gl);
        ASSERT_TRUE(roots.ok());
        VylFileUtils::setPreferencesDirectory("ENVARC:");
        VylFileUtils::setDataDirectory("PROGDIR:");
        // The fader's expected size below follows this screen size.
        VylDeviceInfo::instance()->setScreenSize(64.0f, 36.0f);
    }
    void TearDown() override
    {
        AppPreferences::releaseShared();
        VylFileUtils::setPreferencesDirectory(nullptr);
        VylFileUtils::setDataDirectory(nullptr);
        Application::clearStartFailure();
    }

    // Creates the shared preferences. The caller releases them, either in TearDown or in a test
    // loop's own release.
    void preferences(int32_t sound, bool report)
    {
        AppPreferences* prefs = AppPreferences::createShared();
        ASSERT_NE(prefs, nullptr);
        prefs->setSoundMode(sound);
        prefs->setReportEnabled(report);
    }

    // Steps 0.1 s unless told otherwise.
    int32_t frame(Application& show, double dt = 0.1)
    {
        time += dt;
        VylFrameClock::publish(time);
        return show.frame();
    }

    // Frames until the show asks for the state (or finishes): the time line's
    // clock when it asked, or -1.
    double runUntilRequested(Application& show, int32_t state, int limit = 5000)
    {
        // Returns -1 both when the show answers 2 and when limit frames pass. It returns a clock
        // of 0 when the show has no time line.
        for (int i = 0; i < limit; ++i) {
            if (frame(show) == 2) {
                return -1.0;
            }
            // Checking state() as well catches a state that is already current when no request is
            // pending.
            if (show.requestedState() == state || show.state() == state) {
                return show.showTimeLine() ? show.showTimeLine()->time() : 0.0;
            }
        }
        return -1.0;
    }

    GLContext gl;
    TempRoots roots;
    double time = 100.0;
};

TEST_F(ShowRun, TheWholeShowPlaysItsTimeLineAndEndsWithTheReport)
{
    // Music on, and textures for the listed resource ids.
    showfixture::Options data;
    data.music = true;
    data.textures = {9, 12, 14, 16, 18, 20, 21, 24, 27, 29, 30};
    ASSERT_TRUE(showfixture::write(roots.program, data));
    // Sound mode 1 with the report on.
    preferences(1, true);
    Application show;
    ASSERT_EQ(show.start({}), 0) << Application::startFailure();

    EXPECT_EQ(frame(show), 0) << "the blank frame";
    EXPECT_EQ(frame(show), 1) << "the preload";
    EXPECT_EQ(show.state(), Application::Preload);
    EXPECT_EQ(frame(show), 1) << "the show starts";
    EXPECT_EQ(show.state(), Application::ShowStart);
    ASSERT_NE(show.showTimeLine(), nullptr);
    // The time line stays at 0 through the preload, so part times below are measured from the
    // show's start.
    EXPECT_EQ(show.showTimeLine()->time(), 0.0) << "the preload's time stays out of the show";
    ASSERT_NE(show.music(), nullptr);
    // The music has one channel.
    EXPECT_EQ(show.music()->channelCount(), 1u);
    ASSERT_NE(show.fader(), nullptr);
    EXPECT_FALSE(show.fader()->isHidden()) << "black at alpha 0 until the first fade";

    // Each part comes in under its fade from black or white.
    const struct {
        int32_t state;
        double start;
        float fadeRed;
    } parts[] = {{4, 0.0, 0.0f},    {5, 64.0, 1.0f},   {6, 84.0, 1.0f},   {7, 120.5, 0.0f},
                 {8, 146.3, 0.0f},  {9, 178.3, 0.0f},  {10, 215.8, 1.0f}, {11, 233.0, 1.0f},
                 {12, 270.0, 0.0f}, {13, 288.0, 0.0f}, {14, 324.5, 0.0f}, {15, 342.8, 1.0f}};
    for (const auto& part : parts) {
        // asked must fall in [start, start + 0.1), one frame step, with 1e-4 of slack. For
        // example, state 7 must be asked between 120.5 and 120.6 s.
        const double asked = runUntilRequested(show, part.state);
        EXPECT_GE(asked, part.start - 1e-4) << "state " << part.state;
        EXPECT_LT(asked, part.start + 0.1 + 1e-4) << "state " << part.state;
        // One more frame makes the asked state current and releases the part before it.
        frame(show);
        EXPECT_EQ(show.state(), part.state);
        EXPECT_NE(show.activity(part.state), nullptr);
        EXPECT_EQ(show.activity(part.state - 1), nullptr) << "the part before is released";
        EXPECT_FALSE(show.fader()->isHidden()) << "state " << part.state;
        EXPECT_FLOAT_EQ(show.fader()->colorAt(0)->red(), part.fadeRed) << "state " << part.state;
        EXPECT_LT(show.fader()->colorAt(0)->alpha(), 1.0f) << "state " << part.state;
        // The fader is drawn over the part: whatever the part drew, the
        // frame is at least as near the fade's colour as its alpha says.
        unsigned char rgba[4];
        // With fade alpha a drawn over the part, a white fade gives red of at least 255a and a
        // black fade at most 255(1 − a), each with 2 of slack. For example, a = 0.8 on white needs
        // red of at least 202.
        gl.pixel(32, 32, rgba);
        const float alpha = show.fader()->colorAt(0)->alpha();
        EXPECT_GT(alpha, 0.5f) << "state " << part.state;
        if (part.fadeRed > 0.0f) {
            EXPECT_GE(rgba[0], 255.0f * alpha - 2.0f) << "state " << part.state;
        } else {
            EXPECT_LE(rgba[0], 255.0f * (1.0f - alpha) + 2.0f) << "state " << part.state;
        }
    }
    // Twenty more frames, 2 s in all, each answering 0. By then the last fade is over and the
    // fader is hidden.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(frame(show), 0);
    }
    EXPECT_TRUE(show.fader()->isHidden());
    // Every part's group went with its part; the end part's and the show's
    // stay (the fixture has no end-part font, so it never loaded).
    VylResourceManager* resources = VylResourceManager::shared();
    ASSERT_NE(resources, nullptr);
    // Only ids 0, 6, 29 and 30 still have a use count of 1; every other entry has 0.
    for (uint32_t id = 0; id < VylResourceManager::kResourceCount; ++id) {
        const bool held = id == 0 || id == 6 || id == 29 || id == 30;
        EXPECT_EQ(resources->entry(id)->useCount(), held ? 1 : 0) << id;
    }

    VylKeyState escape(27, 0, 27, false);
    // Escape in the last part takes the show to the report on the next frame, and the music stops
    // there.
    EXPECT_EQ(show.keyDown(&escape), 1);
    EXPECT_EQ(frame(show), 0);
    EXPECT_EQ(show.state(), Application::ReportScreen);
    EXPECT_EQ(show.music(), nullptr) << "the music stops for the report";
    const std::string report = show.reportText(false, true, true);
    // After a full run no record reads "none", and the report has an average line.
    EXPECT_EQ(report.find("none"), std::string::npos) << report;
    EXPECT_NE(report.find("average: "), std::string::npos);
    ASSERT_NE(show.reporter(), nullptr);
    // One record for each of the twelve parts.
    EXPECT_EQ(show.reporter()->recordCount(), 12u);

    // A second Escape, on the report, ends the program: the frames answer 1, then 2.
    EXPECT_EQ(show.keyDown(&escape), 1);
    EXPECT_EQ(frame(show), 1);
    EXPECT_EQ(frame(show), 2);
    show.stop();
    EXPECT_EQ(VylResourceManager::shared(), nullptr);
}

TEST_F(ShowRun, EscapeOrReturnFinishesTheShow)
{
    ASSERT_TRUE(showfixture::write(roots.program, showfixture::Options()));
    const struct {
        uint32_t key;
        bool report;
    } cases[] = {{27, true}, {13, true}, {27, false}, {13, false}};
    for (const auto& c : cases) {
        preferences(0, c.report);
        Application show;
        ASSERT_EQ(show.start({}), 0);
        // Runs until part 5 is asked for, at 64 s or later, so the title part has a record.
        ASSERT_GE(runUntilRequested(show, 5), 64.0);
        frame(show);
        ASSERT_EQ(show.state(), 5);
        // The repeats of a key held since the launcher do not finish it.
        VylKeyState held(c.key, 0, uint16_t(c.key), true);
        EXPECT_EQ(show.keyDown(&held), 0);
        VylKeyState other(97, 0, 'a', false);
        EXPECT_EQ(show.keyDown(&other), 0);
        VylKeyState key(c.key, 0, uint16_t(c.key), false);
        EXPECT_EQ(show.keyDown(&key), 1);
        // The key stops the time line at once, before any frame.
        EXPECT_TRUE(show.showTimeLine()->isStopped());
        if (c.report) {
            EXPECT_EQ(frame(show), 0);
            EXPECT_EQ(show.state(), Application::ReportScreen);
            const std::string report = show.reportText(false, true, true);
            // The title part has its record. The room part never ran, so its record reads none.
            EXPECT_NE(report.find("part 1 (title): "), std::string::npos);
            EXPECT_EQ(report.find("part 1 (title): none"), std::string::npos);
            EXPECT_NE(report.find("part 3 (room): none"), std::string::npos);
            EXPECT_EQ(show.keyDown(&key), 1) << "on the report the key ends the program";
        } else {
            EXPECT_EQ(show.reporter(), nullptr) << "no counter and no report: no reporter";
        }
        // In both cases the show then answers 1 on reaching QuitProgram, and 2 on the next frame.
        EXPECT_EQ(frame(show), 1);
        EXPECT_EQ(show.state(), Application::QuitProgram);
        EXPECT_EQ(frame(show), 2);
        show.stop();
        AppPreferences::releaseShared();
    }
}

TEST_F(ShowRun, FrameCounterWithoutReportAndOverlaysFollowTheScreen)
{
    ASSERT_TRUE(showfixture::write(roots.program, showfixture::Options()));
    preferences(0, false);
    // The frame counter is on while the report stays off, so a reporter exists only for the
    // counter.
    AppPreferences::shared()->setFpsCounterEnabled(true);
    Application show;
    ASSERT_EQ(show.start({}), 0);
    ASSERT_NE(show.reporter(), nullptr);
    const VylAppReporter::Counter* counter = show.reporter()->fpsCounter();
    ASSERT_NE(counter, nullptr);
    // The first frame (the blank one, on a clock far from 0) opens the first
    // second's count instead of closing it with a figure of 0.
    EXPECT_EQ(frame(show), 0);
    EXPECT_EQ(counter->frames, 1u);
    EXPECT_EQ(counter->seconds, 0.0);
    ASSERT_GE(runUntilRequested(show, 5), 64.0);
    // By part 5 the counter holds a figure above 5 fps; 0.1 s frames come to about 10.
    EXPECT_GT(counter->fps, 5.0f);
    frame(show);
    EXPECT_EQ(show.reporter()->recordCount(), 0u) << "records only for the report";
    EXPECT_FLOAT_EQ(show.fader()->width(), 64.0f);
    // The device size changes to 48×27 before screenResized tells the show, and the fader follows
    // it. The 64×36 size is set back for the rest of the test.
    VylDeviceInfo::instance()->setScreenSize(48.0f, 27.0f);
    show.screenResized(64.0f, 36.0f, 1.0f, 48.0f, 27.0f, 1.0f);
    EXPECT_FLOAT_EQ(show.fader()->width(), 48.0f);
    EXPECT_FLOAT_EQ(show.fader()->height(), 27.0f);
    VylDeviceInfo::instance()->setScreenSize(64.0f, 36.0f);
    VylKeyState escape(27, 0, 27, false);
    EXPECT_EQ(show.keyDown(&escape), 1);
    EXPECT_EQ(frame(show), 1);
    EXPECT_EQ(frame(show), 2) << "without the report the program ends";
    show.stop();
}

TEST_F(ShowRun, MissingDataStopsTheStartNamingTheFile)
{
    // Bytes of a music file that is no sound at all.
    const std::string noSound(4096, 'x');
    // Each case has a name, whether to write the data tree, whether it has the counter font, the
    // sound mode, bytes to write as the music, a replacement for resource entry 0, and the texts
    // the failure message must contain.
    const struct {
        const char* name;
        bool list;
        bool font;
        int32_t sound;
        const std::string* musicBytes;
        const char* entry0;
        std::vector<std::string> named;
    } cases[] = {
        {"no resources list", false, true, 0, nullptr, nullptr, {"data/res.vrs"}},
        {"no counter font", true, false, 0, nullptr, nullptr, {"data/fonts/res_0.vft"}},
        {"no music while sound is on", true, true, 1, nullptr, nullptr, {"data/sounds/music.wav"}},
        {"no music to stream", true, true, 2, nullptr, nullptr, {"data/sounds/music.wav"}},
        {"music that does not decode", true, true, 1, &noSound, nullptr, {"data/sounds/music.wav"}},
        {"streamed music that does not decode", true, true, 2, &noSound, nullptr, {"data/sounds/music.wav"}},
        {"counter font without a file name", true, true, 0, nullptr, R"({"type": "font", "file_name": 7})",
         {"entry 0 ", "data/res.vrs"}},
        {"counter font of an unknown kind", true, true, 0, nullptr, R"({"type": "Font", "file_name": "counter"})",
         {"entry 0 ", "data/res.vrs"}},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh temporary root, and PROGDIR: is set again after it is made.
        TempRoots own;
        VylFileUtils::setDataDirectory("PROGDIR:");
        if (c.list) {
            showfixture::Options data;
            data.font = c.font;
            if (c.entry0) {
                data.entries[0] = c.entry0;
            }
            ASSERT_TRUE(showfixture::write(own.program, data));
        }
        if (c.musicBytes) {
            ASSERT_TRUE(own.program.write("data/sounds/music.wav", *c.musicBytes));
        }
        // The report is on in every case.
        preferences(c.sound, true);
        Application show;
        // start()'s answer is not checked here; the failure shows in the frames that follow.
        show.start({});
        int32_t answer = 0;
        // Within five frames the show must answer 2 without ever reaching ShowStart.
        for (int i = 0; i < 5 && answer != 2; ++i) {
            answer = frame(show);
            EXPECT_LT(show.state(), Application::ShowStart) << c.name;
        }
        EXPECT_EQ(answer, 2) << c.name;
        for (const std::string& part : c.named) {
            // Names starting with "data/" become full paths under the case's program root. Other
            // texts are matched as they are.
            const std::string text = part.rfind("data/", 0) == 0 ? own.program.file(part) : part;
            EXPECT_NE(Application::startFailure().find(text), std::string::npos)
                << c.name << ": " << Application::startFailure();
        }
        show.stop();
        AppPreferences::releaseShared();
        // Cleared so the next case sees only its own message.
        Application::clearStartFailure();
    }
}

TEST_F(ShowRun, MusicThatDecodesStartsTheShowInBothModesAndWithoutADevice)
{
    showfixture::Options data;
    data.music = true;
    ASSERT_TRUE(showfixture::write(roots.program, data));
    // Sound modes 1 and 2, each with an audio device that opens and with one that fails to open.
    for (int32_t sound : {1, 2}) {
        for (bool device : {true, false}) {
            SCOPED_TRACE(std::to_string(sound) + (device ? " with a device" : " without a device"));
            FakeAudio audio;
            audio.failOpen = !device;
            preferences(sound, false);
            Application show;
            ASSERT_EQ(show.start({}), 0) << Application::startFailure();
            // Three frames reach ShowStart without an answer of 2.
            for (int i = 0; i < 3; ++i) {
                EXPECT_NE(frame(show), 2);
            }
            EXPECT_EQ(show.state(), Application::ShowStart) << Application::startFailure();
            EXPECT_TRUE(Application::startFailure().empty());
            // Without a device no "create" call is made, and the show starts silent.
            EXPECT_EQ(audio.countCalls("create"), device ? 1u : 0u) << "silent without a device";
            show.stop();
            AppPreferences::releaseShared();
        }
    }
}

}  // namespace
