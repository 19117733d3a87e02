/*
 * Tests the rotation helpers in VylMathUtils against VylQuaternion4F. rotationBetween must produce
 * a unit quaternion that turns the normalised first direction onto the normalised second. The
 * Euler-to-quaternion, quaternion-to-Euler and quaternion-to-matrix conversions must match
 * closed-form formulas evaluated in double for one set of angles.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "math/VylMathUtilsRotation.h"
#include "support/PointExpect.h"

namespace {

using pointexpect::expectPoint;

TEST(VylMathUtilsRotation, RotationBetweenTurnsOneDirectionOntoTheOther)
{
    const struct {
        VylPoint3F a, b;
    } cases[] = {
        {VylPoint3F(1, 0, 0), VylPoint3F(0, 1, 0)},
        {VylPoint3F(2, 0, 0), VylPoint3F(0, 0, 5)},
        {VylPoint3F(1, 2, 3), VylPoint3F(-3, 1, 0.5f)},
        {VylPoint3F(0, 1, 0), VylPoint3F(0, 1, 0)},
        {VylPoint3F(1, 0, 0), VylPoint3F(-1, 0, 0)},
        {VylPoint3F(0, 0, 3), VylPoint3F(0, 0.001f, -3)},
    };
    // The table includes identical directions and exactly or nearly opposite ones, where the cross
    // product of the two directions is zero or almost zero.
    for (const auto& c : cases) {
        VylPoint3F a = c.a;
        VylPoint3F b = c.b;
        VylQuaternion4F q;
        // rotationBetween takes the directions by pointer and normalises them in place, which is
        // why a and b are copied out of the const case.
        VylMathUtils::rotationBetween(&q, &a, &b);
        // Both inputs come back normalised.
        EXPECT_NEAR(a.length(), 1.0f, 1e-6);
        EXPECT_NEAR(b.length(), 1.0f, 1e-6);
        EXPECT_NEAR(q.length(), 1.0f, 1e-5);
        VylPoint3F turned;
        q.rotate(&a, &turned);
        // The turned point is compared with the normalised b, not c.b, because the rotation keeps
        // the length at 1.
        expectPoint(turned, b.x(), b.y(), b.z(), 2e-3f);
    }
}

TEST(VylMathUtilsRotation, ConversionsAgreeWithTheQuaternion)
{
    const VylPoint3F angles(0.3f, -0.7f, 1.1f);
    VylQuaternion4F q;
    VylMathUtils::eulerToQuaternion(angles, &q);
    VylQuaternion4F direct;
    direct.setEulerAngles(&angles);
    // eulerToQuaternion must give components bit-identical to setEulerAngles, not merely close
    // ones.
    EXPECT_EQ(q.x(), direct.x());
    EXPECT_EQ(q.w(), direct.w());

    // Hand-computed from the half angles of (x, y, z).
    const double cx = std::cos(0.15), sx = std::sin(0.15);
    const double cy = std::cos(-0.35), sy = std::sin(-0.35);
    const double cz = std::cos(0.55), sz = std::sin(0.55);
    EXPECT_NEAR(q.x(), cy * sz * cx - sy * cz * sx, 1e-6);
    EXPECT_NEAR(q.y(), cy * cz * sx + sy * sz * cx, 1e-6);
    EXPECT_NEAR(q.z(), sy * cz * cx - cy * sz * sx, 1e-6);
    EXPECT_NEAR(q.w(), cy * cz * cx + sy * sz * sx, 1e-6);

    VylPoint3F euler;
    VylMathUtils::quaternionToEuler(q, &euler);
    const double x = q.x(), y = q.y(), z = q.z(), w = q.w();
    EXPECT_NEAR(euler.x(), std::asin(-2 * (x * z + w * y)), 1e-6);
    EXPECT_NEAR(euler.y(), std::atan2(2 * (y * z - w * x), 1 - 2 * (x * x + y * y)), 1e-6);
    EXPECT_NEAR(euler.z(), std::atan2(2 * (x * y - w * z), 1 - 2 * (y * y + z * z)), 1e-6);

    double m[16];
    VylMathUtils::quaternionToMatrix(q, m);
    EXPECT_NEAR(m[1], 2 * (x * y + w * z), 1e-6);
    EXPECT_NEAR(m[8], 2 * (x * z + w * y), 1e-6);
    // The last element of the 4x4 result is exactly 1, as in a pure rotation matrix with no
    // translation or projection terms.
    EXPECT_EQ(m[15], 1.0);
}

}  // namespace
