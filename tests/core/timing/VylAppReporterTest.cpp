/*
 * Tests the app reporter's two features, an fps counter and per-part records, by driving update
 * with fixed frame times. update answers 0 while no feature is on and 1 otherwise, and enable and
 * disable take a feature mask and a flag. Records follow the order enable, update, disable, set
 * the id, commitRecord. The checks cover when the counter's window closes, how a record leaves out
 * its first frame, and that disabling with false keeps data while true drops it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/timing/VylAppReporter.h"

namespace {

TEST(AppReporter, FpsCounterWindows)
{
    VylRef<VylAppReporter> reporter(new VylAppReporter());
    EXPECT_EQ(reporter->update(nullptr, 0.25), 0);
    ASSERT_EQ(reporter->enable(VylAppReporter::FpsCounter, true), 0);
    const VylAppReporter::Counter* counter = reporter->fpsCounter();
    ASSERT_NE(counter, nullptr);
    // Four updates of 0.25 s fill one second, so fps stays 0 until the fourth and then reads 4 /
    // 1.0 = 4; the next four frames repeat that.
    const float expected[] = {0.0f, 0.0f, 0.0f, 4.0f, 4.0f, 4.0f, 4.0f, 4.0f};
    for (float fps : expected) {
        EXPECT_EQ(reporter->update(nullptr, 0.25), 1);
        EXPECT_FLOAT_EQ(counter->fps, fps);
    }
    // The second window started from 0 and closed at the eighth frame.
    EXPECT_EQ(counter->frames, 0u);
    // Slow frames: one frame of 1.6 s gives 1 / 1.6.
    reporter->update(nullptr, 1.6);
    // One frame of 1.6 s closes a window by itself: 1 / 1.6 = 0.625.
    EXPECT_FLOAT_EQ(counter->fps, 0.625f);
    reporter->disable(VylAppReporter::FpsCounter, true);
    EXPECT_EQ(reporter->fpsCounter(), nullptr);
    EXPECT_EQ(reporter->update(nullptr, 0.25), 0);
}

TEST(AppReporter, RecordsPerPart)
{
    VylRef<VylAppReporter> reporter(new VylAppReporter());
    // The show's protocol: enter a part, draw, leave it and commit.
    struct Part {
        int32_t state;
        int frames;
        double dt;
    };
    // Each entry is state, frame count and frame time. For state 3, three frames of 0.1 s count
    // two frames in 0.2 s, giving 10 fps; for state 4, five frames of 0.02 s give 4 / 0.08 = 50
    // fps.
    const Part parts[] = {{3, 3, 0.1}, {4, 5, 0.02}, {5, 0, 0.5}, {6, 1, 0.5}};
    for (const Part& part : parts) {
        ASSERT_EQ(reporter->enable(VylAppReporter::Records, true), 0);
        for (int frame = 0; frame < part.frames; ++frame) {
            reporter->update(nullptr, part.dt);
        }
        // Disabling with false keeps the current record, so its id can be set before commitRecord
        // returns 1 and clears it; with no current record, commitRecord returns 0.
        reporter->disable(VylAppReporter::Records, false);
        reporter->currentRecord()->id = part.state;
        EXPECT_EQ(reporter->commitRecord(), 1);
        EXPECT_EQ(reporter->currentRecord(), nullptr);
    }
    EXPECT_EQ(reporter->commitRecord(), 0);
    ASSERT_EQ(reporter->recordCount(), 4u);
    // A record's first frame is not counted.
    const VylAppReporter::Record* first = reporter->findRecord(3);
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->seconds, 0.2, 1e-12);
    EXPECT_EQ(first->frames, 2u);
    EXPECT_FLOAT_EQ(VylAppReporter::recordFps(first), 10.0f);
    EXPECT_FLOAT_EQ(VylAppReporter::recordFps(reporter->findRecord(4)), 50.0f);
    // Left before its first frame, or after only that one: 0, never -0.
    for (int32_t state : {5, 6}) {
        float fps = VylAppReporter::recordFps(reporter->findRecord(state));
        // EXPECT_EQ alone also passes for -0.0, so the sign bit is checked separately.
        EXPECT_EQ(fps, 0.0f);
        EXPECT_FALSE(std::signbit(fps));
    }
    EXPECT_EQ(reporter->findRecord(9), nullptr);
    EXPECT_EQ(VylAppReporter::recordFps(nullptr), 0.0f);
    EXPECT_EQ(reporter->recordAt(3)->id, 6);
    EXPECT_EQ(reporter->recordAt(4), nullptr);
}

TEST(AppReporter, CommittingWhileRecordingStartsANewRecord)
{
    VylRef<VylAppReporter> reporter(new VylAppReporter(VylAppReporter::Records));
    EXPECT_EQ(reporter->currentRecord(), nullptr);
    // Records is enabled by the constructor, so update answers 1 even before any current record
    // exists.
    EXPECT_EQ(reporter->update(nullptr, 0.1), 1);
    reporter->enable(VylAppReporter::Records | VylAppReporter::FpsCounter, true);
    reporter->update(nullptr, 0.1);
    reporter->update(nullptr, 0.1);
    VylAppReporter::Record* old = reporter->currentRecord();
    EXPECT_EQ(reporter->commitRecord(), 1);
    VylAppReporter::Record* fresh = reporter->currentRecord();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old);
    // The fresh record has seconds -1.0 and 0 frames, since no update has reached it yet.
    EXPECT_EQ(fresh->seconds, -1.0);
    EXPECT_EQ(fresh->frames, 0u);
    // Turning both features off keeps their data.
    reporter->disable(VylAppReporter::Records | VylAppReporter::FpsCounter, false);
    EXPECT_EQ(reporter->features(), 0);
    EXPECT_EQ(reporter->update(nullptr, 0.1), 0);
    EXPECT_NE(reporter->fpsCounter(), nullptr);
    reporter->deleteRecords();
    EXPECT_EQ(reporter->recordCount(), 0u);
    EXPECT_EQ(reporter->currentRecord(), nullptr);
}

}  // namespace
