/*
 * Tests SdlWaiter, which blocks until one of the signal bits it is asked for is pending and
 * returns those bits. Signals come from raiseSignals on any thread, from SIGINT and SIGTERM, and
 * from the frame timer. The fixture opens the Events library and takes every pending bit first, so
 * leftovers from an earlier test cannot wake a wait.
 */
#include <csignal>
#include <thread>

#include <gtest/gtest.h>

#include "platform/host/Libraries.h"
#include "platform/host/SdlWaiter.h"
#include "platform/host/Signals.h"
#include "support/FakeHost.h"
#include "support/OffscreenVideo.h"

namespace {

class HostWaiter : public ::testing::Test {
protected:
    void SetUp() override
    {
        VYL_REQUIRE_VIDEO();
        ASSERT_TRUE(libraries.open(host::Library::Events));
        // All 32 bits are taken, clearing every pending source.
        host::takeSignals(0xFFFFFFFFu);
    }
    void TearDown() override { libraries.close(host::Library::Events); }

    host::SdlLibraries libraries;
    host::MonotonicClock clock;
    // Members are built in declaration order, so the clock exists before the timer and both exist
    // before the waiter that uses them.
    host::ClockFrameTimer timer{clock};
    host::SdlWindowSystem windows;
    host::SdlWaiter waiter{clock, timer, windows};
};

}  // namespace

TEST_F(HostWaiter, ARaiseFromAnotherThreadWakesTheWait)
{
    // The raise may land before or after the wait starts; either way the wait returns the audio
    // bit.
    std::thread mixer([] { host::raiseSignals(host::SignalAudio); });
    const uint32_t ready = waiter.wait(host::SignalAudio | host::SignalWindow);
    mixer.join();
    EXPECT_EQ(ready, uint32_t(host::SignalAudio));
    EXPECT_EQ(host::pendingSignals(host::SignalAudio), 0u) << "the wait takes the audio source";
}

TEST_F(HostWaiter, CtrlCBecomesTheBreakSource)
{
    // Both SIGINT and SIGTERM become SignalBreak. The second wait shows the first break was taken
    // and a new one raised.
    std::raise(SIGINT);
    EXPECT_EQ(waiter.wait(host::SignalBreak | host::SignalTimer), uint32_t(host::SignalBreak));
    std::raise(SIGTERM);
    EXPECT_EQ(waiter.wait(host::SignalBreak), uint32_t(host::SignalBreak));
}

TEST_F(HostWaiter, AnswersOnlyTheSourcesAsked)
{
    host::raiseSignals(host::SignalAudio);
    timer.open();
    // A zero delay is due at once. Asked only for the timer, the wait leaves the pending audio bit
    // alone.
    timer.start(host::TimeVal{0, 0});
    EXPECT_EQ(waiter.wait(host::SignalTimer), uint32_t(host::SignalTimer));
    EXPECT_EQ(host::pendingSignals(host::SignalAudio), uint32_t(host::SignalAudio)) << "not taken when not asked";
    EXPECT_TRUE(timer.takeCompleted());
}
