/*
 * Tests the platform's frame pacing and main loop on the fake host. frameIntervalFor and
 * refreshRates derive the frame period and refresh rates from a monitor's row and color-clock
 * timing, and each tick re-arms the frame timer for what remains of that period. Other tests
 * script each host wait through host.script and check the ordered host calls. They cover which of
 * window messages, break, timer and audio is served first, when a frame is presented, how the
 * launcher hands over to the demo, and how a resize reaches the application.
 */
#include "VylPlatformTestFixture.h"

#include "core/VylDeviceInfo.h"
#include "core/VylFrameClock.h"
#include "platform/VylAudioChannel.h"
#include "platform/VylAudioDelegate.h"
#include "platform/VylAudioManager.h"
#include "platform/VylPlatformState.h"
#include "platform/VylSound.h"
#include "platform/host/Signals.h"
#include "support/FakeAudio.h"

using Calls = std::vector<std::string>;

TEST(PlatformFrameInterval, OneRefreshFromTheMonitorTiming)
{
    // Intervals grow with the row count: 525 rows give 33364 microseconds, about twice the 16650
    // of 262 rows. A zero in either value, a 1 x 1 timing and a 20000-row timing, whose period
    // would reach a second, all fall back to 16666.
    struct Case {
        uint32_t rows;
        uint32_t colorClocks;
        uint32_t interval;
    } cases[] = {
        {262, 227, 16650},
        {525, 227, 33364},
        {625, 227, 39717},
        // No usable timing: 60 Hz, never a division by zero.
        {0, 227, 16666},
        {262, 0, 16666},
        {1, 1, 16666},
        // A period of a second or more is no refresh rate either.
        {20000, 227, 16666},
    };
    for (const Case& c : cases) {
        const host::TimeVal interval = VylPlatform::frameIntervalFor(c.rows, c.colorClocks);
        EXPECT_EQ(interval.sec, 0u);
        EXPECT_EQ(interval.usec, c.interval) << c.rows << " x " << c.colorClocks;
    }
}

TEST_F(PlatformTest, RefreshRatesComeFromTheSameTiming)
{
    // The 525 x 227 timing gives 29972 and 15738; null outputs are allowed, and the two ids
    // without usable timing give -1 and -2.
    host.monitors[host.desktop.id] = host::MonitorInfo{525, 227};
    uint32_t vertical = 0;
    uint32_t horizontal = 0;
    EXPECT_EQ(VylPlatform::refreshRates(host.desktop.id, &vertical, &horizontal), 0);
    EXPECT_EQ(vertical, 29972u);
    EXPECT_EQ(horizontal, 15738u);
    EXPECT_EQ(VylPlatform::refreshRates(host.desktop.id, nullptr, nullptr), 0);
    EXPECT_EQ(VylPlatform::refreshRates(0xFFFFFFFFu, &vertical, nullptr), -1);
    EXPECT_EQ(VylPlatform::refreshRates(host::modeIdFor(1, 1), &vertical, nullptr), -2);
}

TEST_F(PlatformTest, ADisplayWithoutKnownRefreshIsPacedAtSixtyHertz)
{
    // With no monitor timing at all, the first timer delay is the 16666 fallback.
    host.monitors.clear();
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    EXPECT_EQ(host.timerDelays.front(), 16666u);
}

TEST_F(PlatformTest, TheFramePeriodIsMeasuredFromTickToTick)
{
    // Each frame takes 5000 microseconds, so each re-arm is 16650 - 5000 = 11650; the fourth
    // answer, 2, ends the loop after four frames, and that last tick re-arms too.
    program.frameMicros = 5000;
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    program.demoApp->frameAnswers = {0, 0, 0, 2};
    VylPlatform::runLoop();
    EXPECT_EQ(program.demoApp->frames, 4);
    // The start-up arms one period; every tick re-arms for what is left of it.
    EXPECT_EQ(host.timerDelays, (std::vector<uint64_t>{16650, 11650, 11650, 11650, 11650}));
    EXPECT_EQ(VylFrameClock::seconds(), double(VylPlatform::frameStart().sec) +
                                            double(VylPlatform::frameStart().usec) * 0.000001);
}

TEST_F(PlatformTest, AnOverrunFrameIsFollowedAfterOneMicrosecond)
{
    // A 20000-microsecond frame overruns the 16650 period, so the next tick is armed after 1
    // microsecond. Fake time adds the first period, then 20000 plus 1 per frame, except the last
    // frame's re-arm, which is never waited out.
    program.frameMicros = 20000;
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    program.demoApp->frameAnswers = {0, 0, 2};
    const host::TimeVal start = host.time;
    VylPlatform::runLoop();
    EXPECT_EQ(host.timerDelays, (std::vector<uint64_t>{16650, 1, 1, 1}));
    // Nothing skipped, nothing caught up: three frames took three overruns.
    EXPECT_EQ(host::subTime(host.time, start).micros(), 16650u + 20000u + 1u + 20000u + 1u + 20000u);
}

TEST_F(PlatformTest, ATickWhileNotRunningPublishesTheClockAndRearmsOnly)
{
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    // With running cleared, a tick runs no frame and presents nothing; it publishes the current
    // time to the frame clock and re-arms the full period.
    VylPlatform::frameTick();
    const int framesBefore = program.demoApp->frames;
    VylPlatform::detail::state().running = 0;
    host.advance(16650);
    mark();
    EXPECT_EQ(VylPlatform::frameTick(), 0);
    EXPECT_EQ(since(), (Calls{"timer start 16650"})) << "no frame, nothing presented";
    EXPECT_EQ(program.demoApp->frames, framesBefore);
    EXPECT_EQ(VylFrameClock::seconds(), double(host.time.sec) + double(host.time.usec) * 0.000001);
}

TEST_F(PlatformTest, RestartingTheTimerArmsOnePeriodOnlyWhenNothingIsPending)
{
    // A restart while the start-up request is still pending does nothing; after an abort it arms
    // one full period and moves the frame start to now.
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    mark();
    VylPlatform::restartFrameTimer();
    EXPECT_TRUE(since().empty()) << "the start-up request is still pending";
    VylPlatform::abortFrameTimer();
    host.advance(1234);
    mark();
    VylPlatform::restartFrameTimer();
    EXPECT_EQ(since(), (Calls{"timer start 16650"}));
    EXPECT_EQ(host::compareTime(VylPlatform::frameStart(), host.time), 0);
}

TEST_F(PlatformTest, AFinishedDemoStopsTheTimerPresentsAndEndsTheLoop)
{
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    VylPlatform::frameTick();
    // An answer of 2 ends the demo: the timer is aborted before the frame is presented, then armed
    // again.
    program.demoApp->frameAnswers = {2};
    mark();
    VylPlatform::runLoop();
    EXPECT_EQ(since(), (Calls{"demo frame", "timer abort", "gl swap", "timer start 16650"}));
}

TEST_F(PlatformTest, FramesWithNothingDrawnAreNotPresented)
{
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    // Two of these three frames are presented, the finishing one among them.
    program.demoApp->frameAnswers = {1, 0, 2};
    VylPlatform::runLoop();
    EXPECT_EQ(host.countCalls("gl swap"), 2u);
}

TEST_F(PlatformTest, ACloseAndADueTimerInOneWaitRunNoFrame)
{
    // The close and the due timer arrive in the same wait; the close is served first and no frame
    // runs.
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    host.script.push_back([this] {
        host.post(host::MsgCloseWindow);
        host.advance(50000);
    });
    VylPlatform::runLoop();
    EXPECT_EQ(host.waits, 1);
    EXPECT_EQ(program.demoApp->frames, 0);
    EXPECT_EQ(host.countCalls("gl swap"), 0u);
}

TEST_F(PlatformTest, WindowMessagesComeBeforeBreakAndBreakBeforeTheFrame)
{
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    // A key, a break and a due timer arrive together: the key is delivered first, then the break
    // ends the loop before any frame.
    host.script.push_back([this] {
        host.key(0x45);
        host.breakPending = true;
        host.advance(50000);
    });
    VylPlatform::runLoop();
    ASSERT_EQ(program.demoApp->keysDown.size(), 1u);
    EXPECT_EQ(program.demoApp->keysDown[0].code(), 27u);
    EXPECT_EQ(program.demoApp->frames, 0);
}

TEST_F(PlatformTest, TheWaitCoversTheWindowOnlyWhileOneIsOpen)
{
    // Without a window, the wait mask leaves out the window signal but keeps the timer and break
    // signals.
    host.failWindow = true;
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    program.demoApp->frameAnswers = {2};
    VylPlatform::runLoop();
    ASSERT_FALSE(host.waitMasks.empty());
    EXPECT_EQ(host.waitMasks[0] & host::SignalWindow, 0u);
    EXPECT_EQ(host.waitMasks[0] & (host::SignalTimer | host::SignalBreak),
              uint32_t(host::SignalTimer | host::SignalBreak));
}

TEST_F(PlatformTest, TheLauncherFinishingStartsTheDemoInsideTheSameFrame)
{
    // The launcher's answer 2 ends it, and the handover completes inside that frame. The launcher
    // is torn down and its window closed, and the demo window opens centred at (1920 - 960) / 2 =
    // 480 and (1080 - 540) / 2 = 270. The demo is then created and started before the swap and
    // re-arm. The third scripted wait gives the new demo answers that end the loop.
    program.launcher = true;
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    program.launcherApp->frameAnswers = {0, 2};
    host.script.push_back([] {});
    host.script.push_back([] {});
    host.script.push_back([this] {
        ASSERT_NE(program.demoApp, nullptr);
        program.demoApp->frameAnswers = {0, 2};
    });
    VylPlatform::runLoop();
    const long stop = host.findCall("launcher stop");
    ASSERT_GT(stop, 0);
    // Twelve calls, from the launcher's last frame through the timer re-arm.
    const Calls switchFrame(host.calls.begin() + stop - 1, host.calls.begin() + stop + 11);
    EXPECT_EQ(switchFrame, (Calls{
        "launcher frame",
        "launcher stop", "launcher destroyed", "gl detach window", "window close 1",
        "window open desktop 0,0 960x540", "window move 480,270", "gl attach window 2",
        "demo create", "demo start",
        "gl swap", "timer start 16650",
    }));
    EXPECT_GT(host.findCall("demo frame"), stop) << "the loop goes on with the demo";
    EXPECT_EQ(program.launcherApp, nullptr);
}

TEST_F(PlatformTest, TheLauncherQuittingEndsTheProgram)
{
    program.launcher = true;
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    // Entering 4 from the launcher's frame ends the program without making the demo.
    program.launcherApp->onFrame = [](RecordingApplication& app, int) {
        app.enter(4);
        app.frameAnswers = {2};
    };
    VylPlatform::runLoop();
    EXPECT_FALSE(logged("demo create"));
    EXPECT_TRUE(logged("timer abort"));
}

TEST_F(PlatformTest, AResizeGivesExactlyOneScreenResized)
{
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    VylPlatform::frameTick();
    // The first frame learns the window's size.
    EXPECT_TRUE(logged("demo resized 1920x1080@1 to 960x540@1"));
    EXPECT_EQ(VylDeviceInfo::instance()->isPortrait(), 0);

    // The window becomes taller than wide; two size messages before one tick yield one rebind and
    // one resized call, and the device turns portrait.
    host.window()->box.width = 1000;
    host.window()->box.height = 1200;
    host.post(host::MsgNewSize);
    host.post(host::MsgNewSize);
    EXPECT_EQ(VylPlatform::handleWindowMessages(), 0);
    mark();
    VylPlatform::frameTick();
    EXPECT_EQ(since(), (Calls{
        "gl detach window", "gl attach window 1",
        "demo resized 960x540@1 to 1000x1200@1",
        "demo frame", "gl swap", "timer start 16650",
    }));
    EXPECT_EQ(VylDeviceInfo::instance()->isPortrait(), 1);

    // A size message with an unchanged size notifies nobody.
    host.post(host::MsgNewSize);
    VylPlatform::handleWindowMessages();
    mark();
    VylPlatform::frameTick();
    EXPECT_EQ(host.countCalls("demo resized"), 2u) << "an unchanged size tells nobody";
}

namespace {

// Counts the channels the audio manager reports as finished.
class FinishedChannels : public VylAudioDelegate {
public:
    void channelFinished(VylAudioChannel*) override { ++finished; }
    int finished = 0;
};

}  // namespace

TEST_F(PlatformTest, AudioEndEventsAreServedLastInTheirPass)
{
    FakeAudio audio;
    FinishedChannels delegate;
    ASSERT_EQ(startUp(), VylPlatform::Ready);
    ASSERT_EQ(VylAudioManager::create(), 1);
    VylAudioManager* manager = VylAudioManager::instance();
    manager->setDelegate(&delegate);
    VylSound* sound = nullptr;
    ASSERT_EQ(VylSound::createFromFile("PROGDIR:data/sounds/click", &sound, 0, VylSound::FlagStreamed), 0);
    VylAudioChannel* channel = new VylAudioChannel(sound);
    ASSERT_EQ(manager->addChannel(channel), 0);
    channel->setNotifyAtEnd(true);
    channel->play();
    const uint32_t token = channel->endToken();
    // The manager keeps the channel after this release and drops it once its end is served, which
    // leaves no channels.
    VylObject::releaseObject(channel);

    // This call sets both the effects and the music priority to 1.
    VylPlatform::setActivityPriority(false, true);
    EXPECT_EQ(manager->effectsPriority(), 1);
    EXPECT_EQ(manager->musicPriority(), 1);

    // The first wait delivers the channel's end and makes the timer due together; by the second
    // wait the end was served and one frame ran, so both were handled in one pass.
    host.script.push_back([&] {
        audio.finish(token);
        host.advance(50000);
    });
    host.script.push_back([&] {
        EXPECT_EQ(delegate.finished, 1) << "served in the pass that also ran the frame";
        EXPECT_EQ(program.demoApp->frames, 1);
        program.demoApp->frameAnswers = {2};
    });
    VylPlatform::runLoop();
    // The loop also waits on the audio signal.
    EXPECT_TRUE(host.waitMasks[0] & host::SignalAudio);
    EXPECT_EQ(manager->channels().count(), 0u);
    VylAudioManager::destroy();
    VylObject::releaseObject(sound);
}
