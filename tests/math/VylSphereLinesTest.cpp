/*
 * Tests line and segment queries against spheres. The member tests on VylSphereF and the
 * VylMathUtils free functions are run over a shared table of cases and must agree.
 * lineSphereIntersections also reports the crossing points of the infinite line, writing only as
 * many outputs as crossings it finds.
 */
#include <gtest/gtest.h>

#include "math/VylMathUtilsSpheres.h"
#include "math/VylSegment3F.h"
#include "math/VylSphereF.h"
#include "support/PointExpect.h"

namespace {

struct LineCase {
    const char* name;
    VylSegment3F segment;
    bool line;
    bool segmentHit;
};

// Against the sphere of radius 1 about (1, 1, 1).
TEST(VylSphereF, LineAndSegmentTests)
{
    // The tangent case touches at distance exactly 1 and counts as a hit. The skew segment runs
    // from x = -3 to 5 and z = 3 to -1 and passes through the centre at t = 0.5. The beyond case
    // spans x 3..5, so its line meets the sphere but the segment does not.
    const LineCase cases[] = {
        {"throughTheCentre", {-3, 1, 1, 5, 1, 1}, true, true},
        {"startingInside", {1, 1, 1, 9, 9, 9}, true, true},
        {"whollyInside", {0.9f, 1, 1, 1.1f, 1, 1}, true, true},
        {"whollyBeyondOneSide", {3, 1, 1, 5, 1, 1}, true, false},
        {"endingOnTheSurface", {-3, 1, 1, 0, 1, 1}, true, true},
        {"tangent", {-3, 2, 1, 5, 2, 1}, true, true},
        {"justPassing", {-3, 2.001f, 1, 5, 2.001f, 1}, false, false},
        {"skew", {-3, 1, 3, 5, 1, -1}, true, true},
        // A zero-length segment has no line through it, but as a segment it
        // is its single point.
        {"zeroLengthInside", {1, 1, 1, 1, 1, 1}, false, true},
        {"zeroLengthOnTheSurface", {2, 1, 1, 2, 1, 1}, false, true},
        {"zeroLengthOutside", {5, 5, 5, 5, 5, 5}, false, false},
    };
    const VylSphereF sphere(1, 1, 1, 1);
    const VylSphereF point(1, 1, 1, 0);
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sphere.intersectsLine(&c.segment), c.line);
        EXPECT_EQ(sphere.intersectsSegment(&c.segment), c.segmentHit);
        // The free functions must match the members for every case.
        EXPECT_EQ(VylMathUtils::lineTouchesSphere(&c.segment, &sphere), c.line);
        EXPECT_EQ(VylMathUtils::segmentTouchesSphere(&c.segment, &sphere), c.segmentHit);
        // A zero-radius sphere is never hit.
        EXPECT_FALSE(point.intersectsLine(&c.segment));
        EXPECT_FALSE(point.intersectsSegment(&c.segment));
    }
    EXPECT_FALSE(sphere.intersectsLine(nullptr));
    EXPECT_FALSE(sphere.intersectsSegment(nullptr));
}

using pointexpect::expectPoint;

TEST(VylMathUtils, LineSphereIntersections)
{
    const VylSphereF unit(0, 0, 0, 1);
    VylPoint3F first(9, 9, 9);
    VylPoint3F second(9, 9, 9);

    const VylSegment3F across(-2, 0, 0, 2, 0, 0);
    // The call returns the number of crossings. The first point is the one nearer the segment's
    // start, so (-1,0,0) comes before (1,0,0).
    EXPECT_EQ(VylMathUtils::lineSphereIntersections(&across, &unit, &first, &second), 2);
    expectPoint(first, -1, 0, 0);
    expectPoint(second, 1, 0, 0);
    // The line, not the segment: both crossings lie beyond its ends.
    const VylSegment3F shortPiece(-0.1f, 0, 0, 0.1f, 0, 0);
    // A null second output is allowed.
    EXPECT_EQ(VylMathUtils::lineSphereIntersections(&shortPiece, &unit, &first, nullptr), 2);
    expectPoint(first, -1, 0, 0);

    const VylSegment3F tangent(-2, 1, 0, 2, 1, 0);
    second.set(9, 9, 9);
    // A tangent line has a single crossing, and the second output is left as it was.
    EXPECT_EQ(VylMathUtils::lineSphereIntersections(&tangent, &unit, &first, &second), 1);
    expectPoint(first, 0, 1, 0);
    expectPoint(second, 9, 9, 9);

    first.set(9, 9, 9);
    const VylSegment3F beside(-2, 1.5f, 0, 2, 1.5f, 0);
    EXPECT_EQ(VylMathUtils::lineSphereIntersections(&beside, &unit, &first, &second), 0);
    const VylSegment3F zeroLength(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(VylMathUtils::lineSphereIntersections(&zeroLength, &unit, &first, &second), 0);
    const VylSphereF point(0, 0, 0, 0);
    // A zero-radius sphere gives 0 crossings and leaves the outputs unchanged. So do a null
    // segment or a null sphere.
    EXPECT_EQ(VylMathUtils::lineSphereIntersections(&across, &point, &first, &second), 0);
    expectPoint(first, 9, 9, 9);
    EXPECT_EQ(VylMathUtils::lineSphereIntersections(nullptr, &unit, &first, &second), 0);
    EXPECT_EQ(VylMathUtils::lineSphereIntersections(&across, nullptr, &first, &second), 0);
}

}  // namespace
