/*
 * Renders a two-quad scene into a 64x64 GL context and reads back the middle pixel, to check that
 * only objects in front of the camera are drawn. `SetUp` skips unless a GL context is available,
 * sets the device screen size and creates a current modelview stack. `TearDown` releases the
 * current camera and that stack. `frame` drives one pass in a fixed order: make the scene's camera
 * current, clear, apply the projection, update the objects with zero time, multiply in the view
 * matrix, draw, and read the pixel.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "core/VylDeviceInfo.h"
#include "graphics3d/VylCamera3D.h"
#include "graphics3d/objects/VylObject3D.h"
#include "graphics3d/scenes/VylScene3D.h"
#include "math/VylMatrixStack.h"
#include "support/GLContext.h"
#include "SceneFixtures.h"

namespace {

// The same size is used for the context, the screen size and the sampled pixel (32, 32).
constexpr int kSize = 64;

// A camera at z = 5 looking down -z, a red quad in front of it and a green
// one behind it.
constexpr const char* kDrawStage = R"({
  "cameras": [{"name": "camera_1", "position": [0, 0, 5], "fov_y": 60, "near_clip_plane": 0.5,
               "far_clip_plane": 50}],
  "objects": [
    {"name": "front", "mesh_name": "quad", "material": {"diffuse_color_rgb": [1, 0, 0]}},
    {"name": "behind", "position_z": 8, "mesh_name": "quad", "material": {"diffuse_color_rgb": [0, 1, 0]},
     "properties": {"face_visibility": "front_back"}}]})";

class SceneDraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without a GL context the test cannot render, so the macro stops it here.
        VYL_REQUIRE_GL(ctx_);
        VylDeviceInfo::instance()->setScreenSize(kSize, kSize);
        VylMatrixStack::createCurrent(VylMatrixStack::Modelview);
    }
    void TearDown() override
    {
        VylCamera::releaseCurrent();
        VylMatrixStack::releaseCurrent();
    }
    // One frame of a 3D part: the scene's camera, both passes, the middle pixel.
    void frame(VylScene3D* scene, unsigned char rgba[4])
    {
        VylCamera* camera = scene->cameraByName("camera_1");
        ASSERT_NE(camera, nullptr);
        VylCamera::setCurrent(camera);
        // Opaque black is the colour expected when nothing covers the middle pixel.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        camera->applyProjection();
        // The objects are updated after the projection and before the view matrix is applied, with
        // no time passing.
        scene->updateObjects(nullptr, nullptr, nullptr, 0.0);
        camera->multiplyViewMatrix();
        scene->drawObjects();
        ctx_.pixel(kSize / 2, kSize / 2, rgba);
    }
    GLContext ctx_{kSize, kSize};
    scenefixtures::SceneFolder folder_;
};

}  // namespace

TEST_F(SceneDraw, ObjectsInFrontOfTheCameraAreDrawnAndThoseBehindAreNot)
{
    struct Case {
        const char* name;
        bool frontShown;
        int red;
    };
    // The green quad at z = 8 lies behind a camera at z = 5 looking down -z. With the red one
    // disabled, the middle pixel stays black. It is marked front_back, so face culling cannot be
    // what hides it.
    const Case cases[] = {{"both", true, 255}, {"only the one behind", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VylRef<VylScene3D> scene(folder_.scene(kDrawStage));
        ASSERT_TRUE(scene);
        // `setDisabled` takes an integer flag: 1 hides the front quad and 0 shows it.
        scene->objectByName("front")->setDisabled(c.frontShown ? 0 : 1);
        unsigned char rgba[4];
        frame(scene.get(), rgba);
        // Reading back through GL may round by a step, so each channel allows a difference of 2.
        EXPECT_NEAR(rgba[0], c.red, 2);
        EXPECT_NEAR(rgba[1], 0, 2);
        EXPECT_NEAR(rgba[2], 0, 2);
    }
}
