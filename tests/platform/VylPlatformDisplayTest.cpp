/*
 * Tests VylPlatform's display handling through the PlatformTest fixture, whose fake host logs each
 * call as a string. It covers toggling between the desktop window and an own screen, the cover
 * window used when a screen fails, the launcher's window, screen mode choice, fitting windows to
 * the desktop, failures to open a window or attach GL, task priority, pointer hiding and mode
 * information. mark() and since() cut the log, so a test compares the exact calls one step
 * produced. A switch asked for by key or by request is only marked pending, and the next frameTick
 * carries it out.
 */
#include "VylPlatformTestFixture.h"

#include "core/VylPointerInput.h"

using Calls = std::vector<std::string>;

namespace {

// Together with rightCommand, the raw code passed to host.key that the messages read as the
// display toggle.
constexpr uint16_t rawF = 0x23;
constexpr uint16_t rightCommand = 0x0080;

}  // namespace

TEST_F(PlatformTest, ToggleGoesToTheOwnScreenAndBackToTheRecordedWindow)
{
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    VylPlatform::frameTick();
    // The first tick centres the 960x540 window on the 1920x1080 desktop: x = (1920 - 960) / 2 =
    // 480, y = (1080 - 540) / 2 = 270.
    EXPECT_EQ(VylPlatform::windowPosition().x(), 480);
    host.key(rawF, rightCommand);
    // Handling the key answers 0 and only marks the toggle pending.
    EXPECT_EQ(VylPlatform::handleWindowMessages(), 0);
    EXPECT_EQ(VylPlatform::isDisplayTogglePending(), 1);
    EXPECT_FALSE(logged("window close")) << "the switch waits for the next tick";

    mark();
    VylPlatform::frameTick();
    const Calls toFull = since();
    // The demo is told before and after. GL detaches before the window closes, the screen opens in
    // the desktop mode, a window covers it from 0,0, and GL attaches to the screen. Only the first
    // ten calls are compared.
    EXPECT_EQ(Calls(toFull.begin(), toFull.begin() + 10), (Calls{
        "demo will enter fullscreen",
        "gl detach window", "window close 1",
        "request screen mode", "screen open 1920x1080x24", "window open screen 0,0 1920x1080",
        "gl attach screen",
        "demo did enter fullscreen",
        "gl detach screen", "gl attach screen",  // the first frame on the screen learns its size
    }));
    EXPECT_TRUE(VylPlatform::isFullscreen());
    EXPECT_EQ(VylPlatform::isDisplayTogglePending(), 0);
    EXPECT_EQ(VylPlatform::screenMode().modeId(), host.desktop.id);

    host.key(rawF, rightCommand);
    VylPlatform::handleWindowMessages();
    mark();
    VylPlatform::frameTick();
    const Calls toWindow = since();
    // Going back closes the window before its screen, then reopens the window at the recorded
    // 480,270 960x540 as window 3.
    EXPECT_EQ(Calls(toWindow.begin(), toWindow.begin() + 7), (Calls{
        "demo will enter window",
        "gl detach screen", "window close 2", "screen close",
        "window open desktop 480,270 960x540",
        "gl attach window 3",
        "demo did enter window",
    }));
    EXPECT_FALSE(VylPlatform::isFullscreen());

    host.key(rawF, rightCommand);
    VylPlatform::handleWindowMessages();
    VylPlatform::frameTick();
    // The third toggle reuses the mode found by the first, so the mode is requested once and the
    // screen opened twice.
    EXPECT_EQ(host.screenModeRequests, 1) << "the mode found first serves later switches";
    EXPECT_EQ(host.countCalls("screen open 1920x1080x24"), 2u);
}

TEST_F(PlatformTest, AFailedOwnScreenCoversTheDesktopAndStillSwitchesBack)
{
    // When the screen fails, a 1920x1080 cover window with backdrop opens at 0,0. isFullscreen
    // stays false while isFullscreenShown is true, and switching back still works.
    host.failScreen = true;
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    ASSERT_EQ(VylPlatform::requestFullscreen(), 1);
    VylPlatform::frameTick();
    EXPECT_TRUE(logged("window open cover 0,0 1920x1080"));
    EXPECT_FALSE(VylPlatform::isFullscreen());
    EXPECT_TRUE(VylPlatform::isFullscreenShown());
    EXPECT_TRUE(host.window()->spec.backdrop);
    EXPECT_EQ(VylPlatform::requestFullscreen(), 0) << "already showing full screen";

    ASSERT_EQ(VylPlatform::requestWindowed(), 1);
    VylPlatform::frameTick();
    EXPECT_TRUE(logged("demo did enter window"));
    EXPECT_TRUE(logged("window open desktop 480,270 960x540"));
    EXPECT_FALSE(VylPlatform::isFullscreenShown());
}

TEST_F(PlatformTest, SwitchingToWhatIsShownDoesNothing)
{
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    // requestWindowed answers 0 when a window is already shown, and switching to windowed logs
    // nothing.
    EXPECT_EQ(VylPlatform::requestWindowed(), 0);
    mark();
    VylPlatform::switchDisplayMode(false);
    EXPECT_TRUE(since().empty());
}

TEST_F(PlatformTest, TheLauncherAlwaysGetsItsWindowBack)
{
    // The launcher keeps a desktop window even when going full screen, centred at (1920 - 600) / 2
    // = 660 and (1080 - 320) / 2 = 380.
    program.launcher = true;
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    host.key(rawF, rightCommand);
    VylPlatform::handleWindowMessages();
    mark();
    VylPlatform::frameTick();
    const Calls calls = since();
    EXPECT_EQ(Calls(calls.begin(), calls.begin() + 6), (Calls{
        "launcher will enter fullscreen",
        "gl detach window", "window close 1",
        "window open desktop 660,380 600x320",
        "gl attach window 2",
        "launcher did enter fullscreen",
    }));
    EXPECT_FALSE(VylPlatform::isFullscreen());
}

TEST_F(PlatformTest, AChosenScreenModeIsKept)
{
    // The mode answered by the request opens the screen and is kept as screenMode.
    host.screenModeAnswer = true;
    host.chosenMode = host::ModeInfo{host::modeIdFor(1024, 768), 1024, 768, 16};
    program.fullscreen = true;
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    EXPECT_TRUE(logged("screen open 1024x768x16"));
    EXPECT_EQ(VylPlatform::screenMode().width(), 1024);
    EXPECT_EQ(VylPlatform::screenMode().modeId(), host::modeIdFor(1024, 768));
}

TEST_F(PlatformTest, WindowsAreFittedToTheDesktop)
{
    // A 2500x1400 request opens as 1920x1080 at 0,0, so no size or move call is needed afterwards.
    program.window = VylSize2US(2500, 1400);
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    EXPECT_TRUE(logged("window open desktop 0,0 1920x1080")) << "an initial size above the desktop is lowered";
    EXPECT_FALSE(logged("window size"));
    EXPECT_FALSE(logged("window move")) << "already centred";

    // A window larger than the desktop, position unset: shrunk and centred.
    VylPlatform::initialWindowSize(VylPlatform::DemoId);
    // Starting from 100,50 2400x1300, the size deltas are 1920 - 2400 = -480 and 1080 - 1300 =
    // -220. The move of -100,-50 brings the window to 0,0, and fitWindowToScreen answers 1.
    host.window()->box = host::WindowBox{100, 50, 2400, 1300};
    mark();
    EXPECT_EQ(VylPlatform::fitWindowToScreen(), 1);
    EXPECT_EQ(since(), (Calls{"window size -480,-220", "window move -100,-50"}));
    EXPECT_EQ(VylPlatform::windowPosition().x(), 0);
    EXPECT_EQ(VylPlatform::windowSize().width(), 1920);

    mark();
    VylPlatform::fitWindowToScreen();
    EXPECT_TRUE(since().empty()) << "a fitting window is neither resized nor moved";

    // Only the width overflows now, by 80, so a single size call fixes it and no move follows.
    host.window()->box.width = 2000;
    mark();
    VylPlatform::fitWindowToScreen();
    EXPECT_EQ(since(), (Calls{"window size -80,0"}));
}

TEST_F(PlatformTest, FittingAnswersZeroInFullScreenAndWithoutAWindow)
{
    program.fullscreen = true;
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    // Fitting answers 0 on the own screen, and again after startApplication(0).
    EXPECT_EQ(VylPlatform::fitWindowToScreen(), 0);
    VylPlatform::startApplication(0);
    EXPECT_EQ(VylPlatform::fitWindowToScreen(), 0);
}

TEST_F(PlatformTest, AWindowThatDoesNotOpenAnswersMinusFive)
{
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    VylPlatform::unbindGLContext();
    VylPlatform::closeDisplay();
    host.failWindow = true;
    // openDisplay answers -5 when the window does not open, leaving no window and a zero GL
    // binding.
    EXPECT_EQ(VylPlatform::openDisplay(false, true, true), -5);
    EXPECT_EQ(VylPlatform::window(), nullptr);
    EXPECT_EQ(VylPlatform::glBinding(), 0u);
}

TEST_F(PlatformTest, WithoutADesktopNoWindowOpens)
{
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    VylPlatform::unbindGLContext();
    VylPlatform::closeDisplay();
    host.hasDesktop = false;
    // With no desktop, openDisplay answers 0 and opens no window, and frames fall back to 16666
    // µs, that is 1,000,000 / 60 rounded down.
    EXPECT_EQ(VylPlatform::openDisplay(false, true, true), 0);
    EXPECT_EQ(VylPlatform::window(), nullptr);
    EXPECT_EQ(VylPlatform::frameInterval().usec, 16666u);
}

TEST_F(PlatformTest, AFailedAttachLeavesTheContextDetached)
{
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    host.failAttach = true;
    // A failed attach makes bindGLContext answer 0 and leaves the binding at 0. Unbinding then
    // answers 0.
    EXPECT_EQ(VylPlatform::bindGLContext(), 0);
    EXPECT_EQ(VylPlatform::glBinding(), 0u);
    EXPECT_EQ(VylPlatform::unbindGLContext(), 0);
}

TEST_F(PlatformTest, TaskPriorityFollowsTheDisplayAndActivation)
{
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    // The task priority is 1 for an active window, 0 for an inactive one and 2 on the own screen.
    EXPECT_EQ(host::taskPriority(), 1) << "active window";
    host.post(host::MsgInactiveWindow);
    VylPlatform::handleWindowMessages();
    EXPECT_EQ(host::taskPriority(), 0);
    host.post(host::MsgActiveWindow);
    VylPlatform::handleWindowMessages();
    EXPECT_EQ(host::taskPriority(), 1);
    EXPECT_TRUE(logged("demo deactivated"));
    EXPECT_TRUE(logged("demo activated"));
    VylPlatform::requestFullscreen();
    VylPlatform::frameTick();
    EXPECT_EQ(host::taskPriority(), 2) << "active on the own screen";
}

TEST_F(PlatformTest, ThePointerNestingDrivesTheWindowsPointer)
{
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    // Hides nest: two hides make one host call, and the pointer shows again only after as many
    // shows.
    VylPointerInput::hideCursor();
    VylPointerInput::hideCursor();
    EXPECT_EQ(host.countCalls("pointer hide"), 1u);
    EXPECT_FALSE(host.window()->pointerVisible);

    // A window opened while the pointer is hidden hides it too.
    VylPlatform::requestFullscreen();
    VylPlatform::frameTick();
    EXPECT_FALSE(host.window()->pointerVisible);

    VylPointerInput::showCursor();
    EXPECT_FALSE(host.window()->pointerVisible);
    VylPointerInput::showCursor();
    EXPECT_TRUE(host.window()->pointerVisible);
}

TEST_F(PlatformTest, DisplayInformationAnswersByMode)
{
    // The one listed 800x600 mode has no timing, so monitorInfo answers -3 for it while
    // dimensionInfo answers 0. An unknown id gives -3 from both, and NoMode or a null buffer gives
    // -1 from both.
    host.modes = {host::ModeInfo{host::modeIdFor(800, 600), 800, 600, 16}};
    const uint32_t unknown = host::modeIdFor(1, 1);
    host::MonitorInfo monitor;
    host::ModeInfo dimensions;
    struct Case {
        uint32_t id;
        bool buffer;
        int32_t monitorAnswer;
        int32_t dimensionAnswer;
    } cases[] = {
        {host.desktop.id, true, 0, 0},
        {host::modeIdFor(800, 600), true, -3, 0},  // a mode without known timing
        {unknown, true, -3, -3},
        {VylDisplayMode::NoMode, true, -1, -1},
        {host.desktop.id, false, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(VylPlatform::monitorInfo(c.id, c.buffer ? &monitor : nullptr), c.monitorAnswer);
        EXPECT_EQ(VylPlatform::dimensionInfo(c.id, c.buffer ? &dimensions : nullptr), c.dimensionAnswer);
    }
    ASSERT_EQ(VylPlatform::dimensionInfo(host::modeIdFor(800, 600), &dimensions), 0);
    EXPECT_EQ(dimensions.width, 800);
    EXPECT_EQ(dimensions.depth, 16);
}
