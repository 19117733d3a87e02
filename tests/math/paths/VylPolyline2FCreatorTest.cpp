/*
 * Drives VylPolyline2FCreator with pointer press, drag and release events through the Stroke
 * helper, and checks the polylines it builds. The creator ignores input until enabled and outside
 * a stroke. Each press starts a polyline, and each move offers a point that the minimum distance
 * may drop or a delegate may shift or reject. The ReuseLastSlot flag makes new strokes overwrite
 * the last slot instead of appending.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/VylPointerInput.h"
#include "math/paths/VylPolyline2F.h"
#include "math/paths/VylPolyline2FCreator.h"

namespace {

// Creator flags with only the Enabled bit set.
constexpr uint8_t kOn = VylPathCreator::Enabled;

// Pointer events as the application delivers them to the creator.
struct Stroke {
    VylPolyline2FCreator* creator;
    VylPointerInput input;

    // Each event updates pointer 0 in the input and hands the input to the creator with a null
    // sender.
    int32_t press(int x, int y)
    {
        input.pointerDown(0, VylPoint2I(x, y));
        return creator->pointerPressed(nullptr, &input);
    }
    int32_t move(int x, int y)
    {
        input.pointerDragged(0, VylPoint2I(x, y));
        return creator->pointerMoved(nullptr, &input);
    }
    void release(int x, int y)
    {
        input.pointerUp(0, VylPoint2I(x, y));
        creator->pointerReleased(nullptr, &input);
    }
};

std::vector<float> xsOf(const VylPolyline2F* line)
{
    std::vector<float> xs;
    for (uint32_t i = 0; line && i < line->pointCount(); ++i) {
        xs.push_back(line->pointAt(i)->x());
    }
    return xs;
}

TEST(PolylineCreator, TurnsStrokesIntoPolylines)
{
    VylRef<VylPolyline2FCreator> creator(
        new VylPolyline2FCreator(kOn, 2, VylPolyline::LengthsTable | VylPolyline2F::BoundsRect));
    Stroke s{creator.get(), {}};
    EXPECT_EQ(s.press(1, 2), VylPolyline2FCreator::PointAdded);
    EXPECT_TRUE(creator->isStrokeActive());
    for (int x = 2; x <= 6; ++x) {
        EXPECT_EQ(s.move(x, 2), VylPolyline2FCreator::PointAdded);
    }
    s.release(6, 2);
    EXPECT_FALSE(creator->isStrokeActive());
    // After release there is no stroke, so a move answers 0 and adds nothing, and endStroke
    // answers 0 too.
    EXPECT_EQ(s.move(9, 9), 0);
    EXPECT_EQ(creator->endStroke(), 0);

    ASSERT_EQ(creator->count(), 1u);
    VylPolyline2F* line = creator->lastPolyline();
    EXPECT_EQ(xsOf(line), (std::vector<float>{1, 2, 3, 4, 5, 6}));
    // Six points along x from 1 to 6 give a length of 5 and a bounds width of 5.
    EXPECT_FLOAT_EQ(line->totalLength(), 5.0f);
    ASSERT_NE(line->bounds(), nullptr);
    EXPECT_FLOAT_EQ(line->bounds()->width(), 5.0f);

    // A second stroke starts from an empty list.
    EXPECT_EQ(s.press(7, 7), 0);
    s.release(7, 7);
    // The earlier polyline is gone: there is still only one, holding just x = 7, and index 1 is
    // past the end.
    ASSERT_EQ(creator->count(), 1u);
    EXPECT_EQ(xsOf(creator->polylineAt(0)), (std::vector<float>{7}));
    EXPECT_EQ(creator->polylineAt(1), nullptr);
}

TEST(PolylineCreator, MinimumDistanceDropsClosePoints)
{
    VylRef<VylPolyline2FCreator> creator(new VylPolyline2FCreator(kOn, 200, 0));
    creator->setMinDistance(2.0f);
    creator->enableMinDistance();
    Stroke s{creator.get(), {}};
    // Each move is measured against the last point kept, not the last move. (1,0) is 1 from (0,0);
    // (2,0) is exactly 2 and kept; (3,1) is sqrt(2) from (2,0); (3,2) is sqrt(5); repeating (3,2)
    // is 0.
    const struct {
        int x, y;
        int32_t answer;
    } moves[] = {
        {1, 0, VylPolyline2FCreator::PointDropped},
        {2, 0, VylPolyline2FCreator::PointAdded},  // exactly the distance
        {3, 1, VylPolyline2FCreator::PointDropped},
        {3, 2, VylPolyline2FCreator::PointAdded},
        {3, 2, VylPolyline2FCreator::PointDropped},
    };
    EXPECT_EQ(s.press(0, 0), VylPolyline2FCreator::PointAdded);
    for (const auto& m : moves) {
        EXPECT_EQ(s.move(m.x, m.y), m.answer) << m.x << "," << m.y;
    }
    EXPECT_EQ(xsOf(creator->lastPolyline()), (std::vector<float>{0, 2, 3}));
}

TEST(PolylineCreator, IgnoresInputWhileDisabledOrWithoutPress)
{
    // The default creator is not enabled, so press, move and release change nothing.
    VylRef<VylPolyline2FCreator> creator(new VylPolyline2FCreator());
    Stroke s{creator.get(), {}};
    EXPECT_EQ(s.press(1, 1), 0);
    EXPECT_EQ(s.move(2, 2), 0);
    s.release(2, 2);
    EXPECT_EQ(creator->count(), 0u);

    creator->enable();
    EXPECT_EQ(s.move(2, 2), 0);
    EXPECT_EQ(creator->count(), 0u);
    // Without a press, continueStroke adds nothing; a null input makes pointerPressed answer -1.
    EXPECT_EQ(creator->continueStroke(1, 1), 0);
    EXPECT_EQ(creator->pointerPressed(nullptr, nullptr), -1);
}

// Moves every point right by 100, and rejects points left of 0.
class ShiftingDelegate : public VylPolyline2FCreatorDelegate {
public:
    int32_t willAddPoint(VylPolyline2FCreator*, float* x, float*) override
    {
        // A nonzero return rejects the point, and the creator then answers -2.
        if (*x < 0) {
            return -1;
        }
        *x += 100;
        return 0;
    }
};

TEST(PolylineCreator, DelegateAdjustsOrRejectsPoints)
{
    ShiftingDelegate delegate;
    VylRef<VylPolyline2FCreator> creator(new VylPolyline2FCreator(kOn, 200, 0));
    creator->setDelegate(&delegate);
    Stroke s{creator.get(), {}};
    // The press at x = 1 is stored as 101. The move to -5 is rejected, and the move to 2 becomes
    // 102.
    EXPECT_EQ(s.press(1, 0), 0);
    EXPECT_EQ(s.move(-5, 0), -2);
    EXPECT_EQ(s.move(2, 0), 0);
    EXPECT_EQ(xsOf(creator->lastPolyline()), (std::vector<float>{101, 102}));

    // A rejected press leaves its empty polyline and starts no stroke.
    EXPECT_EQ(s.press(-1, 0), -2);
    EXPECT_FALSE(creator->isStrokeActive());
    ASSERT_EQ(creator->count(), 1u);
    EXPECT_EQ(creator->lastPolyline()->pointCount(), 0u);
    EXPECT_EQ(s.move(3, 0), 0);

    creator->reset();
    EXPECT_EQ(creator->delegate(), nullptr);
    EXPECT_EQ(creator->count(), 0u);
}

TEST(PolylineCreator, ReusesTheLastSlotOrAppends)
{
    VylRef<VylPolyline2FCreator> creator(
        new VylPolyline2FCreator(kOn | VylPathCreator::ReuseLastSlot, 0, VylPolyline::LengthsTable));
    Stroke s{creator.get(), {}};
    for (int stroke = 0; stroke < 3; ++stroke) {
        s.press(stroke, 0);
        // Polylines of capacity 0 still take every point.
        for (int i = 1; i <= 4; ++i) {
            // Every stroke goes into the same slot, so only the third stroke's five points at x =
            // 2 remain, four unit steps long.
            EXPECT_EQ(s.move(stroke, i), 0);
        }
        s.release(stroke, 4);
    }
    ASSERT_EQ(creator->count(), 1u);
    EXPECT_EQ(xsOf(creator->lastPolyline()), (std::vector<float>{2, 2, 2, 2, 2}));
    EXPECT_FLOAT_EQ(creator->lastPolyline()->totalLength(), 4.0f);

    // Called directly without reuse, newPolyline appends.
    creator->clearReuseLastSlot();
    // With reuse off, addSlot and newPolyline each append. The slot from addSlot holds no
    // polyline, and the new polyline has capacity 0.
    EXPECT_EQ(creator->addSlot(), 0);
    EXPECT_EQ(creator->count(), 2u);
    EXPECT_EQ(creator->newPolyline(), 0);
    EXPECT_EQ(creator->count(), 3u);
    EXPECT_EQ(creator->polylineAt(1), nullptr);
    EXPECT_EQ(creator->lastPolyline()->capacity(), 0u);
    creator->setReuseLastSlot();
    EXPECT_EQ(creator->addSlot(), 2);
}

}  // namespace
