/*
 * Checks how VylBox3F keeps the corners it is given and how VylCuboid3F keeps half sizes, then
 * draws both as wireframes into a 96-pixel offscreen GL context. The BoxWireDraw fixture sets up a
 * perspective camera. It projects chosen points of the box through the current matrices with
 * gluProject and samples the pixels around them. It also checks the GL state each draw leaves
 * behind.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <functional>

#include "math/VylBox3F.h"
#include "math/VylCuboid3F.h"
#include "support/GLContext.h"

namespace {

void expectBoxPoint(const VylPoint3F& p, float x, float y, float z)
{
    EXPECT_FLOAT_EQ(p.x(), x);
    EXPECT_FLOAT_EQ(p.y(), y);
    EXPECT_FLOAT_EQ(p.z(), z);
}

TEST(VylBox3F, DefaultIsTheBoxFromMinusOneToOne)
{
    const VylBox3F box;
    expectBoxPoint(*box.min(), -1.0f, -1.0f, -1.0f);
    expectBoxPoint(*box.max(), 1.0f, 1.0f, 1.0f);
    expectBoxPoint(box.size(), 2.0f, 2.0f, 2.0f);
    EXPECT_FLOAT_EQ(box.size2D().x(), 2.0f);
    EXPECT_FLOAT_EQ(box.size2D().y(), 2.0f);
}

TEST(VylBox3F, CornersAreTakenAsTheyAre)
{
    // Corners are not sorted: a min larger than the max is kept, so the size comes out negative.
    VylBox3F box(3.0f, 2.0f, 1.0f, 0.0f, 0.0f, 0.0f);
    expectBoxPoint(*box.min(), 3.0f, 2.0f, 1.0f);
    expectBoxPoint(box.size(), -3.0f, -2.0f, -1.0f);

    const VylPoint3F lo(1.0f, 2.0f, 3.0f);
    const VylPoint3F hi(4.0f, 6.0f, 8.0f);
    box.set(&lo, &hi);
    expectBoxPoint(box.size(), 3.0f, 4.0f, 5.0f);
    box.setZero();
    expectBoxPoint(*box.min(), 0.0f, 0.0f, 0.0f);
    expectBoxPoint(*box.max(), 0.0f, 0.0f, 0.0f);
}

TEST(VylBox3F, NullCornersCountAsTheOrigin)
{
    const VylPoint3F hi(1.0f, 1.0f, 1.0f);
    // A null corner counts as the origin, on either side.
    VylBox3F box(nullptr, &hi);
    expectBoxPoint(*box.min(), 0.0f, 0.0f, 0.0f);
    box.set(&hi, nullptr);
    expectBoxPoint(*box.min(), 1.0f, 1.0f, 1.0f);
    expectBoxPoint(*box.max(), 0.0f, 0.0f, 0.0f);
}

TEST(VylCuboid3F, SizesAreKeptAsHalves)
{
    VylCuboid3F cuboid;
    EXPECT_FLOAT_EQ(cuboid.width(), 1.0f);
    EXPECT_FLOAT_EQ(cuboid.size().depth(), 1.0f);
    expectBoxPoint(cuboid.center(), 0.0f, 0.0f, 0.0f);

    // setSize stores halves, so 4, 6 and 8 become 2, 3 and 4; setWidth then changes only the
    // width's half.
    cuboid.setSize(4.0f, 6.0f, 8.0f);
    EXPECT_FLOAT_EQ(cuboid.halfWidth(), 2.0f);
    EXPECT_FLOAT_EQ(cuboid.halfHeight(), 3.0f);
    EXPECT_FLOAT_EQ(cuboid.halfDepth(), 4.0f);
    cuboid.setWidth(3.0f);
    EXPECT_FLOAT_EQ(cuboid.halfWidth(), 1.5f);
    EXPECT_FLOAT_EQ(cuboid.size().width(), 3.0f);
    EXPECT_FLOAT_EQ(cuboid.size().height(), 6.0f);

    const VylSize3F half(1.0f, 2.0f, 3.0f);
    cuboid.setHalfSize(&half);
    EXPECT_FLOAT_EQ(cuboid.depth(), 6.0f);
    // A null half size leaves the cuboid as it was.
    cuboid.setHalfSize(nullptr);
    EXPECT_FLOAT_EQ(cuboid.depth(), 6.0f);
}

// The wireframe is looked at in perspective from an oblique eye, so that all
// twelve edges project to distinct lines; each edge must be lit somewhere
// near a point a third of the way along it.
class BoxWireDraw : public ::testing::Test {
protected:
    static constexpr int kSize = 96;

    void SetUp() override
    {
        // Without a context the test stops here, before any GL call.
        ASSERT_TRUE(ctx_.ok()) << "no offscreen GL context: " << ctx_.error();
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // The eye sits about 5.5 from the origin, well inside the near and far planes of 0.5 and
        // 50, so the whole box is drawn.
        gluPerspective(60.0, 1.0, 0.5, 50.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(2.2, 2.9, 4.1, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
    }

    // Projects a model point to window coordinates and reports lit if any pixel of the 3 by 3
    // block around it has red above 128. The block allows for a pixel of rounding error in the
    // projection.
    bool litNear(double x, double y, double z)
    {
        double model[16];
        double projection[16];
        GLint viewport[4];
        glGetDoublev(GL_MODELVIEW_MATRIX, model);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetIntegerv(GL_VIEWPORT, viewport);
        double wx = 0.0;
        double wy = 0.0;
        double wz = 0.0;
        gluProject(x, y, z, model, projection, viewport, &wx, &wy, &wz);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                unsigned char rgba[4];
                // The casts truncate the window coordinates to whole pixels.
                ctx_.pixel(static_cast<int>(wx) + dx, static_cast<int>(wy) + dy, rgba);
                if (rgba[0] > 128) {
                    return true;
                }
            }
        }
        return false;
    }

    // Every edge of the box (lo, hi) is drawn, and nothing inside a face is.
    void expectTwelveEdges(const float lo[3], const float hi[3])
    {
        int edges = 0;
        for (int axis = 0; axis < 3; ++axis) {
            for (int corner = 0; corner < 4; ++corner) {
                float p[3];
                int bit = 0;
                for (int k = 0; k < 3; ++k) {
                    if (k == axis) {
                        p[k] = lo[k] + (hi[k] - lo[k]) / 3.0f;
                    } else {
                        p[k] = (corner >> bit++) & 1 ? hi[k] : lo[k];
                    }
                }
                EXPECT_TRUE(litNear(p[0], p[1], p[2])) << "edge along axis " << axis << ", corner " << corner;
                ++edges;
            }
        }
        EXPECT_EQ(edges, 12);
        // The middle of the top face, at y = hi, must stay dark for a wireframe.
        EXPECT_FALSE(litNear((lo[0] + hi[0]) / 2, hi[1], (lo[2] + hi[2]) / 2)) << "top face filled";
    }

    void expectStateAfterDraw(const std::function<void()>& draw)
    {
        // Texturing is turned on first so the draw can be seen to turn it off. The draw must also
        // leave the modelview matrix as it found it and the vertex array on; the array is turned
        // off again before the next check.
        glEnable(GL_TEXTURE_2D);
        double before[16];
        glGetDoublev(GL_MODELVIEW_MATRIX, before);
        draw();
        double after[16];
        glGetDoublev(GL_MODELVIEW_MATRIX, after);
        for (int i = 0; i < 16; ++i) {
            EXPECT_DOUBLE_EQ(after[i], before[i]);
        }
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
        EXPECT_TRUE(glIsEnabled(GL_VERTEX_ARRAY));
        glDisableClientState(GL_VERTEX_ARRAY);
    }

    GLContext ctx_{kSize, kSize};
};

TEST_F(BoxWireDraw, BoxDrawsItsTwelveEdgesAtItsCorners)
{
    const VylBox3F box(-1.0f, -0.5f, -0.8f, 1.2f, 1.0f, 0.9f);
    expectStateAfterDraw([&] { box.draw(); });
    const float lo[3] = {-1.0f, -0.5f, -0.8f};
    const float hi[3] = {1.2f, 1.0f, 0.9f};
    expectTwelveEdges(lo, hi);
}

TEST_F(BoxWireDraw, CuboidDrawsAroundTheOriginWhateverItsCentre)
{
    // The expected edges lie at plus or minus 1, 0.75 and 0.85 around the origin. So the last
    // three arguments act as half sizes, and draw does not apply the centre (5, -7, 3).
    const VylCuboid3F cuboid(5.0f, -7.0f, 3.0f, 1.0f, 0.75f, 0.85f);
    expectStateAfterDraw([&] { cuboid.draw(); });
    const float lo[3] = {-1.0f, -0.75f, -0.85f};
    const float hi[3] = {1.0f, 0.75f, 0.85f};
    expectTwelveEdges(lo, hi);
}

}  // namespace
