/*
 * Tests `VylScene3DAction` by wrapping a `RecordingUpdater`, which logs every dt it is advanced by
 * and finishes once their sum reaches its length. Each test builds an action around one updater
 * and calls `run` with a frame dt and a scene time. It then checks the logged steps, the result of
 * `run`, the action's state and the reference counts. Together the tests cover start-time
 * catch-up, finishing and `reset`, the cases where nothing runs, and how the action holds its
 * updater and name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/VylUpdateResult.h"
#include "core/VylUpdater.h"
#include "graphics3d/scenes/VylScene3DAction.h"
#include "SceneFixtures.h"

using scenefixtures::RecordingUpdater;

TEST(Scene3DAction, StartsAtItsTimeAndCatchesUpWithTheTimeItMissed)
{
    struct Case {
        const char* name;
        double start;
        double times[3];
        std::vector<float> steps;
    };
    // The scene runs frames of 0.2 s; the first run advances by the time
    // since the start, later runs by the frame.
    const Case cases[] = {
        {"starts in the second frame", 1.5, {1.4, 1.6, 1.8}, {0.1f, 0.2f}},
        {"start time 0 takes the scene time", 0.0, {0.3, 0.5, 0.7}, {0.3f, 0.2f, 0.2f}},
        {"exactly at the start time", 1.0, {0.8, 1.0, 1.2}, {0.0f, 0.2f}},
        {"never reached", 5.0, {1.0, 2.0, 3.0}, {}},
    };
    // Each case runs three 0.2 s frames. For start 1.5 and times 1.4, 1.6, 1.8, the first frame is
    // before the start and logs nothing. The second logs 1.6 - 1.5 = 0.1 and the third the whole
    // 0.2 frame.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VylRef<RecordingUpdater> updater(new RecordingUpdater());
        VylRef<VylScene3DAction> action(new VylScene3DAction(updater.get()));
        // With a start of 0 the first run advances by the full scene time (0.3). A start equal to
        // the scene time gives a first step of exactly 0.
        action->setStartTime(c.start);
        for (double time : c.times) {
            action->run(nullptr, 0.2, time);
        }
        // Asserting the size first keeps the index loop below from reading past the recorded
        // steps.
        ASSERT_EQ(updater->steps.size(), c.steps.size());
        for (size_t i = 0; i < c.steps.size(); ++i) {
            // The tolerance absorbs double-to-float rounding in differences such as 1.6 - 1.5.
            EXPECT_NEAR(updater->steps[i], c.steps[i], 1e-5f);
        }
    }
}

TEST(Scene3DAction, FinishedActionsRestUntilReset)
{
    // This updater finishes once 0.5 s have been added up.
    VylRef<RecordingUpdater> updater(new RecordingUpdater(0.5f));
    VylRef<VylScene3DAction> action(new VylScene3DAction("fade", 7, updater.get()));
    // 0.3 < 0.5, so the updater answers Running and the action reports GoOn.
    EXPECT_EQ(action->run(nullptr, 0.3, 0.3), VylUpdateResult::GoOn);
    // 0.3 + 0.3 = 0.6 reaches 0.5, so both the run result and the state become Finished.
    EXPECT_EQ(action->run(nullptr, 0.3, 0.6), VylUpdateResult::Finished);
    EXPECT_EQ(action->state(), VylScene3DAction::Finished);
    // A finished action returns 0 without advancing its updater, so the log stays at two steps.
    EXPECT_EQ(action->run(nullptr, 0.3, 0.9), 0);
    EXPECT_EQ(updater->steps.size(), 2u);

    // `reset` rewinds the updater exactly once and returns the action to Waiting. The next run
    // then advances it again from scene time 0.3.
    action->reset();
    EXPECT_EQ(updater->rewinds, 1);
    EXPECT_EQ(action->state(), VylScene3DAction::Waiting);
    EXPECT_EQ(action->run(nullptr, 0.3, 0.3), VylUpdateResult::GoOn);
    EXPECT_EQ(updater->steps.size(), 3u);
}

TEST(Scene3DAction, WithoutUpdaterOrWithANaNTimeNothingRuns)
{
    // An action built without an updater runs to 0 but still keeps the value it was given.
    VylRef<VylScene3DAction> empty(new VylScene3DAction(3u));
    EXPECT_EQ(empty->run(nullptr, 0.1, 1.0), 0);
    EXPECT_EQ(empty->userValue(), 3u);

    VylRef<RecordingUpdater> updater(new RecordingUpdater());
    VylRef<VylScene3DAction> action(new VylScene3DAction(updater.get()));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A NaN scene time, and below a NaN start time, both leave the updater untouched and the
    // action Waiting.
    EXPECT_EQ(action->run(nullptr, 0.1, nan), 0);
    action->setStartTime(nan);
    EXPECT_EQ(action->run(nullptr, 0.1, 1.0), 0);
    EXPECT_TRUE(updater->steps.empty());
    EXPECT_EQ(action->state(), VylScene3DAction::Waiting);
}

TEST(Scene3DAction, HoldsOneReferenceOnItsUpdater)
{
    VylRef<RecordingUpdater> first(new RecordingUpdater());
    VylRef<RecordingUpdater> second(new RecordingUpdater());
    {
        VylRef<VylScene3DAction> action(new VylScene3DAction(first.get()));
        // Two references: the test's `VylRef` plus the one the action took.
        EXPECT_EQ(first->refCount(), 2);
        // Setting the updater the action already holds must not take a second reference.
        action->setUpdater(first.get());
        EXPECT_EQ(first->refCount(), 2);
        // Switching updaters releases the old one and retains the new one.
        action->setUpdater(second.get());
        EXPECT_EQ(first->refCount(), 1);
        EXPECT_EQ(second->refCount(), 2);
        // Clearing the name of an unnamed action leaves it null. Once a name is set, passing null
        // leaves that name in place.
        action->setName(nullptr);
        EXPECT_EQ(action->name(), nullptr);
        action->setName("swing");
        action->setName(nullptr);
        EXPECT_STREQ(action->name(), "swing");
    }
    // Leaving the scope destroys the action, which gives back its reference on the second updater.
    EXPECT_EQ(second->refCount(), 1);
}
