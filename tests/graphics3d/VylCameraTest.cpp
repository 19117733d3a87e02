/*
 * Checks the base camera without GL. Its viewport starts as the device screen and follows new
 * sizes, letterboxing and a forced aspect ratio. The process-wide current camera holds exactly one
 * reference, which setCurrent and releaseCurrent hand over. The fixture fixes a pixel scale of 1
 * and an 800x600 screen, and Probe counts its destructions into the fixture so that each handover
 * can be seen.
 */
#include <gtest/gtest.h>

#include "core/VylDeviceInfo.h"
#include "core/VylTypeId.h"
#include "graphics3d/VylCamera.h"

namespace {

// Counts its destruction and lets the test set the last projection.
class Probe : public VylCamera {
public:
    // The destroyed counter must outlive the probe, which the fixture member does. setMode writes
    // the protected projectionMode_ directly, as a projection would.
    explicit Probe(int* destroyed, uint16_t flags = 0) : VylCamera(flags), destroyed_(destroyed) {}
    ~Probe() override { ++*destroyed_; }
    void setMode(uint8_t mode) { projectionMode_ = mode; }

private:
    int* destroyed_;
};

class Camera : public ::testing::Test {
protected:
    void SetUp() override
    {
        info = VylDeviceInfo::instance();
        ASSERT_NE(info, nullptr);
        // A pixel scale of 1 keeps viewport sizes in screen pixels, and 800x600 gives a diagonal
        // of 1000.
        info->setPixelScale(1.0f);
        info->setScreenSize(800, 600);
    }
    // The current camera is global, so it is dropped after each test.
    void TearDown() override { VylCamera::releaseCurrent(); }

    static void expectViewport(const VylCamera& camera, float x, float y, float w, float h)
    {
        EXPECT_FLOAT_EQ(camera.x(), x);
        EXPECT_FLOAT_EQ(camera.y(), y);
        EXPECT_FLOAT_EQ(camera.width(), w);
        EXPECT_FLOAT_EQ(camera.height(), h);
    }

    VylDeviceInfo* info = nullptr;
    int destroyed = 0;
};

TEST_F(Camera, StartsOverTheDeviceScreen)
{
    VylRef<VylCamera> camera(new VylCamera(VylCamera::AutoApply));
    expectViewport(*camera.get(), 0, 0, 800, 600);
    EXPECT_FLOAT_EQ(camera->aspect(), 800.0f / 600.0f);
    EXPECT_FLOAT_EQ(camera->inverseAspect(), 0.75f);
    // -1 means no forced aspect ratio.
    EXPECT_EQ(camera->aspectRatio(), -1.0f);
    EXPECT_EQ(camera->projectionMode(), 0);
    EXPECT_EQ(camera->typeId(), VylTypeId::Camera);
    EXPECT_FALSE(camera->is3D());
    EXPECT_TRUE(camera->autoApply());
    EXPECT_FLOAT_EQ(camera->diagonal(), 1000.0f);

    info->setScreenSize(0, 0);
    VylRef<VylCamera> empty(new VylCamera());
    EXPECT_EQ(empty->aspect(), 0.0f);  // no screen yet: no division by zero
    EXPECT_EQ(empty->inverseAspect(), 0.0f);
}

TEST_F(Camera, LetterboxingToAForcedAspectRatio)
{
    struct Case {
        float screenW, screenH;
        float x, y, w, h;
    };
    // Each forced 16:9 viewport is centred. For 1920x1200 the width is kept, the height is
    // 1920·9/16 = 1080, and y = (1200 - 1080)/2 = 60. For 2560x1080 the height is kept, the width
    // is 1920, and x = (2560 - 1920)/2 = 320.
    const Case cases[] = {
        {1920, 1200, 0, 60, 1920, 1080},
        {1280, 1024, 0, 152, 1280, 720},
        {1920, 1080, 0, 0, 1920, 1080},
        {2560, 1080, 320, 0, 1920, 1080},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenW);
        info->setScreenSize(c.screenW, c.screenH);
        VylRef<VylCamera> camera(new VylCamera());
        camera->setAspectRatio(16.0f / 9.0f);
        camera->applyToDevice();
        expectViewport(*camera.get(), c.x, c.y, c.w, c.h);
    }
    VylRef<VylCamera> camera(new VylCamera());
    camera->setAspectRatio(16.0f / 9.0f);
    camera->setViewportLetterboxed(0, 0, 800, 300);
    // Letterboxing 800x300 keeps height 300, so the width is 300·16/9 ≈ 533.3 and x = (800 -
    // 533.3)/2 ≈ 133.3.
    expectViewport(*camera.get(), 800.0f / 6.0f, 0, 1600.0f / 3.0f, 300);
    camera->clearAspectRatio();
    camera->setViewportLetterboxed(5, 6, 70, 80);
    // With the ratio cleared, the rectangle is taken as given.
    expectViewport(*camera.get(), 5, 6, 70, 80);
}

TEST_F(Camera, NewSizesForgetTheDiagonalAndUpdateTheAspect)
{
    VylRef<VylCamera> camera(new VylCamera());
    EXPECT_FLOAT_EQ(camera->diagonal(), 1000.0f);
    camera->setViewport(10, 20, 800, 600);  // same size: origin only
    expectViewport(*camera.get(), 10, 20, 800, 600);
    camera->setViewport(0, 0, 300, 400);
    // 300x400 gives a diagonal of 500 and an aspect of 0.75; 60x80 gives a diagonal of 100.
    EXPECT_FLOAT_EQ(camera->diagonal(), 500.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 0.75f);
    camera->setSize(60, 80);
    EXPECT_FLOAT_EQ(camera->diagonal(), 100.0f);
    EXPECT_EQ(camera->size().width(), 60.0f);
    camera->setViewportOrigin(1, 2);
    expectViewport(*camera.get(), 1, 2, 60, 80);
}

TEST_F(Camera, TheCurrentCameraHoldsOneReference)
{
    EXPECT_EQ(VylCamera::current(), nullptr);  // none until one is made current
    EXPECT_EQ(VylCamera::currentIs2D(), 0);

    // makeCurrent adds the global's reference to the creator's, hence a count of 2.
    Probe* first = new Probe(&destroyed);
    first->makeCurrent();
    EXPECT_EQ(VylCamera::current(), first);
    EXPECT_EQ(first->refCount(), 2);
    VylCamera::setCurrent(first);  // the same: not released
    EXPECT_EQ(first->refCount(), 2);
    // After this release, only the global reference remains.
    VylObject::releaseObject(first);

    Probe* second = new Probe(&destroyed);
    VylCamera::setCurrent(second);
    EXPECT_EQ(destroyed, 1);  // the global held the first one's last reference
    VylObject::releaseObject(second);
    VylCamera::setCurrent(nullptr);
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(VylCamera::current(), nullptr);

    Probe* third = new Probe(&destroyed);
    VylCamera::setCurrent(third);
    VylObject::releaseObject(third);
    VylCamera::releaseCurrent();
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(VylCamera::current(), nullptr);
}

TEST_F(Camera, CurrentIs2DFollowsTheLastProjection)
{
    Probe* camera = new Probe(&destroyed);
    VylCamera::setCurrent(camera);
    VylObject::releaseObject(camera);
    // Modes 1 and 2 count as 2D; modes 0 and 3 do not.
    const uint8_t modes[] = {0, 1, 2, 3};
    const int8_t flat[] = {0, 1, 1, 0};
    for (int i = 0; i < 4; ++i) {
        camera->setMode(modes[i]);
        EXPECT_EQ(VylCamera::currentIs2D(), flat[i]) << int(modes[i]);
    }
}

TEST_F(Camera, AFollowingCameraIsAppliedWhenMadeCurrent)
{
    // The 10x10 viewport set by hand is replaced when setCurrent applies this auto-applying camera
    // to the 1920x1200 screen with its 16:9 letterbox.
    Probe* camera = new Probe(&destroyed, VylCamera::AutoApply);
    camera->setAspectRatio(16.0f / 9.0f);
    camera->setViewport(0, 0, 10, 10);
    info->setScreenSize(1920, 1200);
    VylCamera::setCurrent(camera);
    expectViewport(*camera, 0, 60, 1920, 1080);
    VylObject::releaseObject(camera);

    camera->setAutoApply(false);
    EXPECT_FALSE(camera->autoApply());
    camera->disableView();
    // With AutoApply cleared, flags holds only ViewOff.
    EXPECT_EQ(camera->flags(), VylCamera::ViewOff);
    camera->enableView();
    EXPECT_EQ(camera->flags(), 0);
}

}  // namespace
