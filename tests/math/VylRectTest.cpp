/*
 * Tests the float and integer rectangle types and the margins type. The areas covered are
 * midpoints and far edges, containment of points and rectangles with optional margins,
 * intersection and union written into a receiver, growing a rectangle to include points, inset and
 * outset, centring, margins between two rectangles, and construction, comparison and cloning. Two
 * expectRect overloads check all four fields in one call: the float overload uses EXPECT_FLOAT_EQ
 * and the integer overload compares exactly. Null pointers are passed to many methods, and the
 * tests expect either an unchanged object, zeros or a -1 or 0 return.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "math/VylRect2F.h"
#include "math/VylRect2I.h"
#include "math/VylMargins4F.h"

namespace {

// Each field is checked separately, so a failure names the exact field that differs.
void expectRect(const VylRect2F& r, float x, float y, float w, float h)
{
    EXPECT_FLOAT_EQ(r.x(), x);
    EXPECT_FLOAT_EQ(r.y(), y);
    EXPECT_FLOAT_EQ(r.width(), w);
    EXPECT_FLOAT_EQ(r.height(), h);
}

void expectRect(const VylRect2I& r, int32_t x, int32_t y, int32_t w, int32_t h)
{
    EXPECT_EQ(r.x(), x);
    EXPECT_EQ(r.y(), y);
    EXPECT_EQ(r.width(), w);
    EXPECT_EQ(r.height(), h);
}

TEST(VylRect2F, MidpointsTreatNonPositiveExtents)
{
    struct Case {
        VylRect2F rect;
        float midX;
    };
    // Float midX returns the origin x when the width is zero or negative, giving 10 for widths 0
    // and -4. Otherwise it is x + w/2, so 10 + 4/2 = 12.
    const Case cases[] = {{{10, 0, 0, 5}, 10}, {{10, 0, -4, 5}, 10}, {{10, 0, 4, 5}, 12}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.rect.midX(), c.midX);
    }
    EXPECT_EQ(VylRect2F(0, 10, 0, 4).midY(), 12.0f);
    EXPECT_EQ(VylRect2F(0, 10, 1, -4).midY(), 10.0f);
    // The far edges are the origin plus the extent: 1 + 3 = 4 and 2 + 4 = 6.
    EXPECT_EQ(VylRect2F(1, 2, 3, 4).maxX(), 4.0f);
    EXPECT_EQ(VylRect2F(1, 2, 3, 4).maxY(), 6.0f);

    // The integer form does not special-case negative extents. With truncating division, 10 +
    // (-4)/2 = 8, 10 + 5/2 = 12, and for midY 3 + (-3)/2 = 3 - 1 = 2.
    EXPECT_EQ(VylRect2I(10, 0, -4, 5).midX(), 8);
    EXPECT_EQ(VylRect2I(10, 0, 5, 5).midX(), 12);
    EXPECT_EQ(VylRect2I(10, 0, 0, 5).midX(), 10);
    EXPECT_EQ(VylRect2I(0, 3, 5, -3).midY(), 2);
}

TEST(VylRect2F, ContainmentHasClosedEdges)
{
    const VylRect2F r(0, 0, 10, 10);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float x, y;
        int8_t inside;
    };
    // Both edges belong to the rectangle, so (0,0) and (10,10) are inside and points 0.001 past an
    // edge are not. A NaN coordinate fails every comparison, so it counts as outside.
    const Case cases[] = {
        {10, 10, 1}, {0, 0, 1}, {5, 5, 1}, {10.001f, 5, 0}, {5, -0.001f, 0}, {nan, 5, 0}, {5, nan, 0},
    };
    for (const Case& c : cases) {
        const VylPoint2F p(c.x, c.y);
        // For every case, the coordinate form, the point form and the form with null margins must
        // agree.
        EXPECT_EQ(r.containsPoint(c.x, c.y), c.inside) << c.x << "," << c.y;
        EXPECT_EQ(r.containsPoint(&p), c.inside) << c.x << "," << c.y;
        EXPECT_EQ(r.containsPoint(&p, nullptr), c.inside) << c.x << "," << c.y;
    }
    EXPECT_EQ(r.containsPoint(nullptr), 0);

    // The margin arguments act as left, right, top and bottom, as the outset trace further down
    // shows. They widen the accepted range to x in [-1, 12] and y in [-3, 14], so (12.5, 5) falls
    // outside.
    const VylMargins4F margins(1, 2, 3, 4);
    const VylPoint2F left(-1, 5), right(12, 5), above(5, -3), below(5, 14), beyond(12.5f, 5);
    EXPECT_EQ(r.containsPoint(&left, &margins), 1);
    EXPECT_EQ(r.containsPoint(&right, &margins), 1);
    EXPECT_EQ(r.containsPoint(&above, &margins), 1);
    EXPECT_EQ(r.containsPoint(&below, &margins), 1);
    EXPECT_EQ(r.containsPoint(&beyond, &margins), 0);
    EXPECT_EQ(r.containsPoint(nullptr, &margins), 0);

    // containsRect needs the whole rectangle inside. outside reaches x = 11, which is past 10.
    const VylRect2F inner(0, 0, 10, 5), outside(5, 5, 6, 1), nanRect(nan, 0, 1, 1);
    EXPECT_EQ(r.containsRect(&inner), 1);
    EXPECT_EQ(r.containsRect(&outside), 0);
    EXPECT_EQ(r.containsRect(&nanRect), 0);
    EXPECT_EQ(r.containsRect(nullptr), 0);

    const VylRect2I ri(0, 0, 10, 10);
    const VylPoint2I corner(10, 10), past(11, 0);
    EXPECT_EQ(ri.containsPoint(&corner), 1);
    EXPECT_EQ(ri.containsPoint(&past), 0);
    const VylRect2I innerI(2, 2, 8, 8), overI(2, 2, 9, 8);
    EXPECT_EQ(ri.containsRect(&innerI), 1);
    EXPECT_EQ(ri.containsRect(&overI), 0);
}

TEST(VylRect2F, IntersectionAndUnion)
{
    VylRect2F result(1, 1, 1, 1);
    const VylRect2F a(0, 0, 10, 10);
    const VylRect2F touching(10, 0, 5, 5);
    const VylRect2F apart(20, 20, 5, 5);
    const VylRect2F above(20, -5, 5, 5);

    // Rectangles that share only the edge x = 10 count as intersecting. Their overlap is the
    // zero-width strip (10, 0, 0, 5).
    EXPECT_EQ(a.intersects(&touching), 1);
    EXPECT_EQ(result.setIntersection(&a, &touching), 1);
    expectRect(result, 10, 0, 0, 5);
    EXPECT_EQ(a.intersects(&apart), 0);
    // Disjoint operands return 0 and zero the receiver. With one null operand the receiver copies
    // the other operand and the call returns 1. With both null the receiver is zeroed and the call
    // returns -1.
    EXPECT_EQ(result.setIntersection(&a, &apart), 0);
    EXPECT_EQ(result.isZero(), 1);
    EXPECT_EQ(result.setIntersection(nullptr, &apart), 1);
    EXPECT_TRUE(result.equals(&apart));
    EXPECT_EQ(result.setIntersection(nullptr, nullptr), -1);
    EXPECT_EQ(result.isZero(), 1);
    EXPECT_EQ(a.intersects(nullptr), 0);

    // setUnion returns 0 when both operands are given. The box around x 0..10 and 20..25 and y
    // 0..10 and -5..0 is (0, -5, 25, 15).
    EXPECT_EQ(result.setUnion(&a, &above), 0);
    expectRect(result, 0, -5, 25, 15);
    EXPECT_EQ(result.setUnion(&a, nullptr), 1);
    EXPECT_TRUE(result.equals(&a));
    EXPECT_EQ(result.setUnion(nullptr, nullptr), -1);
    EXPECT_EQ(result.isZero(), 1);

    // The result may be one of the operands.
    VylRect2F grow(0, 0, 10, 10);
    EXPECT_EQ(grow.setUnion(&grow, &above), 0);
    expectRect(grow, 0, -5, 25, 15);
    // The receiver may also be an operand: intersecting the grown (0, -5, 25, 15) with a trims it
    // back to a.
    EXPECT_EQ(grow.setIntersection(&a, &grow), 1);
    expectRect(grow, 0, 0, 10, 10);

    VylRect2I ri;
    const VylRect2I ia(0, 0, 10, 10), itouch(10, 0, 5, 5), iapart(20, 20, 5, 5), iabove(20, -5, 5, 5);
    EXPECT_EQ(ri.setIntersection(&ia, &itouch), 1);
    expectRect(ri, 10, 0, 0, 5);
    EXPECT_EQ(ri.setIntersection(&ia, &iapart), 0);
    expectRect(ri, 0, 0, 0, 0);
    EXPECT_EQ(ri.setUnion(&ia, &iabove), 0);
    expectRect(ri, 0, -5, 25, 15);
    EXPECT_EQ(ri.setUnion(nullptr, &ia), 1);
    EXPECT_EQ(ri.equals(&ia), 1);
    EXPECT_EQ(ri.setUnion(nullptr, nullptr), -1);
    EXPECT_EQ(ri.setIntersection(nullptr, nullptr), -1);

    // Edges at the integer limits are compared without overflow.
    const VylRect2I far(INT32_MAX - 1, 0, 10, 10), near(0, 0, 10, 10);
    // far's right edge, INT32_MAX - 1 + 10, does not fit in int32_t. Both argument orders must
    // still report no overlap.
    EXPECT_EQ(far.intersects(&near), 0);
    EXPECT_EQ(near.intersects(&far), 0);
}

TEST(VylRect2F, IncludePointGrowsJustEnough)
{
    VylRect2F r(0, 0, 10, 10);
    // includePoint returns 1 when the rectangle grows, 0 when the point is already inside and -1
    // for null. Adding (-5, 3) moves the left edge to -5 and keeps the right edge at 10, so the
    // width becomes 15.
    EXPECT_EQ(r.includePoint(-5, 3), 1);
    expectRect(r, -5, 0, 15, 10);
    EXPECT_EQ(r.includePoint(5, 5), 0);
    expectRect(r, -5, 0, 15, 10);
    const VylPoint2F far(20, 30);
    EXPECT_EQ(r.includePoint(&far), 1);
    expectRect(r, -5, 0, 25, 30);
    EXPECT_EQ(r.includePoint(nullptr), -1);

    // A polyline's bounds start from its first point.
    VylRect2F bounds(3, 4, 0, 0);
    // Adding (1,6) to the zero-size rectangle at (3,4) gives x 1..3 and y 4..6. Adding (5,2) then
    // gives x 1..5 and y 2..6, which is (1, 2, 4, 4).
    bounds.includePoint(1, 6);
    bounds.includePoint(5, 2);
    expectRect(bounds, 1, 2, 4, 4);
}

TEST(VylRect2F, InsetOutsetCentreAndMargins)
{
    VylRect2F r(10, 10, 20, 20);
    const VylMargins4F margins(1, 2, 3, 4);
    // Outsetting moves the origin by the left and top margins to (9, 7) and grows the size by 1 +
    // 2 and 3 + 4. Inset undoes this exactly, and null margins change nothing.
    r.outset(&margins);
    expectRect(r, 9, 7, 23, 27);
    r.inset(&margins);
    expectRect(r, 10, 10, 20, 20);
    r.outset(1, 2, 3, 4);
    expectRect(r, 9, 7, 23, 27);
    r.inset(1, 2, 3, 4);
    r.inset(nullptr);
    r.outset(nullptr);
    expectRect(r, 10, 10, 20, 20);

    const VylRect2F box(0, 0, 10, 10);
    VylRect2F small(50, 50, 4, 2);
    // Centring a 4x2 rectangle in the 10x10 box puts its origin at ((10-4)/2, (10-2)/2) = (3, 4).
    small.centerIn(&box);
    expectRect(small, 3, 4, 4, 2);
    small.centerIn(nullptr);
    expectRect(small, 3, 4, 4, 2);

    VylMargins4F between(9, 9, 9, 9);
    // marginsBetween overwrites all four values with the gaps between the two rectangles: 3 on the
    // left, 10 - 7 on the right, 4 on top and 10 - 6 at the bottom. A null inner rectangle resets
    // all four to zero.
    between.marginsBetween(&small, &box);
    EXPECT_EQ(between.left(), 3.0f);
    EXPECT_EQ(between.right(), 3.0f);
    EXPECT_EQ(between.top(), 4.0f);
    EXPECT_EQ(between.bottom(), 4.0f);
    between.marginsBetween(nullptr, &box);
    EXPECT_EQ(between.left(), 0.0f);
    EXPECT_EQ(between.bottom(), 0.0f);
}

TEST(VylRect2F, ConstructionComparisonAndCopies)
{
    const VylPoint2F origin(1, 2);
    const VylSize2F size(3, 4);
    expectRect(VylRect2F(&origin, &size), 1, 2, 3, 4);
    expectRect(VylRect2F(nullptr, &size), 0, 0, 3, 4);
    expectRect(VylRect2F(static_cast<const VylRect2F*>(nullptr)), 0, 0, 0, 0);
    expectRect(VylRect2F::make(5, 6, 7, 8), 5, 6, 7, 8);
    EXPECT_EQ(VylRect2F::zeroRect().isZero(), 1);
    // A zero-height rectangle at the origin counts as zero, but a zero-size rectangle at x = 1
    // does not.
    EXPECT_EQ(VylRect2F(0, 0, 5, 0).isZero(), 1);
    EXPECT_EQ(VylRect2F(1, 0, 0, 0).isZero(), 0);

    VylRect2F r(1, 1, 1, 1);
    r.set(nullptr, &size);
    expectRect(r, 1, 1, 3, 4);
    r.assign(nullptr);
    r.setSize(nullptr);
    expectRect(r, 1, 1, 3, 4);
    // origin() and size() return mutable pointers into the rectangle, so writes through them
    // change it.
    r.origin()->set(7, 8);
    r.size()->setWidth(9);
    expectRect(r, 7, 8, 9, 4);

    const VylRect2F a(0.6f, 1.4f, 2.5f, 3.0f);
    const VylRect2F b(1.0f, 1.0f, 3.0f, 3.4f);
    // Rounded, a becomes (1, 1, 3, 3), which matches b only if 2.5 rounds up. Floored, a becomes
    // (0, 1, 2, 3), which does not match b's (1, 1, 3, 3).
    EXPECT_EQ(a.equalsRounded(&b), 1);
    EXPECT_EQ(a.equalsFloored(&b), 0);
    EXPECT_EQ(a.equals(&a), 1);
    EXPECT_EQ(a.equals(nullptr), 0);
    EXPECT_EQ(a.equalsRounded(nullptr), 0);

    std::unique_ptr<VylRect2F> copy(a.clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->equals(&a), 1);

    // Margins built from a null pointer start at zero. assign(nullptr) keeps the top value of 2,
    // and the clone carries it.
    VylMargins4F m(static_cast<const VylMargins4F*>(nullptr));
    EXPECT_EQ(m.left(), 0.0f);
    m.setTop(2);
    m.assign(nullptr);
    std::unique_ptr<VylMargins4F> mc(m.clone());
    ASSERT_NE(mc, nullptr);
    EXPECT_EQ(mc->top(), 2.0f);
}

} // namespace
