/*
 * Checks the 4 x 4 double matrix class and the GL utility functions against GL and against local
 * references. Arrays are column-major, element 4 * column + row, as GL stores them; a local
 * multiply and a Gauss-Jordan inverse give expected values, and random full matrices hold the
 * library's general inverse to the reference. Further tests cover identity with or without
 * translation, rotation-only inversion, loading and multiplying GL's projection and modelview,
 * project and unProject round trips, axis getters, and look-at and basis matrices. Tests that
 * touch GL first check for a context with VYL_REQUIRE_GL.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <random>
#include <utility>

#include "math/VylGLMatrix4x4.h"
#include "math/VylGLUtils.h"
#include "math/VylPoint3F.h"
#include "support/GLContext.h"
#include "support/MatrixExpect.h"

namespace {

using matrixexpect::expectMatrixNear;

// Computes out = a * b: element (r, c) sums a(r, k) * b(k, c), each (r, c) stored at 4 * c + r.
// out must not alias a or b, since it is written while they are still being read.
void multiply(const double* a, const double* b, double* out)
{
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k) {
                sum += a[4 * k + r] * b[4 * c + k];
            }
            out[4 * c + r] = sum;
        }
    }
}

const double kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

TEST(VylGLMatrix4x4, ConstructionAndIdentityWithOrWithoutTranslation)
{
    // Default and null construction both give all zeros, not identity.
    VylGLMatrix4x4 zero;
    VylGLMatrix4x4 fromNull(nullptr);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(zero.elements()[i], 0.0);
        EXPECT_EQ(fromNull.elements()[i], 0.0);
    }

    double moved[16] = {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 5, 6, 7, 1};
    VylGLMatrix4x4 keep(moved);
    // setIdentity(true) resets the 3 x 3 part and bottom row but keeps elements 12 to 14, the
    // translation; false clears those too.
    keep.setIdentity(true);
    const double kept[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1};
    expectMatrixNear(keep.elements(), kept, 0.0);
    EXPECT_EQ(keep.translationY(), 6.0);

    VylGLMatrix4x4 drop(moved);
    drop.setIdentity(false);
    expectMatrixNear(drop.elements(), kIdentity, 0.0);
}

TEST(VylGLMatrix4x4, InverseTimesMatrixIsIdentity)
{
    GLContext ctx;
    VYL_REQUIRE_GL(ctx);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslated(3.0, -2.0, 5.0);
    glRotated(37.0, 1.0, 2.0, 0.5);
    glScaled(2.0, 0.5, 3.0);
    VylGLMatrix4x4 m;
    // Reading back from GL gives exactly the translate, rotate and scale product GL built.
    m.readGLModelview();
    VylGLMatrix4x4 inverse(m.elements());
    ASSERT_TRUE(inverse.invert());
    double product[16];
    multiply(inverse.elements(), m.elements(), product);
    expectMatrixNear(product, kIdentity, 1e-12);

    // A projection matrix has a non-trivial bottom row; the general inverse handles it.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // This projection's bottom row is not 0, 0, 0, 1, which a modelview-only inverse cannot
    // handle; invertMatrix returns 1 on success and writes out.
    glFrustum(-1.0, 1.5, -0.75, 1.0, 0.5, 40.0);
    m.readGLProjection();
    double out[16];
    ASSERT_EQ(VylGLUtils::invertMatrix(m.elements(), out), 1);
    multiply(m.elements(), out, product);
    expectMatrixNear(product, kIdentity, 1e-12);
}

// Gauss-Jordan elimination with partial pivoting on a column-major matrix:
// the reference the cofactor inverse is held to. False when a pivot is tiny.
bool referenceInverse(const double* m, double* out)
{
    // Augmented [A | I], row-major, filled by transposing the column-major input.
    double a[4][8];
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            a[r][c] = m[4 * c + r];
            a[r][c + 4] = r == c ? 1.0 : 0.0;
        }
    }
    for (int c = 0; c < 4; ++c) {
        int pivot = c;
        // Partial pivoting: the row with the largest magnitude in this column moves up, which
        // keeps the elimination stable.
        for (int r = c + 1; r < 4; ++r) {
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) {
                pivot = r;
            }
        }
        // A pivot under 1e-3 marks the draw as too near singular to serve as a reference, and the
        // caller skips it.
        if (std::fabs(a[pivot][c]) < 1e-3) {
            return false;
        }
        std::swap(a[c], a[pivot]);
        // The pivot row is normalised, then subtracted from every other row so column c becomes a
        // unit column; after all four columns the right half holds the inverse.
        const double scale = 1.0 / a[c][c];
        for (double& v : a[c]) {
            v *= scale;
        }
        for (int r = 0; r < 4; ++r) {
            if (r != c) {
                const double factor = a[r][c];
                for (int k = 0; k < 8; ++k) {
                    a[r][k] -= factor * a[c][k];
                }
            }
        }
    }
    // Transposes the right half back to column-major.
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            out[4 * c + r] = a[r][c + 4];
        }
    }
    return true;
}

TEST(VylGLMatrix4x4, GeneralInverseMatchesAReferenceOnFullMatrices)
{
    // A fixed seed makes the 500 draws the same on every run.
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> element(-5.0, 5.0);
    int compared = 0;
    for (int n = 0; n < 500; ++n) {
        double m[16];
        for (double& v : m) {
            v = element(random);
        }
        double expected[16];
        if (!referenceInverse(m, expected)) {
            continue;
        }
        ++compared;
        double out[16];
        ASSERT_EQ(VylGLUtils::invertMatrix(m, out), 1);
        expectMatrixNear(out, expected, 1e-9);

        // In place, through the matrix class.
        VylGLMatrix4x4 matrix(m);
        // In-place inversion must give the same result as the out-of-place call.
        ASSERT_TRUE(matrix.invert());
        expectMatrixNear(matrix.elements(), expected, 1e-9);
        // Stops at the first mismatch instead of reporting every later matrix as well.
        if (HasFailure()) {
            break;
        }
    }
    // Most draws must be compared, so a reference that rejected nearly everything would not let
    // the test pass.
    EXPECT_GT(compared, 400);
}

TEST(VylGLMatrix4x4, SingularMatricesAreLeftAlone)
{
    VylGLMatrix4x4 zero;
    // invert returns false on a singular matrix and leaves the elements as they were.
    EXPECT_FALSE(zero.invert());
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(zero.elements()[i], 0.0);
    }
    double out[16];
    for (double& v : out) {
        v = 42.0;
    }
    // The out-of-place form returns 0 and does not write out, so the 42 remains.
    EXPECT_EQ(VylGLUtils::invertMatrix(zero.elements(), out), 0);
    EXPECT_EQ(out[7], 42.0);

    double flat[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 4, 5, 6, 1};
    VylGLMatrix4x4 squashed(flat);
    // The flat matrix's 3 x 3 part has determinant 0, so invertRotation returns 0 and changes
    // nothing.
    EXPECT_EQ(squashed.invertRotation(true), 0);
    expectMatrixNear(squashed.elements(), flat, 0.0);

    VylGLMatrix4x4 identity;
    identity.setIdentity();
    EXPECT_TRUE(identity.invert());
    expectMatrixNear(identity.elements(), kIdentity, 0.0);
}

TEST(VylGLMatrix4x4, InvertRotationKeepsOrClearsTheTranslation)
{
    // A quarter turn about z with translation (1, 2, 3).
    const double turn[16] = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1};
    const double back[16] = {0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1};
    VylGLMatrix4x4 keep(turn);
    // For this rotation the result is the transpose of the 3 x 3 part; false keeps translation (1,
    // 2, 3) in place.
    EXPECT_EQ(keep.invertRotation(false), 1);
    expectMatrixNear(keep.elements(), back, 1e-7);

    VylGLMatrix4x4 clear(turn);
    // true also zeroes the translation.
    EXPECT_EQ(clear.invertRotation(true), 1);
    const double cleared[16] = {0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    expectMatrixNear(clear.elements(), cleared, 1e-7);

    // The reciprocal of the determinant passes through single precision.
    const double scaled[16] = {3, 0, 0, 0.5, 0, 1, 0, 0.5, 0, 0, 1, 0.5, 0, 0, 0, 9};
    VylGLMatrix4x4 third(scaled);
    EXPECT_EQ(third.invertRotation(false), 1);
    // Element 0 is 1/3 rounded to float; element 5 is its cofactor 3 times that float reciprocal
    // of determinant 3, so not exactly 1; the bottom row comes back 0, 0, 0, 1 in place of 0.5 and
    // 9.
    EXPECT_EQ(third.elements()[0], static_cast<double>(1.0f / 3.0f));
    EXPECT_EQ(third.elements()[5], static_cast<double>(1.0f / 3.0f) * 3.0);
    EXPECT_EQ(third.elements()[3], 0.0);
    EXPECT_EQ(third.elements()[15], 1.0);
}

TEST(VylGLMatrix4x4, LoadAndMultiplyReachTheGL)
{
    GLContext ctx;
    VYL_REQUIRE_GL(ctx);
    const double a[16] = {1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1, 0, 4, 0, 0, 1};
    const double b[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 3, 0, 1};
    double ab[16];
    multiply(a, b, ab);

    VylGLMatrix4x4 first(a);
    VylGLMatrix4x4 second(b);
    // load replaces the projection with a and mult post-multiplies it by b, so GL holds a * b;
    // each call leaves GL in the matching matrix mode.
    first.loadGLProjection();
    second.multGLProjection();
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_PROJECTION);
    VylGLMatrix4x4 read;
    read.readGLProjection();
    expectMatrixNear(read.elements(), ab);

    first.loadGLModelview();
    second.multGLModelview();
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
    read.readGLModelview();
    expectMatrixNear(read.elements(), ab);
}

TEST(VylGLUtils, ProjectAndUnProjectRoundTripWithinOnePixel)
{
    GLContext ctx(200, 100);
    VYL_REQUIRE_GL(ctx);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Aspect 2 matches the 200 x 100 context.
    VylGLUtils::perspective(60.0, 2.0, 0.1, 100.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    VylGLUtils::lookAt(2.0, 3.0, 10.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);

    double modelview[16];
    double projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);

    double wx, wy, wz;
    ASSERT_TRUE(VylGLUtils::project(0.0, 0.0, 0.0, modelview, projection, viewport, &wx, &wy, &wz));
    // The look-at centre lands in the middle of the viewport.
    EXPECT_NEAR(wx, 100.0, 1.0);
    EXPECT_NEAR(wy, 50.0, 1.0);

    const double points[][3] = {{1.0, -0.5, 2.0}, {-3.0, 1.0, -4.0}, {0.25, 0.5, 0.0}};
    for (const auto& p : points) {
        ASSERT_TRUE(VylGLUtils::project(p[0], p[1], p[2], modelview, projection, viewport, &wx, &wy, &wz));
        double ox, oy, oz;
        // Each point goes to window coordinates, back through unProject and forward again; object
        // coordinates must match to 1e-3 and window ones to a pixel.
        ASSERT_TRUE(VylGLUtils::unProject(wx, wy, wz, modelview, projection, viewport, &ox, &oy, &oz));
        double px, py, pz;
        ASSERT_TRUE(VylGLUtils::project(ox, oy, oz, modelview, projection, viewport, &px, &py, &pz));
        EXPECT_NEAR(px, wx, 1.0);
        EXPECT_NEAR(py, wy, 1.0);
        EXPECT_NEAR(ox, p[0], 1e-3);
        EXPECT_NEAR(oy, p[1], 1e-3);
        EXPECT_NEAR(oz, p[2], 1e-3);
    }

    const double zero[16] = {};
    double ox, oy, oz;
    // A zero modelview makes the combined matrix singular, so unProject returns false.
    EXPECT_FALSE(VylGLUtils::unProject(10.0, 10.0, 0.5, zero, projection, viewport, &ox, &oy, &oz));
}

TEST(VylGLMatrix4x4, AxesTranslationAndPointTransform)
{
    // Rows (1, 2, 3), (4, 5, 6), (7, 8, 9) and translation (10, 11, 12).
    const double e[16] = {1, 4, 7, 0, 2, 5, 8, 0, 3, 6, 9, 0, 10, 11, 12, 1};
    // right, up and forward read the rows of the 3 x 3 part, forward negated; translation reads
    // elements 12 to 14.
    VylGLMatrix4x4 m(e);
    const VylPoint3F right = m.right();
    const VylPoint3F up = m.up();
    const VylPoint3F forward = m.forward();
    const VylPoint3F t = m.translation();
    EXPECT_TRUE(right.equals(VylPoint3F(1, 2, 3)));
    EXPECT_TRUE(up.equals(VylPoint3F(4, 5, 6)));
    EXPECT_TRUE(forward.equals(VylPoint3F(-7, -8, -9)));
    EXPECT_TRUE(t.equals(VylPoint3F(10, 11, 12)));
    // transformPoint applies the whole matrix with w = 1: x = 1 - 3 + 10 = 8, y = 4 - 6 + 11 = 9,
    // z = 7 - 9 + 12 = 10.
    EXPECT_TRUE(m.transformPoint(VylPoint3F(1, 0, -1)).equals(VylPoint3F(8, 9, 10)));
    m.clearTranslation();
    EXPECT_TRUE(m.translation().isZero());
    EXPECT_EQ(m.translationElements()[0], 0.0);
}

TEST(VylGLUtils, MultLookAtPutsTheTargetOnTheNegativeZAxis)
{
    GLContext ctx;
    VYL_REQUIRE_GL(ctx);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const VylPoint3F eye(3.0f, 2.0f, 5.0f);
    const VylPoint3F target(-1.0f, 0.5f, -2.0f);
    // Up vectors of several lengths and directions, some not of unit length and one pointing down.
    const VylPoint3F ups[] = {
        {0, 1, 0}, {1, 0, 0}, {0, 0, 1}, {0.3f, 0.8f, -0.5f}, {2, 0, 3}, {0, -4, 0},
    };
    for (const VylPoint3F& up : ups) {
        SCOPED_TRACE(testing::Message() << "up " << up.x() << " " << up.y() << " " << up.z());
        // multLookAt multiplies onto the current modelview, so identity is loaded before each up
        // vector.
        glLoadIdentity();
        VylGLUtils::multLookAt(&eye, &target, &up);
        VylGLMatrix4x4 view;
        view.readGLModelview();

        // The target must land on the negative z axis at the eye's distance, and the eye at the
        // origin.
        const VylPoint3F seen = view.transformPoint(target);
        EXPECT_NEAR(seen.x(), 0.0f, 1e-5);
        EXPECT_NEAR(seen.y(), 0.0f, 1e-5);
        EXPECT_NEAR(seen.z(), -(eye - target).length(), 1e-4);
        const VylPoint3F origin = view.transformPoint(eye);
        EXPECT_NEAR(origin.length(), 0.0f, 1e-5);

        // The GL utility library's matrix, but for the length of our side
        // vector, which is not normalised: the sine between up and the
        // viewing direction scales the two screen axes.
        glLoadIdentity();
        VylGLUtils::lookAt(eye.x(), eye.y(), eye.z(), target.x(), target.y(), target.z(), up.x(), up.y(),
                           up.z());
        VylGLMatrix4x4 reference;
        reference.readGLModelview();
        VylPoint3F forward = eye - target;
        forward.normalize();
        VylPoint3F upright(up);
        upright.normalize();
        VylPoint3F side;
        side.cross(upright, forward);
        // The side length is the sine of the angle between unit up and unit forward, the factor by
        // which x and y differ from the reference.
        const float scale = side.length();
        for (const VylPoint3F& probe : {VylPoint3F(0.5f, -1.0f, 2.0f), VylPoint3F(-3.0f, 4.0f, 1.0f)}) {
            const VylPoint3F a = view.transformPoint(probe);
            const VylPoint3F b = reference.transformPoint(probe);
            EXPECT_NEAR(a.x(), scale * b.x(), 1e-4);
            EXPECT_NEAR(a.y(), scale * b.y(), 1e-4);
            EXPECT_NEAR(a.z(), b.z(), 1e-4);
        }
    }
}

TEST(VylGLUtils, MultLookAtWithoutEyeAndMultBasis)
{
    GLContext ctx;
    VYL_REQUIRE_GL(ctx);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const VylPoint3F ahead(0.0f, 0.0f, -1.0f);
    const VylPoint3F up(0.0f, 1.0f, 0.0f);
    // A null eye acts as the origin; looking down -z with y up then gives identity.
    VylGLUtils::multLookAt(nullptr, &ahead, &up);
    VylGLMatrix4x4 m;
    m.readGLModelview();
    expectMatrixNear(m.elements(), kIdentity, 1e-7);

    // An up vector at 45 degrees to the viewing direction gives a short side vector.
    glLoadIdentity();
    const VylPoint3F slanted(0.0f, 1.0f, 1.0f);
    VylGLUtils::multLookAt(nullptr, &ahead, &slanted);
    m.readGLModelview();
    // Up at 45 degrees to the view gives a side vector of length sin 45 = 0.7071, which reads back
    // as the right axis.
    EXPECT_NEAR(m.right().length(), 0.70710677f, 1e-6);

    glLoadIdentity();
    const VylPoint3F x(0.0f, 1.0f, 0.0f);
    const VylPoint3F y(0.0f, 0.0f, 1.0f);
    const VylPoint3F z(1.0f, 0.0f, 0.0f);
    // multBasis puts its second argument in column 0, its third in column 1 and its first in
    // column 2, matched exactly.
    VylGLUtils::multBasis(&z, &x, &y);
    m.readGLModelview();
    const double basis[16] = {0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1};
    expectMatrixNear(m.elements(), basis, 0.0);
}

}  // namespace
