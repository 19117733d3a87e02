#include <gtest/gtest.h>

#include <GL/gl.h>

#include "graphics3d/picking/VylPick.h"
#include "math/VylPoint2F.h"
#include "math/VylTriangle3F.h"
#include "../objects/ObjectScene.h"

namespace {

TEST(Pick, ProjectsAndUnprojectsUnderCapturedMatrices)
{
    GLContext ctx;
    VYL_REQUIRE_GL(ctx);
    VylRef<VylPick> pick(new VylPick());
    const VylPoint3F scene(10, 20, 0);
    const VylPoint2F screen(10, 20);
    VylPoint3F out;
    VylPoint3F direction;
    VylTriangle3F plane(nullptr, nullptr, nullptr);
    EXPECT_EQ(pick->projectPoint(&scene, &out), -1);
    EXPECT_EQ(pick->unprojectToDepth(&screen, &out, 1.0f), -1);
    EXPECT_EQ(pick->rayFromScreen(&out, &direction, &screen), -1);

    glViewport(0, 0, 100, 100);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 100, 0, 100, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    pick->capture();
    ASSERT_TRUE(pick->isCaptured());
    ASSERT_EQ(pick->projectPoint(&scene, &out), 0);
    EXPECT_NEAR(out.x(), 10.0f, 1e-4f);
    EXPECT_NEAR(out.y(), 80.0f, 1e-4f);
    EXPECT_NEAR(out.z(), 0.5f, 1e-4f);

    // Under an orthographic projection every ray runs the same way, from
    // the near plane through the point one pixel row lower.
    for (const VylPoint2F& p : {VylPoint2F(10, 20), VylPoint2F(90, 5)}) {
        VylPoint3F origin;
        ASSERT_EQ(pick->rayFromScreen(&origin, &direction, &p), 0);
        EXPECT_NEAR(origin.x(), p.x(), 1e-4f);
        EXPECT_NEAR(origin.y(), 99.0f - p.y(), 1e-4f);
        EXPECT_NEAR(origin.z(), 1.0f, 1e-4f);
        EXPECT_NEAR(direction.x(), 0.0f, 1e-4f);
        EXPECT_NEAR(direction.y(), 0.0f, 1e-4f);
        EXPECT_NEAR(direction.z(), -2.0f, 1e-4f);
    }
    // The plane z = 0 under the point.
    const VylPoint3F a(0, 0, 0), b(1, 0, 0), c(0, 1, 0);
    VylTriangle3F floor(&a, &b, &c);
    ASSERT_EQ(pick->screenPointOnPlane(&floor, &screen, &out), 1);
    EXPECT_NEAR(out.x(), 10.0f, 1e-4f);
    EXPECT_NEAR(out.y(), 79.0f, 1e-4f);
    EXPECT_NEAR(out.z(), 0.0f, 1e-4f);
    EXPECT_EQ(pick->screenPointOnPlane(nullptr, &screen, &out), -1);
    // Through the far plane's point at depth -1 (the eye sits at infinity).
    ASSERT_EQ(pick->unprojectToDepth(&screen, &out, 1.0f), 0);
    EXPECT_NEAR(out.z(), 1.0f, 1e-6f);
    EXPECT_NEAR(out.x(), -10.0f, 1e-4f);

    pick->setCaptured(0);
    EXPECT_EQ(pick->projectPoint(&scene, &out), -1);
}

// The unit quad seen by the scene's camera; its triangle 0 (corners 0, 1, 2)
// is the lower-right half, triangle 1 (0, 2, 3) the upper-left.
class PickScene : public objectscene::ObjectScene {
protected:
    void viewFromCamera()
    {
        camera_->applyProjection();
        camera_->multiplyViewMatrix();
    }

    // The screen point (y down) whose ray passes through the middle of the GL pixel.
    static VylPoint2F pixelCentre(int px, int py)
    {
        return VylPoint2F(static_cast<float>(px) + 0.5f, static_cast<float>(objectscene::kSize) - 1.5f -
                                                              static_cast<float>(py));
    }

    bool lit(int px, int py) const
    {
        unsigned char rgba[4];
        ctx_.pixel(px, py, rgba);
        return rgba[0] > 128;
    }
};

TEST_F(PickScene, RayHitsTheExpectedTriangle)
{
    viewFromCamera();
    VylTriangle3F* triangles[2] = {};
    ASSERT_EQ(quad_->newTriangle(0, &triangles[0]), 0);
    ASSERT_EQ(quad_->newTriangle(1, &triangles[1]), 0);
    VylRef<VylPick> pick(new VylPick());

    // Where the scene's corners land on the screen, then points inside each half.
    VylPoint3F lowerRight;
    VylPoint3F upperLeft;
    pick->capture();
    const VylPoint3F lr(0.6f, -0.6f, 0), ul(-0.6f, 0.6f, 0);
    ASSERT_EQ(pick->projectPoint(&lr, &lowerRight), 0);
    ASSERT_EQ(pick->projectPoint(&ul, &upperLeft), 0);
    EXPECT_GT(lowerRight.x(), upperLeft.x());
    EXPECT_GT(lowerRight.y(), upperLeft.y());  // screen y grows downwards

    const struct {
        VylPoint2F screen;
        int32_t first, second, both;
    } cases[] = {
        {VylPoint2F(lowerRight.x(), lowerRight.y()), 1, 0, 1},
        {VylPoint2F(upperLeft.x(), upperLeft.y()), 0, 1, 1},
        {VylPoint2F(1, 1), 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pick->pickTriangles(&triangles[0], 1, nullptr, nullptr, nullptr, &c.screen), c.first);
        EXPECT_EQ(pick->pickTriangles(&triangles[1], 1, nullptr, nullptr, nullptr, &c.screen), c.second);
        EXPECT_EQ(pick->pickTriangles(triangles, 2, nullptr, nullptr, nullptr, &c.screen), c.both);
    }
    // Moved right by 3, the quad leaves the middle of the screen.
    const VylPoint2F middle(32, 32);
    const VylPoint3F right(3, 0, 0);
    EXPECT_EQ(pick->pickTriangles(triangles, 2, nullptr, nullptr, nullptr, &middle), 1);
    EXPECT_EQ(pick->pickTriangles(triangles, 2, &right, nullptr, nullptr, &middle), 0);
    EXPECT_EQ(pick->pickTriangles(triangles, 0, nullptr, nullptr, nullptr, &middle), 0);
    EXPECT_EQ(pick->pickTriangles(nullptr, 2, nullptr, nullptr, nullptr, &middle), -1);

    // The GL matrices are as they were.
    double modelview[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    EXPECT_NEAR(modelview[14], -5.0, 1e-6);
    EXPECT_NEAR(modelview[12], 0.0, 1e-6);
    delete triangles[0];
    delete triangles[1];
}

TEST_F(PickScene, PicksAgreeWithWhatIsDrawnUnderRotationsAboutSeveralAxes)
{
    // A long bar turned about all three axes: picking in another rotation
    // order than drawing would miss much of it.
    VylRef<VylObject3D> bar(quad(0.0f, 1, 0, 0));
    bar->setPositionXYZ(0.3f, -0.2f, 0.0f);
    bar->setScaleXYZ(2.2f, 0.35f, 1.0f);
    bar->setRotationXYZ(30.0f, 20.0f, 60.0f);
    frame({bar.get()});
    viewFromCamera();

    VylRef<VylPick> pick(new VylPick());
    int hits = 0;
    int checked = 0;
    for (int py = 2; py < objectscene::kSize - 2; py += 2) {
        for (int px = 2; px < objectscene::kSize - 2; px += 2) {
            // Only pixels well inside or well outside the drawn bar.
            const bool here = lit(px, py);
            bool uniform = true;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    uniform = uniform && lit(px + dx, py + dy) == here;
                }
            }
            if (!uniform) {
                continue;
            }
            const VylPoint2F screen = pixelCentre(px, py);
            EXPECT_EQ(pick->pickObject(bar.get(), &screen), here ? 1 : 0) << px << "," << py;
            hits += here;
            ++checked;
        }
    }
    EXPECT_GT(hits, 20);
    EXPECT_GT(checked - hits, 200);
}

TEST_F(PickScene, ObjectsWithoutTrianglesAnswerTheirCodes)
{
    viewFromCamera();
    VylRef<VylPick> pick(new VylPick());
    const VylPoint2F middle(32, 32);
    VylRef<VylObject3D> bare(new VylObject3D());
    EXPECT_EQ(pick->pickObject(bare.get(), &middle), -2);
    EXPECT_EQ(pick->pickObject(nullptr, &middle), -1);
    VylRef<VylMesh> empty(meshfixtures::meshFromText(R"({"vertices_xyz":[0,0,0, 1,0,0, 0,1,0]})"));
    bare->setMesh(empty.get());
    EXPECT_EQ(pick->pickObject(bare.get(), &middle), 0);
    VylRef<VylObject3D> quadObject(quad(0.0f, 1, 1, 1));
    EXPECT_EQ(pick->pickObject(quadObject.get(), &middle), 1);
}

}  // namespace
