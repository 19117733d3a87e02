/*
 * Tests the timer updater. A timer counts down by each frame's step, then either calls a member
 * callback, sends the remaining time as Timer messages, or does both, and leaves the update
 * manager. Watcher serves both as message target and as callback object. The fixture's run()
 * drives the current activity's manager frame by frame and reports the first frame that saw a
 * callback. A new timer joins the manager only on the pass after it is made, so each test first
 * runs one update of zero length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/VylActivity.h"
#include "core/VylMessageIds.h"
#include "core/VylObjectUpdateManager.h"
#include "core/timing/VylTimeUpdater.h"
#include "support/CurrentActivity.h"

namespace {

// Records the remaining times it is sent and the callbacks it gets.
class Watcher : public VylObject {
public:
    void handleMessage(VylObject*, uint16_t message, uint32_t, void* data) override
    {
        EXPECT_EQ(message, VylMessageId::Timer);
        // The remaining time arrives as a float pointed to by data.
        remaining.push_back(*static_cast<const float*>(data));
    }
    void timeIsUp(void* data, VylUpdater* updater)
    {
        EXPECT_EQ(data, nullptr);
        ++calls;
        lastTimer = updater;
    }

    std::vector<float> remaining;
    int calls = 0;
    VylUpdater* lastTimer = nullptr;
};

// Converts the member pointer to the updater callback type so the timer factories can take it.
const VylUpdaterCallback kTimeIsUp = static_cast<VylUpdaterCallback>(&Watcher::timeIsUp);

class TimeUpdater : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(manager, nullptr); }

    // Runs the manager for `frames` frames of `dt`; the frame (1-based) in
    // which the watcher was first called back, or 0.
    int run(int frames, double dt)
    {
        int calledIn = 0;
        for (int frame = 1; frame <= frames; ++frame) {
            manager->update(nullptr, dt);
            // Only the first frame with a callback is kept.
            if (!calledIn && watcher->calls > 0) {
                calledIn = frame;
            }
        }
        return calledIn;
    }

    VylRef<Watcher> watcher{new Watcher()};
    // Made after the objects the updaters aim at and gone before them.
    CurrentActivity current;
    VylObjectUpdateManager* manager = current.manager();
};

TEST_F(TimeUpdater, CallsBackOnceWhenTheTimeIsUp)
{
    VylTimeUpdater* timer = VylTimeUpdater::callAfter(watcher.get(), kTimeIsUp, 2.0f);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->propertyId(), VylMessageId::Timer);
    // The timer joins at the next pass; it then counts frames of 0.5 s.
    manager->update(nullptr, 0.0);
    // 2 s at 0.5 s per frame runs out in the fourth frame.
    EXPECT_EQ(run(6, 0.5), 4);
    EXPECT_EQ(watcher->calls, 1);
    EXPECT_EQ(watcher->lastTimer, timer);
    EXPECT_EQ(manager->activeCount(), 0u);
    // In this form the watcher is only the callback object, so it receives no Timer messages.
    EXPECT_TRUE(watcher->remaining.empty());
}

TEST_F(TimeUpdater, NotifiesTheRemainingTimeEveryFrame)
{
    ASSERT_NE(VylTimeUpdater::notifyAfter(watcher.get(), 1.0f), nullptr);
    manager->update(nullptr, 0.0);
    run(5, 0.25);
    // One message per frame, down to 0.0. The fifth frame sends nothing because the timer has
    // already ended, and with no callback given, calls stays 0.
    EXPECT_EQ(watcher->remaining, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f}));
    EXPECT_EQ(watcher->calls, 0);
    EXPECT_EQ(manager->activeCount(), 0u);
}

TEST_F(TimeUpdater, TimingVariants)
{
    struct Case {
        const char* name;
        float seconds;
        float duration;  // given to setDuration when above 0
        double dt;
        int calledIn;
    };
    const Case cases[] = {
        {"half speed", 2.0f, 4.0f, 0.5, 8},
        {"zero seconds", 0.0f, 0.0f, 0.1, 1},
        {"one frame past the end", 1.0f, 0.0f, 0.75, 2},
    };
    // "half speed" stretches 2 s to a 4 s duration, which takes 8 frames of 0.5 s. A 0 s timer is
    // up on the first frame. 1 s with 0.75 s frames is passed in frame 2, at 1.5 s.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset so each case counts only its own callback.
        watcher->calls = 0;
        VylTimeUpdater* timer = VylTimeUpdater::create(manager, 1, 0, nullptr, watcher.get(), kTimeIsUp, c.seconds);
        ASSERT_NE(timer, nullptr);
        if (c.duration > 0.0f) {
            timer->setDuration(c.duration);
        }
        manager->update(nullptr, 0.0);
        EXPECT_EQ(run(10, c.dt), c.calledIn);
        EXPECT_EQ(watcher->calls, 1);
    }
}

TEST_F(TimeUpdater, PausingHoldsTheCount)
{
    VylTimeUpdater* timer = VylTimeUpdater::callAfter(watcher.get(), watcher.get(), kTimeIsUp, 1.0f);
    ASSERT_NE(timer, nullptr);
    manager->update(nullptr, 0.0);
    run(2, 0.25);
    timer->setPaused(true);
    EXPECT_TRUE(timer->isPaused());
    run(10, 0.25);
    // 1.0 - 2 × 0.25 = 0.5, unchanged by the ten paused frames.
    EXPECT_FLOAT_EQ(timer->remainingTime(), 0.5f);
    EXPECT_EQ(watcher->calls, 0);
    timer->setPaused(false);
    // Two more 0.25 s frames use up the 0.5 s left.
    EXPECT_EQ(run(2, 0.25), 2);
    timer = nullptr;

    // Rewinding starts the count again.
    VylRef<VylTimeUpdater> own(new VylTimeUpdater(2.0f));
    own->advance(1.5f);
    own->rewind();
    EXPECT_FLOAT_EQ(own->remainingTime(), 2.0f);
    // value() points at the remaining time.
    EXPECT_EQ(*static_cast<float*>(own->value()), 2.0f);
}

TEST_F(TimeUpdater, LoopingTimersKeepGoing)
{
    VylTimeUpdater* timer = VylTimeUpdater::callAfter(3, 0, watcher.get(), watcher.get(), kTimeIsUp, 1.0f);
    ASSERT_NE(timer, nullptr);
    manager->update(nullptr, 0.0);
    // Three loops of 1 s: the callback comes at the end of the last one.
    EXPECT_EQ(run(8, 0.5), 6);
    EXPECT_EQ(watcher->calls, 1);
    EXPECT_FLOAT_EQ(watcher->remaining.back(), 0.0f);
}

TEST_F(TimeUpdater, ATimerWhoseTargetDiesEndsSilently)
{
    Watcher* target = new Watcher();
    ASSERT_NE(VylTimeUpdater::callAfter(target, watcher.get(), kTimeIsUp, 1.0f), nullptr);
    manager->update(nullptr, 0.0);
    run(1, 0.25);
    // The target got one remaining-time message in the frame it was alive.
    EXPECT_EQ(target->remaining.size(), 1u);
    VylObject::releaseObject(target);
    run(1, 0.25);
    // The next pass drops the timer whose target is gone, and it never calls back.
    EXPECT_EQ(manager->activeCount(), 0u);
    run(4, 0.25);
    EXPECT_EQ(watcher->calls, 0);
}

}  // namespace
