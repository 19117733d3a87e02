/*
 * Tests 2D and 3D segments, the 2D triangle and the azimuth/elevation angle pair. It covers sizes,
 * partial setters that ignore null points, intersection of the infinite lines through two
 * segments, the triangle's point test under either winding, and conversions between angles and
 * direction vectors. The expected values come from small exact cases such as the 3-4-5 and
 * 3-4-12-13 right triangles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "math/VylAngles2F.h"
#include "math/VylSegment2F.h"
#include "math/VylSegment3F.h"
#include "math/VylTriangle2F.h"

namespace {

TEST(VylSegment2F, SizesAndAccess)
{
    // width and height are unsigned spans: the reversed segment below also has a width of 3.
    VylSegment2F segment(0, 0, 3, 4);
    EXPECT_EQ(segment.width(), 3.0f);
    EXPECT_EQ(segment.height(), 4.0f);
    EXPECT_EQ(segment.length(), 5.0f);
    VylSegment2F reversed(3, 4, 0, 0);
    EXPECT_EQ(reversed.width(), 3.0f);

    VylPoint2F start(1, 2);
    // A null argument leaves that end as it was, so only the start moves to (1, 2). A null point
    // passed to the constructor becomes zero instead.
    segment.set(&start, nullptr);
    EXPECT_TRUE(segment.start()->equals(1, 2));
    EXPECT_TRUE(segment.end()->equals(3, 4));
    segment.setEndX(7);
    segment.setStart(nullptr);
    EXPECT_EQ(segment.endX(), 7.0f);
    EXPECT_EQ(segment.startY(), 2.0f);
    VylSegment2F fromPoints(&start, nullptr);
    EXPECT_TRUE(fromPoints.end()->isZero());
}

TEST(VylSegment2F, LineIntersection)
{
    VylPoint2F out(-1, -1);
    VylSegment2F crossing(0, 2, 2, 0);
    VylSegment2F(0, 0, 2, 2).lineIntersection(&crossing, &out);
    EXPECT_FLOAT_EQ(out.x(), 1.0f);
    EXPECT_FLOAT_EQ(out.y(), 1.0f);
    VylSegment2F other(0, 0, 2, 2);
    // The vertical line x = 1 meets y = x at (1, 1). A tolerance is used for this case.
    VylSegment2F(1, 0, 1, 5).lineIntersection(&other, &out);
    EXPECT_NEAR(out.x(), 1.0f, 1e-3f);
    EXPECT_NEAR(out.y(), 1.0f, 1e-3f);
    // The lines are infinite: segments that do not reach each other still cross.
    VylSegment2F far(10, 0, 11, -1);
    // The line y = x meets y = 10 - x at (5, 5), even though both segments are far shorter than
    // that.
    VylSegment2F(0, 0, 1, 1).lineIntersection(&far, &out);
    EXPECT_FLOAT_EQ(out.x(), 5.0f);
    EXPECT_FLOAT_EQ(out.y(), 5.0f);
    VylPoint2F untouched(9, 9);
    // A null second segment leaves the output point unchanged.
    VylSegment2F(0, 0, 1, 1).lineIntersection(nullptr, &untouched);
    EXPECT_TRUE(untouched.equals(9, 9));
}

TEST(VylSegment3F, SizesAndDirection)
{
    VylSegment3F segment(1, 2, 3, 4, 6, 15);
    EXPECT_EQ(segment.width(), 3.0f);
    EXPECT_EQ(segment.height(), 4.0f);
    EXPECT_EQ(segment.depth(), 12.0f);
    // The spans are 3, 4 and 12, so the squared length is 9 + 16 + 144 = 169 and the length is 13.
    // direction is the unnormalized end minus start.
    EXPECT_EQ(segment.squaredLength(), 169.0f);
    EXPECT_EQ(segment.length(), 13.0f);
    EXPECT_TRUE(segment.direction().equals(VylPoint3F(3, 4, 12)));
    VylPoint3F end(0, 0, 1);
    segment.set(nullptr, &end);
    EXPECT_TRUE(segment.start()->equals(VylPoint3F(1, 2, 3)));
    EXPECT_EQ(segment.endZ(), 1.0f);
}

TEST(VylTriangle2F, ContainsPoint)
{
    VylTriangle2F triangle(0, 0, 4, 0, 0, 4);
    VylTriangle2F clockwise(0, 0, 0, 4, 4, 0);
    struct Case {
        VylPoint2F point;
        int8_t inside;
    } cases[] = {
        {{1, 1}, 1}, {{4, 0}, 1}, {{2, 2}, 1}, {{3, 3}, 0}, {{-0.1f, 1}, 0},
        {{std::numeric_limits<float>::quiet_NaN(), 1}, 0},
    };
    for (const Case& c : cases) {
        // The hypotenuse is x + y = 4, so (2,2) lies on it and counts as inside while (3,3) does
        // not. Both vertex orders must give the same answer.
        EXPECT_EQ(triangle.containsPoint(c.point), c.inside) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(clockwise.containsPoint(c.point), c.inside) << c.point.x() << "," << c.point.y();
    }
    // A null point returns -1 rather than 0.
    EXPECT_EQ(triangle.containsPoint(nullptr), -1);
    VylTriangle2F degenerate(0, 0, 1, 1, 2, 2);
    // For collinear vertices, a point off the line is reported as outside.
    EXPECT_EQ(degenerate.containsPoint(VylPoint2F(5, 0)), 0);
    VylPoint2F a(1, 1);
    VylTriangle2F fromPoints(&a, nullptr, nullptr);
    EXPECT_TRUE(fromPoints.b().isZero());
}

TEST(VylAngles2F, DirectionsAndArithmetic)
{
    // The first value is azimuth and the second is elevation. Azimuth 0 points along +x and
    // azimuth 90 along -z, and the argument to toDirection scales the vector's length.
    VylPoint3F d = VylAngles2F(0, 0).toDirection();
    EXPECT_NEAR(d.x(), 1.0f, 1e-6f);
    d = VylAngles2F(90, 0).toDirection();
    EXPECT_NEAR(d.x(), 0.0f, 1e-6f);
    EXPECT_NEAR(d.z(), -1.0f, 1e-6f);
    VylAngles2F up;
    up.setUp();
    d = up.toDirection(2.0f);
    EXPECT_NEAR(d.y(), 2.0f, 1e-6f);
    EXPECT_NEAR(d.x(), 0.0f, 1e-6f);

    VylAngles2F angles(10, 20);
    // Tracing the arithmetic: (10, 20) → (10, 10) → (11, 12) → (22, 24) → (20, 24).
    angles.divideElevation(2);
    EXPECT_TRUE(angles.equals(10, 10));
    angles.add(VylAngles2F(1, 2));
    angles.scale(2);
    angles.subtractAzimuth(2);
    EXPECT_TRUE(angles.equals(20, 24));
    angles.add(static_cast<const VylAngles2F*>(nullptr));
    EXPECT_TRUE(angles.equals(20, 24));
    EXPECT_EQ(angles.equals(static_cast<const VylAngles2F*>(nullptr)), 0);

    VylAngles2F fromDirection;
    VylPoint3F direction(0, 0, -3);
    // The direction (0, 0, -3) gives back azimuth 90, matching the toDirection case above. A null
    // direction leaves the angles unchanged.
    fromDirection.setFromDirection(&direction);
    EXPECT_NEAR(fromDirection.azimuth(), 90.0f, 1e-4f);
    fromDirection.setFromDirection(nullptr);
    EXPECT_NEAR(fromDirection.azimuth(), 90.0f, 1e-4f);

    EXPECT_EQ(angles.distanceTo(nullptr, 1.0f), 0.0f);
    // A quarter turn on a sphere of radius 1 is expected to give the arc length π/2.
    EXPECT_FLOAT_EQ(VylAngles2F(0, 0).distanceTo(90, 0, 1.0f), static_cast<float>(M_PI / 2));
    VylAngles2F copy(&angles);
    EXPECT_TRUE(copy.equals(angles));
    EXPECT_TRUE(VylAngles2F(nullptr).isZero());
}

}  // namespace
