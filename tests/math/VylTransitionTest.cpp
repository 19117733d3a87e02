/*
 * Tests the transition types, which move a value from one end to another as a position advances.
 * The types cover points, sizes, a single float, rotation of a direction and quaternion rotation.
 * Each keeps a from end, a to end, a length, a progress object and the current value, and the
 * tests trace how advance, setFraction, setRange, cutAtPosition, hold and restart change them.
 * advance is expected to return 1 while the transition is under way and 6 once a step reaches or
 * passes the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <type_traits>

#include "math/VylPoint1FTrans.h"
#include "math/VylPoint2FTrans.h"
#include "math/VylPoint3FRotTrans.h"
#include "math/VylPoint3FTrans.h"
#include "math/VylQuaternion4FTrans.h"
#include "math/VylSize2FTrans.h"
#include "math/VylSize3FTrans.h"
#include "support/Pi.h"
#include "support/PointExpect.h"

namespace {

// Updaters hand out the transition's address as a pointer to its value.
static_assert(std::is_standard_layout_v<VylPoint2FTrans>);
static_assert(std::is_standard_layout_v<VylSize3FTrans>);
static_assert(std::is_standard_layout_v<VylPoint1FTrans>);
static_assert(std::is_standard_layout_v<VylPoint3FRotTrans>);
static_assert(std::is_standard_layout_v<VylQuaternion4FTrans>);

using pointexpect::expectPoint;

class Point2FTrans : public ::testing::Test {
protected:
    VylPoint2F origin{0.0f, 0.0f};
    VylPoint2F target{3.0f, 4.0f};
    VylPoint2FTrans trans{&origin, &target};
};

TEST_F(Point2FTrans, ValueIsTheFirstMember)
{
    // The value pointer must equal the object's own address, as the standard-layout asserts above
    // allow.
    EXPECT_EQ(static_cast<const void*>(&trans), static_cast<const void*>(trans.value()));
    VylQuaternion4FTrans q;
    EXPECT_EQ(static_cast<const void*>(&q), static_cast<const void*>(q.value()));
    VylPoint3FRotTrans r;
    EXPECT_EQ(static_cast<const void*>(&r), static_cast<const void*>(r.value()));
}

TEST_F(Point2FTrans, AdvancesAtConstantSpeedAlongTheLine)
{
    EXPECT_EQ(trans.length(), 5.0f);
    // The length is the distance |(3,4)| = 5, so advancing by 2.5 reaches the midpoint (1.5, 2).
    EXPECT_EQ(trans.advance(2.5f), 1);
    EXPECT_TRUE(trans.value()->equals(1.5f, 2.0f));
    EXPECT_EQ(trans.advance(5.0f), 6);
    EXPECT_TRUE(trans.value()->equals(3.0f, 4.0f));
    trans.rewind();
    EXPECT_TRUE(trans.value()->equals(0.0f, 0.0f));
    trans.toEnd();
    EXPECT_TRUE(trans.value()->equals(3.0f, 4.0f));
    EXPECT_EQ(trans.setFraction(0.2f), 1);
    EXPECT_TRUE(trans.value()->equalsWithin(VylPoint2F(0.6f, 0.8f), 1e-6f));
}

TEST_F(Point2FTrans, NewRangeKeepsTheFractionReached)
{
    trans.advance(2.5f);
    const VylPoint2F far(6.0f, 8.0f);
    // Moving the ends keeps the fraction of 0.5, so on the new length of 10 the value becomes (3,
    // 4).
    trans.setRange(&origin, &far);
    EXPECT_EQ(trans.progress()->fraction(), 0.5f);
    EXPECT_EQ(trans.length(), 10.0f);
    EXPECT_TRUE(trans.value()->equals(3.0f, 4.0f));

    VylPoint2FTrans fromHere(&origin, &target);
    fromHere.advance(2.5f);
    // A null from-end starts at the current value (1.5, 2). The length to (6, 8) is |(4.5, 6)| =
    // 7.5, and at fraction 0.5 the value is (3.75, 5).
    fromHere.setRange(nullptr, &far);
    EXPECT_EQ(fromHere.length(), 7.5f);
    EXPECT_TRUE(fromHere.value()->equalsWithin(VylPoint2F(3.75f, 5.0f), 1e-6f));
    EXPECT_TRUE(fromHere.from()->equals(1.5f, 2.0f));
}

TEST_F(Point2FTrans, CutEndsTheTransitionWhereItStands)
{
    trans.advance(2.5f);
    // The to-end becomes the current value and the length shrinks to 2.5. Progress is then at the
    // end, so the next step finishes without moving.
    trans.cutAtPosition();
    EXPECT_TRUE(trans.to()->equals(1.5f, 2.0f));
    EXPECT_EQ(trans.length(), 2.5f);
    EXPECT_TRUE(trans.delta()->equals(1.5f, 2.0f));
    EXPECT_EQ(trans.advance(0.1f), 6);
    EXPECT_TRUE(trans.value()->equals(1.5f, 2.0f));
}

TEST_F(Point2FTrans, LookAheadLeavesTheTransitionAlone)
{
    // One unit of five along (3,4) gives (0.6, 0.8). Neither lookahead call changes the value or
    // the position.
    const VylPoint2F after = trans.valueAfter(1.0f);
    EXPECT_TRUE(after.equalsWithin(VylPoint2F(0.6f, 0.8f), 1e-6f));
    const VylPoint2F at = trans.valueAtPosition(2.5f);
    EXPECT_TRUE(at.equals(1.5f, 2.0f));
    EXPECT_TRUE(trans.value()->isZero());
    EXPECT_EQ(trans.progress()->position(), 0.0f);

    VylPoint2FTrans copy;
    copy.assign(&trans);
    // assign(nullptr) keeps the previously copied state.
    copy.assign(nullptr);
    EXPECT_EQ(copy.length(), 5.0f);
    EXPECT_EQ(copy.advance(5.0f), 6);
    EXPECT_TRUE(copy.value()->equals(3.0f, 4.0f));
}

TEST(VylPoint1FTrans, MovesOneFloatEitherWay)
{
    VylPoint1FTrans down(1, 0, 4.0f, 1.0f);
    // The length is unsigned (3) while delta keeps the sign (-3), so 4 - 1.5 = 2.5.
    EXPECT_EQ(down.length(), 3.0f);
    EXPECT_EQ(down.delta(), -3.0f);
    EXPECT_EQ(down.advance(1.5f), 1);
    EXPECT_EQ(down.value(), 2.5f);
    down.cutAtPosition();
    EXPECT_EQ(down.to(), 2.5f);
    const float end = 0.0f;
    // This continues from the cut value 2.5 with progress still at the end, so the value jumps
    // straight to the new end, 0.
    down.setRange(nullptr, &end);
    EXPECT_EQ(down.from(), 2.5f);
    EXPECT_EQ(down.length(), 2.5f);
    EXPECT_EQ(down.value(), 0.0f);

    // Equal ends: length 0, the first step finishes at the start value.
    VylPoint1FTrans still(1, 0, 2.0f, 2.0f);
    EXPECT_EQ(still.advance(0.5f), 6);
    EXPECT_EQ(still.value(), 2.0f);
}

TEST(VylPoint3FTrans, RestartAndHold)
{
    const VylPoint3F a(0, 0, 0);
    const VylPoint3F b(0, 0, 10);
    VylPoint3FTrans t(&a, &b, 1, 0);
    EXPECT_EQ(t.advance(20.0f), 6);
    EXPECT_TRUE(t.value()->equals(b));

    const VylPoint3F c(0, 6, 10);
    // Restarting from the current value b resets the position and loop count. The new length is
    // |(0,6,0)| = 6, and 3 units reach (0,3,10).
    t.restart(nullptr, &c);
    EXPECT_TRUE(t.value()->equals(b));
    EXPECT_EQ(t.length(), 6.0f);
    EXPECT_EQ(t.progress()->loopCount(), 0);
    EXPECT_EQ(t.advance(3.0f), 1);
    expectPoint(*t.value(), 0, 3, 10);
    expectPoint(t.valueAfter(1.0f), 0, 4, 10);

    // hold makes both ends the current value, so the length is 0 and further advancing leaves the
    // value where it is.
    t.hold(nullptr);
    EXPECT_EQ(t.length(), 0.0f);
    expectPoint(*t.from(), 0, 3, 10);
    expectPoint(*t.to(), 0, 3, 10);
    t.advance(1.0f);
    expectPoint(*t.value(), 0, 3, 10);
}

TEST(VylSizeTrans, SizesMoveByTheirDifferences)
{
    const VylSize2F small(2, 4);
    const VylSize2F large(5, 8);
    VylSize2FTrans grow(&small, &large, 1, 0);
    EXPECT_EQ(grow.length(), 5.0f);
    // Sizes move by their side differences (3, 4), so the length is 5 and halfway is (3.5, 6).
    EXPECT_TRUE(grow.delta()->equals(3.0f, 4.0f));
    EXPECT_EQ(grow.advance(2.5f), 1);
    EXPECT_EQ(grow.value()->width(), 3.5f);
    EXPECT_EQ(grow.value()->height(), 6.0f);

    const VylSize3F box(1, 1, 1);
    // A null start is a zero size. Halfway the depth is 0.5, and finish leaves the width at 1.
    VylSize3FTrans shrink(nullptr, &box, 1, VylProgress::ReversedFlag);
    shrink.toEnd();
    EXPECT_EQ(shrink.advanceByFraction(0.5f), 1);
    EXPECT_NEAR(shrink.value()->depth(), 0.5f, 1e-6);
    shrink.finish();
    EXPECT_EQ(shrink.value()->width(), 1.0f);
}

TEST(VylPoint3FRotTrans, QuarterTurnWithMagnitude)
{
    const VylPoint3F x(1, 0, 0);
    const VylPoint3F y(0, 1, 0);
    // Turning x toward y covers an angle of π/2 about the z axis. The direction is scaled by the
    // magnitude 2, so the value starts at (2,0,0), and after π/4 it is (2cos π/4, 2sin π/4).
    VylPoint3FRotTrans t(&x, &y, false, 1, 0, 2.0f);
    EXPECT_NEAR(t.length(), kPi / 2, 1e-6);
    expectPoint(*t.axis(), 0, 0, 1);
    expectPoint(*t.value(), 2, 0, 0);
    EXPECT_EQ(t.advance(kPi / 4), 1);
    expectPoint(*t.value(), std::sqrt(2.0f), std::sqrt(2.0f), 0);
    expectPoint(t.valueAfter(kPi / 8), 2 * std::cos(3 * kPi / 8), 2 * std::sin(3 * kPi / 8), 0);
    t.toEnd();
    expectPoint(*t.value(), 0, 2, 0);
    t.rewind();
    expectPoint(*t.value(), 2, 0, 0);
}

TEST(VylPoint3FRotTrans, FullTurnComesBackToTheStart)
{
    const VylPoint3F x(1, 0, 0);
    const VylPoint3F y(0, 1, 0);
    VylPoint3FRotTrans t(&x, &y, true, 1, 0, 1.0f);
    // The full-turn flag gives a length of 2π as a float, and to() returns null because the end is
    // the start.
    EXPECT_EQ(t.length(), 6.2831855f);
    EXPECT_EQ(t.to(), nullptr);
    t.advance(kPi);
    expectPoint(*t.value(), -1, 0, 0);
    EXPECT_EQ(t.advance(kPi), 6);
    expectPoint(*t.value(), 1, 0, 0);
    t.toEnd();
    expectPoint(*t.value(), 1, 0, 0);

    // A copy is a full turn too: its end is the start, not a zero vector.
    VylPoint3FRotTrans copy;
    copy.assign(&t);
    EXPECT_EQ(copy.to(), nullptr);
    copy.finish();
    expectPoint(*copy.value(), 1, 0, 0);
}

TEST(VylPoint3FRotTrans, EqualAndOppositeDirections)
{
    const VylPoint3F x(1, 0, 0);
    VylPoint3FRotTrans same(&x, &x, false, 1, 0, 3.0f);
    EXPECT_EQ(same.length(), 0.0f);
    EXPECT_EQ(same.advance(0.1f), 6);
    expectPoint(*same.value(), 3, 0, 0);
    // A direction whose dot product with itself rounds above 1 still gives 0.
    const VylPoint3F odd(0.3f, 0.5f, 0.81240386f);
    VylPoint3FRotTrans twin(&odd, &odd, false, 1, 0, 1.0f);
    EXPECT_EQ(twin.length(), 0.0f);
    VylPoint3F aside(0.3f, 0.5f, 0.9f);
    twin.setRange(&odd, &aside);
    EXPECT_FALSE(std::isnan(twin.length()));

    // Opposite directions turn through half a circle, keeping the magnitude.
    const VylPoint3F back(-1, 0, 0);
    // Opposite directions need some unit axis perpendicular to x. Halfway, the value keeps length
    // 2 and has x near 0.
    VylPoint3FRotTrans flip(&x, &back, false, 1, 0, 2.0f);
    EXPECT_NEAR(flip.length(), kPi, 1e-6);
    EXPECT_NEAR(flip.axis()->length(), 1.0f, 1e-6);
    EXPECT_NEAR(flip.axis()->dot(x), 0.0f, 1e-6);
    EXPECT_EQ(flip.advance(kPi / 2), 1);
    EXPECT_NEAR(flip.value()->length(), 2.0f, 1e-5);
    EXPECT_NEAR(flip.value()->x(), 0.0f, 1e-5);
    EXPECT_EQ(flip.advance(kPi), 6);
    expectPoint(*flip.value(), -2, 0, 0);
}

TEST(VylPoint3FRotTrans, SetRangeAndHold)
{
    const VylPoint3F x(1, 0, 0);
    const VylPoint3F y(0, 1, 0);
    VylPoint3FRotTrans t(&x, &y, false, 1, 0, 1.0f);
    t.setFraction(0.5f);
    const VylPoint3F minusX(-1, 0, 0);
    // From x to -x about the old axis: half a turn, still halfway.
    t.setRange(&x, &minusX);
    EXPECT_NEAR(t.length(), kPi, 1e-6);
    EXPECT_NEAR(t.progress()->fraction(), 0.5f, 1e-6);
    // Halfway through half a turn about z, x has rotated to (0,1,0).
    expectPoint(*t.value(), 0, 1, 0);

    t.hold(nullptr);
    EXPECT_EQ(t.length(), 0.0f);
    expectPoint(*t.to(), 0, 1, 0);
    t.cutAtPosition();
}

TEST(VylQuaternion4FTrans, TurnsAboutItsAxis)
{
    VylQuaternion4FTrans identity;
    EXPECT_EQ(identity.value()->w(), 1.0f);
    EXPECT_EQ(identity.length(), 0.0f);

    const VylPoint3F z(0, 0, 1);
    VylQuaternion4FTrans t(&z, 1, 0, 0.0f, kPi);
    EXPECT_NEAR(t.length(), kPi, 1e-6);
    EXPECT_EQ(t.advance(kPi / 2), 1);
    // A quaternion for angle θ about z has z = sin(θ/2) and w = cos(θ/2). At π/2 both equal about
    // 0.7071, and at π, z is 1.
    EXPECT_NEAR(t.value()->z(), 0.70710677f, 1e-6);
    EXPECT_NEAR(t.value()->w(), 0.70710677f, 1e-6);
    t.toEnd();
    EXPECT_NEAR(t.value()->z(), 1.0f, 1e-6);
    t.rewind();
    EXPECT_EQ(t.value()->w(), 1.0f);

    VylQuaternion4FTrans cut(&z, 1, 0, 0.0f, 2.0f);
    cut.setFraction(0.5f);
    // Halfway through the range 0..2 is angle 1, which becomes the new end and the length. w is
    // then cos(1/2).
    cut.cutAtPosition();
    EXPECT_EQ(cut.to(), 1.0f);
    EXPECT_EQ(cut.length(), 1.0f);
    EXPECT_NEAR(cut.value()->w(), std::cos(0.5f), 1e-6);

    // setRange takes the angles directly. The copy keeps the to-end, the fraction and the current
    // rotation.
    cut.setRange(0.0f, 4.0f);
    EXPECT_EQ(cut.length(), 4.0f);
    VylQuaternion4FTrans copy;
    copy.assign(&cut);
    EXPECT_EQ(copy.to(), 4.0f);
    EXPECT_EQ(copy.progress()->fraction(), cut.progress()->fraction());
    EXPECT_EQ(copy.value()->z(), cut.value()->z());
}

}  // namespace
