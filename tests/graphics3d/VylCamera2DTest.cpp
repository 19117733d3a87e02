/*
 * Tests the 2D camera in several areas: letterboxing of a forced aspect ratio, the GL viewport and
 * the matrices set by the unit and pixel projections, pixels drawn through a letterboxed viewport,
 * following a screen resize, the static default and current camera functions with their reference
 * counts, viewport coordinate conversions, names, properties and copies, and 3D calls that do
 * nothing. Each test starts from a 128 x 96 screen at pixel scale 1. The GL tests open a context
 * of that same size, so window and screen agree. TearDown leaves no current camera and no default
 * kind, so the static state does not leak into the next test.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "core/VylDeviceInfo.h"
#include "core/VylPropertyDictionary.h"
#include "graphics3d/VylCamera.h"
#include "math/VylGLDraw.h"
#include "support/GLContext.h"

namespace {

class Camera2D : public ::testing::Test {
protected:
    // Cameras made with AutoApply take their viewport from this screen size.
    void SetUp() override
    {
        info = VylDeviceInfo::instance();
        ASSERT_NE(info, nullptr);
        info->setPixelScale(1.0f);
        info->setScreenSize(128, 96);
    }
    void TearDown() override
    {
        // No current camera and no default kind left for the next test.
        VylCamera::createDefault(VylCamera::KindNone, 0);
    }

    // Compares the viewport in top-based screen coordinates, as the camera stores it.
    static void expectViewport(const VylCamera& camera, float x, float y, float w, float h)
    {
        EXPECT_FLOAT_EQ(camera.x(), x);
        EXPECT_FLOAT_EQ(camera.y(), y);
        EXPECT_FLOAT_EQ(camera.width(), w);
        EXPECT_FLOAT_EQ(camera.height(), h);
    }

    // GL returns the matrix column-major, so m[0], m[5] and m[10] are the axis scales and m[12],
    // m[13] the x and y translation.
    static void readProjection(double m[16]) { glGetDoublev(GL_PROJECTION_MATRIX, m); }

    VylDeviceInfo* info = nullptr;
};

// Worked cases: on 1024 x 768 the full width gives 1024 * 9 / 16 = 576 rows, leaving (768 - 576) /
// 2 = 96 above and below. On 2520 x 1080 the full height gives 1920 columns, leaving (2520 - 1920)
// / 2 = 300 on each side.
TEST_F(Camera2D, LetterboxesAForcedWideRatioOnOtherScreens)
{
    const struct {
        float screenW, screenH;
        float x, y, w, h;
    } cases[] = {
        {1024, 768, 0, 96, 1024, 576},      // 4:3: bars above and below
        {2520, 1080, 300, 0, 1920, 1080},   // 21:9: bars left and right
        {1600, 900, 0, 0, 1600, 900},       // exactly 16:9
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screenW);
        info->setScreenSize(c.screenW, c.screenH);
        // A new camera is made for each case so it reads the screen size just set.
        VylRef<VylCamera> camera(new VylCamera(VylCamera::AutoApply));
        camera->setAspectRatio(16.0f / 9.0f);
        camera->applyToDevice();
        expectViewport(*camera.get(), c.x, c.y, c.w, c.h);
        EXPECT_FLOAT_EQ(camera->aspect(), 16.0f / 9.0f);
    }
}

TEST_F(Camera2D, UnitAndPixelProjectionsInARealContext)
{
    GLContext ctx(128, 96);
    VYL_REQUIRE_GL(ctx);
    VylRef<VylCamera> camera(new VylCamera());
    camera->setViewport(10, 20, 100, 50);
    glEnable(GL_CULL_FACE);

    camera->applyUnitProjection();
    EXPECT_EQ(camera->projectionMode(), VylCamera::ProjectionUnit);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[0], 10);
    // GL counts viewport y from the bottom, so the top-based y of 20 with height 50 becomes 96 -
    // 20 - 50 = 26.
    EXPECT_EQ(viewport[1], 96 - 20 - 50);
    EXPECT_EQ(viewport[2], 100);
    EXPECT_EQ(viewport[3], 50);
    double m[16];
    readProjection(m);
    // glOrtho(0, 1, 0, 0.5, -1, 1).
    EXPECT_NEAR(m[0], 2.0, 1e-9);
    EXPECT_NEAR(m[5], 2.0 / 0.5, 1e-9);
    EXPECT_NEAR(m[10], -1.0, 1e-9);
    EXPECT_NEAR(m[12], -1.0, 1e-9);
    EXPECT_NEAR(m[13], -1.0, 1e-9);
    // The unit projection turns off the culling enabled above and leaves GL in modelview mode.
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
    // In unit space the top is 50 / 100 = 0.5, so flipY gives 0.5 - 0.125.
    EXPECT_FLOAT_EQ(camera->flipY(0.125f), 0.375f);

    camera->applyPixelProjection();
    EXPECT_EQ(camera->projectionMode(), VylCamera::ProjectionPixel);
    readProjection(m);
    // The pixel projection spans the 100 x 50 viewport, so the scales are 2 / 100 and 2 / 50;
    // flipY(10) becomes 50 - 10.
    EXPECT_NEAR(m[0], 2.0 / 100.0, 1e-9);
    EXPECT_NEAR(m[5], 2.0 / 50.0, 1e-9);
    EXPECT_FLOAT_EQ(camera->flipY(10.0f), 40.0f);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(Camera2D, PixelProjectionDrawsIntoTheLetterboxedArea)
{
    GLContext ctx(128, 96);
    VYL_REQUIRE_GL(ctx);
    VylRef<VylCamera> camera(new VylCamera());
    // A square viewport centred in the 128 x 96 window: x 16..112, full height.
    camera->setAspectRatio(1.0f);
    camera->applyToDevice();
    // A square as tall as the window, 96 x 96, is centred with (128 - 96) / 2 = 16 columns on each
    // side.
    expectViewport(*camera.get(), 16, 0, 96, 96);
    camera->applyPixelProjection();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor4f(1, 1, 1, 1);
    // The whole projection box: only the viewport is covered.
    VylGLDraw::drawRect(-50.0f, -50.0f, 0.0f, 500.0f, 500.0f);
    unsigned char rgba[4];
    // Column 10 lies left of 16 and column 115 right of 112, so only column 20 is lit.
    ctx.pixel(10, 48, rgba);
    EXPECT_EQ(rgba[0], 0);
    ctx.pixel(20, 48, rgba);
    EXPECT_EQ(rgba[0], 255);
    ctx.pixel(115, 48, rgba);
    EXPECT_EQ(rgba[0], 0);

    // A viewport 8 pixels from the top sits 8 pixels below the window's top edge.
    camera->clearAspectRatio();
    camera->setViewport(0, 8, 40, 20);
    camera->applyPixelProjection();
    glClear(GL_COLOR_BUFFER_BIT);
    VylGLDraw::drawRect(0.0f, 0.0f, 0.0f, 40.0f, 20.0f);
    // The pixel rows read here count from the bottom, so the viewport covers rows 68 to 87; row 87
    // is lit, while 89 above it and 67 below it stay black.
    ctx.pixel(5, 96 - 9, rgba);
    EXPECT_EQ(rgba[0], 255);
    ctx.pixel(5, 96 - 7, rgba);
    EXPECT_EQ(rgba[0], 0);
    ctx.pixel(5, 96 - 29, rgba);
    EXPECT_EQ(rgba[0], 0);
}

TEST_F(Camera2D, FollowsTheScreenAfterAResize)
{
    GLContext ctx(128, 96);
    VYL_REQUIRE_GL(ctx);
    // setCurrent takes its own reference, so releasing the creator's reference leaves the current
    // camera holding the only one.
    VylCamera* camera = new VylCamera(VylCamera::AutoApply);
    camera->setAspectRatio(16.0f / 9.0f);
    VylCamera::setCurrent(camera);
    VylObject::releaseObject(camera);
    // 128 columns at 16:9 give 72 rows, centred with (96 - 72) / 2 = 12.
    expectViewport(*camera, 0, 12, 128, 72);

    info->setScreenSize(64, 96);
    // The camera picks up the new screen only when applied again: 64 columns give 36 rows, centred
    // at (96 - 36) / 2 = 30.
    camera->applyToDevice();
    expectViewport(*camera, 0, 30, 64, 36);
    camera->applyUnitProjection();
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[1], 96 - 30 - 36);
    EXPECT_EQ(viewport[3], 36);
    double m[16];
    readProjection(m);
    // The unit box top is 36 / 64, so the y scale is 2 / 0.5625, about 3.556.
    EXPECT_NEAR(m[5], 2.0 / (36.0 / 64.0), 1e-5);
}

TEST_F(Camera2D, DefaultCameraAndCurrentFunctions)
{
    // No default kind yet: nothing is made.
    EXPECT_EQ(VylCamera::current(), nullptr);

    VylCamera* made = VylCamera::createDefault(VylCamera::Kind2D, VylCamera::AutoApply);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(VylCamera::current(), made);
    // The current slot holds the only reference to the camera that createDefault made.
    EXPECT_EQ(made->refCount(), 1);
    EXPECT_TRUE(made->autoApply());

    VylCamera::releaseCurrent();
    // After releaseCurrent, asking for the current camera again yields one made with the kind and
    // flags given to createDefault.
    VylCamera* again = VylCamera::current();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->flags(), VylCamera::AutoApply);
    // currentIs2D reads 0 until a 2D projection has been applied, then 1 for both pixel and unit
    // projections.
    EXPECT_EQ(VylCamera::currentIs2D(), 0);

    again->applyPixelProjection();
    EXPECT_EQ(VylCamera::currentIs2D(), 1);
    again->applyUnitProjection();
    EXPECT_EQ(VylCamera::currentIs2D(), 1);

    // A default camera replacing a current one releases it.
    VylCamera* kept = new VylCamera();
    VylCamera::setCurrent(kept);
    // setCurrent adds a reference and createDefault drops it, so the final release frees the
    // camera.
    EXPECT_EQ(kept->refCount(), 2);
    VylCamera::createDefault(VylCamera::Kind2D, 0);
    EXPECT_EQ(kept->refCount(), 1);
    VylObject::releaseObject(kept);
}

TEST_F(Camera2D, ViewportCoordinates)
{
    VylRef<VylCamera> camera(new VylCamera());
    camera->setViewport(10.75f, 20.5f, 50, 50);
    const VylPoint2F p = camera->toViewport(VylPoint2F(15.0f, 30.0f));
    // The member forms subtract the float origin before truncating: 15 - 10.75 = 4.25, which gives
    // 4, and 30 - 20.5 = 9.5, which gives 9; back from (1, 1) they give 11.75 and 21.5, truncated
    // to 11 and 21.
    EXPECT_FLOAT_EQ(p.x(), 4.25f);
    EXPECT_FLOAT_EQ(p.y(), 9.5f);
    const VylPoint2F back = camera->fromViewport(p);
    EXPECT_FLOAT_EQ(back.x(), 15.0f);
    const VylPoint2I pi = camera->toViewport(VylPoint2I(15, 30));
    EXPECT_EQ(pi.x(), 4);
    EXPECT_EQ(pi.y(), 9);
    const VylPoint2I bi = camera->fromViewport(VylPoint2I(1, 1));
    EXPECT_EQ(bi.x(), 11);
    EXPECT_EQ(bi.y(), 21);

    // Without a current camera the static forms change nothing.
    EXPECT_EQ(VylCamera::toCurrentViewport(VylPoint2I(15, 30)).x(), 15);
    EXPECT_FLOAT_EQ(VylCamera::fromCurrentViewport(VylPoint2F(1, 2)).y(), 2.0f);
    VylCamera::setCurrent(camera.get());
    // The integer forms truncate the origin first: 15 - 10, 30 - 20.
    const VylPoint2I ci = VylCamera::toCurrentViewport(VylPoint2I(15, 30));
    EXPECT_EQ(ci.x(), 5);
    EXPECT_EQ(ci.y(), 10);
    EXPECT_EQ(VylCamera::fromCurrentViewport(VylPoint2I(0, 0)).x(), 10);
    EXPECT_FLOAT_EQ(VylCamera::toCurrentViewport(VylPoint2F(15.0f, 30.0f)).x(), 4.25f);
    EXPECT_FLOAT_EQ(VylCamera::fromCurrentViewport(VylPoint2F(0.0f, 0.0f)).y(), 20.5f);
    // No projection has been applied to this camera, so flipY returns its input.
    EXPECT_FLOAT_EQ(camera->flipY(7.0f), 7.0f);
}

TEST_F(Camera2D, NamePropertiesAndCopies)
{
    VylRef<VylCamera> source(new VylCamera(VylCamera::AutoApply));
    // A null name is ignored, both when there is no name and when the name is "main".
    source->setName(nullptr);
    EXPECT_EQ(source->name(), nullptr);
    source->setName("main");
    source->setName(nullptr);
    EXPECT_STREQ(source->name(), "main");
    // createProperties returns 0 when it creates the dictionary and 1 when one already exists.
    EXPECT_EQ(source->createProperties(), 0);
    EXPECT_EQ(source->createProperties(), 1);
    VylPropertyDictionary::setInt(source->properties(), "layer", 3);
    source->setViewport(1, 2, 30, 40);
    source->setAspectRatio(2.0f);
    source->applyPixelProjection();

    VylRef<VylCamera> copy(new VylCamera());
    copy->setName("old");
    // With 0, the copy gets the source name plus " copy", the viewport, aspect ratio, projection
    // mode and flags, and its own dictionary holding the same entries.
    source->copyTo(0, copy.get());
    EXPECT_STREQ(copy->name(), "main copy");
    expectViewport(*copy.get(), 1, 2, 30, 40);
    EXPECT_EQ(copy->aspectRatio(), 2.0f);
    EXPECT_EQ(copy->projectionMode(), VylCamera::ProjectionPixel);
    EXPECT_EQ(copy->flags(), VylCamera::AutoApply);
    ASSERT_NE(copy->properties(), nullptr);
    EXPECT_NE(copy->properties(), source->properties());
    EXPECT_EQ(VylPropertyDictionary::equalsInt(copy->properties(), "layer", 3), 1);

    // With 1, the name is copied unchanged; copying onto the source itself or onto null leaves the
    // source as it was.
    source->copyTo(1, copy.get());
    EXPECT_STREQ(copy->name(), "main");
    source->copyTo(0, source.get());
    EXPECT_STREQ(source->name(), "main");
    source->copyTo(0, nullptr);

    // A camera without name or properties leaves the name and clears the properties.
    VylRef<VylCamera> bare(new VylCamera());
    bare->copyTo(0, copy.get());
    EXPECT_STREQ(copy->name(), "main");
    EXPECT_EQ(copy->properties(), nullptr);
    source->deleteProperties();
    EXPECT_EQ(source->properties(), nullptr);
}

// On the 2D camera the 3D setters change nothing, the getters give null or zero, the source calls
// return -1, animations count as finished, and the projection mode stays none.
TEST_F(Camera2D, ThreeDimensionalSlotsAreHarmlessOnThe2DCamera)
{
    VylRef<VylCamera> camera(new VylCamera());
    VylCamera* base = camera.get();
    base->setPositionXYZ(1, 2, 3);
    base->setFov(60);
    base->applyProjection();
    base->multiplyViewMatrix();
    EXPECT_EQ(base->position(), nullptr);
    EXPECT_EQ(base->positionZ(), 0.0f);
    EXPECT_TRUE(base->positionXZ().isZero());
    EXPECT_EQ(base->fov(), 0.0f);
    EXPECT_EQ(base->viewFrustum(), nullptr);
    EXPECT_EQ(base->advancePositionSource(0, 1.0f), -1);
    EXPECT_EQ(base->setRotationSourceTime(1, 0.5f), -1);
    EXPECT_EQ(base->animationsFinished(), 1);
    EXPECT_EQ(base->projectionMode(), VylCamera::ProjectionNone);
    EXPECT_FALSE(base->is3D());
    // retain returns the same pointer and adds a reference, which the next line drops so the
    // VylRef stays balanced.
    EXPECT_EQ(camera->retain(), camera.get());
    VylObject::releaseObject(camera.get());
}

}  // namespace
