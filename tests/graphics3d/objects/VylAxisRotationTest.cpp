/*
 * Tests an axis-angle rotation that derives a quaternion and then a 4x4 matrix of doubles from it
 * lazily. Changing the axis or angle marks both stale, and reading clears the marks. The helpers
 * compare all 16 matrix elements within 1e-6 and the four quaternion parts within 1e-6f. The cases
 * cover the identity start, caching, an axis used without normalising, a quaternion set directly
 * that replaces the axis, and copying, which brings the source up to date first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "graphics3d/objects/VylAxisRotation.h"
#include "support/MatrixExpect.h"

namespace {

const double kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

void expectMatrix(const double* actual, const double* expected)
{
    matrixexpect::expectMatrixNear(actual, expected, 1e-6);
}

void expectQuaternion(const VylQuaternion4F* q, float x, float y, float z, float w)
{
    EXPECT_NEAR(q->x(), x, 1e-6f);
    EXPECT_NEAR(q->y(), y, 1e-6f);
    EXPECT_NEAR(q->z(), z, 1e-6f);
    EXPECT_NEAR(q->w(), w, 1e-6f);
}

}  // namespace

TEST(VylAxisRotation, ANewRotationTurnsNothing)
{
    VylAxisRotation rotation;
    // A new rotation has no axis, yet its matrix already reads as the identity.
    EXPECT_EQ(rotation.axis(), nullptr);
    expectMatrix(rotation.matrix(), kIdentity);
}

TEST(VylAxisRotation, HalfTurnAboutYIsComputedOnceAndCached)
{
    VylAxisRotation rotation;
    rotation.setAxisAngle(VylPoint3F(0, 1, 0), float(M_PI));
    // Setting the axis and angle only marks the quaternion and matrix stale; neither is computed
    // until read.
    EXPECT_EQ(rotation.flags(), VylAxisRotation::QuaternionStale | VylAxisRotation::MatrixStale);
    // A half turn about unit y gives (0, sin(pi/2), 0, cos(pi/2)), which is (0, 1, 0, about 0).
    expectQuaternion(rotation.quaternion(), 0, 1, 0, std::cos(float(M_PI) / 2));
    // A half turn about y sends x to -x and z to -z and leaves y alone.
    const double halfTurn[16] = {-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1};
    const double* first = rotation.matrix();
    expectMatrix(first, halfTurn);
    // One read of the matrix brought both the quaternion and the matrix up to date and cleared
    // both marks.
    EXPECT_EQ(rotation.flags(), 0);
    // A second read without a change hands back the cached values.
    EXPECT_EQ(rotation.matrix(), first);
    EXPECT_EQ(rotation.flags(), 0);

    // A new angle marks them stale again; angle 0 gives the identity.
    rotation.setAngle(0.0f);
    expectMatrix(rotation.matrix(), kIdentity);
}

TEST(VylAxisRotation, TheAxisIsUsedAsGiven)
{
    VylAxisRotation rotation(VylPoint3F(0, 0, 2), float(M_PI));
    // Not normalised: the quaternion is twice unit length on z.
    expectQuaternion(rotation.quaternion(), 0, 0, 2.0f * std::sin(float(M_PI) / 2), std::cos(float(M_PI) / 2));
    EXPECT_EQ(rotation.axis()->z(), 2.0f);

    // A null axis pointer still yields an axis, the zero vector, rather than a null axis.
    VylAxisRotation none(static_cast<const VylPoint3F*>(nullptr), 1.0f);
    ASSERT_NE(none.axis(), nullptr);
    EXPECT_TRUE(none.axis()->isZero());
}

TEST(VylAxisRotation, AQuaternionReplacesTheAxisUntilOneIsSetAgain)
{
    VylAxisRotation rotation(VylPoint3F(1, 0, 0), 1.0f);
    VylQuaternion4F quarter;
    const VylPoint3F z(0, 0, 1);
    quarter.setAxisAngle(&z, float(M_PI / 2));
    rotation.setQuaternion(&quarter);
    // Setting a quaternion drops the axis to null, so the matrix comes from the quaternion alone.
    EXPECT_EQ(rotation.axis(), nullptr);
    const double aboutZ[16] = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    expectMatrix(rotation.matrix(), aboutZ);

    // A null quaternion changes nothing; the matrix stays the quarter turn about z.
    rotation.setQuaternion(nullptr);
    expectMatrix(rotation.matrix(), aboutZ);
    // Setting an axis again returns the rotation to axis-angle use, and the new angle then takes
    // effect.
    rotation.setAxis(VylPoint3F(1, 0, 0));
    rotation.setAngle(float(M_PI / 2));
    const double aboutX[16] = {1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1};
    expectMatrix(rotation.matrix(), aboutX);
}

TEST(VylAxisRotation, CopyBringsTheSourceUpToDateFirst)
{
    VylAxisRotation source(VylPoint3F(0, 1, 0), float(M_PI));
    source.setAngle(float(M_PI / 2));
    VylAxisRotation target(VylPoint3F(1, 0, 0), 0.3f);
    // copyFrom updates the source's stale quaternion and matrix before copying, so both end with
    // no marks and the target takes the angle pi/2 and the y axis.
    target.copyFrom(&source);
    EXPECT_EQ(source.flags(), 0);
    EXPECT_EQ(target.flags(), 0);
    EXPECT_EQ(target.angle(), float(M_PI / 2));
    ASSERT_NE(target.axis(), nullptr);
    EXPECT_EQ(target.axis()->y(), 1.0f);
    expectMatrix(target.matrix(), source.matrix());

    VylQuaternion4F q;
    q.setIdentity();
    source.setQuaternion(&q);
    // The copy constructor copies a quaternion-driven source without an axis.
    VylAxisRotation copy(source);
    EXPECT_EQ(copy.axis(), nullptr);
    expectMatrix(copy.matrix(), kIdentity);
    // copyFrom(nullptr) leaves the target as it was.
    target.copyFrom(nullptr);
    EXPECT_EQ(target.angle(), float(M_PI / 2));
}
