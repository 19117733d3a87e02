/*
 * Tests TimeVal arithmetic and comparison, and ClockFrameTimer running on FakeHost's clock. The
 * fake's advance moves time by whole microseconds. The timer only reports completion when polled
 * through takeCompleted, and each completion is handed out once.
 */
#include <gtest/gtest.h>

#include "platform/host/FrameTimer.h"
#include "platform/host/TimeVal.h"
#include "support/FakeHost.h"

using host::TimeVal;

TEST(HostTimeVal, ArithmeticCarriesAndNeverGoesNegative)
{
    // Each case gives a, b, a + b, a - b clamped at zero, and the sign of compareTime(a, b). For
    // example, 1.999999 + 0.000001 carries to 2.000000, and 0.000010 - 1.000000 clamps to
    // 0.000000.
    struct Case {
        TimeVal a;
        TimeVal b;
        TimeVal sum;
        TimeVal difference;
        int order;
    } cases[] = {
        {{1, 999999}, {0, 1}, {2, 0}, {1, 999998}, 1},
        {{5, 0}, {0, 16650}, {5, 16650}, {4, 983350}, 1},
        {{2, 500}, {2, 500}, {4, 1000}, {0, 0}, 0},
        {{0, 10}, {1, 0}, {1, 10}, {0, 0}, -1},
        {{4000000000u, 999999}, {1, 1}, {4000000002u, 0}, {3999999999u, 999998}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(host::addTime(c.a, c.b), c.sum) << c.a.sec << "." << c.a.usec;
        EXPECT_EQ(host::subTime(c.a, c.b), c.difference) << c.a.sec << "." << c.a.usec;
        EXPECT_EQ(host::compareTime(c.a, c.b), c.order) << c.a.sec << "." << c.a.usec;
    }
    // fromMicros splits 3000001 into 3 seconds and 1 microsecond.
    EXPECT_EQ(TimeVal::fromMicros(3000001), (TimeVal{3, 1}));
}

TEST(HostFrameTimer, CompletesOnceWhenItsDelayHasPassed)
{
    FakeHost fake;  // its clock drives the real timer
    host::ClockFrameTimer timer(fake);
    ASSERT_EQ(timer.open(), 0);
    timer.start(TimeVal{0, 16650});
    TimeVal due;
    ASSERT_TRUE(timer.dueTime(due));
    // The due time is the clock's time at start plus the 16650 µs delay.
    EXPECT_EQ(due, host::addTime(fake.time, TimeVal{0, 16650}));

    // One microsecond short is not enough; reaching the due time exactly completes the timer.
    fake.advance(16649);
    EXPECT_FALSE(timer.takeCompleted());
    fake.advance(1);
    EXPECT_TRUE(timer.takeCompleted());
    EXPECT_FALSE(timer.takeCompleted()) << "a completion is taken once";
    EXPECT_FALSE(timer.dueTime(due));
}

TEST(HostFrameTimer, AbortCancelsAndRearmingReplaces)
{
    FakeHost fake;
    host::ClockFrameTimer timer(fake);
    timer.open();
    timer.start(TimeVal{0, 100});
    // Abort before the due time means nothing completes, however far the clock runs.
    timer.abort();
    fake.advance(1000);
    EXPECT_FALSE(timer.takeCompleted());

    timer.start(TimeVal{0, 100});
    // The second start replaces the first, so nothing completes at 100 µs and completion comes at
    // 500 µs.
    timer.start(TimeVal{0, 500});
    fake.advance(100);
    EXPECT_FALSE(timer.takeCompleted());
    fake.advance(400);
    EXPECT_TRUE(timer.takeCompleted());
}
