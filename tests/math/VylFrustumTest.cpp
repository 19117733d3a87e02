/*
 * Checks how the frustum class builds its six planes and judges points, spheres and boxes against
 * them. One fixture sets a real GL perspective and view and reads the planes from GL; the other
 * builds them from identity matrices, where they lie exactly on x, y, z = ±1 so boundary values
 * can be hit exactly. Table-driven cases record whether each shape is visible and, where the call
 * reports it, which plane rejects it first; every overload of a test must agree. Null inputs,
 * out-of-range plane indices, a new frustum and zero matrices come last.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "core/VylObject.h"
#include "math/VylFrustum.h"
#include "support/GLContext.h"

namespace {

// Written into the failing-plane output before a call, so an expectation of kInside or of a plane
// index fails if the call leaves the output untouched.
constexpr uint8_t kUnset = 77;

// A plane is four floats a, b, c, d with a*x + b*y + c*z + d positive inside; d carries the factor
// 5 from the view distance and gets a looser tolerance.
void expectPlane(const VylFrustum& f, uint32_t index, float a, float b, float c, float d)
{
    const float* p = f.plane(index);
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(p[0], a, 1e-5f) << "plane " << index;
    EXPECT_NEAR(p[1], b, 1e-5f) << "plane " << index;
    EXPECT_NEAR(p[2], c, 1e-5f) << "plane " << index;
    EXPECT_NEAR(p[3], d, 1e-4f) << "plane " << index;
}

// A real GL context with a 90-degree square perspective (near 1, far 10)
// and a view moved 5 back: in world space the volume spans z from 4 (near)
// to -5 (far), and |x|, |y| < 5 - z.
class FrustumFromGL : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ASSERT in SetUp ends the test before any GL call when no context could be made.
        ASSERT_TRUE(ctx_.ok()) << "no offscreen GL context: " << ctx_.error();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(90.0, 1.0, 1.0, 10.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslatef(0.0f, 0.0f, -5.0f);
        // Planes are read from the current projection and modelview, so both must be set before
        // this call.
        frustum_.updateFromGL();
    }

    GLContext ctx_;
    VylFrustum frustum_;
};

TEST_F(FrustumFromGL, PlanesAreNormalisedAndPointInwards)
{
    // With h = sqrt(0.5), the right plane -h*x - h*z + 5h > 0 means x < 5 - z, and the unit
    // normals make values true distances; near is z < 4 and far is z > -5.
    const float h = std::sqrt(0.5f);
    expectPlane(frustum_, VylFrustum::kRight, -h, 0, -h, 5 * h);
    expectPlane(frustum_, VylFrustum::kLeft, h, 0, -h, 5 * h);
    expectPlane(frustum_, VylFrustum::kBottom, 0, h, -h, 5 * h);
    expectPlane(frustum_, VylFrustum::kTop, 0, -h, -h, 5 * h);
    expectPlane(frustum_, VylFrustum::kNear, 0, 0, -1, 4);
    expectPlane(frustum_, VylFrustum::kFar, 0, 0, 1, 5);
    // Index 6 is past the six planes and yields null.
    EXPECT_EQ(frustum_.plane(6), nullptr);
}

struct FrustumPointCase {
    const char* name;
    VylPoint3F point;
    uint8_t failingPlane;
};

// Points 0.1 inside or outside each face; at z = 0 the side planes sit at |x|, |y| = 5.
const FrustumPointCase kPointCases[] = {
    {"centre", {0, 0, 0}, VylFrustum::kInside},
    {"insideRight", {4.9f, 0, 0}, VylFrustum::kInside},
    {"outsideRight", {5.1f, 0, 0}, VylFrustum::kRight},
    {"insideLeft", {-4.9f, 0, 0}, VylFrustum::kInside},
    {"outsideLeft", {-5.1f, 0, 0}, VylFrustum::kLeft},
    {"insideBottom", {0, -4.9f, 0}, VylFrustum::kInside},
    {"outsideBottom", {0, -5.1f, 0}, VylFrustum::kBottom},
    {"insideTop", {0, 4.9f, 0}, VylFrustum::kInside},
    {"outsideTop", {0, 5.1f, 0}, VylFrustum::kTop},
    {"insideNear", {0, 0, 3.9f}, VylFrustum::kInside},
    {"outsideNear", {0, 0, 4.1f}, VylFrustum::kNear},
    // Behind the eye the side planes already fail, in index order.
    {"behindTheEye", {0, 0, 6}, VylFrustum::kRight},
    {"insideFar", {0, 0, -4.9f}, VylFrustum::kInside},
    {"outsideFar", {0, 0, -5.1f}, VylFrustum::kFar},
    {"outsideRightAndFar", {30, 0, -6}, VylFrustum::kRight},
};

TEST_F(FrustumFromGL, PointsInsideOrTheFirstFailingPlane)
{
    for (const FrustumPointCase& c : kPointCases) {
        SCOPED_TRACE(c.name);
        const bool inside = c.failingPlane == VylFrustum::kInside;
        uint8_t failing = kUnset;
        // containsPoint reports the first plane the point fails, or kInside; the pointer,
        // coordinate and output-free forms must agree on the result.
        EXPECT_EQ(frustum_.containsPoint(&c.point, &failing), inside);
        EXPECT_EQ(failing, c.failingPlane);
        EXPECT_EQ(frustum_.containsPoint(c.point.x(), c.point.y(), c.point.z()), inside);
        EXPECT_EQ(frustum_.containsPoint(&c.point), inside);
        // A point is a sphere of radius 0.
        failing = kUnset;
        // So the sphere test must reject it at the same plane: a sphere passes a plane only when
        // the centre's distance is greater than minus its radius.
        EXPECT_EQ(frustum_.intersectsSphere(&c.point, &failing, 0.0f), inside);
        EXPECT_EQ(failing, c.failingPlane);
        if (!inside) {
            // For a rejected point the failing plane's signed distance is at most zero.
            EXPECT_FALSE(frustum_.isInFrontOfPlane(&c.point, c.failingPlane));
            EXPECT_LE(frustum_.distanceToPlane(&c.point, c.failingPlane), 0.0f);
        }
    }
}

// At x = 6 the right plane's distance is -1 / sqrt 2 = -0.707, so radius 1 crosses into the volume
// and 0.6 stays outside; the near and far centres sit 1 beyond their planes and are split by
// radius 1.1 and 0.9.
struct SphereCase {
    const char* name;
    VylPoint3F center;
    float radius;
    uint8_t failingPlane;
};

// Distances of the side planes at z = 0 are (5 - |x|) / sqrt 2.
const SphereCase kSphereCases[] = {
    {"inside", {0, 0, 0}, 1, VylFrustum::kInside},
    {"crossingRight", {6, 0, 0}, 1, VylFrustum::kInside},
    {"beyondRight", {6, 0, 0}, 0.6f, VylFrustum::kRight},
    {"crossingLeft", {-6, 0, 0}, 1, VylFrustum::kInside},
    {"beyondLeft", {-6, 0, 0}, 0.6f, VylFrustum::kLeft},
    {"crossingBottom", {0, -6, 0}, 1, VylFrustum::kInside},
    {"beyondBottom", {0, -6, 0}, 0.6f, VylFrustum::kBottom},
    {"crossingTop", {0, 6, 0}, 1, VylFrustum::kInside},
    {"beyondTop", {0, 6, 0}, 0.6f, VylFrustum::kTop},
    {"crossingNear", {0, 0, 5}, 1.1f, VylFrustum::kInside},
    {"beyondNear", {0, 0, 5}, 0.9f, VylFrustum::kNear},
    {"crossingFar", {0, 0, -6}, 1.1f, VylFrustum::kInside},
    {"beyondFar", {0, 0, -6}, 0.9f, VylFrustum::kFar},
    {"enclosingTheVolume", {0, 0, 0}, 100, VylFrustum::kInside},
};

TEST_F(FrustumFromGL, SpheresVisibleUnlessWhollyBehindAPlane)
{
    for (const SphereCase& c : kSphereCases) {
        SCOPED_TRACE(c.name);
        const bool visible = c.failingPlane == VylFrustum::kInside;
        // Each case runs through the sphere object with and without output, and through the
        // centre-and-radius and coordinate forms.
        const VylSphereF sphere(&c.center, c.radius);
        uint8_t failing = kUnset;
        EXPECT_EQ(frustum_.intersectsSphere(&sphere, &failing), visible);
        EXPECT_EQ(failing, c.failingPlane);
        EXPECT_EQ(frustum_.intersectsSphere(&sphere), visible);
        EXPECT_EQ(frustum_.intersectsSphere(&c.center, c.radius), visible);
        EXPECT_EQ(frustum_.intersectsSphere(c.center.x(), c.center.y(), c.center.z(), c.radius), visible);
    }
}

// Boxes are judged by their eight corners: visible only when one corner is inside.
// cornerInsideRight has corner (4, -1, -1), inside since 4 < 5 + 1; beyondRight starts at x = 6.5,
// past the widest 6 of that slab.
struct BoxCase {
    const char* name;
    VylPoint3F min;
    VylPoint3F max;
    bool visible;
};

// Between z = -1 and 1 the side planes lie at |x|, |y| = 6 at most.
const BoxCase kBoxCases[] = {
    {"inside", {-1, -1, -1}, {1, 1, 1}, true},
    {"cornerInsideRight", {4, -1, -1}, {8, 1, 1}, true},
    {"beyondRight", {6.5f, -1, -1}, {8, 1, 1}, false},
    {"cornerInsideLeft", {-8, -1, -1}, {-4, 1, 1}, true},
    {"beyondLeft", {-8, -1, -1}, {-6.5f, 1, 1}, false},
    {"cornerInsideBottom", {-1, -8, -1}, {1, -4, 1}, true},
    {"beyondBottom", {-1, -8, -1}, {1, -6.5f, 1}, false},
    {"cornerInsideTop", {-1, 4, -1}, {1, 8, 1}, true},
    {"beyondTop", {-1, 6.5f, -1}, {1, 8, 1}, false},
    {"cornerInsideNear", {-1, -1, 3}, {1, 1, 6}, true},
    {"beyondNear", {-1, -1, 4.5f}, {1, 1, 6}, false},
    {"cornerInsideFar", {-1, -1, -8}, {1, 1, -4}, true},
    {"beyondFar", {-1, -1, -8}, {1, 1, -5.5f}, false},
    // Crossing or enclosing the volume without a corner in it is not visible.
    {"slabAcross", {-50, -0.5f, -50}, {50, 0.5f, 50}, false},
    {"enclosingTheVolume", {-50, -50, -50}, {50, 50, 50}, false},
};

TEST_F(FrustumFromGL, BoxesVisibleOnlyWithACornerInside)
{
    for (const BoxCase& c : kBoxCases) {
        SCOPED_TRACE(c.name);
        const VylBox3F box(&c.min, &c.max);
        EXPECT_EQ(frustum_.intersectsBox(&c.min, &c.max), c.visible);
        EXPECT_EQ(frustum_.intersectsBox(&box), c.visible);

        // The same box moved away and given back through the offset.
        const VylPoint3F offset(10, -20, 30);
        // Subtracting the offset here and adding it back in the call gives the original corners,
        // so the result must not change.
        const VylBox3F moved(c.min.x() - 10, c.min.y() + 20, c.min.z() - 30, c.max.x() - 10,
                             c.max.y() + 20, c.max.z() - 30);
        EXPECT_EQ(frustum_.intersectsBox(&offset, &moved), c.visible);

        // Centre and half extents describe the same box as a cuboid.
        const VylCuboid3F cuboid((c.min.x() + c.max.x()) / 2, (c.min.y() + c.max.y()) / 2,
                                 (c.min.z() + c.max.z()) / 2, (c.max.x() - c.min.x()) / 2,
                                 (c.max.y() - c.min.y()) / 2, (c.max.z() - c.min.z()) / 2);
        EXPECT_EQ(frustum_.intersectsCuboid(&cuboid), c.visible);
    }
}

// With identity matrices the planes are exactly x, y, z = +-1, which makes
// points exactly on a plane representable.
class UnitFrustum : public ::testing::Test {
protected:
    void SetUp() override
    {
        const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        // Identity for both matrices leaves clip space as it is, so the planes are x, y, z = ±1,
        // near at z = -1.
        frustum_.updateFromMatrices(identity, identity);
    }
    VylFrustum frustum_;
};

TEST_F(UnitFrustum, OnAPlaneIsOutside)
{
    uint8_t failing = kUnset;
    // A point exactly on a plane is outside, because its distance must be strictly positive.
    EXPECT_FALSE(frustum_.containsPoint(1, 0, 0, &failing));
    EXPECT_EQ(failing, VylFrustum::kRight);
    EXPECT_FALSE(frustum_.containsPoint(0, 0, -1, &failing));
    EXPECT_EQ(failing, VylFrustum::kNear);
    EXPECT_TRUE(frustum_.containsPoint(0.999f, 0.999f, 0.999f, &failing));
    EXPECT_EQ(failing, VylFrustum::kInside);
    // From x = 0.25 the right plane x < 1 is 0.75 away and the left plane 1.25.
    EXPECT_FLOAT_EQ(frustum_.distanceToPlane(0.25f, 0, 0, VylFrustum::kRight), 0.75f);
    EXPECT_FLOAT_EQ(frustum_.distanceToPlane(0.25f, 0, 0, VylFrustum::kLeft), 1.25f);
}

TEST_F(UnitFrustum, SphereAtMinusItsRadiusIsOutside)
{
    uint8_t failing = kUnset;
    // Centre y = 3 is 2 beyond the top plane y = 1: radius 2 only touches it and fails, while
    // 2.001 reaches in.
    EXPECT_FALSE(frustum_.intersectsSphere(0, 3, 0, &failing, 2.0f));
    EXPECT_EQ(failing, VylFrustum::kTop);
    EXPECT_TRUE(frustum_.intersectsSphere(0, 3, 0, &failing, 2.001f));
    EXPECT_EQ(failing, VylFrustum::kInside);
    // Radius 0 is the centre point: on a plane is outside.
    EXPECT_FALSE(frustum_.intersectsSphere(0, 1, 0, 0.0f));
    EXPECT_TRUE(frustum_.intersectsSphere(0, 0.999f, 0, 0.0f));
}

TEST_F(UnitFrustum, NullArgumentsAreNotVisibleAndCopyToTakesThePlanes)
{
    EXPECT_FALSE(frustum_.intersectsSphere(static_cast<const VylSphereF*>(nullptr)));
    EXPECT_FALSE(frustum_.intersectsSphere(static_cast<const VylPoint3F*>(nullptr), 1.0f));
    EXPECT_FALSE(frustum_.containsPoint(static_cast<const VylPoint3F*>(nullptr)));
    EXPECT_FALSE(frustum_.intersectsBox(static_cast<const VylBox3F*>(nullptr)));
    EXPECT_FALSE(frustum_.intersectsCuboid(nullptr));
    // Index 6 names no plane: its distance reads 0 and nothing is in front of it.
    EXPECT_FLOAT_EQ(frustum_.distanceToPlane(0, 0, 0, 6), 0.0f);
    EXPECT_FALSE(frustum_.isInFrontOfPlane(0, 0, 0, 6));

    // copyTo fills the target's six planes; a null target is ignored.
    VylRef<VylFrustum> copy(new VylFrustum());
    frustum_.copyTo(copy.get());
    frustum_.copyTo(nullptr);
    for (uint32_t i = 0; i < VylFrustum::kPlaneCount; ++i) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(copy->plane(i)[c], frustum_.plane(i)[c]);
        }
    }
}

TEST(VylFrustum, NewFrustumFailsPointsAndPassesSpheres)
{
    const VylFrustum frustum;
    uint8_t failing = kUnset;
    // Before any update a point fails the first plane checked, the right one, while a sphere of
    // radius 0.5 passes.
    EXPECT_FALSE(frustum.containsPoint(3, 4, 5, &failing));
    EXPECT_EQ(failing, VylFrustum::kRight);
    EXPECT_TRUE(frustum.intersectsSphere(3, 4, 5, &failing, 0.5f));
    EXPECT_EQ(failing, VylFrustum::kInside);
    EXPECT_FALSE(frustum.intersectsBox(static_cast<const VylBox3F*>(nullptr)));
    // A NaN distance counts as in front.
    EXPECT_TRUE(frustum.isInFrontOfPlane(NAN, 0, 0, 0));
}

TEST(VylFrustum, DegenerateMatricesLeaveFinitePlanes)
{
    const double zero[16] = {};
    VylFrustum frustum;
    // All-zero matrices give degenerate planes that must still be finite, and the origin counts as
    // outside.
    frustum.updateFromMatrices(zero, zero);
    for (uint32_t i = 0; i < VylFrustum::kPlaneCount; ++i) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_TRUE(std::isfinite(frustum.plane(i)[c]));
        }
    }
    EXPECT_FALSE(frustum.containsPoint(0, 0, 0));
}

}  // namespace
