/*
 * Tests the float sphere. It covers sphere-sphere overlap and point containment, both inclusive of
 * the surface, construction and copying from possibly null pointers, scaling a direction to the
 * radius, and drawing a wire outline with OpenGL. The drawing test renders into a 64x64 GLContext,
 * then checks that the modelview matrix is restored and that pixels near the expected circle are
 * lit.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "math/VylSphereF.h"
#include "support/GLContext.h"

namespace {

struct PairCase {
    const char* name;
    VylSphereF a;
    VylSphereF b;
    bool intersects;
};

TEST(VylSphereF, SpheresIntersectWhenTheyTouch)
{
    const PairCase cases[] = {
        {"touching", {0, 0, 0, 1}, {2, 0, 0, 1}, true},
        {"apart", {0, 0, 0, 1}, {2.001f, 0, 0, 1}, false},
        {"overlapping", {0, 0, 0, 1}, {0, 1.5f, 0, 1}, true},
        {"nested", {0, 0, 0, 5}, {1, 1, 1, 0.5f}, true},
        {"touchingDiagonally", {1, 1, 1, 2}, {4, 5, 1, 3}, true},
        // A sphere without volume is never hit, not even inside another.
        {"zeroRadiusInside", {0, 0, 0, 1}, {0, 0, 0, 0}, false},
        {"negativeRadius", {0, 0, 0, 1}, {0, 0, 0, -3}, false},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Overlap must be symmetric, so each pair is tested in both orders. Centres exactly r1 +
        // r2 apart count as intersecting, for example the distance 5 = 2 + 3 between (1,1,1) and
        // (4,5,1).
        EXPECT_EQ(c.a.intersects(&c.b), c.intersects);
        EXPECT_EQ(c.b.intersects(&c.a), c.intersects);
    }
    EXPECT_FALSE(cases[0].a.intersects(nullptr));
}

struct SpherePointCase {
    const char* name;
    VylSphereF sphere;
    VylPoint3F point;
    bool inside;
};

TEST(VylSphereF, ContainsPointsOnItsSurface)
{
    const SpherePointCase cases[] = {
        {"centre", {1, 2, 3, 1}, {1, 2, 3}, true},
        {"onTheSurface", {1, 2, 3, 2}, {1, 4, 3}, true},
        {"justOutside", {1, 2, 3, 2}, {1, 4.001f, 3}, false},
        {"zeroRadiusAtItsCentre", {1, 2, 3, 0}, {1, 2, 3}, false},
    };
    for (const SpherePointCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The surface is closed: the point (1,4,3) lies at exactly the radius 2 and is inside. A
        // zero radius contains nothing, not even its own centre.
        EXPECT_EQ(c.sphere.containsPoint(&c.point), c.inside);
    }
    EXPECT_FALSE(cases[0].sphere.containsPoint(nullptr));
}

TEST(VylSphereF, ConstructionCopyAndAccessors)
{
    const VylPoint3F centre(1, 2, 3);
    VylSphereF sphere(&centre, 2);
    EXPECT_FLOAT_EQ(sphere.radiusSquared(), 4.0f);
    float x = 0, z = 0;
    // A null output pointer skips that coordinate, and setCenter(nullptr) keeps the current
    // centre.
    sphere.getCenter(&x, nullptr, &z);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(z, 3.0f);
    sphere.setCenter(nullptr);
    EXPECT_FLOAT_EQ(sphere.centerY(), 2.0f);

    const VylSphereF copy(&sphere);
    EXPECT_FLOAT_EQ(copy.centerZ(), 3.0f);
    EXPECT_FLOAT_EQ(copy.radius(), 2.0f);
    const VylSphereF fromNull(static_cast<const VylSphereF*>(nullptr));
    EXPECT_FLOAT_EQ(fromNull.radius(), 0.0f);
    const VylSphereF atOrigin(static_cast<const VylPoint3F*>(nullptr), 4);
    EXPECT_FLOAT_EQ(atOrigin.centerX(), 0.0f);

    sphere.assign(&sphere);
    EXPECT_FLOAT_EQ(sphere.radius(), 2.0f);
    // Unlike self-assignment, assigning from null resets both the centre and the radius to zero.
    sphere.assign(nullptr);
    EXPECT_FLOAT_EQ(sphere.radius(), 0.0f);
    EXPECT_FLOAT_EQ(sphere.centerX(), 0.0f);
}

TEST(VylSphereF, RadiusVectorScalesTheDirection)
{
    const VylSphereF sphere(5, 5, 5, 2);
    // (0,3,4) has length 5. Normalized it is (0, 0.6, 0.8), and times radius 2 it becomes (0, 1.2,
    // 1.6). A zero vector stays zero.
    const VylPoint3F v = sphere.radiusVector(VylPoint3F(0, 3, 4));
    EXPECT_FLOAT_EQ(v.x(), 0.0f);
    EXPECT_FLOAT_EQ(v.y(), 1.2f);
    EXPECT_FLOAT_EQ(v.z(), 1.6f);
    EXPECT_TRUE(sphere.radiusVector(VylPoint3F()).isZero());
}

TEST(VylSphereF, DrawsAWireSphereAtItsCentre)
{
    GLContext ctx(64, 64);
    VYL_REQUIRE_GL(ctx);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-2, 2, -2, 2, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    double before[16];
    // The matrix is captured before drawing so that any transform draw() applies must be undone
    // afterwards.
    glGetDoublev(GL_MODELVIEW_MATRIX, before);

    const VylSphereF sphere(1, 0, 0, 0.75f);
    sphere.draw();

    double after[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, after);
    for (int i = 0; i < 16; ++i) {
        EXPECT_DOUBLE_EQ(after[i], before[i]);
    }
    // Pixels per unit: 16. The outline is the circle of radius 0.75 about (1, 0).
    auto litNear = [&](float x, float y) {
        // Maps world coordinates to pixels: 4 units span 64 pixels, so x = 1.75 maps to (1.75 + 2)
        // × 16 = 60.
        const int px = static_cast<int>((x + 2) * 16);
        const int py = static_cast<int>((y + 2) * 16);
        // Searches the surrounding 3x3 pixels to allow for rasterization offsets. Against the
        // black clear colour, a red channel above 128 counts as lit.
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                unsigned char rgba[4];
                ctx.pixel(px + dx, py + dy, rgba);
                if (rgba[0] > 128) {
                    return true;
                }
            }
        }
        return false;
    };
    // The first three points lie on the circle, to the right, above and to the left of the centre.
    // (-1, 0) and (1, 1.25) lie well outside it.
    EXPECT_TRUE(litNear(1.75f, 0));
    EXPECT_TRUE(litNear(1, 0.75f));
    EXPECT_TRUE(litNear(0.25f, 0));
    EXPECT_FALSE(litNear(-1, 0));
    EXPECT_FALSE(litNear(1, 1.25f));
}

}  // namespace
