/*
 * Exercises the static helpers in VylMathUtils one area per test. The areas are fast and
 * approximate square roots and atan2, angle wrapping, tolerance checks, text classification, 2D
 * predicates, random points in a triangle, 3D rotations, direction and angle conversions, and
 * great-circle navigation on a sphere. Results are compared with std library values or hand-worked
 * numbers. The two expectNear overloads compare a 3D point or an azimuth/elevation pair within a
 * tolerance. HeadingAgreesWithDestination ties the vector-based and formula-based navigation
 * functions together by requiring them to agree.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

#include "math/VylMathUtils.h"
#include "math/VylRandomizer.h"
#include "math/VylTriangle2F.h"

namespace {

// NaN and infinity check that functions return at once on non-finite input.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

void expectNear(const VylPoint3F& actual, float x, float y, float z, float tolerance = 1e-5f)
{
    EXPECT_NEAR(actual.x(), x, tolerance);
    EXPECT_NEAR(actual.y(), y, tolerance);
    EXPECT_NEAR(actual.z(), z, tolerance);
}

void expectNear(const VylAngles2F& actual, float azimuth, float elevation, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.azimuth(), azimuth, tolerance);
    EXPECT_NEAR(actual.elevation(), elevation, tolerance);
}

TEST(VylMathUtils, FastApproximations)
{
    // These three inputs must give exact results, while a general input only needs to come within
    // 0.08 radians of std::atan2.
    EXPECT_EQ(VylMathUtils::fastAtan2(1, 1), M_PI / 4);
    EXPECT_EQ(VylMathUtils::fastAtan2(0, -1), M_PI);
    EXPECT_EQ(VylMathUtils::fastAtan2(-1, 0), -M_PI / 2);
    EXPECT_NEAR(VylMathUtils::fastAtan2(1, 2), std::atan2(1, 2), 0.08);
    // Two zero arguments must give NaN rather than an angle.
    EXPECT_TRUE(std::isnan(VylMathUtils::fastAtan2(0, 0)));

    EXPECT_NEAR(VylMathUtils::fastSqrt(4.0f), 2.0f, 0.1f);
    EXPECT_NEAR(VylMathUtils::fastSqrt(100.0f), 10.0f, 0.5f);
    // The call only has to return; the result for a negative input is not checked.
    VylMathUtils::fastSqrt(-1.0f);  // no overflow on negative bit patterns

    // approxSqrt must match std::sqrt to float precision on ordinary values, and must map zero and
    // negatives to 0 and infinity to infinity.
    EXPECT_FLOAT_EQ(VylMathUtils::approxSqrt(0.0004f), 0.02f);
    EXPECT_EQ(VylMathUtils::approxSqrt(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(VylMathUtils::approxSqrt(2.0f), std::sqrt(2.0f));
    EXPECT_NEAR(VylMathUtils::approxSqrt(1e30f) / 1e15f, 1.0f, 1e-3f);
    EXPECT_EQ(VylMathUtils::approxSqrt(0.0f), 0.0f);
    EXPECT_EQ(VylMathUtils::approxSqrt(-4.0f), 0.0f);
    EXPECT_EQ(VylMathUtils::approxSqrt(kInf), kInf);
    // The square root of the largest float, about 3.4e38, is about 1.8446743e19, so very large
    // inputs must not overflow on the way.
    EXPECT_NEAR(VylMathUtils::approxSqrt(std::numeric_limits<float>::max()), 1.8446743e19f, 1e14f);
    // The square root of denorm_min, about 1.4e-45, is about 3.74e-23, so subnormal input must not
    // be flushed to zero.
    EXPECT_NEAR(VylMathUtils::approxSqrt(std::numeric_limits<float>::denorm_min()), 3.7433921e-23f, 1e-27f);
}

TEST(VylMathUtils, AngleNormalisation)
{
    // Each row gives the input, its wrap into [0, 360) and its wrap into [-180, 180); 180 and 540
    // both map to -180 in the second. For -1e-6 the expected 0 in the first column follows because
    // 360 - 1e-6 is not representable in float and rounds to 360.
    struct Case {
        float degrees, to360, to180;
    } cases[] = {
        {-30.0f, 330.0f, -30.0f}, {720.0f, 0.0f, 0.0f},    {180.0f, 180.0f, -180.0f},
        {-180.0f, 180.0f, -180.0f}, {359.5f, 359.5f, -0.5f}, {-1e-6f, 0.0f, -1e-6f},
        {-0.3f, 359.7f, -0.3f},     {-359.5f, 0.5f, 0.5f},  {540.0f, 180.0f, -180.0f},
        {3.6e9f, std::fmod(3.6e9f, 360.0f), std::fmod(3.6e9f, 360.0f) - (std::fmod(3.6e9f, 360.0f) >= 180 ? 360 : 0)},
    };
    // The 3.6e9 row builds its expectations from std::fmod, so the wrappers must agree with fmod
    // on a value millions of turns out.
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(VylMathUtils::normalizeAngle360(c.degrees), c.to360) << c.degrees;
        EXPECT_FLOAT_EQ(VylMathUtils::normalizeAngle180(c.degrees), c.to180) << c.degrees;
    }
    // Large and non-finite values return at once instead of looping.
    EXPECT_TRUE(std::isnan(VylMathUtils::normalizeAngle360(kNaN)));
    EXPECT_EQ(VylMathUtils::normalizeAngle360(kInf), kInf);
    EXPECT_EQ(VylMathUtils::normalizeAngle180(-kInf), -kInf);
    // 1e38 is finite but huge, and its result must still land below 360.
    EXPECT_LT(VylMathUtils::normalizeAngle360(1e38f), 360.0f);

    // angleDifference gives the signed shortest turn from the first angle to the second: 170 to
    // -170 is +20 across the 180 seam, the reverse is -20, and 10 to 730 (two turns plus 10) is 0.
    EXPECT_EQ(VylMathUtils::angleDifference(0, 180), 180);
    EXPECT_EQ(VylMathUtils::angleDifference(170, -170), 20);
    EXPECT_EQ(VylMathUtils::angleDifference(-170, 170), -20);
    EXPECT_EQ(VylMathUtils::angleDifference(10, 730), 0);

    EXPECT_FLOAT_EQ(VylMathUtils::modulo(370.5f, 360), 10.5f);
    EXPECT_FLOAT_EQ(VylMathUtils::modulo(-370.5f, 360), -10.5f);
    // modulo keeps the sign of the dividend, like fmod, and a zero divisor returns the input
    // unchanged rather than NaN.
    EXPECT_FLOAT_EQ(VylMathUtils::modulo(5.25f, 0), 5.25f);
    EXPECT_FLOAT_EQ(VylMathUtils::modulo(1e20f, 7), std::fmod(1e20f, 7.0f));
}

TEST(VylMathUtils, TolerancesAndRanges)
{
    // The nearly-zero threshold lies between 5e-9 and 1e-8, and isNearlyEqual rejects even the
    // one-step float difference just above 1.
    EXPECT_TRUE(VylMathUtils::isNearlyZero(5e-9f));
    EXPECT_FALSE(VylMathUtils::isNearlyZero(1e-8f));
    EXPECT_TRUE(VylMathUtils::isNearlyEqual(1.0f, 1.0f));
    EXPECT_FALSE(VylMathUtils::isNearlyEqual(1.0f, 1.0000001f));
    // safeAcos clamps its argument into [-1, 1], so -2 gives pi and 1.5 gives 0 instead of NaN.
    EXPECT_EQ(VylMathUtils::safeAcos(-2.0f), 3.1415927f);
    EXPECT_EQ(VylMathUtils::safeAcos(1.5f), 0.0f);
    EXPECT_FLOAT_EQ(VylMathUtils::safeAcos(0.0f), static_cast<float>(M_PI / 2));
    // Worked: 5 in [0, 10] maps to 100 + (5 - 0) / (10 - 0) * (200 - 100) = 150. An empty source
    // range (3, 3) returns the low end of the target, 100, instead of dividing by zero.
    EXPECT_EQ(VylMathUtils::remap(0, 10, 5, 100, 200), 150);
    EXPECT_EQ(VylMathUtils::remap(3, 3, 5, 100, 200), 100);
}

TEST(VylMathUtils, TextTests)
{
    // Each row states whether the text passes as an integer (optional leading sign), as digits
    // only, and as a number (a single decimal point allowed). The empty string passes all three, a
    // lone sign passes integer and number, and exponents and trailing signs fail.
    struct Case {
        const char* text;
        bool integer, digits, number;
    } cases[] = {
        {"-12.5", false, false, true}, {"1.2.3", false, false, false}, {"12-", false, false, false},
        {"+", true, false, true},      {"+1", true, false, true},      {"123", true, true, true},
        {"", true, true, true},        {".", false, false, true},      {"1e5", false, false, false},
        {"\xB1" "1", false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VylMathUtils::isInteger(c.text), c.integer) << c.text;
        EXPECT_EQ(VylMathUtils::isDigits(c.text), c.digits) << c.text;
        EXPECT_EQ(VylMathUtils::isNumber(c.text), c.number) << c.text;
    }
    // A null string is false for all three, unlike the empty string.
    EXPECT_FALSE(VylMathUtils::isInteger(nullptr));
    EXPECT_FALSE(VylMathUtils::isDigits(nullptr));
    EXPECT_FALSE(VylMathUtils::isNumber(nullptr));
}

TEST(VylMathUtils, Plane)
{
    VylPoint2F a(0, 0), b(4, 0), c(0, 4);
    // orientation is the cross product (b - a) x (c - a): (4, 0) x (0, 4) = 4 * 4 - 0 * 0 = 16,
    // positive for counter-clockwise order and negated when the last two points swap.
    EXPECT_EQ(VylMathUtils::orientation(a, b, c), 16.0f);
    EXPECT_EQ(VylMathUtils::orientation(a, c, b), -16.0f);
    // isInBox holds for a third point on the edge of the box spanned by the first two (x = 2). It
    // fails past the edge (2.5) and whenever any coordinate is NaN.
    EXPECT_TRUE(VylMathUtils::isInBox(a, VylPoint2F(2, 2), VylPoint2F(2, 0)));
    EXPECT_FALSE(VylMathUtils::isInBox(a, VylPoint2F(2, 2), VylPoint2F(2.5f, 0)));
    EXPECT_FALSE(VylMathUtils::isInBox(a, VylPoint2F(kNaN, 2), VylPoint2F(0, 1)));
    EXPECT_FALSE(VylMathUtils::isInBox(a, VylPoint2F(2, 2), VylPoint2F(kNaN, 1)));

    struct Case {
        VylPoint2F a, b, c, d;
        bool meet;
    } cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true},  // proper crossing
        {{0, 0}, {2, 0}, {1, 0}, {1, 5}, true},  // touching end
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}, false}, // collinear, apart
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, true},  // collinear, overlapping
        {{0, 0}, {1, 1}, {0, 1}, {-1, 2}, false},
    };
    // Each case also runs with the two segments swapped, so the result must not depend on argument
    // order.
    for (const Case& s : cases) {
        EXPECT_EQ(VylMathUtils::segmentsIntersect(s.a, s.b, s.c, s.d), s.meet);
        EXPECT_EQ(VylMathUtils::segmentsIntersect(s.c, s.d, s.a, s.b), s.meet);
    }

    EXPECT_FLOAT_EQ(VylMathUtils::angleBetweenUnit2D(VylPoint2F(1, 0), VylPoint2F(0, 1)), 90.0f);
    // A dot product rounded past 1 does not give NaN.
    EXPECT_EQ(VylMathUtils::angleBetweenUnit2D(VylPoint2F(1.0000001f, 0), VylPoint2F(1, 0)), 0.0f);
    EXPECT_FLOAT_EQ(VylMathUtils::angleBetween2D(VylPoint2F(3, 0), VylPoint2F(-5, 0)), 180.0f);
    // A zero-length vector gives 90 degrees rather than NaN.
    EXPECT_FLOAT_EQ(VylMathUtils::angleBetween2D(VylPoint2F(0, 0), VylPoint2F(1, 0)), 90.0f);
}

TEST(VylMathUtils, RandomPointsStayInTheTriangle)
{
    VylRandomizer seeded(1234);
    VylPoint2F a(0, 0), b(4, 0), c(0, 4);
    VylTriangle2F triangle(&a, &b, &c);
    float sumX = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        VylPoint2F p;
        VylMathUtils::randomPointInTriangle(a, b, c, &p);
        // containsPoint returns an int, and 1 means inside.
        ASSERT_EQ(triangle.containsPoint(p), 1) << p.x() << "," << p.y();
        sumX += p.x();
    }
    // The centroid's x is 4/3.
    EXPECT_NEAR(sumX / 2000.0f, 4.0f / 3.0f, 0.1f);
    // A null output pointer is accepted; the call only has to return.
    VylMathUtils::randomPointInTriangle(a, b, c, nullptr);
}

TEST(VylMathUtils, SpaceRotationsAndAngles)
{
    VylPoint3F out;
    // The axis need not be unit length, and the result comes back with unit length: (2, 0, 0)
    // turned a quarter about the z axis gives (0, 1, 0).
    VylMathUtils::rotateAroundAxis(VylPoint3F(2, 0, 0), VylPoint3F(0, 0, 5), static_cast<float>(M_PI / 2), &out);
    expectNear(out, 0, 1, 0);
    VylMathUtils::rotateAroundAxis(VylPoint3F(0, 1, 0), VylPoint3F(1, 0, 0), static_cast<float>(M_PI / 2), &out);
    expectNear(out, 0, 0, 1);

    VylPoint3F x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    EXPECT_FLOAT_EQ(VylMathUtils::angleBetweenDirections(x, y), static_cast<float>(M_PI / 2));
    // signedAngle takes its sign from the reference normal: x to y about +z is +pi/2 and y to x is
    // -pi/2. With a null normal the unsigned angle is returned.
    EXPECT_FLOAT_EQ(VylMathUtils::signedAngle(x, y, &z), static_cast<float>(M_PI / 2));
    EXPECT_FLOAT_EQ(VylMathUtils::signedAngle(y, x, &z), -static_cast<float>(M_PI / 2));
    EXPECT_FLOAT_EQ(VylMathUtils::signedAngle(y, x, nullptr), static_cast<float>(M_PI / 2));

    // Matrices are in column order, with the translation in elements 12 to 14, so (1, 2, 3)
    // becomes (11, 22, 33).
    const double translate[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 10, 20, 30, 1};
    expectNear(VylMathUtils::transformPoint(translate, VylPoint3F(1, 2, 3)), 11, 22, 33);
    const double scaleY[16] = {1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    expectNear(VylMathUtils::transformPoint(scaleY, VylPoint3F(1, 2, 3)), 1, 4, 3);
}

TEST(VylMathUtils, DirectionsAndAngles)
{
    VylPoint3F direction;
    VylMathUtils::directionFromAngles(VylAngles2F(0, 0), &direction);
    expectNear(direction, 1, 0, 0);
    // Azimuth is measured from +x toward -z and elevation toward +y. The optional last argument
    // scales the direction, here to length 2.
    VylMathUtils::directionFromAngles(VylAngles2F(90, 0), &direction, 2.0f);
    expectNear(direction, 0, 0, -2);
    VylMathUtils::directionFromAngles(VylAngles2F(0, 90), &direction);
    expectNear(direction, 0, 1, 0);

    // The azimuth comes back in [-270, 90]: the same direction, maybe 360 apart.
    VylAngles2F angles;
    for (VylAngles2F original : {VylAngles2F(30, 20), VylAngles2F(-120, -45), VylAngles2F(90, 0)}) {
        VylMathUtils::directionFromAngles(original, &direction, 3.0f);
        VylMathUtils::anglesFromDirection(direction, &angles);
        // The azimuth difference is wrapped into [-180, 180), so an answer 360 degrees away still
        // counts as a match.
        EXPECT_NEAR(VylMathUtils::normalizeAngle180(angles.azimuth() - original.azimuth() + 1.0f), 1.0f, 1e-3f);
        EXPECT_NEAR(angles.elevation(), original.elevation(), 1e-3f);
        EXPECT_LE(angles.azimuth(), 90.0f);
        EXPECT_GE(angles.azimuth(), -270.0f);
    }
    VylMathUtils::anglesFromDirection(VylPoint3F(0, 0, 1), &angles);
    expectNear(angles, -90, 0);
    // A y component rounded just above 1 still gives elevation 90 rather than NaN, and straight up
    // reports azimuth -90.
    VylMathUtils::anglesFromDirection(VylPoint3F(0, 1.0000001f, 0), &angles);
    expectNear(angles, -90, 90);
}

TEST(VylMathUtils, Navigation)
{
    VylAngles2F origin(0, 0), north(0, 10), east(10, 0);
    // A quarter of the equator on the unit sphere is pi/2, and with radius 2 the vector form gives
    // pi.
    EXPECT_FLOAT_EQ(VylMathUtils::greatCircleDistance(origin, VylAngles2F(90, 0), 1.0f), static_cast<float>(M_PI / 2));
    EXPECT_NEAR(VylMathUtils::greatCircleDistanceByVectors(origin, VylAngles2F(90, 0), 2.0f), M_PI, 1e-5);
    EXPECT_EQ(VylMathUtils::greatCircleDistance(origin, origin, 5.0f), 0.0f);

    // Bearings are degrees clockwise from north, in [0, 360): due north is 0, due east 90 and due
    // west 270.
    EXPECT_NEAR(VylMathUtils::initialBearing(origin, north), 0.0f, 1e-4f);
    EXPECT_NEAR(VylMathUtils::initialBearing(origin, east), 90.0f, 1e-4f);
    EXPECT_NEAR(VylMathUtils::initialBearingByVectors(origin, north), 0.0f, 1e-3f);
    EXPECT_NEAR(VylMathUtils::initialBearingByVectors(origin, east), 90.0f, 1e-3f);
    EXPECT_NEAR(VylMathUtils::initialBearingByVectors(origin, VylAngles2F(-10, 0)), 270.0f, 1e-3f);
    EXPECT_NEAR(VylMathUtils::finalBearing(origin, east), 90.0f, 1e-4f);

    VylAngles2F out;
    // At fraction 0.5 along the equator from azimuth 0 to 90, both forms give azimuth 45. The
    // vector form accepts null for its extra output.
    VylMathUtils::intermediatePoint(origin, VylAngles2F(90, 0), &out, 0.5f);
    expectNear(out, 45, 0);
    VylMathUtils::intermediatePointByVectors(origin, VylAngles2F(90, 0), &out, nullptr, 0.5f);
    expectNear(out, 45, 0);
    VylMathUtils::midpoint(VylAngles2F(0, 0), VylAngles2F(0, 60), &out);
    expectNear(out, 0, 30);
    VylMathUtils::midpointByVectors(VylAngles2F(0, 0), VylAngles2F(0, 60), &out);
    expectNear(out, 0, 30);

    const float quarter = static_cast<float>(M_PI / 2);
    // The arguments are start, output, angular distance, bearing in degrees and radius. On the
    // unit sphere a distance of pi/2 heading east moves 90 degrees of azimuth, and pi/4 heading
    // north reaches elevation 45.
    VylMathUtils::destinationPoint(origin, &out, quarter, 90.0f, 1.0f);
    expectNear(out, 90, 0);
    VylMathUtils::destinationPoint(origin, &out, quarter / 2, 0.0f, 1.0f);
    expectNear(out, 0, 45);
}

// Heading vectors and destinations use one bearing convention: travelling
// along the heading reaches the destination.
TEST(VylMathUtils, HeadingAgreesWithDestination)
{
    for (VylAngles2F start : {VylAngles2F(0, 0), VylAngles2F(40, 30), VylAngles2F(-100, -20)}) {
        for (float bearing : {0.0f, 45.0f, 90.0f, 200.0f}) {
            VylPoint3F heading;
            VylAngles2F byVectors, byFormula;
            // destinationPointByVectors also returns the heading vector at the start, and both
            // headingVector forms must match it within 1e-5.
            VylMathUtils::destinationPointByVectors(start, &byVectors, &heading, 0.3f, bearing, 1.0f);
            VylMathUtils::destinationPoint(start, &byFormula, 0.3f, bearing, 1.0f);
            expectNear(byVectors, byFormula.azimuth(), byFormula.elevation(), 2e-3f);
            VylPoint3F fromAngles = VylMathUtils::headingVector(start, bearing);
            expectNear(fromAngles, heading.x(), heading.y(), heading.z(), 1e-5f);
            VylPoint3F fromDirection = VylMathUtils::headingVectorByVectors(start.toDirection(), bearing);
            expectNear(fromDirection, heading.x(), heading.y(), heading.z(), 1e-5f);
            // Bearing 200 is compared directly with initialBearing, so the bearing comes back in
            // [0, 360).
            EXPECT_NEAR(VylMathUtils::initialBearing(start, byFormula), bearing, 1e-2f);
        }
    }
    // Bearing 0 at the origin points to the pole (+y), bearing 90 to azimuth 90 (-z).
    expectNear(VylMathUtils::headingVector(VylAngles2F(0, 0), 0.0f), 0, 1, 0);
    expectNear(VylMathUtils::headingVector(VylAngles2F(0, 0), 90.0f), 0, 0, -1);
}

TEST(VylMathUtils, PathIntersection)
{
    VylAngles2F out;
    // Leaving (0, 0) north-east and (10, 0) north-west, the paths cross near (5, 5).
    EXPECT_EQ(VylMathUtils::pathIntersection(VylAngles2F(0, 0), VylAngles2F(10, 0), &out, 45.0f, 315.0f), 0);
    EXPECT_NEAR(out.azimuth(), 5.0f, 1e-3f);
    // The elevation tolerance is wider because on a sphere the crossing sits slightly off 5.
    EXPECT_NEAR(out.elevation(), 5.0f, 0.1f);
    EXPECT_EQ(VylMathUtils::pathIntersection(VylAngles2F(3, 4), VylAngles2F(3, 4), &out, 0.0f, 90.0f), -1);
    // Identical start points return -1, and courses of 45 and 135 degrees from these two points
    // return -3.
    EXPECT_EQ(VylMathUtils::pathIntersection(VylAngles2F(0, 0), VylAngles2F(10, 0), &out, 45.0f, 135.0f), -3);
}

}  // namespace
