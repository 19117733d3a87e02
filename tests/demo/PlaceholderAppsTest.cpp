/*
 * Checks the launcher's and the show's frame answers and states at their start and end, drawing
 * into an offscreen GL context on a virtual clock that advances 20 ms per frame. SetUp points the
 * preferences directory at a temporary root, and the show test sets and resets the data directory
 * itself. Keys are sent as VylKeyState values, whose last argument marks a repeat.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "core/VylFileUtils.h"
#include "core/VylFrameClock.h"
#include "core/VylKeyState.h"
#include "core/VylPointerInput.h"
#include "demo/AppPreferences.h"
#include "demo/Application.h"
#include "demo/LauncherApp.h"
#include "support/GLContext.h"
#include "demo/fixtures/ShowDataFixture.h"
#include "support/TempFolder.h"

namespace {

// The applications drawing into an offscreen context, their preferences in
// a temporary "ENVARC:".
class PlaceholderApps : public ::testing::Test {
protected:
    void SetUp() override
    {
        VYL_REQUIRE_GL(gl);
        ASSERT_TRUE(roots.ok());
        VylFileUtils::setPreferencesDirectory("ENVARC:");
    }
    void TearDown() override
    {
        AppPreferences::releaseShared();
        VylFileUtils::setPreferencesDirectory(nullptr);
    }

    // Adds 20 ms to the virtual clock and publishes it before the frame.
    int32_t frame(VylApplication& app)
    {
        time += 0.02;
        VylFrameClock::publish(time);
        return app.frame();
    }

    // Reads pixel (1,1) of the offscreen context into rgba.
    void pixel(unsigned char rgba[4]) const { gl.pixel(1, 1, rgba); }

    GLContext gl;
    TempRoots roots;
    double time = 10.0;
};

}  // namespace

TEST_F(PlaceholderApps, TheLauncherShowsABlankFrameThenItsScreenAndFinishesOnReturn)
{
    LauncherApp launcher;
    // This test creates no shared preferences.
    launcher.start({});
    ASSERT_NE(launcher.pointerInput(), nullptr);
    // After start, the launcher's pointer input reports a count of 2.
    EXPECT_EQ(launcher.pointerInput()->count(), 2);

    // The context is cleared to white, so the blank frame's own drawing shows: the red byte must
    // read 0 after it.
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(frame(launcher), 0) << "the blank frame";
    unsigned char rgba[4];
    pixel(rgba);
    EXPECT_EQ(rgba[0], 0);
    EXPECT_EQ(frame(launcher), 1) << "state 1: nothing drawn";
    EXPECT_EQ(frame(launcher), 0);
    EXPECT_EQ(launcher.state(), LauncherApp::Screen);
    pixel(rgba);
    // By this frame the launcher has drawn its screen, and the blue byte at (1,1) is compared with
    // 51.
    EXPECT_EQ(rgba[2], 51);

    // Only Return takes the key: 'a' gets 0.
    VylKeyState other(97, 0, 'a', false);
    EXPECT_EQ(launcher.keyDown(&other), 0);
    VylKeyState ret(13, 0, 13, false);
    EXPECT_EQ(launcher.keyDown(&ret), 1);
    // After Return, one frame answers 1 with the state at StartShow, and the next answers 2.
    EXPECT_EQ(frame(launcher), 1);
    EXPECT_EQ(launcher.state(), LauncherApp::StartShow);
    EXPECT_EQ(frame(launcher), 2);
    EXPECT_NE(launcher.state(), LauncherApp::QuitProgram) << "the platform starts the show next";
    launcher.stop();
}

TEST_F(PlaceholderApps, TheLaunchersEscapeQuitsInStateFour)
{
    // Shared preferences exist here, yet quitting with Escape saves nothing.
    AppPreferences::createShared();
    LauncherApp launcher;
    launcher.start({});
    frame(launcher);
    frame(launcher);
    VylKeyState escape(27, 0, 27, false);
    EXPECT_EQ(launcher.keyDown(&escape), 1);
    frame(launcher);
    // Escape needs two frames after the key before the launcher answers 2 in QuitProgram.
    EXPECT_EQ(frame(launcher), 2);
    EXPECT_EQ(launcher.state(), LauncherApp::QuitProgram);
    EXPECT_EQ(roots.preferences.listing(), "") << "a first run writes nothing";
    launcher.stop();
}

TEST_F(PlaceholderApps, TheShowRecordsItsVersionAndEndsOnAPressOfEscapeOrReturn)
{
    ASSERT_TRUE(showfixture::write(roots.program, showfixture::Options()));
    VylFileUtils::setDataDirectory("PROGDIR:");
    // Preferences from an older version, marked as a first start, with sound off and no report.
    ASSERT_TRUE(roots.preferences.write("vylane_morvandyle.vpf",
                                        "{\"preferences\":{\"last_app_version\":\"1.0.0\",\"first_app_start\":true,"
                                        "\"sound\":0,\"report\":false}}"));
    // The same run is made for Escape and for Return, each with fresh shared preferences.
    for (uint32_t key : {27u, 13u}) {
        AppPreferences::createShared();
        Application show;
        show.start({});
        // start() records its own version, clears the first start and has already saved the file
        // with the new version.
        EXPECT_STREQ(AppPreferences::shared()->lastVersion(), "2.1.0");
        EXPECT_FALSE(AppPreferences::shared()->isFirstStart());
        EXPECT_NE(roots.preferences.read("vylane_morvandyle.vpf").find("2.1.0"), std::string::npos);
        EXPECT_EQ(frame(show), 0) << "the blank frame";
        EXPECT_EQ(frame(show), 1) << "the preload";
        EXPECT_EQ(frame(show), 1) << "the show's start";
        EXPECT_EQ(frame(show), 1) << "the first part is asked for";
        EXPECT_EQ(frame(show), 0) << "the first part";
        // The repeats of a key held since the launcher do not end the show.
        VylKeyState held(key, 0, uint16_t(key), true);
        EXPECT_EQ(show.keyDown(&held), 0);
        EXPECT_EQ(frame(show), 0);
        VylKeyState state(key, 0, uint16_t(key), false);
        // A fresh press answers 1, and the show then answers 1 and 2.
        EXPECT_EQ(show.keyDown(&state), 1);
        EXPECT_EQ(frame(show), 1);
        EXPECT_EQ(frame(show), 2);
        show.stop();
        AppPreferences::releaseShared();
    }
    VylFileUtils::setDataDirectory(nullptr);
}
