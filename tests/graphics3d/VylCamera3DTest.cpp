/*
 * Checks the 3D camera against a real offscreen GL context and against its own arithmetic. The GL
 * tests apply the camera's projection and view, then read the GL matrices back and compare them
 * with gluPerspective and gluLookAt, or push world points through gluProject to see where they
 * land in the viewport. The other tests drive the camera through setters, message ids, updaters
 * and animated sources, and check stale flags, frustum contents, change notices, feature toggles,
 * the default current camera and copying. The fixture sets the device screen to the context's size
 * and a current matrix stack before each test, and releases the stack and the current camera after
 * it.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <string>

#include "core/VylDeviceInfo.h"
#include "core/VylMessageIds.h"
#include "core/VylObject.h"
#include "core/VylTypeId.h"
#include "graphics3d/VylCamera3D.h"
#include "core/VylUpdater.h"
#include "math/VylMatrixStack.h"
#include "math/VylPoint1FTrans.h"
#include "math/VylPoint3FTrans.h"
#include "support/GLContext.h"
#include "support/MatrixExpect.h"

namespace {

// The context and the device screen share this 16:9 size, so a camera's top-down y maps to GL's
// bottom-up viewport y through kScreenHeight.
constexpr int kScreenWidth = 160;
constexpr int kScreenHeight = 90;

using matrixexpect::expectMatrixNear;

// ASSERT_NE returns from this helper only, so a null point skips the coordinate checks but does
// not end the calling test.
void expectPoint(const VylPoint3F* p, float x, float y, float z)
{
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(p->x(), x, 1e-5f);
    EXPECT_NEAR(p->y(), y, 1e-5f);
    EXPECT_NEAR(p->z(), z, 1e-5f);
}

// Right-handed rotations about one axis, as glRotatef turns points.
VylPoint3F rotated(VylPoint3F p, float degrees, int axis)
{
    // Axis 0 is x, 1 is y and any other value is z. For example, (0, 0, -1) turned 90 degrees
    // about y gives x = 0·0 + (-1)·1 = -1 and z = -1·0 - 0·1 = 0, so a camera yawed +90 looks
    // along -x.
    const double a = degrees * M_PI / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double x = p.x(), y = p.y(), z = p.z();
    switch (axis) {
    case 0:
        return VylPoint3F(x, y * c - z * s, y * s + z * c);
    case 1:
        return VylPoint3F(x * c + z * s, y, z * c - x * s);
    default:
        return VylPoint3F(x * c - y * s, x * s + y * c, z);
    }
}

// A camera in a real offscreen context whose screen is the context's size,
// with the modelview-only matrix stack the applications make.
class Camera3DInGL : public ::testing::Test {
protected:
    // Without a context every GL read in the tests would be meaningless, so the test stops here;
    // the screen size set next is what the camera's viewport y is flipped against.
    void SetUp() override
    {
        ASSERT_TRUE(ctx_.ok()) << "no offscreen GL context: " << ctx_.error();
        VylDeviceInfo::instance()->setScreenSize(kScreenWidth, kScreenHeight);
        VylMatrixStack::createCurrent(VylMatrixStack::Modelview);
    }

    void TearDown() override
    {
        // Both are process-wide currents; releasing them keeps one test's camera and stack out of
        // the next.
        VylMatrixStack::releaseCurrent();
        VylCamera::releaseCurrent();
    }

    // Window coordinates of a world point through the GL matrices as they
    // stand (the caller has put the view on the modelview).
    VylPoint3F project(const VylPoint3F& p)
    {
        // All three GL states are read back, so the projection uses exactly what the camera left.
        // Window y counts up from the bottom of the context, and z is depth in 0..1.
        double model[16];
        double projection[16];
        GLint viewport[4];
        glGetDoublev(GL_MODELVIEW_MATRIX, model);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetIntegerv(GL_VIEWPORT, viewport);
        double wx = 0.0, wy = 0.0, wz = 0.0;
        // A false result from gluProject fails the test, and the zero outputs are then returned.
        EXPECT_TRUE(gluProject(p.x(), p.y(), p.z(), model, projection, viewport, &wx, &wy, &wz));
        return VylPoint3F(wx, wy, wz);
    }

    // As a member, the context is built before SetUp runs, with the same size as the device screen
    // set there.
    GLContext ctx_{kScreenWidth, kScreenHeight};
};

// For each viewport shape, the GL viewport must be the camera's rectangle with y flipped, the
// projection must equal gluPerspective, and the modelview must be left at identity.
TEST_F(Camera3DInGL, PerspectiveIsGluPerspectiveAcrossTheShorterSide)
{
    struct Case {
        const char* name;
        float x, y, width, height;
    };
    const Case cases[] = {
        {"landscape", 10, 5, 100, 60},
        {"portrait", 20, 10, 45, 80},
        {"square", 0, 0, 90, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VylRef<VylCamera3D> camera(new VylCamera3D());
        camera->setViewport(c.x, c.y, c.width, c.height);
        camera->setFov(60.0f);
        camera->setNearFar(0.5f, 50.0f);
        camera->applyProjection();
        EXPECT_EQ(camera->projectionMode(), VylCamera::ProjectionPerspective);

        GLint viewport[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        EXPECT_EQ(viewport[0], static_cast<GLint>(c.x));
        // Camera y counts from the top and GL y from the bottom. For the landscape case this gives
        // 90 - 5 - 60 = 25.
        EXPECT_EQ(viewport[1], static_cast<GLint>(kScreenHeight - c.y - c.height));
        EXPECT_EQ(viewport[2], static_cast<GLint>(c.width));
        EXPECT_EQ(viewport[3], static_cast<GLint>(c.height));

        double actual[16];
        glGetDoublev(GL_PROJECTION_MATRIX, actual);
        // gluPerspective takes a vertical angle. A landscape viewport therefore passes 60
        // directly, and a portrait or square one passes fovOther. For the square case fovOther
        // equals fov, so both branches agree.
        const double fovY = c.width > c.height ? 60.0 : camera->fovOther();
        // The GL projection stack is reused to build the expected matrix. This is possible because
        // the camera's matrix was already copied into actual.
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(fovY, c.width / c.height, 0.5, 50.0);
        double expected[16];
        glGetDoublev(GL_PROJECTION_MATRIX, expected);
        expectMatrixNear(actual, expected, 1e-5);

        // Whichever side is shorter sees 60 degrees.
        const double halfTan = std::tan(30.0 * M_PI / 180.0);
        // In a perspective matrix, element 5 is cot(fovY/2) and element 0 is that value divided by
        // the aspect, i.e. cot of the horizontal half angle. The inverse of the shorter side's
        // element is therefore the tangent of the half angle that side sees.
        const double shorterHalfTan = c.width > c.height ? 1.0 / actual[5] : 1.0 / actual[0];
        EXPECT_NEAR(shorterHalfTan, halfTan, 1e-5);

        // The modelview is left at identity for the update pass.
        double model[16];
        glGetDoublev(GL_MODELVIEW_MATRIX, model);
        const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        // With zero tolerance, every entry must be exactly 0 or 1.
        expectMatrixNear(model, identity, 0.0);
    }
}

// 1e12 does not fit in a GLint.
TEST_F(Camera3DInGL, AHugeViewportSaturatesInsteadOfWrapping)
{
    VylRef<VylCamera3D> camera(new VylCamera3D());
    camera->setViewport(0, 0, 1e12f, 1e12f);
    camera->setFov(60.0f);
    // Drains errors left by earlier GL calls, since glGetError returns one flag per call, so the
    // check below sees only what applyProjection raised.
    while (glGetError() != GL_NO_ERROR) {
    }
    camera->applyProjection();
    // A wrapped (negative) size would be refused by the GL; a saturated one
    // is clamped to the largest viewport it supports.
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    GLint largest[2];
    // The implementation's largest viewport width and height are read rather than assumed, because
    // they differ between drivers.
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, largest);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], largest[0]);
    EXPECT_EQ(viewport[3], largest[1]);
}

// 1600x900 with fov 60 gives 2·atan(tan 30° · 16/9) = 2·atan(1.0264) ≈ 91.49 degrees. The portrait
// 900x1600 gives the same value, because fov is the angle across the shorter side and fovOther the
// angle across the longer one.
TEST(VylCamera3D, OtherFieldOfViewComesFromTheAspect)
{
    VylRef<VylCamera3D> camera(new VylCamera3D());
    camera->setViewport(0, 0, 1600, 900);
    camera->setFov(60.0f);
    EXPECT_NEAR(camera->fovOther(), 91.49f, 0.01f);
    camera->setViewport(0, 0, 900, 1600);
    EXPECT_NEAR(camera->fovOther(), 91.49f, 0.01f);
    camera->setViewport(0, 0, 500, 500);
    EXPECT_NEAR(camera->fovOther(), 60.0f, 1e-4f) << "follows the viewport";
    camera->setSize(320, 180);
    EXPECT_NEAR(camera->fovOther(), 91.49f, 0.01f) << "and its size";
    camera->setViewport(0, 0, 500, 500);
    camera->setFov(45.0f);
    EXPECT_NEAR(camera->fovOther(), 45.0f, 1e-4f);

    // With a zero near plane or an empty viewport the value stays usable.
    camera->setNear(0.0f);
    // A new fov is set after each degenerate change, so fovOther is recomputed under that state.
    // With the square viewport it must equal fov.
    camera->setFov(50.0f);
    EXPECT_NEAR(camera->fovOther(), 50.0f, 1e-4f);
    // An empty viewport has no aspect to work from, and the expected value is exactly the fov.
    camera->setViewport(0, 0, 0, 0);
    camera->setFov(40.0f);
    EXPECT_FLOAT_EQ(camera->fovOther(), 40.0f);
}

// For each position and rotation, a point five units straight ahead must project to the viewport's
// centre, and points one unit up or one unit right must land above or to the right of it.
TEST_F(Camera3DInGL, PointsInFrontLandInTheMiddleOfTheViewport)
{
    struct Case {
        const char* name;
        VylPoint3F position;
        VylPoint3F rotation;
    };
    const Case cases[] = {
        {"unrotated", {1, 2, 10}, {0, 0, 0}},
        {"turnedLeft", {-3, 0.5f, 4}, {0, 90, 0}},
        {"pitchedAndTurned", {2, -1, 3}, {20, -35, 0}},
        {"rolled", {0, 0, 0}, {10, 30, 45}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The ViewFrustum feature is enabled so that the containment checks at the end have a
        // frustum to test.
        VylRef<VylCamera3D> camera(new VylCamera3D(VylCamera3D::ViewFrustum));
        camera->setViewport(10, 5, 100, 60);
        camera->setFov(50.0f);
        camera->setPosition(c.position);
        camera->setRotation(c.rotation);
        camera->applyProjection();
        camera->multiplyViewMatrix();

        // The camera looks along its rotated -z, with its rotated +y up
        // (an object's rotation order: y, then z, then x).
        auto toWorld = [&](VylPoint3F local) {
            // Turns the camera-local point about x, then z, then y, then moves it to the camera
            // position. The result is the world point that should appear at that local offset from
            // the camera.
            local = rotated(local, c.rotation.x(), 0);
            local = rotated(local, c.rotation.z(), 2);
            local = rotated(local, c.rotation.y(), 1);
            return c.position + local;
        };
        const VylPoint3F centre = project(toWorld(VylPoint3F(0, 0, -5)));
        // The viewport's x of 10 plus half its width of 100.
        EXPECT_NEAR(centre.x(), 10 + 50, 1e-3);
        // The GL viewport's bottom is 90 - 5 - 60 = 25, and half the 60 height on top of that
        // gives 55.
        EXPECT_NEAR(centre.y(), kScreenHeight - 5 - 60 + 30, 1e-3);
        const VylPoint3F above = project(toWorld(VylPoint3F(0, 1, -5)));
        EXPECT_NEAR(above.x(), centre.x(), 1e-3);
        // The point must be more than one pixel higher, so a rounding difference cannot pass as
        // above.
        EXPECT_GT(above.y(), centre.y() + 1);
        const VylPoint3F right = project(toWorld(VylPoint3F(1, 0, -5)));
        EXPECT_GT(right.x(), centre.x() + 1);

        // The same view went into the view frustum.
        EXPECT_TRUE(camera->viewFrustum()->containsPoint(toWorld(VylPoint3F(0, 0, -5)).x(),
                                                         toWorld(VylPoint3F(0, 0, -5)).y(),
                                                         toWorld(VylPoint3F(0, 0, -5)).z()));
        // Local z of +5 is behind the eye, so no view frustum may contain this point.
        const VylPoint3F behind = toWorld(VylPoint3F(0, 0, 5));
        EXPECT_FALSE(camera->viewFrustum()->containsPoint(&behind));
    }
}

// For several up vectors, the camera's view matrix must match gluLookAt built from the same eye,
// target and up, and the target must project to the screen centre.
TEST_F(Camera3DInGL, LookAtViewIsGluLookAt)
{
    // Up vectors along each axis, slanted, unnormalised and pointing down.
    const VylPoint3F ups[] = {
        {0, 1, 0}, {1, 0, 0}, {0, 0, 1}, {0.3f, 0.8f, -0.5f}, {2, 0, 3}, {0, -4, 0},
    };
    for (const VylPoint3F& up : ups) {
        SCOPED_TRACE(testing::Message() << "up " << up.x() << " " << up.y() << " " << up.z());
        VylRef<VylCamera3D> camera(new VylCamera3D(VylCamera3D::LookAt));
        camera->setViewport(0, 0, kScreenWidth, kScreenHeight);
        camera->setFov(60.0f);
        camera->setPosition(VylPoint3F(3, 4, 5));
        camera->setTargetXYZ(-1, 0, 2);
        camera->setUp(up);
        camera->applyProjection();

        // The expected matrix is built on a clean modelview, while the camera's matrix is read
        // from viewMatrix rather than from GL.
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(3, 4, 5, -1, 0, 2, up.x(), up.y(), up.z());
        double expected[16];
        glGetDoublev(GL_MODELVIEW_MATRIX, expected);
        expectMatrixNear(camera->viewMatrix()->elements(), expected, 1e-6);

        // Cleared again so that, while projecting, the modelview holds only the camera's view.
        glLoadIdentity();
        camera->multiplyViewMatrix();
        const VylPoint3F target = project(VylPoint3F(-1, 0, 2));
        EXPECT_NEAR(target.x(), kScreenWidth / 2.0, 1e-3);
        EXPECT_NEAR(target.y(), kScreenHeight / 2.0, 1e-3);
        // A point above the eye along the up vector shows above the centre.
        const VylPoint3F above = project(VylPoint3F(3, 4, 5) + up * 0.1f + VylPoint3F(-4, -4, -3) * 0.5f);
        EXPECT_NEAR(above.x(), kScreenWidth / 2.0, 1e-2);
        EXPECT_GT(above.y(), kScreenHeight / 2.0);
    }
}

// With the view disabled, applyProjection must still set the perspective projection. It must leave
// the view matrix, the view frustum and the frustum's stale flag as they were.
TEST_F(Camera3DInGL, ViewOffLeavesTheViewAlone)
{
    VylRef<VylCamera3D> camera(new VylCamera3D(VylCamera3D::ViewFrustum));
    camera->setViewport(0, 0, kScreenWidth, kScreenHeight);
    camera->setFov(60.0f);
    camera->setPositionZ(5.0f);
    camera->disableView();
    camera->applyProjection();
    EXPECT_EQ(camera->projectionMode(), VylCamera::ProjectionPerspective);
    // Still the identity view and the untouched (zero) frustum.
    EXPECT_DOUBLE_EQ(camera->viewMatrix()->elements()[14], 0.0);
    EXPECT_FLOAT_EQ(camera->viewFrustum()->plane(VylFrustum::kNear)[3], 0.0f);
    EXPECT_TRUE(camera->flags() & VylCamera3D::ViewFrustumStale);

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // An identity view multiplied onto an identity modelview leaves the z translation at 0.
    camera->multiplyViewMatrix();
    double model[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    EXPECT_DOUBLE_EQ(model[14], 0.0);

    camera->enableView();
    camera->applyProjection();
    // Once the view is enabled, the camera at z 5 moves the world by -5.
    EXPECT_DOUBLE_EQ(camera->viewMatrix()->elements()[14], -5.0);
    camera->multiplyViewMatrix();
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    EXPECT_DOUBLE_EQ(model[14], -5.0);
}

// The stacks tried are modelview only, projection only and none (0). In each case the camera must
// leave the matrix mode on modelview, at identity.
TEST_F(Camera3DInGL, TheModelviewIsIdentityAfterwardsWithOrWithoutAStack)
{
    VylRef<VylCamera3D> camera(new VylCamera3D());
    camera->setViewport(0, 0, kScreenWidth, kScreenHeight);
    camera->setFov(60.0f);
    camera->setPositionXYZ(1, 2, 3);
    camera->setRotationY(30.0f);
    const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const uint8_t stacks[] = {VylMatrixStack::Modelview, VylMatrixStack::Projection, 0};
    for (uint8_t flags : stacks) {
        SCOPED_TRACE(int(flags));
        // A stack is made current once per case, and TearDown releases whichever one is current at
        // the end.
        VylMatrixStack::createCurrent(flags);
        camera->applyProjection();
        double model[16];
        glGetDoublev(GL_MODELVIEW_MATRIX, model);
        expectMatrixNear(model, identity, 0.0);
        GLint mode = 0;
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        EXPECT_EQ(mode, GL_MODELVIEW);
        // The view itself was still captured.
        EXPECT_NEAR(camera->viewMatrix()->transformPoint(VylPoint3F(1, 2, 3)).length(), 0.0f, 1e-5f);
    }
}

// Each change marks only the frustums it affects, and applyProjection rebuilds a frustum only
// while its stale flag is set.
TEST_F(Camera3DInGL, FrustumsAreRebuiltOnlyWhenStale)
{
    VylRef<VylCamera3D> camera(new VylCamera3D(VylCamera3D::ProjectionFrustum | VylCamera3D::ViewFrustum));
    camera->setViewport(0, 0, kScreenWidth, kScreenHeight);
    camera->setFov(60.0f);
    camera->setNearFar(1.0f, 20.0f);
    const uint16_t stale = VylCamera3D::ProjectionFrustumStale | VylCamera3D::ViewFrustumStale;
    EXPECT_EQ(camera->flags() & stale, stale);
    camera->applyProjection();
    EXPECT_EQ(camera->flags() & stale, 0);

    VylFrustum* view = camera->viewFrustum();
    VylFrustum* projection = camera->projectionFrustum();
    // With near 1 and far 20, a point 10 ahead is inside the view, and a point 30 ahead is beyond
    // the far plane.
    EXPECT_TRUE(view->containsPoint(0, 0, -10));
    EXPECT_FALSE(view->containsPoint(0, 0, -30));

    // Moving marks only the view frustum; it follows at the next projection.
    camera->setPositionZ(15.0f);
    EXPECT_EQ(camera->flags() & stale, VylCamera3D::ViewFrustumStale);
    EXPECT_TRUE(view->containsPoint(0, 0, -10)) << "not before the next projection";
    camera->applyProjection();
    // The camera now sits at z 15 looking down -z. z -10 is 25 away, past far 20, while z 5 is 10
    // away.
    EXPECT_FALSE(view->containsPoint(0, 0, -10));
    EXPECT_TRUE(view->containsPoint(0, 0, 5));
    // The projection frustum is in camera space, so moving the camera does not change it.
    EXPECT_TRUE(projection->containsPoint(0, 0, -10)) << "the projection alone does not move";

    camera->addRotationY(180.0f);
    camera->applyProjection();
    // Turned 180 degrees about y, the camera looks down +z from z 15. z 5 is now behind it, and z
    // 25 is 10 ahead.
    EXPECT_FALSE(view->containsPoint(0, 0, 5));
    EXPECT_TRUE(view->containsPoint(0, 0, 25));

    // A new near plane marks both.
    camera->setNear(2.0f);
    EXPECT_EQ(camera->flags() & stale, stale);
    camera->applyProjection();
    // Near is now 2, so a point 1.5 ahead lies in front of the near plane and a point 2.5 ahead is
    // inside.
    EXPECT_FALSE(projection->containsPoint(0, 0, -1.5f));
    EXPECT_TRUE(projection->containsPoint(0, 0, -2.5f));

    // A frustum enabled after the last change keeps its zero planes until the next one.
    camera->disable(VylCamera3D::ViewFrustum);
    // Disabling the feature drops the frustum object entirely.
    EXPECT_EQ(camera->viewFrustum(), nullptr);
    camera->enable(VylCamera3D::ViewFrustum);
    camera->applyProjection();
    EXPECT_FLOAT_EQ(camera->viewFrustum()->plane(VylFrustum::kNear)[2], 0.0f);
    // X is already 0, yet setting it still marks the view stale. The next projection therefore
    // rebuilds the new frustum from the camera at z 15 turned 180 degrees.
    camera->setPositionX(0.0f);
    camera->applyProjection();
    EXPECT_TRUE(camera->viewFrustum()->containsPoint(0, 0, 25));
}

// Each way of shrinking the viewport to 90x90 must mark both frustums stale, so that the next
// projection narrows them.
TEST_F(Camera3DInGL, CullingFollowsANewViewportSize)
{
    VylRef<VylCamera3D> camera(new VylCamera3D(VylCamera3D::ProjectionFrustum | VylCamera3D::ViewFrustum));
    camera->setViewport(0, 0, 160, 90);
    camera->setFov(60.0f);
    camera->setNearFar(1.0f, 50.0f);
    camera->applyProjection();
    // 40 degrees to the side: within the wide view's 45.7, beyond a square view's 30.
    const float side = 10.0f * std::tan(40.0f * static_cast<float>(M_PI) / 180.0f);
    EXPECT_TRUE(camera->projectionFrustum()->containsPoint(side, 0, -10));
    EXPECT_TRUE(camera->viewFrustum()->containsPoint(side, 0, -10));

    const uint16_t stale = VylCamera3D::ProjectionFrustumStale | VylCamera3D::ViewFrustumStale;
    struct Resize {
        const char* name;
        void (*apply)(VylCamera3D*);
    } resizes[] = {
        {"setViewport", [](VylCamera3D* c) { c->setViewport(0, 0, 90, 90); }},
        {"setSize", [](VylCamera3D* c) { c->setSize(90, 90); }},
        {"full screen", [](VylCamera3D* c) { c->applyToDevice(); }},
    };
    for (const Resize& resize : resizes) {
        SCOPED_TRACE(resize.name);
        // Each case starts from the wide viewport with its frustums rebuilt, so any narrowing
        // comes from the resize alone.
        camera->setViewport(0, 0, 160, 90);
        camera->applyProjection();
        // A 90x90 screen makes applyToDevice produce the square viewport. The 160x90 screen is
        // restored right after, so later steps and cases see it again.
        VylDeviceInfo::instance()->setScreenSize(kScreenHeight, kScreenHeight);
        resize.apply(camera.get());
        VylDeviceInfo::instance()->setScreenSize(kScreenWidth, kScreenHeight);
        EXPECT_EQ(camera->flags() & stale, stale);
        camera->applyProjection();
        EXPECT_FALSE(camera->projectionFrustum()->containsPoint(side, 0, -10));
        EXPECT_FALSE(camera->viewFrustum()->containsPoint(side, 0, -10));
        // 0.9 of the edge at 30 degrees is just inside the square view, which shows the narrowed
        // frustum is not simply empty.
        EXPECT_TRUE(camera->projectionFrustum()->containsPoint(0.9f * 10.0f * std::tan(30.0f * M_PI / 180.0f), 0, -10));
    }
}

// Records the change notifications, in order: 'v' view, 'p' projection.
class ChangeProbe : public VylCamera3D {
public:
    // Each override records its letter and then calls the base, so the base's own handling still
    // runs.
    void projectionChanged() override
    {
        calls += 'p';
        VylCamera3D::projectionChanged();
    }
    void viewChanged() override
    {
        calls += 'v';
        VylCamera3D::viewChanged();
    }
    // The letters appear in call order; the test clears them between steps.
    std::string calls;
};

// Setting position, rotation or up sends one view notice each. Setting near, fov or near/far sends
// a view notice and then a projection notice.
TEST(VylCamera3D, SettersNotifyThroughOverridableChanges)
{
    VylRef<ChangeProbe> camera(new ChangeProbe());
    camera->setPositionX(1.0f);
    camera->addRotation(VylPoint3F(0, 5, 0));
    camera->setUpXYZ(0, 1, 0);
    EXPECT_EQ(camera->calls, "vvv");
    camera->calls.clear();
    camera->setNear(2.0f);
    camera->setFov(50.0f);
    camera->setNearFar(1.0f, 9.0f);
    EXPECT_EQ(camera->calls, "vpvpvp") << "view first, then projection";

    camera->calls.clear();
    float z = 4.0f;
    // A Z message reports only a view change, like the position setter.
    camera->handleMessage(nullptr, VylMessageId::Z, 0, &z);
    EXPECT_EQ(camera->calls, "v");

    // A plain camera is used as the source, so its default values are what the probe receives.
    VylRef<VylCamera3D> source(new VylCamera3D());
    camera->calls.clear();
    source->copyTo3D(1, camera.get());
    // Field of view, position, rotation, up vector absent, then both planes.
    EXPECT_EQ(camera->calls, "vpvvvp");
}

// Each message id writes the camera field it names from the data pointer: 2D ids set x and y, 3D
// ids set all three, and single ids set one coordinate or one rotation angle.
TEST(VylCamera3D, MessagesMoveTurnAndZoomTheCamera)
{
    VylRef<VylCamera3D> camera(new VylCamera3D(VylCamera3D::ViewFrustum));
    camera->setViewport(0, 0, 160, 90);
    auto send = [&](uint16_t id, void* data) {
        camera->handleMessage(nullptr, id, 0, data);
    };

    VylPoint2F xy(1, 2);
    send(VylMessageId::Position2D, &xy);
    expectPoint(camera->position(), 1, 2, 0);
    xy.set(3, 4);
    send(VylMessageId::Position2DAlt, &xy);
    expectPoint(camera->position(), 3, 4, 0);
    VylPoint3F xyz(5, 6, 7);
    send(VylMessageId::Position3D, &xyz);
    expectPoint(camera->position(), 5, 6, 7);
    xyz.set(-5, -6, -7);
    send(VylMessageId::Position3DAlt, &xyz);
    expectPoint(camera->position(), -5, -6, -7);
    float value = 8;
    send(VylMessageId::X, &value);
    value = 9;
    send(VylMessageId::Y, &value);
    value = 10;
    send(VylMessageId::Z, &value);
    expectPoint(camera->position(), 8, 9, 10);

    value = 11;
    send(VylMessageId::RotationX, &value);
    value = 12;
    send(VylMessageId::RotationY, &value);
    value = 13;
    send(VylMessageId::RotationZ, &value);
    expectPoint(camera->rotation(), 11, 12, 13);
    xyz.set(1, 2, 3);
    send(VylMessageId::Rotation, &xyz);
    expectPoint(camera->rotation(), 1, 2, 3);

    value = 70;
    send(VylMessageId::FieldOfViewY, &value);
    EXPECT_FLOAT_EQ(camera->fov(), 70.0f);
    // The 160x90 viewport is landscape, so the angle across the wider side exceeds 70.
    EXPECT_GT(camera->fovOther(), 70.0f);
    EXPECT_TRUE(camera->flags() & VylCamera3D::ViewFrustumStale);

    // Null data and ids beyond the camera's are ignored.
    send(VylMessageId::FieldOfViewY, nullptr);
    value = 10;
    send(VylMessageId::ShapeWeight, &value);
    send(VylMessageId::ScaleX, &value);
    EXPECT_FLOAT_EQ(camera->fov(), 70.0f);
    expectPoint(camera->position(), 8, 9, 10);
    expectPoint(camera->rotation(), 1, 2, 3);
}

// The least animator on the engine's updater base: it moves a transition
// and delivers its current value (the transition's first member) under its
// property id, as every value updater does.
template <class Trans>
class TransitionUpdater : public VylUpdater {
public:
    // The id goes to VylUpdater, and the remaining arguments go to the transition's constructor.
    template <class... Args>
    TransitionUpdater(uint16_t id, Args... args) : VylUpdater(id), trans_(args...)
    {
    }
    // Returns whatever the transition reports for this step.
    int8_t advance(float distance) override { return trans_.advance(distance); }
    // The pointer is into this object, so it stays valid as long as the updater does.
    void* value() override { return &trans_; }

private:
    Trans trans_;
};

// Position, rotation and fov updaters each feed the camera through its message ids. Four updates
// must take them to the end in quarter steps, and both frustums must go stale each time.
TEST(VylCamera3D, UpdatersAnimateItThroughTheMessageIds)
{
    VylRef<VylCamera3D> camera(new VylCamera3D(VylCamera3D::ViewFrustum | VylCamera3D::ProjectionFrustum));
    camera->setViewport(0, 0, 160, 90);
    const VylPoint3F origin(0, 0, 0);
    const VylPoint3F ahead(0, 0, -10);
    const VylPoint3F turned(0, 90, 0);
    VylRef<VylUpdater> position(
        new TransitionUpdater<VylPoint3FTrans>(VylMessageId::Position3DAlt, &origin, &ahead, 1, 0));
    VylRef<VylUpdater> rotation(
        new TransitionUpdater<VylPoint3FTrans>(VylMessageId::Rotation, &origin, &turned, 1, 0));
    VylRef<VylUpdater> fov(new TransitionUpdater<VylPoint1FTrans>(VylMessageId::FieldOfViewY, 1, 0, 30.0f, 60.0f));
    for (VylUpdater* updater : {position.get(), rotation.get(), fov.get()}) {
        updater->addTarget(camera.get());
    }
    // Each speed times the 1.25 step is a quarter of its range: 2·1.25 = 2.5 of 10 units, 18·1.25
    // = 22.5 of 90 degrees, and 6·1.25 = 7.5 of 30 degrees.
    position->setSpeed(2.0f);
    rotation->setSpeed(18.0f);
    fov->setSpeed(6.0f);

    const uint16_t stale = VylCamera3D::ProjectionFrustumStale | VylCamera3D::ViewFrustumStale;
    for (int frame = 0; frame < 4; ++frame) {
        for (VylUpdater* updater : {position.get(), rotation.get(), fov.get()}) {
            // update must return 1 for the three partial steps and 2 on the fourth, which reaches
            // the end.
            EXPECT_EQ(updater->update(nullptr, 1.25), frame < 3 ? 1 : 2);
        }
        const float f = (frame + 1) * 0.25f;
        expectPoint(camera->position(), 0, 0, -10 * f);
        expectPoint(camera->rotation(), 0, 90 * f, 0);
        EXPECT_NEAR(camera->fov(), 30 + 30 * f, 1e-4f);
        // Every frame changes the fov, which marks both frustums stale.
        EXPECT_EQ(camera->flags() & stale, stale);
    }
    // The fov ends at 60 on a 16:9 viewport, giving 2·atan(tan 30° · 16/9) ≈ 91.49 degrees.
    EXPECT_NEAR(camera->fovOther(), 2 * std::atan(std::tan(30 * M_PI / 180) * 16 / 9) * 180 / M_PI, 1e-3);
}

// Flag 15 turns on both frustums and both animated sources; the final check shows the two sources
// are the other two of the four low bits. Advancing a source or setting its time moves the camera
// along the source's range, and the return value reports progress.
TEST(VylCamera3D, AnimatedSourcesDrivePositionAndRotation)
{
    VylRef<VylCamera3D> camera(new VylCamera3D(15));
    ASSERT_NE(camera->positionSource(), nullptr);
    ASSERT_NE(camera->rotationSource(), nullptr);
    const VylPoint3F start(0, 0, 0);
    const VylPoint3F end(0, 0, -10);
    camera->setPositionSourceRange(&start, &end);
    const VylPoint3F turned(0, 90, 0);
    camera->setRotationSourceRange(&start, &turned);
    EXPECT_EQ(camera->animationsFinished(), 0);
    EXPECT_FALSE(camera->flags() & VylCamera3D::ViewFrustumStale);
    // Mode 0 moves by a distance along the range, here 4 units from 0 towards -10.
    EXPECT_EQ(camera->advancePositionSource(0, 4.0f), 1);
    expectPoint(camera->position(), 0, 0, -4);
    EXPECT_TRUE(camera->flags() & VylCamera3D::ViewFrustumStale);
    // Mode 1 moves by a fraction of the range: 0.25 of 10 is 2.5, so -4 becomes -6.5.
    EXPECT_EQ(camera->advancePositionSource(1, 0.25f), 1);
    expectPoint(camera->position(), 0, 0, -6.5f);
    // Setting the time is absolute rather than relative: fraction 0.5 gives -5, and distance 2 in
    // mode 0 gives -2.
    EXPECT_EQ(camera->setPositionSourceTime(1, 0.5f), 1);
    expectPoint(camera->position(), 0, 0, -5);
    EXPECT_EQ(camera->setPositionSourceTime(0, 2.0f), 1);
    expectPoint(camera->position(), 0, 0, -2);
    // Far past the end, the position clamps to -10 and the call returns 6 instead of 1.
    EXPECT_EQ(camera->advancePositionSource(0, 20.0f), 6);
    expectPoint(camera->position(), 0, 0, -10);
    // Nothing moves after the end: the position stays where it was put.
    camera->setPositionXYZ(1, 1, 1);
    // Once the source has finished, the call returns 0 and does not overwrite the position set by
    // hand.
    EXPECT_EQ(camera->advancePositionSource(0, 1.0f), 0);
    expectPoint(camera->position(), 1, 1, 1);
    EXPECT_EQ(camera->animationsFinished(), 0) << "the rotation is still running";

    EXPECT_EQ(camera->advanceRotationSource(1, 0.5f), 1);
    expectPoint(camera->rotation(), 0, 45, 0);
    EXPECT_EQ(camera->setRotationSourceTime(1, 1.0f), 6);
    expectPoint(camera->rotation(), 0, 90, 0);
    EXPECT_EQ(camera->animationsFinished(), 1);

    camera->disable(VylCamera3D::PositionSource | VylCamera3D::RotationSource);
    // With the sources disabled, both calls return -1, and animationsFinished still reads 1.
    EXPECT_EQ(camera->advancePositionSource(0, 1.0f), -1);
    EXPECT_EQ(camera->setRotationSourceTime(0, 1.0f), -1);
    EXPECT_EQ(camera->animationsFinished(), 1);
    EXPECT_EQ(camera->flags() & 15, VylCamera3D::ProjectionFrustum | VylCamera3D::ViewFrustum);
}

// A bare camera has no frustums, no target and no sources, so nothing is unfinished; its near and
// far planes are at 1 and 100.
TEST(VylCamera3D, FeaturesComeAndGo)
{
    VylRef<VylCamera3D> camera(new VylCamera3D());
    EXPECT_TRUE(camera->is3D());
    EXPECT_EQ(camera->typeId(), VylTypeId::Camera);
    EXPECT_EQ(camera->projectionFrustum(), nullptr);
    EXPECT_EQ(camera->target(), nullptr);
    EXPECT_EQ(camera->animationsFinished(), 1);
    EXPECT_FLOAT_EQ(camera->nearPlane(), 1.0f);
    EXPECT_FLOAT_EQ(camera->farPlane(), 100.0f);

    // Without the look-at feature there is no target to write into.
    camera->setTargetXYZ(1, 2, 3);
    EXPECT_EQ(camera->target(), nullptr);
    camera->enable(VylCamera3D::LookAt);
    expectPoint(camera->target(), 0, 0, 0);
    expectPoint(camera->up(), 0, 1, 0);
    camera->setTargetXYZ(1, 2, 3);
    camera->setUpXYZ(0, 0, 1);
    // Enabling LookAt a second time keeps the target and up already set rather than resetting
    // them.
    camera->enable(VylCamera3D::LookAt);
    expectPoint(camera->target(), 1, 2, 3);
    expectPoint(camera->up(), 0, 0, 1);
    camera->disable(VylCamera3D::LookAt);
    EXPECT_EQ(camera->target(), nullptr);
    EXPECT_EQ(camera->up(), nullptr);
    // The up vector alone is made on demand.
    camera->setUp(VylPoint3F(1, 0, 0));
    expectPoint(camera->up(), 1, 0, 0);

    camera->enable(VylCamera3D::ProjectionFrustum | VylCamera3D::ViewFrustum);
    VylFrustum* kept = camera->viewFrustum();
    // An extra reference keeps the frustum alive after disable, so its reference count can still
    // be read.
    kept->retain();
    // 3 stands for ProjectionFrustum | ViewFrustum, as both come back null.
    camera->disable(3);
    EXPECT_EQ(camera->viewFrustum(), nullptr);
    EXPECT_EQ(camera->projectionFrustum(), nullptr);
    EXPECT_EQ(kept->refCount(), 1) << "the camera let its reference go";
    // Drops the test's reference, which is the last one.
    VylObject::releaseObject(kept);
}

// createDefault makes the camera current. After releaseCurrent, current() still yields a 3D
// camera, and KindNone leaves no current camera at all.
TEST(VylCamera3D, DefaultCameraOfKind3D)
{
    VylCamera* made = VylCamera::createDefault(VylCamera::Kind3D, VylCamera3D::ViewFrustum);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(VylCamera::current(), made);
    EXPECT_TRUE(made->is3D());
    EXPECT_NE(made->viewFrustum(), nullptr);
    EXPECT_EQ(made->refCount(), 1) << "held by the current pointer alone";

    VylCamera::releaseCurrent();
    VylCamera* again = VylCamera::current();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->is3D());
    VylCamera::createDefault(VylCamera::KindNone, 0);
    EXPECT_EQ(VylCamera::current(), nullptr);
}

TEST(VylCamera3D, CopyTo3DTakesStateSourcesAndFrustums)
{
    VylRef<VylCamera3D> source(new VylCamera3D(15 | VylCamera3D::LookAt));
    source->setName("eye");
    source->setViewport(0, 0, 300, 200);
    source->setFov(40.0f);
    source->setPositionXYZ(1, 2, 3);
    source->setRotationXYZ(4, 5, 6);
    source->setTargetXYZ(7, 8, 9);
    source->setNearFar(0.25f, 75.0f);
    const VylPoint3F from(0, 0, 0);
    const VylPoint3F to(0, 10, 0);
    source->setPositionSourceRange(&from, &to);
    // The animated source overwrites the position: 3 units towards (0, 10, 0) gives (0, 3, 0),
    // replacing (1, 2, 3).
    source->advancePositionSource(0, 3.0f);

    VylRef<VylCamera3D> target(new VylCamera3D(VylCamera3D::LookAt));
    // With mode 0, the target's name becomes the source's name followed by " copy".
    source->copyTo3D(0, target.get());
    EXPECT_STREQ(target->name(), "eye copy");
    EXPECT_FLOAT_EQ(target->width(), 300.0f);
    EXPECT_FLOAT_EQ(target->fov(), 40.0f);
    EXPECT_FLOAT_EQ(target->fovOther(), source->fovOther());
    expectPoint(target->position(), 0, 3, 0);
    expectPoint(target->rotation(), 4, 5, 6);
    expectPoint(target->target(), 7, 8, 9);
    EXPECT_FLOAT_EQ(target->nearPlane(), 0.25f);
    EXPECT_FLOAT_EQ(target->farPlane(), 75.0f);

    ASSERT_NE(target->positionSource(), nullptr);
    EXPECT_NE(target->positionSource(), source->positionSource());
    expectPoint(target->positionSource()->value(), 0, 3, 0);
    // The copied source finishes after 7 more units (3 + 7 = 10) and returns 6, while the source
    // camera stays at 3. This shows the two sources are independent.
    EXPECT_EQ(target->advancePositionSource(0, 7.0f), 6);
    expectPoint(target->position(), 0, 10, 0);
    expectPoint(source->position(), 0, 3, 0);

    ASSERT_NE(target->viewFrustum(), nullptr);
    EXPECT_NE(target->viewFrustum(), source->viewFrustum());
    ASSERT_NE(target->projectionFrustum(), nullptr);

    // Mode 1 copies the name unchanged.
    source->copyTo3D(1, target.get());
    EXPECT_STREQ(target->name(), "eye");
    // Neither a null target nor a copy onto the source itself may change the source; the position
    // check confirms this.
    source->copyTo3D(1, nullptr);
    source->copyTo3D(1, source.get());
    expectPoint(source->position(), 0, 3, 0);
}

// Draws the axes through a fixed orthographic view and samples pixels: red must appear along x,
// green along y, and nothing past the far plane's distance from the origin.
TEST_F(Camera3DInGL, DrawAxesDrawsThreeColouredLines)
{
    VylRef<VylCamera3D> camera(new VylCamera3D());
    // Far 1.5 sets the axis length that the last pixel check relies on.
    camera->setNearFar(1.0f, 1.5f);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(0, 0, kScreenWidth, kScreenHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-2, 2, -2, 2, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Half a pixel over, so that the axes run along pixel centres: the
    // origin is at window (80.5, 45.5), 40 pixels per unit across and 22.5 up.
    glTranslatef(0.0125f, 0.0222222f, 0.0f);
    // Texturing is switched on here so the test can see that drawAxes turns it off.
    glEnable(GL_TEXTURE_2D);
    camera->drawAxes();
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    glDisableClientState(GL_VERTEX_ARRAY);

    unsigned char rgba[4];
    // Pixel 120 is 39.5 pixels right of the origin, about 0.99 units, which is within the x axis.
    ctx_.pixel(120, 45, rgba);
    EXPECT_GT(rgba[0], 200) << "x axis red";
    EXPECT_LT(rgba[1], 50);
    // Pixel row 68 is 22.5 pixels up, exactly one unit along y.
    ctx_.pixel(80, 68, rgba);
    EXPECT_GT(rgba[1], 200) << "y axis green";
    EXPECT_LT(rgba[0], 50);
    // Pixel 150 is 69.5 pixels right, about 1.74 units, which is past the 1.5 far distance.
    ctx_.pixel(150, 45, rgba);
    EXPECT_LT(rgba[0], 50) << "the axes end at the far plane";
}

}  // namespace
