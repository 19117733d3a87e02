/*
 * These are table-driven and single-scenario tests of VylProgress, a position that moves along a
 * length under loop-limit, endless, ping-pong and reversed flags. Each step calls advance() and
 * checks the step code it returns, then the position, fraction, direction and loop count. The
 * cases show the codes the tests rely on: 0 when nothing changed, 1 for a plain move, 4 for a
 * bounce, 5 for a wrap and 6 for finishing. Separate tests cover setPosition, pausing, length
 * changes, finish/cut/rewind, copying and the static helpers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/VylProgress.h"

namespace {

// One expected outcome: advance by dt, then expect this step code, position, fraction, direction
// and loop count.
struct ProgressStep {
    float dt;
    int8_t code;
    float position;
    float fraction;
    bool reversed;
    uint16_t loopCount;
};

// A whole scenario: the constructor arguments, the start position and the steps to run in order on
// one progress object.
struct Case {
    const char* name;
    uint16_t loopLimit;
    uint8_t flags;
    float length;
    float start;
    std::vector<ProgressStep> steps;
};

constexpr uint8_t kPingPong = VylProgress::PingPong;
constexpr uint8_t kEndless = VylProgress::Endless;
constexpr uint8_t kReversed = VylProgress::ReversedFlag;

class ProgressTable : public ::testing::TestWithParam<Case> {};

TEST_P(ProgressTable, AdvancesThroughTheCase)
{
    const Case& c = GetParam();
    // The reversed bit is kept out of the constructor and applied by setFlags only after the start
    // is placed, so the start position is set while the direction is still forward.
    VylRef<VylProgress> progress(new VylProgress(c.loopLimit, c.flags & ~kReversed, c.length));
    progress->setPosition(c.start);
    progress->setFlags(c.flags);
    for (size_t i = 0; i < c.steps.size(); ++i) {
        const ProgressStep& s = c.steps[i];
        SCOPED_TRACE(testing::Message() << "step " << i);
        EXPECT_EQ(progress->advance(s.dt), s.code);
        EXPECT_NEAR(progress->position(), s.position, 1e-5);
        EXPECT_NEAR(progress->fraction(), s.fraction, 1e-5);
        EXPECT_EQ(progress->isReversed(), s.reversed);
        EXPECT_EQ(progress->loopCount(), s.loopCount);
    }
}

// Worked numbers: length 2 from 1.5 plus 1.0 reaches 2.5 and wraps to 0.5 (fraction 0.25), then
// plus 3.7 reaches 4.2 and wraps to 0.2 with the loop count still 0 because it is endless. The
// ping-pong case goes 0.8 + 0.5 = 1.3, which reflects to 0.7 and reverses. Two ping-pong loops go
// 0.6, then 1.2 reflects to 0.8 (count 1), then 0.3, then -0.2 stops at 0 with count 2 and
// finishes. A reversed endless run with length 2 goes 0.5 - 1.0 = -0.5, which wraps to 1.5.
INSTANTIATE_TEST_SUITE_P(Cases, ProgressTable, ::testing::Values(
    Case{"OneLoopRunsThenFinishesThenStops", 1, 0, 1.0f, 0.0f, {
        {0.4f, 1, 0.4f, 0.4f, false, 0},
        {0.7f, 6, 1.0f, 1.0f, false, 1},
        {0.1f, 0, 1.0f, 1.0f, false, 1}}},
    Case{"EndlessWrapKeepsTheLoopCount", 1, kEndless, 2.0f, 1.5f, {
        {1.0f, 5, 0.5f, 0.25f, false, 0},
        {3.7f, 5, 0.2f, 0.1f, false, 0}}},
    Case{"EndlessPingPongBouncesAtBothEnds", 1, kPingPong | kEndless, 1.0f, 0.8f, {
        {0.5f, 4, 0.7f, 0.7f, true, 0},
        {0.5f, 1, 0.2f, 0.2f, true, 0},
        {0.5f, 4, 0.3f, 0.3f, false, 0}}},
    Case{"PingPongWithTwoLoopsFinishesBackAtZero", 2, kPingPong, 1.0f, 0.0f, {
        {0.6f, 1, 0.6f, 0.6f, false, 0},
        {0.6f, 4, 0.8f, 0.8f, true, 1},
        {0.5f, 1, 0.3f, 0.3f, true, 1},
        {0.5f, 6, 0.0f, 0.0f, true, 2}}},
    Case{"WrapWithThreeLoopsCountsEveryEnd", 3, 0, 1.0f, 0.0f, {
        {1.25f, 5, 0.25f, 0.25f, false, 1},
        {1.0f, 5, 0.25f, 0.25f, false, 2},
        {1.0f, 6, 1.0f, 1.0f, false, 3}}},
    Case{"ReversedSingleLoopFinishesAtZero", 1, kReversed, 1.0f, 0.3f, {
        {0.5f, 6, 0.0f, 0.0f, true, 1}}},
    Case{"ReversedEndlessWrapsToTheFarEnd", 1, kReversed | kEndless, 2.0f, 0.5f, {
        {1.0f, 5, 1.5f, 0.75f, true, 0}}},
    Case{"ZeroDeltaChangesNothing", 1, 0, 1.0f, 0.5f, {
        {0.0f, 0, 0.5f, 0.5f, false, 0}}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// With zero length, a bounded progress finishes on any placing (code 6, fraction 1), while an
// endless one just reports a move and counts no loop.
TEST(VylProgress, LengthZeroFinishesAtOnce)
{
    VylRef<VylProgress> progress(new VylProgress(1, 0, 0.0f));
    EXPECT_EQ(progress->setPosition(0.3f), 6);
    EXPECT_EQ(progress->position(), 0.0f);
    EXPECT_EQ(progress->fraction(), 1.0f);

    VylRef<VylProgress> endless(new VylProgress(1, VylProgress::Endless, 0.0f));
    EXPECT_EQ(endless->setPosition(0.3f), 1);
    EXPECT_EQ(endless->loopCount(), 0);
}

// 0.5 over length 2 gives fraction 0.25; placing at the current value again answers 0.
TEST(VylProgress, SetPositionToTheSameValueAnswersZero)
{
    VylRef<VylProgress> progress(new VylProgress(1, 0, 2.0f));
    EXPECT_EQ(progress->setPosition(0.5f), 1);
    EXPECT_EQ(progress->setPosition(0.5f), 0);
    EXPECT_EQ(progress->fraction(), 0.25f);
    EXPECT_EQ(progress->setPosition(0.0f), 1);
    EXPECT_EQ(progress->setPosition(0.0f), 0);
}

// pause() answers the previous paused state, 0 and then 1; while paused, both advance paths answer
// 0 and do not move.
TEST(VylProgress, PauseStopsAdvanceUnlessOverridden)
{
    VylRef<VylProgress> progress(new VylProgress());
    EXPECT_EQ(progress->pause(), 0);
    EXPECT_EQ(progress->pause(), 1);
    EXPECT_EQ(progress->advance(0.25f), 0);
    EXPECT_EQ(progress->advanceByFraction(0.25f), 0);
    EXPECT_EQ(progress->position(), 0.0f);

    // The override makes isPaused() false without resuming, so the 0.25 step goes through.
    progress->setPauseOverride(true);
    EXPECT_FALSE(progress->isPaused());
    EXPECT_EQ(progress->advance(0.25f), 1);
    EXPECT_EQ(progress->position(), 0.25f);

    progress->setPauseOverride(false);
    EXPECT_EQ(progress->resume(), 0);
    EXPECT_EQ(progress->advance(0.25f), 1);
    EXPECT_EQ(progress->position(), 0.5f);
}

// setLength keeps fraction 0.5 from 1 of 2; advancing 1 gives position 2, which over the new
// length 4 is still 0.5.
TEST(VylProgress, SetLengthLeavesTheFractionUntilTheNextPlacing)
{
    VylRef<VylProgress> progress(new VylProgress(1, 0, 2.0f));
    progress->setPosition(1.0f);
    progress->setLength(4.0f);
    EXPECT_EQ(progress->fraction(), 0.5f);
    EXPECT_EQ(progress->advance(1.0f), 1);
    EXPECT_EQ(progress->fraction(), 0.5f);
    EXPECT_EQ(progress->position(), 2.0f);
}

// Half of length 4 moves to 2; after reverse, which also unpauses, a quarter step goes back by 1
// to position 1.
TEST(VylProgress, AdvanceByFractionAndReversal)
{
    VylRef<VylProgress> progress(new VylProgress(1, 0, 4.0f));
    EXPECT_EQ(progress->advanceByFraction(0.5f), 1);
    EXPECT_EQ(progress->position(), 2.0f);
    progress->pause();
    progress->reverse();
    EXPECT_FALSE(progress->isPaused());
    EXPECT_EQ(progress->advanceByFraction(0.25f), 1);
    EXPECT_EQ(progress->position(), 1.0f);
    progress->resetDirection();
    EXPECT_FALSE(progress->isReversed());
}

// Cutting at 0.5 makes the length 0.5, so the position sits exactly at the end with fraction 1.
TEST(VylProgress, FinishCutAndRewind)
{
    VylRef<VylProgress> progress(new VylProgress(3, VylProgress::Endless, 2.0f));
    progress->setPosition(0.5f);
    progress->cutAtPosition();
    EXPECT_EQ(progress->length(), 0.5f);
    EXPECT_EQ(progress->fraction(), 1.0f);
    EXPECT_TRUE(progress->isAtEnd());

    // finish() drops the endless flag and sets the loop count to the limit of 3, after which
    // advance answers 0.
    progress->finish();
    EXPECT_FALSE(progress->isEndless());
    EXPECT_EQ(progress->loopCount(), 3);
    EXPECT_TRUE(progress->isFinished());

    EXPECT_EQ(progress->advance(0.1f), 0);

    // Rewinding keeps the loop count: the next end crossing finishes again.
    progress->rewind();
    EXPECT_EQ(progress->position(), 0.0f);
    // From 0.1, a step of 0.5 reaches 0.6 and passes the end at 0.5; the count is already at its
    // limit, so it finishes.
    EXPECT_EQ(progress->advance(0.1f), 1);
    EXPECT_EQ(progress->advance(0.5f), 6);
    progress->setLoopCount(0);
    progress->rewind();
    // With the count reset to 0, the same crossing wraps instead: 0.6 - 0.5 = 0.1, code 5.
    EXPECT_EQ(progress->advance(0.6f), 5);
    EXPECT_NEAR(progress->position(), 0.1f, 1e-6);
}

TEST(VylProgress, CopiesKeepTheStateAtTheEnds)
{
    VylRef<VylProgress> source(new VylProgress(3, VylProgress::PingPong, 2.0f));
    source->setPosition(1.5f);
    // toEnd moves to 2.0 without counting a loop, which the copy's loop count of 0 confirms.
    source->toEnd();
    VylRef<VylProgress> copy(new VylProgress(*source.get()));
    EXPECT_EQ(copy->position(), 2.0f);
    EXPECT_EQ(copy->fraction(), 1.0f);
    EXPECT_EQ(copy->loopCount(), 0);
    EXPECT_EQ(copy->loopLimit(), 3);
    EXPECT_EQ(copy->flags(), VylProgress::PingPong);

    VylRef<VylProgress> assigned(new VylProgress());
    // A null source is ignored, so the default length of 1 stays.
    assigned->copyFrom(nullptr);
    EXPECT_EQ(assigned->length(), 1.0f);
    assigned->copyFrom(source.get());
    EXPECT_EQ(assigned->length(), 2.0f);
    EXPECT_EQ(assigned->position(), 2.0f);
}

// Codes map to update results as -1 to -1, 0 to 0, 6 to 2, and 1 through 5 and 7 to 1.
TEST(VylProgress, StepCodesToUpdateResults)
{
    const int8_t codes[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7};
    const int32_t results[] = {-1, 0, 1, 1, 1, 1, 1, 2, 1};
    // sizeof gives the element count here only because int8_t is one byte.
    for (size_t i = 0; i < sizeof codes; ++i) {
        EXPECT_EQ(VylProgress::stepToUpdateResult(codes[i]), results[i]) << int(codes[i]);
    }
    EXPECT_EQ(VylProgress::directionSign(VylProgress::ReversedFlag), -1.0f);
    EXPECT_EQ(VylProgress::directionSign(VylProgress::PingPong), 1.0f);
    // toggleReversed clears a set reversed bit and keeps the other bits.
    EXPECT_EQ(VylProgress::toggleReversed(VylProgress::ReversedFlag | 1), 1);
}

}
