#pragma once

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>

#include "core/VylDeviceInfo.h"
#include "graphics3d/VylCamera.h"
#include "math/VylMatrixStack.h"
#include "support/GLContext.h"

// A 64 x 64 offscreen screen under a current 2D pixel camera, a current
// matrix stack and a device of pixel scale 1: what the UI kit draws in.
// Pixels are read in display coordinates (y from the top).
class UIScreenGL : public ::testing::Test {
protected:
    static constexpr int Size = 64;
    using Rgba = std::array<int, 4>;

    void SetUp() override
    {
        VYL_REQUIRE_GL(gl);
        VylDeviceInfo* info = VylDeviceInfo::instance();
        info->setPixelScale(1.0f);
        info->setScreenSize(Size, Size);
        camera = new VylCamera();
        camera->setViewport(0, 0, Size, Size);
        VylCamera::setCurrent(camera);
        camera->applyPixelProjection();
        VylMatrixStack::createCurrent(VylMatrixStack::Modelview);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        clear();
    }
    void TearDown() override
    {
        VylMatrixStack::releaseCurrent();
        VylCamera::releaseCurrent();
        VylObject::releaseObject(camera);
    }
    void clear()
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    Rgba at(int x, int y) const
    {
        unsigned char rgba[4];
        gl.pixel(x, Size - 1 - y, rgba);
        return {rgba[0], rgba[1], rgba[2], rgba[3]};
    }

    GLContext gl{Size, Size};
    VylCamera* camera = nullptr;
};
