/*
 * Tests VylPlatform::init and VylPlatform::shutdown on the fake host through the ordered host
 * calls. Start-up opens host libraries one to five, the preferences, the GL context, the window,
 * the application and the frame timer in that order. Shutdown undoes them in reverse and releases
 * only what was opened when start-up stops early. Other tests cover the help request, the launcher
 * window, full-screen start, switching applications and the device information.
 */
#include "VylPlatformTestFixture.h"

#include "core/VylDeviceInfo.h"
#include "core/VylFileUtils.h"

using Calls = std::vector<std::string>;

TEST_F(PlatformTest, StartUpOpensEverythingInOrder)
{
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    // The 960 x 540 window is centred on the 1920 x 1080 desktop: (1920 - 960) / 2 = 480 and (1080
    // - 540) / 2 = 270.
    EXPECT_EQ(host.calls, (Calls{
        "open 1", "open 2", "open 3", "open 4", "open 5",
        "preferences create", "preferences parse 0",
        "gl create",
        "window open desktop 0,0 960x540", "window move 480,270", "gl attach window 1",
        "demo create", "demo start",
        "timer open", "timer start 16650",
    }));
    EXPECT_STREQ(VylPlatform::title(), "Morvandyle 2.1.0 by Vylane+Orlith");
    EXPECT_EQ(VylFileUtils::preferencesDirectory(), "ENVARC:");
    EXPECT_EQ(VylFileUtils::dataDirectory(), "PROGDIR:");
    EXPECT_EQ(VylPlatform::isRunning(), 1);
    EXPECT_EQ(VylPlatform::glBinding(), 1u);
    EXPECT_EQ(program.demoApp->applicationId(), VylPlatform::DemoId);
}

TEST_F(PlatformTest, ShutdownUndoesStartUpInReverse)
{
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    mark();
    VylPlatform::shutdown();
    EXPECT_EQ(since(), (Calls{
        "timer abort", "timer close",
        "demo stop", "demo destroyed", "gl detach window", "window close 1",
        "preferences release",
        "gl destroy",
        "close 5", "close 4", "close 3", "close 2", "close 1",
    }));
}

TEST_F(PlatformTest, AFailingLibraryEndsStartUpWithItsCodeAndOnlyWhatOpenedIsClosed)
{
    const int32_t codes[] = {
        VylPlatform::NoDisplay, VylPlatform::NoEventSource, VylPlatform::NoUtilities, VylPlatform::NoRequesters,
        VylPlatform::NoGLLibrary,
    };
    // When library n fails, start-up returns the n-th code with a message and n open attempts are
    // logged. Shutdown then releases the preferences and closes only libraries n - 1 down to 1,
    // with no GL context to destroy.
    for (int failing = 1; failing <= 5; ++failing) {
        SCOPED_TRACE(failing);
        host.calls.clear();
        host.failLibrary = failing;
        EXPECT_EQ(startUp(), codes[failing - 1]);
        EXPECT_NE(std::string(VylPlatform::startupError()), "");
        EXPECT_EQ(host.countCalls("open "), size_t(failing));
        EXPECT_FALSE(logged("gl create"));
        mark();
        VylPlatform::shutdown();
        Calls expected = {"preferences release"};
        for (int i = failing - 1; i >= 1; --i) {
            expected.push_back("close " + std::to_string(i));
        }
        EXPECT_EQ(since(), expected);
    }
}

TEST_F(PlatformTest, NoFrameTimerEndsStartUpWithItsCodeAndShutdownStillTearsDown)
{
    // A timer that cannot be opened stops start-up after the application started, so shutdown has
    // no timer to abort or close but tears down everything else.
    host.timerOpenResult = -3;
    EXPECT_EQ(startUp(), VylPlatform::NoFrameTimer);
    mark();
    VylPlatform::shutdown();
    EXPECT_EQ(since(), (Calls{
        "demo stop", "demo destroyed", "gl detach window", "window close 1",
        "preferences release", "gl destroy",
        "close 5", "close 4", "close 3", "close 2", "close 1",
    }));
}

TEST_F(PlatformTest, NoGLContextIsAStartUpFailure)
{
    // Without a context, start-up stops before any window or application, and shutdown skips gl
    // destroy.
    host.failContext = true;
    EXPECT_EQ(startUp(), VylPlatform::NoGLContext);
    EXPECT_FALSE(logged("demo create")) << "nothing runs without a context";
    EXPECT_FALSE(logged("window open"));
    mark();
    VylPlatform::shutdown();
    EXPECT_EQ(since(), (Calls{"preferences release", "close 5", "close 4", "close 3", "close 2", "close 1"}));
}

TEST_F(PlatformTest, TheHelpEndsStartUpBeforeAnythingIsShown)
{
    // A parse answer of 1 ends start-up with 1 right after parsing.
    program.parseAnswer = 1;
    EXPECT_EQ(startUp({"-help"}), 1);
    EXPECT_EQ(host.calls.back(), "preferences parse 1");
    EXPECT_EQ(host.countCalls("window open"), 0u);
}

TEST_F(PlatformTest, TheLauncherComesFirstInItsFixedWindowWhenEnabled)
{
    program.launcher = true;
    // The launcher window is 600 x 320, centred at (1920 - 600) / 2 = 660 and (1080 - 320) / 2 =
    // 380. It is not resizable and reports the mouse, and the launcher gets the arguments without
    // the program name the fixture puts first.
    ASSERT_EQ(startUp({"-a", "b"}), 0);
    EXPECT_TRUE(logged("window open desktop 0,0 600x320"));
    EXPECT_TRUE(logged("window move 660,380"));
    ASSERT_NE(program.launcherApp, nullptr);
    EXPECT_EQ(program.launcherApp->applicationId(), VylPlatform::LauncherId);
    EXPECT_EQ(program.launcherApp->arguments, (Calls{"-a", "b"}));
    EXPECT_EQ(program.demoApp, nullptr);
    const FakeHost::FakeWindow* window = host.window();
    EXPECT_FALSE(window->spec.resizable);
    EXPECT_TRUE(window->spec.reportMouse);
    EXPECT_EQ(window->title, "Morvandyle 2.1.0 by Vylane+Orlith");
}

TEST_F(PlatformTest, WithoutArgumentsTheApplicationStillGetsAnEmptyList)
{
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    EXPECT_TRUE(program.demoApp->arguments.empty());
}

TEST_F(PlatformTest, StartingTheCurrentApplicationAgainChangesNothing)
{
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    mark();
    // Asking for the running application returns false and makes no host call.
    EXPECT_FALSE(VylPlatform::startApplication(VylPlatform::DemoId));
    EXPECT_TRUE(since().empty());
}

TEST_F(PlatformTest, ApplicationZeroOnlyTearsDown)
{
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    mark();
    // Id 0 stops and destroys the current application and closes its window, leaving neither.
    EXPECT_FALSE(VylPlatform::startApplication(0));
    EXPECT_EQ(since(), (Calls{"demo stop", "demo destroyed", "gl detach window", "window close 1"}));
    EXPECT_EQ(VylPlatform::application(), nullptr);
    EXPECT_EQ(VylPlatform::window(), nullptr);
}

TEST_F(PlatformTest, TheDemoOnItsOwnScreenIsToldItIsInFullScreen)
{
    // With a mode named in the preferences, the demo gets its own 1280 x 720 screen without asking
    // the host for a mode. It is told of full screen after it starts, and the GL binding is 2
    // rather than the window's 1.
    program.fullscreen = true;
    program.modeId = host::modeIdFor(1280, 720);
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    EXPECT_TRUE(logged("screen open 1280x720x32"));
    EXPECT_TRUE(logged("window open screen 0,0 1280x720"));
    EXPECT_TRUE(logged("gl attach screen"));
    EXPECT_GT(host.findCall("demo did enter fullscreen"), host.findCall("demo start"));
    EXPECT_EQ(host.screenModeRequests, 0) << "the preferences named a mode";
    EXPECT_TRUE(VylPlatform::isFullscreen());
    EXPECT_EQ(VylPlatform::glBinding(), 2u);
}

TEST_F(PlatformTest, DeviceInformationDescribesTheMachine)
{
    host.systemInfoAnswer.deviceName = "Box";
    host.systemInfoAnswer.producer = "Maker";
    host.systemInfoAnswer.cpuVendor = "Vendor";
    host.systemInfoAnswer.cpuModel = "Model 9";
    host.systemInfoAnswer.systemName = "Linux";
    host.systemInfoAnswer.systemVersion = "6.1";
    host.systemInfoAnswer.memorySize = 1ull << 34;
    host.systemInfoAnswer.cpuClock = 3000000000ull;
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    // The cpu string joins vendor and model with a space, and the system description joins name
    // and version the same way.
    VylDeviceInfo* info = VylDeviceInfo::instance();
    EXPECT_EQ(info->deviceName(), "Box");
    EXPECT_STREQ(info->producer(), "Maker");
    EXPECT_STREQ(info->cpu(), "Vendor Model 9");
    EXPECT_EQ(info->systemDescription(), "Linux 6.1");
    EXPECT_EQ(info->memorySize(), 1ull << 34);
    EXPECT_EQ(info->cpuClock(), 3000000000ull);
    EXPECT_EQ(info->platform(), 2);
    EXPECT_EQ(info->pixelScale(), 1.0f);
    // Filled before the window opened: the desktop's size.
    EXPECT_EQ(info->screenWidth(), 1920.0f);
}

TEST_F(PlatformTest, AnApplicationThatCannotBeMadeLeavesNone)
{
    // Even when no application can be made, start-up succeeds; a tick then returns 0 and presents
    // nothing.
    program.failApplications = true;
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    EXPECT_EQ(VylPlatform::application(), nullptr);
    mark();
    EXPECT_EQ(VylPlatform::frameTick(), 0);
    EXPECT_EQ(host.countCalls("gl swap"), 0u) << "nothing is presented without an application";
}
