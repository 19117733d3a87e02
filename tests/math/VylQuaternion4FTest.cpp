/*
 * Tests VylQuaternion4F: the zero default, axis-angle setup, reading back angle and axis,
 * products, vector rotation, inverse, slerp, Euler angles and the 4×4 matrix. Most expected values
 * are worked by hand from half angles. The last test builds a GL context and uses glRotatef as the
 * reference for both toMatrix and rotate.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>

#include "math/VylQuaternion4F.h"
#include "support/GLContext.h"
#include "support/Pi.h"
#include "support/PointExpect.h"

namespace {

// Checks all four components against one tolerance. The default is 1e-6, and a tolerance of 0
// demands exact equality.
void expectQuat(const VylQuaternion4F& q, float x, float y, float z, float w, float tol = 1e-6f)
{
    EXPECT_NEAR(q.x(), x, tol);
    EXPECT_NEAR(q.y(), y, tol);
    EXPECT_NEAR(q.z(), z, tol);
    EXPECT_NEAR(q.w(), w, tol);
}

using pointexpect::expectPoint;

TEST(VylQuaternion4F, DefaultIsZeroNotIdentity)
{
    VylQuaternion4F q;
    // A default quaternion is all zeros, not a rotation, so setIdentity or a setter must run
    // before it is used to rotate.
    expectQuat(q, 0, 0, 0, 0, 0);
    q.setIdentity();
    expectQuat(q, 0, 0, 0, 1, 0);
}

TEST(VylQuaternion4F, AxisAngleInRadiansAndDegrees)
{
    const VylPoint3F z(0, 0, 1);
    VylQuaternion4F q;
    q.setAxisAngle(&z, kPi / 2);
    // A quarter turn about z has half angle pi/4, so z = sin(pi/4) and w = cos(pi/4), both
    // 0.70710677.
    expectQuat(q, 0, 0, 0.70710677f, 0.70710677f);

    const VylPoint3F y(0, 1, 0);
    q.setAxisAngleDegrees(&y, 180.0f);
    // At 180 degrees the half angle is 90 degrees, so the y slot is sin = 1 and w is cos = 0.
    expectQuat(q, 0, 1, 0, 0);

    q.setAxisAngleDegrees(&z, 90.0f);
    expectQuat(q, 0, 0, 0.70710677f, 0.70710677f);

    // The axis is used as given: twice as long gives twice the length.
    const VylPoint3F longAxis(0, 0, 2);
    q.setAxisAngle(&longAxis, kPi / 2);
    // Worked number: z = 2·sin(pi/4) gives z² = 0.5·4 = 2 and w² = 0.5, so the length is
    // sqrt(2.5).
    EXPECT_NEAR(q.length(), std::sqrt(0.5f * 4 + 0.5f), 1e-6);
    VylQuaternion4F half;
    half.setAxisAngle(&z, kPi);
    // Half a turn has w = cos(pi/2) = 0, and the angle reads back as pi with the unit z axis.
    EXPECT_NEAR(half.angle(), kPi, 1e-6);
    VylPoint3F axis;
    half.axis(&axis);
    expectPoint(axis, 0, 0, 1);
}

TEST(VylQuaternion4F, AxisAndAngleOfTheIdentities)
{
    VylQuaternion4F q(0, 0, 0, 1);
    VylPoint3F axis(5, 5, 5);
    q.axis(&axis);
    // The identity has no axis: axis() overwrites the preset (5,5,5) with zero instead of leaving
    // it.
    EXPECT_TRUE(axis.isZero());
    EXPECT_EQ(q.angle(), 0.0f);
    q.set(0, 0, 0, -1);
    // w = -1 is the same rotation as the identity, yet the angle reads 2·pi, so angle() does not
    // fold it back to 0.
    EXPECT_NEAR(q.angle(), 2 * kPi, 1e-6);
    // Slightly outside [-1, 1] after rounding: still a number.
    q.set(0, 0, 0, 1.0000001f);
    EXPECT_EQ(q.angle(), 0.0f);
}

TEST(VylQuaternion4F, ProductComposesRotationsAndMayAliasItsOperands)
{
    const VylPoint3F z(0, 0, 1);
    VylQuaternion4F quarter;
    quarter.setAxisAngle(&z, kPi / 2);
    VylQuaternion4F half;
    // A quarter turn times itself is a half turn about z: (0,0,1,0).
    half.setProduct(quarter, quarter);
    expectQuat(half, 0, 0, 1, 0);

    VylQuaternion4F q = quarter;
    // Here the target is both operands, and the result must still match the unaliased product
    // above.
    q.setProduct(q, q);
    expectQuat(q, 0, 0, 1, 0);

    // x then y: the product of the two turns matches the rotation of the vector by each.
    const VylPoint3F xAxis(1, 0, 0);
    const VylPoint3F yAxis(0, 1, 0);
    VylQuaternion4F rx;
    VylQuaternion4F ry;
    rx.setAxisAngle(&xAxis, 0.7f);
    ry.setAxisAngle(&yAxis, -1.1f);
    VylQuaternion4F both;
    // setProduct(ry, rx) applies rx first and then ry, which is why it matches rotating by rx and
    // then by ry.
    both.setProduct(ry, rx);
    VylPoint3F v(0.3f, -0.5f, 0.8f);
    VylPoint3F stepwise;
    rx.rotate(&v, &stepwise);
    // The one-argument rotate overwrites its point in place.
    ry.rotate(&stepwise);
    VylPoint3F atOnce;
    both.rotate(&v, &atOnce);
    expectPoint(atOnce, stepwise.x(), stepwise.y(), stepwise.z());

    // inverse(a) * (a * c) is c.
    VylQuaternion4F chained;
    chained.setProduct(rx, ry);
    VylQuaternion4F diff;
    // setDifference(a, c) gives inverse(a)·c, so with chained = rx·ry it recovers ry.
    diff.setDifference(rx, chained);
    expectQuat(diff, ry.x(), ry.y(), ry.z(), ry.w());
}

TEST(VylQuaternion4F, RotationOfAVector)
{
    const VylPoint3F z(0, 0, 1);
    VylQuaternion4F q;
    q.setAxisAngle(&z, kPi / 2);
    const VylPoint3F x(1, 0, 0);
    VylPoint3F out;
    q.rotate(&x, &out);
    expectPoint(out, 0, 1, 0);

    // toMatrix fills 16 doubles in column-major order: m[0] and m[1] are the x and y of the
    // rotated x axis, and m[15] is the homogeneous 1.
    double m[16];
    q.toMatrix(m);
    EXPECT_NEAR(m[0] * 1 + m[4] * 0, 0.0, 1e-6);
    EXPECT_NEAR(m[1] * 1 + m[5] * 0, 1.0, 1e-6);
    EXPECT_EQ(m[15], 1.0);
}

TEST(VylQuaternion4F, InverseIsTheNormalisedConjugate)
{
    VylQuaternion4F q(0, 0, 2, 0);
    VylQuaternion4F inv;
    q.inverse(&inv);
    // Worked number: the conjugate (0,0,-2,0) divided by the length 2 gives -1 in z. The source
    // quaternion is left unchanged.
    expectQuat(inv, 0, 0, -1, 0);
    expectQuat(q, 0, 0, 2, 0);

    VylQuaternion4F n(1, 2, 2, 4);
    // (1,2,2,4) has length sqrt(1+4+4+16) = 5, so each component is divided by 5.
    n.normalize();
    EXPECT_NEAR(n.length(), 1.0f, 1e-6);
    expectQuat(n, 0.2f, 0.4f, 0.4f, 0.8f);
    // conjugate flips only x, y and z. negate then flips all four, w included.
    n.conjugate();
    expectQuat(n, -0.2f, -0.4f, -0.4f, 0.8f);
    n.negate();
    expectQuat(n, 0.2f, 0.4f, 0.4f, -0.8f);
}

TEST(VylQuaternion4F, SlerpAtTheEndsAndHalfway)
{
    const VylQuaternion4F identity(0, 0, 0, 1);
    const VylQuaternion4F quarter(0, 0, 0.70710677f, 0.70710677f);
    VylQuaternion4F q;
    q.slerp(identity, quarter, 0.0f);
    expectQuat(q, 0, 0, 0, 1);
    q.slerp(identity, quarter, 1.0f);
    expectQuat(q, 0, 0, 0.70710677f, 0.70710677f);
    q.slerp(identity, quarter, 0.5f);
    // Halfway from the identity to a quarter turn is an eighth turn: half angle pi/8.
    expectQuat(q, 0, 0, std::sin(kPi / 8), std::cos(kPi / 8));

    // Opposite signs describe the same rotation: the end is flipped, no turn happens.
    VylQuaternion4F negated = quarter;
    negated.negate();
    // Checked at both ends and in between: every t returns the start unchanged.
    for (float t : {0.0f, 0.3f, 1.0f}) {
        q.slerp(quarter, negated, t);
        expectQuat(q, 0, 0, 0.70710677f, 0.70710677f);
    }

    // The result may be one of the inputs.
    q = identity;
    // The output aliases the first input and still gives the eighth turn.
    q.slerp(q, quarter, 0.5f);
    expectQuat(q, 0, 0, std::sin(kPi / 8), std::cos(kPi / 8));
}

TEST(VylQuaternion4F, EulerAnglesThereAndBack)
{
    // angles.z turns about x, angles.x about y, angles.y about z.
    const VylPoint3F aboutY(0.4f, 0, 0);
    VylQuaternion4F q;
    q.setEulerAngles(&aboutY);
    // angles.x = 0.4 puts sin(0.2) in the y slot, because the half angle goes into the quaternion.
    expectQuat(q, 0, std::sin(0.2f), 0, std::cos(0.2f));
    const VylPoint3F aboutZ(0, 0.4f, 0);
    q.setEulerAngles(&aboutZ);
    expectQuat(q, 0, 0, std::sin(0.2f), std::cos(0.2f));
    const VylPoint3F aboutX(0, 0, 0.4f);
    q.setEulerAngles(&aboutX);
    expectQuat(q, std::sin(0.2f), 0, 0, std::cos(0.2f));

    // Read back, each single turn comes out negated on its own slot.
    const struct {
        VylPoint3F in;
        VylPoint3F out;
    } cases[] = {
        {VylPoint3F(0.4f, 0, 0), VylPoint3F(-0.4f, 0, 0)},
        {VylPoint3F(0, 0.4f, 0), VylPoint3F(0, 0, -0.4f)},
        {VylPoint3F(0, 0, 0.4f), VylPoint3F(0, -0.4f, 0)},
    };
    for (const auto& c : cases) {
        q.setEulerAngles(&c.in);
        VylPoint3F back;
        q.eulerAngles(&back);
        expectPoint(back, c.out.x(), c.out.y(), c.out.z());
    }

    // A pitch of exactly a quarter turn stays a number.
    VylQuaternion4F steep(0, -0.70710677f, 0, 0.70710677f);
    VylPoint3F back;
    steep.eulerAngles(&back);
    EXPECT_NEAR(back.x(), kPi / 2, 1e-3);
    EXPECT_FALSE(std::isnan(back.y()));
}

TEST(VylQuaternion4F, MatrixMatchesTheGLRotation)
{
    GLContext ctx;
    VYL_REQUIRE_GL(ctx);
    const struct {
        float angle;
        float x, y, z;
    } rotations[] = {{90, 0, 0, 1}, {35, 1, 0, 0}, {-120, 0, 1, 0}, {73, 1, 2, -3}, {200, -0.5f, 0.25f, 1}};
    for (const auto& r : rotations) {
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glRotatef(r.angle, r.x, r.y, r.z);
        double gl[16];
        glGetDoublev(GL_MODELVIEW_MATRIX, gl);

        VylPoint3F axis(r.x, r.y, r.z);
        // glRotatef normalises its axis, while setAxisAngle uses the axis as given, so it must be
        // normalised here to match.
        axis.normalize();
        VylQuaternion4F q;
        q.setAxisAngleDegrees(&axis, r.angle);
        double m[16];
        q.toMatrix(m);
        for (int i = 0; i < 16; ++i) {
            // Comparing element by element also proves toMatrix uses GL's column-major layout.
            EXPECT_NEAR(m[i], gl[i], 1e-5) << "angle " << r.angle << " element " << i;
        }
        // The float form of the same matrix.
        const VylPoint3F v(0.25f, -1.5f, 2.0f);
        VylPoint3F out;
        q.rotate(&v, &out);
        // The float rotate must agree with applying the upper 3×3 columns of the GL matrix to v,
        // within 1e-4.
        expectPoint(out, float(gl[0] * 0.25 + gl[4] * -1.5 + gl[8] * 2.0),
                    float(gl[1] * 0.25 + gl[5] * -1.5 + gl[9] * 2.0),
                    float(gl[2] * 0.25 + gl[6] * -1.5 + gl[10] * 2.0), 1e-4f);
    }
}

}  // namespace
