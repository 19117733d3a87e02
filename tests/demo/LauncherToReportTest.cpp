/*
 * Drives the launcher through its settings screen with simulated clicks and a Return press, checks
 * the preferences file it saves, then runs the show on those preferences until it reaches its
 * report screen. The fixture owns an offscreen GL context, temporary roots and a virtual clock.
 * Its frame helper advances that clock before every application frame, so the test alone decides
 * how much time passes. SetUp points the preferences and data directories at the temporary roots,
 * and TearDown undoes this along with the shared preferences and any recorded start failure, so
 * each test starts from the same global state.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/VylDeviceInfo.h"
#include "core/VylFileUtils.h"
#include "core/VylFrameClock.h"
#include "core/VylKeyState.h"
#include "demo/AppPreferences.h"
#include "demo/Application.h"
#include "demo/LauncherApp.h"
#include "demo/fixtures/GeneratedData.h"
#include "demo/launcher/Launcher.h"
#include "demo/report/Report.h"
#include "demo/report/ReportTextLabel.h"
#include "graphics3d/resources/VylResourceManager.h"
#include "math/VylPoint2I.h"
#include "support/GLContext.h"
#include "support/TempFolder.h"
#include "ui/controls/VylUICheckBox.h"
#include "ui/controls/VylUICycleButton.h"

namespace {

// The launcher and then the show, as the platform runs them one after the
// other on the same preferences, on a virtual clock with the show's
// generated data.
class LauncherToReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The GL context must be usable and the temporary roots made before anything else runs.
        VYL_REQUIRE_GL(gl);
        ASSERT_TRUE(roots.ok());
        // The show in the second half reads its data from the program root, so the generated data
        // is linked there first.
        ASSERT_TRUE(generateddata::link(roots.program));
        // Both logical names are set for the whole test; TearDown sets them back to nullptr.
        VylFileUtils::setPreferencesDirectory("ENVARC:");
        VylFileUtils::setDataDirectory("PROGDIR:");
    }
    void TearDown() override
    {
        // The shared preferences, the directory names and the start-failure message are all
        // process-wide, so each is reset here for the next test.
        AppPreferences::releaseShared();
        VylFileUtils::setPreferencesDirectory(nullptr);
        VylFileUtils::setDataDirectory(nullptr);
        Application::clearStartFailure();
    }

    // Adds dt seconds to the virtual clock and publishes it before the frame, so the application
    // sees the new time. Returns the application's frame answer, where 2 is taken as finished.
    int32_t frame(VylApplication& app, double dt)
    {
        time += dt;
        VylFrameClock::publish(time);
        return app.frame();
    }

    // Clicks at the centre of the view: its absolute origin plus half its frame size, cut to
    // integers. For example, origin (100, 40) and an 80×20 frame give (140, 50). Down and up go to
    // pointer 0, then one 20 ms frame lets the application act on the click.
    void click(VylApplication& app, const VylUIView* view)
    {
        ASSERT_NE(view, nullptr);
        const VylPoint2F origin = view->absoluteOrigin();
        const VylPoint2I at(int32_t(origin.x() + view->frame().width() * 0.5f),
                            int32_t(origin.y() + view->frame().height() * 0.5f));
        app.mouseDown(0, at);
        app.mouseUp(0, at);
        frame(app, 0.02);
    }

    // Sends a single key-down that is not a repeat (last argument false), with the code used as
    // both key code and character. Returns the application's answer, which is 1 when it takes the
    // key.
    static int32_t press(VylApplication& app, uint32_t code)
    {
        VylKeyState key(code, 0, uint16_t(code), false);
        return app.keyDown(&key);
    }

    // Same size as the screen size given to the launcher below.
    GLContext gl{600, 320};
    TempRoots roots;
    double time = 20.0;
};

}  // namespace

TEST_F(LauncherToReport, ReturnOnTheLauncherPlaysEveryPartAndEndsAtTheReport)
{
    // The launcher and the show share these preferences, so they exist before the launcher starts.
    AppPreferences::createShared();
    VylDeviceInfo::instance()->setScreenSize(600.0f, 320.0f);
    {
        LauncherApp launcher;
        ASSERT_EQ(launcher.start({}), 0) << LauncherApp::startFailure();
        // Four frames let the launcher get past its start frames and show its screen before any
        // click.
        for (int i = 0; i < 4; ++i) {
            frame(launcher, 0.02);
        }
        Launcher* screen = launcher.launcher();
        ASSERT_NE(screen, nullptr);
        // The saved values checked below are what these clicks must leave: fullscreen false, sound
        // 0 after two presses of the music button, no looped end scroller, and saving switched on.
        click(launcher, screen->displayButton());
        click(launcher, screen->musicButton());
        click(launcher, screen->musicButton());
        click(launcher, screen->loopedEndScrollerBox());
        click(launcher, screen->saveSettingsBox());
        // Return (13) accepts the settings. The launcher then needs a few frames before it answers
        // 2.
        EXPECT_EQ(press(launcher, 13), 1);
        int32_t answer = 0;
        for (int i = 0; i < 5 && answer != 2; ++i) {
            answer = frame(launcher, 0.02);
        }
        EXPECT_EQ(answer, 2);
        EXPECT_EQ(launcher.state(), LauncherApp::StartShow) << "the show follows";
        launcher.stop();
    }
    // Read after the launcher's scope has ended, so this is the file the launcher wrote. The
    // expected strings match the writer's tab after each key.
    const std::string saved = roots.preferences.read("vylane_morvandyle.vpf");
    EXPECT_NE(saved.find("\"fullscreen\":\tfalse"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"sound\":\t0"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"looped_end_scroller\":\tfalse"), std::string::npos) << saved;

    // The show runs on the small 64×36 screen, as in the show's own tests.
    VylDeviceInfo::instance()->setScreenSize(64.0f, 36.0f);
    Application show;
    ASSERT_EQ(show.start({}), 0) << Application::startFailure();
    // states collects every state seen, to prove each part ran. endSeconds sums only the time
    // spent in the last part.
    std::set<int32_t> states;
    double endSeconds = 0.0;
    // The end part runs the show out by itself: about 7.5 minutes.
    for (int i = 0; i < 2400 && show.state() != Application::ReportScreen; ++i) {
        // An answer of 2 before the report means the show ended early.
        ASSERT_NE(frame(show, 0.25), 2) << "ended in state " << show.state();
        states.insert(show.state());
        if (show.state() == Application::LastPart) {
            endSeconds += 0.25;
        }
    }
    ASSERT_EQ(show.state(), Application::ReportScreen);
    // A set counts 0 or 1, so this checks that each part's state was seen.
    for (int32_t state = Application::FirstPart; state <= Application::LastPart; ++state) {
        EXPECT_EQ(states.count(state), 1u) << "state " << state;
    }
    // The text, about eleven window heights, leaves the top after 2 s and
    // one window height every 9 s.
    EXPECT_GT(endSeconds, 2.0 + 9.0 * 10.0) << "the scroller ran through";
    EXPECT_LT(endSeconds, 2.0 + 9.0 * 16.0);
    // Eight quarter-second frames give the report two seconds of typing.
    for (int i = 0; i < 8; ++i) {
        frame(show, 0.25);
    }
    Report* report = dynamic_cast<Report*>(show.activity(Application::ReportScreen));
    ASSERT_NE(report, nullptr);
    EXPECT_GE(report->column(0)->shown(), 100u) << "two seconds of typing";
    EXPECT_NE(report->reportText().find("sound: disabled\n"), std::string::npos) << report->reportText();
    EXPECT_NE(report->reportText().find("part 12 (end part): "), std::string::npos);
    // No part's record reads "none" after a show that ran to its end.
    EXPECT_EQ(report->reportText().find(": none"), std::string::npos) << "every part has its record";

    // Escape (27) on the report ends the program.
    EXPECT_EQ(press(show, 27), 1);
    int32_t answer = 0;
    for (int i = 0; i < 4 && answer != 2; ++i) {
        answer = frame(show, 0.25);
    }
    EXPECT_EQ(answer, 2);
    show.stop();
    // Stopping the show releases the shared resource manager.
    EXPECT_EQ(VylResourceManager::shared(), nullptr);
    // After a full show, the saved preferences no longer mark a first start.
    EXPECT_EQ(roots.preferences.read("vylane_morvandyle.vpf").find("\"first_app_start\":\ttrue"), std::string::npos);
}
