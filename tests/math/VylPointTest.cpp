/*
 * Unit tests for the point family. The float types VylPoint2F and VylPoint3F are tested for
 * arithmetic, comparisons, rotations, angles and matrix transforms. The integer VylPoint2I, 2S,
 * 2US, 3I, 3S and 3US are tested for wraparound and truncation in their own widths. Many members
 * take pointers, and the tests pin down what each does with nullptr: leave the point unchanged,
 * return 0 or -1, or give zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "math/VylAngles2F.h"
#include "math/VylGLMatrix4x4.h"
#include "math/VylPoint2F.h"
#include "math/VylPoint2I.h"
#include "math/VylPoint2S.h"
#include "math/VylPoint2US.h"
#include "math/VylPoint3F.h"
#include "math/VylPoint3I.h"
#include "math/VylPoint3S.h"
#include "math/VylPoint3US.h"
#include "support/Pi.h"
#include "support/PointExpect.h"

namespace {

using pointexpect::expectPoint;

TEST(VylPoint2F, NullPointersLeaveValuesAloneOrGiveZero)
{
    // Constructing from a null pointer gives the zero point.
    const VylPoint2F fromNull(static_cast<const VylPoint2F*>(nullptr));
    EXPECT_TRUE(fromNull.isZero());

    VylPoint2F p(3.0f, 4.0f);
    // Each null-taking mutator below leaves (3, 4) unchanged.
    p.assign(static_cast<const VylPoint2F*>(nullptr));
    p.assign(static_cast<const VylPoint3F*>(nullptr));
    p.add(static_cast<const VylPoint2F*>(nullptr));
    p.subtract(static_cast<const VylPoint2F*>(nullptr));
    p.scale(static_cast<const VylPoint2F*>(nullptr));
    p.divide(static_cast<const VylPoint2F*>(nullptr));
    p.setFromArray(nullptr);
    expectPoint(p, 3.0f, 4.0f, 0.0f);
    // equals and equalsWithin report 0 for a null other point.
    EXPECT_EQ(p.equals(static_cast<const VylPoint2F*>(nullptr)), 0);
    EXPECT_EQ(p.equalsWithin(nullptr, 10.0f), 0);

    // A null start makes setVector give zero, even though the end is the point itself.
    p.setVector(nullptr, &p);
    EXPECT_TRUE(p.isZero());
}

TEST(VylPoint2F, ChainedSettersAndArithmeticForms)
{
    VylPoint2F p;
    // Setters return a pointer to the point itself, so calls can be chained.
    p.set(1.0f, 2.0f)->setX(5.0f)->setY(6.0f);
    expectPoint(p, 5.0f, 6.0f);
    // The one-argument float constructor sets x only, and y stays 0.
    EXPECT_EQ(VylPoint2F(7.0f).y(), 0.0f);

    const VylPoint2F two(2.0f, 4.0f);
    p.add(two);
    expectPoint(p, 7.0f, 10.0f);
    // A single scalar applies to both components: (7, 10) - 1 = (6, 9).
    p.subtract(1.0f);
    expectPoint(p, 6.0f, 9.0f);
    // Scaling by a point multiplies per component: (6, 9) * (2, 4) = (12, 36), then divide(3, 4)
    // gives (4, 9).
    p.scale(&two);
    expectPoint(p, 12.0f, 36.0f);
    p.divide(3.0f, 4.0f);
    expectPoint(p, 4.0f, 9.0f);
    // divideY(0) follows float division and leaves y infinite.
    p.divideY(0.0f);
    EXPECT_TRUE(std::isinf(p.y()));

    VylPoint3F p3(1.0f, 2.0f, 3.0f);
    // Assigning from a 3D point drops z, and copyTo into one writes z as 0.
    p.assign(&p3);
    expectPoint(p, 1.0f, 2.0f);
    p.set(8.0f, 9.0f);
    p.copyTo(&p3);
    expectPoint(p3, 8.0f, 9.0f, 0.0f);
    EXPECT_TRUE(VylPoint2F(1.0f, 1.0f).isOne());
    EXPECT_FALSE(VylPoint2F(1.0f, 0.0f).isOne());

    const float values[2] = {2.5f, -1.5f};
    p.setFromArray(values);
    expectPoint(p, 2.5f, -1.5f);
}

TEST(VylPoint2F, ComparisonsFloorRoundAndTolerance)
{
    // equalsFloored compares the floor of each component and equalsRounded the rounded value. For
    // (0.5, -0.5) the rounded values are (1, -1), matching b, but the floored values are (0, -1),
    // which do not.
    struct Case {
        VylPoint2F a, b;
        int8_t floored, rounded;
    };
    const Case cases[] = {
        {{0.5f, -0.5f}, {1.0f, -1.0f}, 0, 1},
        {{0.9f, -0.1f}, {0.0f, -1.0f}, 1, 0},
        {{2.0f, 3.0f}, {2.0f, 3.0f}, 1, 1},
        {{1.49f, 0.0f}, {1.5f, 0.0f}, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.equalsFloored(&c.b), c.floored) << c.a.x() << "," << c.a.y();
        EXPECT_EQ(c.a.equalsRounded(c.b), c.rounded) << c.a.x() << "," << c.a.y();
    }
    const VylPoint2F one(1.0f, 1.0f);
    // equalsWithin is a strict bound per component: differences of 0.4 pass, and a difference of
    // exactly 0.5 fails.
    EXPECT_EQ(VylPoint2F(1.4f, 0.6f).equalsWithin(&one, 0.5f), 1);
    EXPECT_EQ(VylPoint2F(1.5f, 1.0f).equalsWithin(&one, 0.5f), 0);
    EXPECT_EQ(VylPoint2F(1.0f, 2.0f).equals(1.0f, 2.0f), 1);
}

TEST(VylPoint2F, LengthsDistancesAndNormalize)
{
    VylPoint2F p(3.0f, 4.0f);
    EXPECT_FLOAT_EQ(p.length(), 5.0f);
    EXPECT_FLOAT_EQ(p.squaredLength(), 25.0f);
    EXPECT_FLOAT_EQ(p.distance(0.0f, 0.0f), 5.0f);
    EXPECT_FLOAT_EQ(p.squaredDistance(VylPoint2F(0.0f, 8.0f)), 25.0f);
    // distanceX and distanceY are absolute differences: |3 - 10| = 7 and |4 - 0| = 4.
    EXPECT_FLOAT_EQ(p.distanceX(VylPoint2F(10.0f, 0.0f)), 7.0f);
    EXPECT_FLOAT_EQ(p.distanceY(VylPoint2F(10.0f, 0.0f)), 4.0f);
    EXPECT_FLOAT_EQ(p.dot(VylPoint2F(2.0f, 1.0f)), 10.0f);
    p.normalize();
    expectPoint(p, 0.6f, 0.8f);

    VylPoint2F zero;
    // Normalising the zero vector leaves it zero instead of producing NaN.
    zero.normalize();
    EXPECT_TRUE(zero.isZero());
}

TEST(VylPoint2F, LerpInterpolateAndScaleAbout)
{
    VylPoint2F p;
    // lerp does not clamp t: t = 1.5 gives 0 + 1.5 * 10 = 15 and 10 + 1.5 * 10 = 25.
    p.lerp(VylPoint2F(0.0f, 10.0f), VylPoint2F(10.0f, 20.0f), 1.5f);
    expectPoint(p, 15.0f, 25.0f);
    // The last two arguments form a fraction of 1/4, so the result is (4, 8) / 4 = (1, 2).
    p.interpolate(VylPoint2F(0.0f, 0.0f), VylPoint2F(4.0f, 8.0f), 4.0f, 1.0f);
    expectPoint(p, 1.0f, 2.0f);

    const VylPoint2F pivot(1.0f, 1.0f);
    p.set(3.0f, 5.0f);
    // Worked: (1, 1) + 0.5 * ((3, 5) - (1, 1)) = (2, 3). A null pivot leaves the point unchanged.
    p.scaleAbout(&pivot, 0.5f);
    expectPoint(p, 2.0f, 3.0f);
    p.scaleAbout(nullptr, 10.0f);
    expectPoint(p, 2.0f, 3.0f);

    VylPoint2F nanPoint(std::numeric_limits<float>::quiet_NaN(), 1.0f);
    // A NaN component stays NaN without spoiling the other component.
    nanPoint.scaleAbout(&pivot, 1.0f);
    EXPECT_TRUE(std::isnan(nanPoint.x()));
    EXPECT_EQ(nanPoint.y(), 1.0f);
}

TEST(VylPoint2F, RotationAndAngles)
{
    VylPoint2F p(1.0f, 0.0f);
    // The bool selects clockwise: false turns (1, 0) to (0, 1), and true turns it to (0, -1).
    p.rotate(false, 90.0f);
    expectPoint(p, 0.0f, 1.0f);
    p.set(1.0f, 0.0f);
    p.rotate(true, 90.0f);
    expectPoint(p, 0.0f, -1.0f);
    p.set(1.0f, 0.0f);
    p.rotateRadians(false, kPi);
    expectPoint(p, -1.0f, 0.0f);

    // angle() gives degrees in [0, 360), while angleRadians gives a signed value: straight down is
    // 270 degrees or -pi/2.
    EXPECT_NEAR(VylPoint2F(0.0f, -1.0f).angle(), 270.0f, 1e-4f);
    EXPECT_NEAR(VylPoint2F(0.0f, -1.0f).angleRadians(), -kPi / 2.0f, 1e-6f);
    EXPECT_NEAR(VylPoint2F(-1.0f, 0.0f).angle(), 180.0f, 1e-4f);
    EXPECT_EQ(VylPoint2F(1.0f, 0.0f).angle(), 0.0f);

    p.setAngle(90.0f);
    expectPoint(p, 0.0f, 1.0f);
    // setPolar takes the angle in degrees, then the length.
    p.setPolar(180.0f, 2.0f);
    expectPoint(p, -2.0f, 0.0f);

    EXPECT_NEAR(VylPoint2F(1.0f, 0.0f).angleTo(VylPoint2F(0.0f, 1.0f)), 90.0f, 1e-4f);
    // A dot product a rounding step above 1 must not give NaN.
    const VylPoint2F unit(0.6f, 0.8f);
    EXPECT_FALSE(std::isnan(unit.angleTo(unit)));

    const VylPoint2F a(5.0f, 0.0f);
    const VylPoint2F b(0.0f, 3.0f);
    EXPECT_NEAR(VylPoint2F::angleBetween(&a, &b), 90.0f, 1e-4f);
    EXPECT_NEAR(VylPoint2F::angleBetweenRadians(&a, &a), 0.0f, 1e-6f);
    // Null points give 90 degrees.
    EXPECT_NEAR(VylPoint2F::angleBetween(nullptr, nullptr), 90.0f, 1e-4f);
}

TEST(VylPoint2F, SideOfLineAndInsideTriangle)
{
    const VylPoint2F a(0.0f, 0.0f);
    const VylPoint2F b(0.0f, 1.0f);
    struct Case {
        VylPoint2F p;
        int8_t right;
    };
    // isRightOfLine returns 1 for the right side, 0 for the left side or on the line, and -1 for a
    // null point. For the line from (0, 0) up to (0, 1), (1, 0) is right and (0, 5) lies on the
    // line.
    const Case cases[] = {{{1.0f, 0.0f}, 1}, {{-1.0f, 0.0f}, 0}, {{0.0f, 5.0f}, 0}};
    for (const Case& c : cases) {
        // All four forms must agree: member or static, and points or raw coordinates.
        EXPECT_EQ(c.p.isRightOfLine(&a, &b), c.right);
        EXPECT_EQ(c.p.isRightOfLine(0.0f, 0.0f, 0.0f, 1.0f), c.right);
        EXPECT_EQ(VylPoint2F::isRightOfLine(&c.p, &a, &b), c.right);
        EXPECT_EQ(VylPoint2F::isRightOfLine(c.p.x(), c.p.y(), 0.0f, 0.0f, 0.0f, 1.0f), c.right);
    }
    EXPECT_EQ(a.isRightOfLine(nullptr, &b), -1);
    EXPECT_EQ(VylPoint2F::isRightOfLine(nullptr, &a, &b), -1);

    // Clockwise triangle: every side test is positive inside.
    const VylPoint2F t0(0.0f, 0.0f);
    const VylPoint2F t1(0.0f, 4.0f);
    const VylPoint2F t2(4.0f, 0.0f);
    EXPECT_EQ(VylPoint2F(1.0f, 1.0f).isInTriangle(&t0, &t1, &t2), 1);
    EXPECT_EQ(VylPoint2F(1.0f, 1.0f).isInTriangle(&t0, &t2, &t1), 1);
    EXPECT_EQ(VylPoint2F(5.0f, 5.0f).isInTriangle(&t0, &t1, &t2), 0);
    // The coordinate form takes the point first, then the three corners; (3, 3) lies beyond the
    // hypotenuse x + y = 4.
    EXPECT_EQ(VylPoint2F::isInTriangle(3.0f, 3.0f, 0.0f, 0.0f, 0.0f, 4.0f, 4.0f, 0.0f), 0);
    EXPECT_EQ(VylPoint2F(1.0f, 1.0f).isInTriangle(&t0, nullptr, &t2), -1);
    EXPECT_EQ(VylPoint2F::isInTriangle(nullptr, &t0, &t1, &t2), -1);
    // On an edge counts as the non-positive side: inside only for the
    // counter-clockwise order, where the other two tests are non-positive too.
    const VylPoint2F onEdge(0.0f, 2.0f);
    EXPECT_EQ(onEdge.isInTriangle(&t0, &t1, &t2), 0);
    EXPECT_EQ(onEdge.isInTriangle(&t1, &t0, &t2), 1);
}

TEST(VylPoint2F, CloneIsAnIndependentCopy)
{
    VylPoint2F p(1.0f, 2.0f);
    // clone returns a heap copy that the caller owns, here through the unique_ptr.
    std::unique_ptr<VylPoint2F> copy(p.clone());
    ASSERT_NE(copy, nullptr);
    p.setZero();
    expectPoint(*copy, 1.0f, 2.0f);
}

TEST(VylPoint3F, ConstructionAndArithmetic)
{
    const double values[3] = {1.0, 2.0, 3.0};
    // A double array is narrowed to float, a null pointer gives zero, and two floats leave z at 0.
    expectPoint(VylPoint3F(values), 1.0f, 2.0f, 3.0f);
    expectPoint(VylPoint3F(static_cast<const VylPoint3F*>(nullptr)), 0.0f, 0.0f, 0.0f);
    expectPoint(VylPoint3F(5.0f, 6.0f), 5.0f, 6.0f, 0.0f);

    VylPoint3F p(1.0f, 2.0f, 3.0f);
    // Two values touch x and y only: (1, 2, 3) becomes (2, 3, 3).
    p.add(1.0f, 1.0f);
    expectPoint(p, 2.0f, 3.0f, 3.0f);
    p.scale(2.0f);
    expectPoint(p, 4.0f, 6.0f, 6.0f);
    // Worked: (4, 6, 6) / (2, 3, 6) = (2, 2, 1).
    p.divide(2.0f, 3.0f, 6.0f);
    expectPoint(p, 2.0f, 2.0f, 1.0f);
    p.subtract(static_cast<const VylPoint3F*>(nullptr));
    expectPoint(p, 2.0f, 2.0f, 1.0f);
    // Adding the point to itself doubles every component.
    p.add(p);
    expectPoint(p, 4.0f, 4.0f, 2.0f);

    VylPoint2F flat(9.0f, 8.0f);
    // assignXY and setXY change x and y only and keep z at 2.
    p.assignXY(&flat);
    expectPoint(p, 9.0f, 8.0f, 2.0f);
    p.setXY(1.0f, 1.0f);
    p.copyToXY(&flat);
    expectPoint(flat, 1.0f, 1.0f);
    p.setUnitY();
    expectPoint(p, 0.0f, 1.0f, 0.0f);

    const VylPoint3F a(1.0f, 2.0f, 3.0f);
    const VylPoint3F b(2.0f, 4.0f, 6.0f);
    expectPoint(-a, -1.0f, -2.0f, -3.0f);
    expectPoint(a + b, 3.0f, 6.0f, 9.0f);
    expectPoint(b - a, 1.0f, 2.0f, 3.0f);
    // The binary operators act per component, and a scalar on the right applies to all three.
    expectPoint(a * b, 2.0f, 8.0f, 18.0f);
    expectPoint(b / a, 2.0f, 2.0f, 2.0f);
    expectPoint(a * 2.0f, 2.0f, 4.0f, 6.0f);
    expectPoint(a + 1.0f, 2.0f, 3.0f, 4.0f);
    VylPoint3F c = a;
    c *= b;
    c -= a;
    // Worked: c = a * b - a = (2, 8, 18) - (1, 2, 3) = (1, 6, 15).
    expectPoint(c, 1.0f, 6.0f, 15.0f);
    EXPECT_EQ(a.maxComponent(), 3.0f);
    EXPECT_EQ(a.isParallel(-a), 1);
    EXPECT_EQ(a.isParallel(b), 0);
}

TEST(VylPoint3F, CrossNormalsAndLengths)
{
    VylPoint3F n;
    // triangleNormal gives the unit normal of a counter-clockwise triangle, while triangleCross
    // gives the raw (b - a) x (c - a): (2, 0, 0) x (0, 2, 0) = (0, 0, 4).
    n.triangleNormal(VylPoint3F(0, 0, 0), VylPoint3F(1, 0, 0), VylPoint3F(0, 1, 0));
    expectPoint(n, 0.0f, 0.0f, 1.0f);
    const VylPoint3F raw = VylPoint3F::triangleCross(VylPoint3F(0, 0, 0), VylPoint3F(2, 0, 0), VylPoint3F(0, 2, 0));
    expectPoint(raw, 0.0f, 0.0f, 4.0f);

    VylPoint3F x(1, 0, 0);
    // cross accepts the point itself as an operand: x cross y overwrites it with z.
    x.cross(x, VylPoint3F(0, 1, 0));
    expectPoint(x, 0.0f, 0.0f, 1.0f);

    VylPoint3F p(2.0f, 3.0f, 6.0f);
    EXPECT_FLOAT_EQ(p.length(), 7.0f);
    // Two values measure from (2, 3, 0), leaving only the z gap of 6. To the origin the squared
    // distance is 4 + 9 + 36 = 49, and distanceZ is |6 - 1| = 5.
    EXPECT_FLOAT_EQ(p.distance(2.0f, 3.0f), 6.0f);
    EXPECT_FLOAT_EQ(p.squaredDistance(0.0f, 0.0f, 0.0f), 49.0f);
    EXPECT_FLOAT_EQ(p.distanceZ(VylPoint3F(0, 0, 1)), 5.0f);
    p.normalize();
    EXPECT_NEAR(p.length(), 1.0f, 1e-6f);
    VylPoint3F zero;
    zero.normalize();
    EXPECT_TRUE(zero.isZero());

    VylPoint3F v;
    const VylPoint3F from(1, 1, 1);
    v.setVector(&from, &p);
    // A null end gives zero, as in the 2D form.
    v.setVector(&from, nullptr);
    EXPECT_TRUE(v.isZero());
}

TEST(VylPoint3F, RotationsAboutEachAxis)
{
    VylPoint3F p(0, 1, 0);
    // Angles are in radians and turn right-handed: about x, y goes to z; about y, z goes to x;
    // about z, x goes to y.
    p.rotateX(kPi / 2.0f);
    expectPoint(p, 0.0f, 0.0f, 1.0f);
    p.set(0, 0, 1);
    p.rotateY(kPi / 2.0f);
    expectPoint(p, 1.0f, 0.0f, 0.0f);
    p.set(1, 0, 0);
    p.rotateZ(kPi / 2.0f);
    expectPoint(p, 0.0f, 1.0f, 0.0f);
}

TEST(VylPoint3F, PitchYawAndAnglesBetween)
{
    // Starting from 1s shows that toAngles overwrites all three entries.
    float angles[3] = {1.0f, 1.0f, 1.0f};
    VylPoint3F(0, 1, 0).toAngles(angles);
    // Straight up gives 270 degrees in the first entry and zero in the others. The radians form
    // gives 0 and pi/2 for +x, and -x gives 270 degrees in the second entry.
    EXPECT_NEAR(angles[0], 270.0f, 1e-4f);
    EXPECT_EQ(angles[1], 0.0f);
    EXPECT_EQ(angles[2], 0.0f);

    VylPoint3F(1, 0, 0).toAnglesRadians(angles);
    EXPECT_NEAR(angles[0], 0.0f, 1e-6f);
    EXPECT_NEAR(angles[1], kPi / 2.0f, 1e-6f);

    VylPoint3F(-1, 0, 0).toAngles(angles);
    EXPECT_NEAR(angles[1], 270.0f, 1e-4f);

    const VylPoint3F a(2, 0, 0);
    const VylPoint3F b(0, 0, 5);
    EXPECT_NEAR(VylPoint3F::angleBetween(&a, &b), 90.0f, 1e-4f);
    // A null point gives pi/2, as in 2D.
    EXPECT_NEAR(VylPoint3F::angleBetweenRadians(&a, nullptr), kPi / 2.0f, 1e-6f);
    const VylPoint3F unit(0.267261f, 0.534522f, 0.801784f);
    EXPECT_FALSE(std::isnan(unit.angleTo(unit)));
    EXPECT_NEAR(VylPoint3F(1, 0, 0).angleToRadians(VylPoint3F(-1, 0, 0)), kPi, 1e-6f);
}

TEST(VylPoint3F, DirectionAsAzimuthAndElevation)
{
    // Azimuth runs from +x toward -z and elevation toward +y; straight up reports azimuth -90.
    // toDirection must map the angles back to the normalised input.
    struct Case { VylPoint3F direction; float azimuth; float elevation; };
    const Case cases[] = {
        {VylPoint3F(1, 0, 0), 0.0f, 0.0f},
        {VylPoint3F(0, 0, -1), 90.0f, 0.0f},
        {VylPoint3F(0, 0, 3), -90.0f, 0.0f},
        {VylPoint3F(0, 2, 0), -90.0f, 90.0f},
        {VylPoint3F(1, 1, 0), 0.0f, 45.0f},
    };
    for (const Case& c : cases) {
        const VylAngles2F angles = c.direction.angles();
        EXPECT_NEAR(angles.azimuth(), c.azimuth, 1e-4f);
        EXPECT_NEAR(angles.elevation(), c.elevation, 1e-4f);
        VylPoint3F unit(c.direction);
        unit.normalize();
        expectPoint(angles.toDirection(), unit.x(), unit.y(), unit.z());
    }
}

TEST(VylPoint3F, TransformByColumnOrderMatrix)
{
    // Off-diagonal terms that differ from their transposes, so a matrix read
    // in row order gives a different point.
    double m[16] = {1, 0, 3, 0, 2, 1, 0, 0, 0, 0, 1, 0, 10, 20, 30, 1};
    VylPoint3F p(1, 1, 1);
    p.transform(VylGLMatrix4x4(m));
    // Column-order worked: x = 1*1 + 2*1 + 0*1 + 10 = 13, y = 0 + 1 + 0 + 20 = 21, z = 3 + 0 + 1 +
    // 30 = 34.
    expectPoint(p, 13, 21, 34);

    // The sum is formed in double: in float, 2^24 + 1 rounds back to 2^24 and the 1 is lost.
    double big[16] = {16777216.0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, -16777216.0, 0, 0, 1};
    VylPoint3F q(1, 1, 0);
    q.transform(VylGLMatrix4x4(big));
    // Worked: 16777216 * 1 + 1 * 1 - 16777216 = 1.
    EXPECT_EQ(q.x(), 1.0f);
}

TEST(VylPoint3F, AxesFromEulerAnglesAreRotationColumns)
{
    VylPoint3F c0, c1, c2;
    VylPoint3F(0, 0, 0).axesFromEulerAngles(&c0, &c1, &c2);
    expectPoint(c0, 1, 0, 0);
    expectPoint(c1, 0, 1, 0);
    expectPoint(c2, 0, 0, 1);
    // A quarter turn about z maps x to y.
    VylPoint3F(0, 0, kPi / 2.0f).axesFromEulerAngles(&c0, &c1, &c2);
    expectPoint(c0, 0, 1, 0);
    expectPoint(c1, -1, 0, 0);
    expectPoint(c2, 0, 0, 1);
    // A null output for the middle axis is allowed, and the other two axes stay orthogonal.
    VylPoint3F(0.3f, 0.2f, 0.1f).axesFromEulerAngles(&c0, nullptr, &c2);
    EXPECT_NEAR(c0.dot(c2), 0.0f, 1e-6f);
}

TEST(VylPoint3F, LerpAndInterpolate)
{
    VylPoint3F p;
    p.lerp(VylPoint3F(0, 0, 0), VylPoint3F(2, 4, 8), 0.5f);
    expectPoint(p, 1, 2, 4);
    // A step equal to the total reaches the end point.
    p.interpolate(VylPoint3F(0, 0, 0), VylPoint3F(2, 4, 8), 2.0f, 2.0f);
    expectPoint(p, 2, 4, 8);
}

TEST(VylPointIntegers, WrapTruncateAndSignedness)
{
    // Short arithmetic wraps in 16 bits: 32767 + 1 gives -32768, and -32768 - 1 gives 32767.
    // Division truncates toward zero: -7 / 2 = -3.
    VylPoint2S s(32767, -32768);
    s.addX(1);
    s.subtractY(1);
    EXPECT_EQ(s.x(), -32768);
    EXPECT_EQ(s.y(), 32767);
    s.set(-7, 7);
    s.divide(2);
    EXPECT_EQ(s.x(), -3);
    EXPECT_EQ(s.y(), 3);

    VylPoint2US u(65535, 1);
    // Unsigned short wraps: 65535 + 1 = 0.
    u.add(1);
    EXPECT_EQ(u.x(), 0);
    EXPECT_EQ(u.y(), 2);
    u.set(65534, 10);
    u.divide(2);
    EXPECT_EQ(u.x(), 32767);
    // y is 10 / 2 = 5, and 5 - 6 wraps to 65535.
    u.subtract(6, 6);
    EXPECT_EQ(u.y(), 65535);

    VylPoint2I i(INT32_MAX, INT32_MIN);
    i.add(1);
    EXPECT_EQ(i.x(), INT32_MIN);
    i.set(INT32_MIN, 7);
    // INT32_MIN / -1 would not fit, and x is expected to stay INT32_MIN, while 7 / -2 truncates to
    // -3.
    i.divide(-1, -2);
    EXPECT_EQ(i.x(), INT32_MIN);
    EXPECT_EQ(i.y(), -3);
    i.set(5, 6);
    // A zero divisor leaves the values unchanged.
    i.divide(0);
    EXPECT_EQ(i.x(), 5);
    i.scale(INT32_MAX);
    // The expected value is the unsigned 32-bit product read back as signed, which is wrapping
    // modulo 2^32.
    EXPECT_EQ(i.y(), static_cast<int32_t>(static_cast<uint32_t>(6u * 2147483647u)));

    VylPoint3US u3(65535, 2, 3);
    // 65535 * 2 = 131070, which wraps to 65534 in 16 bits. Likewise -3 * 20000 = -60000 wraps in
    // int16.
    u3.scale(2);
    EXPECT_EQ(u3.x(), 65534);
    EXPECT_EQ(u3.z(), 6);
    VylPoint3S s3(-1, -2, -3);
    s3.scaleZ(20000);
    EXPECT_EQ(s3.z(), static_cast<int16_t>(-60000));
}

TEST(VylPointIntegers, SchemeMembers)
{
    VylPoint2I a(1, 2);
    // Construction from null gives zero.
    VylPoint2I b(static_cast<const VylPoint2I*>(nullptr));
    EXPECT_EQ(b.isZero(), 1);
    b.assign(&a);
    b.add(b);
    EXPECT_EQ(b.equals(VylPoint2I(2, 4)), 1);
    EXPECT_EQ(b.equals(nullptr), 0);
    // The integer one-argument constructor fills both components, unlike VylPoint2F(7), which
    // leaves y at 0.
    EXPECT_EQ(VylPoint2I(3).y(), 3);
    // The bound is strict: (1, 1) is within 2 of (1, 2), but (1, 4) differs by exactly 2 and
    // fails.
    EXPECT_EQ(VylPoint2I(1, 1).equalsWithin(&a, 2), 1);
    EXPECT_EQ(VylPoint2I(1, 4).equalsWithin(&a, 2), 0);
    const VylPoint2I lowest(INT32_MIN, 0);
    // The extreme pair differs by 2^32 - 1 and must not count as within 1.
    EXPECT_EQ(VylPoint2I(INT32_MAX, 0).equalsWithin(&lowest, 1), 0);

    VylPoint3I p(4, 5, 6);
    EXPECT_EQ(p.component(0), 4);
    EXPECT_EQ(p.component(2), 6);
    VylPoint2I xy;
    p.copyToXY(&xy);
    EXPECT_EQ(xy.equals(VylPoint2I(4, 5)), 1);
    p.setXY(0, 0);
    EXPECT_EQ(p.z(), 6);
    // Subtracting the point from itself zeroes all three components, z included.
    p.subtract(&p);
    EXPECT_EQ(p.z(), 0);

    VylPoint3S s3(1, 2, 3);
    VylPoint2S s2;
    s3.copyToXY(&s2);
    EXPECT_EQ(s2.equals(&s2), 1);
    EXPECT_EQ(s2.y(), 2);

    VylPoint3US u3(7);
    VylPoint2US u2;
    u3.copyToXY(&u2);
    EXPECT_EQ(u2.x(), 7);
    EXPECT_EQ(u2.equals(nullptr), 0);
}

} // namespace
