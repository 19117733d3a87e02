/*
 * Tests the pointer state kept by VylPointerInput and VylPointerTracker, and the nested cursor
 * hiding of VylPointerInput. Each button index has a record that goes through press, drag and
 * release. A drag measures delta from the previous position and totalDelta from the press.
 * Out-of-range buttons answer -1 or null. Cursor hiding is a static counter whose hook is called
 * only on the outermost hide and show. The Cursor fixture therefore installs a recording hook and
 * resets the frame clock around each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/VylFrameClock.h"
#include "core/VylPointerInput.h"
#include "core/VylPointerTracker.h"

namespace {

void expectPoint(const VylPoint2I& point, int32_t x, int32_t y)
{
    EXPECT_EQ(point.x(), x);
    EXPECT_EQ(point.y(), y);
}

TEST(PointerInput, PressDragRelease)
{
    VylPointerInput input;
    input.init(2);
    ASSERT_EQ(input.count(), 2);
    VylPointerRecord* left = input.pointer(0);
    ASSERT_NE(left, nullptr);

    // A move without a press updates only the input's position, and no record is pressed.
    EXPECT_EQ(input.pointerMoved(VylPoint2I(3, 4)), 0);
    expectPoint(input.position(), 3, 4);
    EXPECT_FALSE(left->isPressed());

    EXPECT_EQ(input.pointerDown(0, VylPoint2I(10, 20)), 0);
    EXPECT_TRUE(left->justPressed());
    EXPECT_TRUE(input.isPressed(0));
    EXPECT_FALSE(input.isPressed(1));
    EXPECT_EQ(input.pressedCount(), 1u);
    expectPoint(left->pressPosition(), 10, 20);
    expectPoint(left->position(), 10, 20);

    // From the press at (10, 20) to (15, 18) both deltas are (5, -2), and justPressed is already
    // off.
    EXPECT_EQ(input.pointerDragged(0, VylPoint2I(15, 18)), 0);
    expectPoint(left->delta(), 5, -2);
    expectPoint(left->totalDelta(), 5, -2);
    EXPECT_FALSE(left->justPressed());
    EXPECT_TRUE(left->isPressed());

    input.pointerDragged(0, VylPoint2I(12, 30));
    expectPoint(left->delta(), -3, 12);  // since the previous drag
    expectPoint(left->totalDelta(), 2, 10);  // since the press
    expectPoint(input.position(), 12, 30);

    EXPECT_EQ(input.pointerUp(0, VylPoint2I(40, 50)), 0);
    EXPECT_TRUE(left->justReleased());
    // The record forgets where it was; the input keeps the release position.
    expectPoint(left->position(), 0, 0);
    expectPoint(left->delta(), 0, 0);
    expectPoint(left->totalDelta(), 0, 0);
    expectPoint(left->pressPosition(), 0, 0);
    expectPoint(input.position(), 40, 50);
    EXPECT_EQ(input.pressedCount(), 0u);
}

TEST(PointerInput, SecondPressKeepsThePressPosition)
{
    VylPointerInput input;
    input.init(2);
    input.pointerDown(1, VylPoint2I(5, 5));
    // A press on a button already down moves the input's position but leaves the record at its
    // first press, (5, 5).
    input.pointerDown(1, VylPoint2I(9, 9));
    expectPoint(input.position(), 9, 9);
    expectPoint(input.pointer(1)->pressPosition(), 5, 5);
    expectPoint(input.pointer(1)->position(), 5, 5);
}

TEST(PointerInput, ButtonsWithoutARecordAnswerMinusOne)
{
    VylPointerInput input;
    input.init(2);
    // init(2) makes buttons 0 and 1, so index 2 and beyond have no record.
    EXPECT_EQ(input.pointerDown(2, VylPoint2I(1, 1)), -1);
    EXPECT_EQ(input.pointerUp(2, VylPoint2I(1, 1)), -1);
    EXPECT_EQ(input.pointerDragged(7, VylPoint2I(1, 1)), -1);
    EXPECT_EQ(input.pointer(2), nullptr);
    EXPECT_FALSE(input.isPressed(2));
    EXPECT_EQ(input.pressedCount(), 0u);
}

TEST(PointerInput, InitAndClear)
{
    VylPointerInput input;
    EXPECT_EQ(input.count(), 1);
    // A fresh input has one record and init(0) keeps one. init(3) also drops the earlier press and
    // position.
    input.init(0);
    EXPECT_EQ(input.count(), 1);
    input.pointerDown(0, VylPoint2I(2, 3));
    input.init(3);
    EXPECT_EQ(input.count(), 3);
    expectPoint(input.position(), 0, 0);
    EXPECT_FALSE(input.isPressed(0));

    input.pointerDown(0, VylPoint2I(1, 1));
    input.pointerDown(2, VylPoint2I(1, 1));
    EXPECT_EQ(input.pressedCount(), 2u);
    // clearPressed releases every button without marking any as justReleased.
    input.clearPressed();
    EXPECT_EQ(input.pressedCount(), 0u);
    EXPECT_FALSE(input.pointer(0)->justReleased());

    // Unlike init, clear leaves no record at all.
    input.clear();
    EXPECT_EQ(input.count(), 0);
    EXPECT_EQ(input.pointer(0), nullptr);
}

TEST(PointerRecord, MovedBeyond)
{
    struct Case {
        int32_t dx, dy;
        bool beyond;
    };
    // With limits 4 and 4, the check is inclusive and by absolute value on each axis. A move of 4
    // either way on either axis counts, but (3, -3) does not.
    const Case cases[] = {{-4, 0, true}, {3, -3, false}, {0, 4, true}, {0, -4, true}, {4, 4, true}, {0, 0, false}};
    for (const Case& c : cases) {
        VylPointerRecord record;
        record.press(VylPoint2I(100, 100));
        record.move(VylPoint2I(100 + c.dx, 100 + c.dy));
        EXPECT_EQ(record.movedBeyond(4, 4), c.beyond) << c.dx << ", " << c.dy;
    }
}

// Records what the window was told.
std::vector<bool> cursorCalls;
void recordCursor(bool hidden)
{
    cursorCalls.push_back(hidden);
}

class Cursor : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The nesting, the hook and the frame clock are static, so each test starts from a reset
        // clock with a fresh hook and leaves no hook behind.
        cursorCalls.clear();
        VylFrameClock::reset();
        VylPointerInput::setCursorHook(recordCursor);
    }
    void TearDown() override
    {
        VylPointerInput::setCursorHook(nullptr);
        VylFrameClock::reset();
    }
};

TEST_F(Cursor, HidesNestAndOnlyTheOutermostReachTheWindow)
{
    VylPointerInput::hideCursor();
    VylPointerInput::hideCursor();
    // Two hides and one show leave the nesting at 1, and the window has seen only the first hide.
    VylPointerInput::showCursor();
    EXPECT_TRUE(VylPointerInput::isCursorHidden());
    EXPECT_EQ(cursorCalls, std::vector<bool>{true});
    VylPointerInput::showCursor();
    EXPECT_FALSE(VylPointerInput::isCursorHidden());
    EXPECT_EQ(cursorCalls, (std::vector<bool>{true, false}));
}

TEST_F(Cursor, ExtraShowsNeitherGoBelowZeroNorReachTheWindow)
{
    VylPointerInput::showCursor();
    VylPointerInput::showCursor();
    EXPECT_EQ(VylPointerInput::cursorNesting(), 0);
    EXPECT_TRUE(cursorCalls.empty());
    // One hide is enough to hide it after the unbalanced shows.
    VylPointerInput::hideCursor();
    EXPECT_TRUE(VylPointerInput::isCursorHidden());
    EXPECT_EQ(cursorCalls, std::vector<bool>{true});
}

TEST_F(Cursor, FrameClockResetClearsTheNesting)
{
    VylPointerInput::hideCursor();
    // Resetting the frame clock drops the nesting to zero without calling the hook, so the window
    // got no show.
    VylFrameClock::reset();
    EXPECT_FALSE(VylPointerInput::isCursorHidden());
    EXPECT_EQ(cursorCalls, std::vector<bool>{true});
}

TEST_F(Cursor, WithoutAHookOnlyCounts)
{
    VylPointerInput::setCursorHook(nullptr);
    VylPointerInput::hideCursor();
    EXPECT_TRUE(VylPointerInput::isCursorHidden());
    VylPointerInput::showCursor();
    EXPECT_FALSE(VylPointerInput::isCursorHidden());
}

TEST(PointerTracker, KeepsPositionsAndMeasuresFromTheLastOne)
{
    VylPointerTracker tracker(2);
    EXPECT_EQ(tracker.count(), 2);
    // A tracker asked for 0 records, or built without a count, keeps one.
    EXPECT_EQ(VylPointerTracker(0).count(), 1);
    EXPECT_EQ(VylPointerTracker().count(), 1);

    EXPECT_EQ(tracker.press(1, VylPoint2I(10, 10)), 0);
    VylPointerTrackerRecord* record = tracker.record(1);
    ASSERT_NE(record, nullptr);
    expectPoint(record->lastPosition(), 10, 10);
    tracker.drag(1, VylPoint2I(14, 7));
    expectPoint(record->delta(), 4, -3);
    // delta runs from the last position (14, 7) to (20, 7). totalDelta runs from the press at (10,
    // 10), giving (10, -3).
    tracker.drag(1, VylPoint2I(20, 7));
    expectPoint(record->delta(), 6, 0);
    expectPoint(record->totalDelta(), 10, -3);
    expectPoint(record->position(), 20, 7);
    EXPECT_EQ(tracker.pressedCount(), 1u);

    EXPECT_EQ(tracker.release(1, VylPoint2I(30, 40)), 0);
    EXPECT_TRUE(record->justReleased());
    // Unlike VylPointerRecord, the tracker's record keeps the release point as its position and
    // zeroes the rest.
    expectPoint(record->position(), 30, 40);
    expectPoint(record->delta(), 0, 0);
    expectPoint(record->lastPosition(), 0, 0);
    expectPoint(record->totalDelta(), 0, 0);
    expectPoint(record->pressPosition(), 0, 0);

    EXPECT_EQ(tracker.press(2, VylPoint2I(1, 1)), -1);
    EXPECT_EQ(tracker.release(2, VylPoint2I(1, 1)), -1);
    EXPECT_EQ(tracker.drag(2, VylPoint2I(1, 1)), -1);
    EXPECT_EQ(tracker.record(2), nullptr);
    tracker.press(0, VylPoint2I(1, 1));
    tracker.clearPressed();
    EXPECT_EQ(tracker.pressedCount(), 0u);
}

}  // namespace
