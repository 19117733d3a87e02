#pragma once

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <initializer_list>

#include "core/VylDeviceInfo.h"
#include "graphics3d/VylCamera3D.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/objects/VylObject3D.h"
#include "math/VylMatrixStack.h"
#include "support/GLContext.h"
#include "../meshes/MeshFixtures.h"

namespace objectscene {

constexpr int kSize = 64;

// A 3D part's frame in a real offscreen context: a camera at z = 5 looking
// down -z with its view frustum, the modelview stack the application makes,
// and the update then draw passes over the roots. The unit quad at the
// origin covers the middle of the picture.
class ObjectScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ctx_.ok()) << "no offscreen GL context: " << ctx_.error();
        VylDeviceInfo::instance()->setScreenSize(kSize, kSize);
        VylMatrixStack::createCurrent(VylMatrixStack::Modelview);
        camera_ = new VylCamera3D(VylCamera3D::ViewFrustum);
        camera_->setViewport(0, 0, kSize, kSize);
        camera_->setFov(60.0f);
        camera_->setNearFar(0.5f, 50.0f);
        camera_->setPositionZ(5.0f);
        VylCamera::setCurrent(camera_);
        quad_ = meshfixtures::meshFromText(meshfixtures::kQuad);
    }

    void TearDown() override
    {
        VylObject::releaseObject(quad_);
        VylCamera::releaseCurrent();
        VylObject::releaseObject(camera_);
        VylMatrixStack::releaseCurrent();
    }

    // A new quad object (the caller's) at depth z with an opaque colour.
    VylObject3D* quad(float z, float r, float g, float b, float a = 1.0f)
    {
        VylObject3D* object = new VylObject3D();
        object->setMesh(quad_);
        object->setPositionZ(z);
        object->setColorRGBA(r, g, b, a);
        return object;
    }

    // The update pass of the roots, with their answers.
    void update(std::initializer_list<VylObject3D*> roots, int32_t* answers = nullptr)
    {
        camera_->applyProjection();
        for (VylObject3D* root : roots) {
            const int32_t answer = root->updateTree(nullptr, nullptr, nullptr, 0.0);
            if (answers) {
                *answers++ = answer;
            }
        }
    }

    // Clears to black, runs both passes and answers the middle pixel.
    void frame(std::initializer_list<VylObject3D*> roots)
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        update(roots);
        camera_->multiplyViewMatrix();
        for (VylObject3D* root : roots) {
            root->drawTree();
        }
    }

    void expectMiddle(int r, int g, int b, int tolerance = 2)
    {
        unsigned char rgba[4];
        ctx_.pixel(kSize / 2, kSize / 2, rgba);
        EXPECT_NEAR(rgba[0], r, tolerance);
        EXPECT_NEAR(rgba[1], g, tolerance);
        EXPECT_NEAR(rgba[2], b, tolerance);
    }

    GLContext ctx_{kSize, kSize};
    VylCamera3D* camera_ = nullptr;
    VylMesh* quad_ = nullptr;
};

}  // namespace objectscene
