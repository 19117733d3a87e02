#pragma once

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <ostream>

#include "core/VylDeviceInfo.h"
#include "core/VylObject.h"
#include "graphics3d/VylCamera.h"
#include "math/VylMatrixStack.h"
#include "support/GLContext.h"

// An offscreen window under a 2D pixel camera (positions from the top left,
// one unit per pixel) with a current matrix stack, cleared to a grey
// background, for drawing text and reading the pixels back.
class TextScene : public ::testing::Test {
public:
    static constexpr int kSize = 64;
    static constexpr unsigned char kBackground = 128;

    struct Rgb {
        int r, g, b;
        bool operator==(const Rgb& other) const { return r == other.r && g == other.g && b == other.b; }
    };

protected:

    void SetUp() override
    {
        VYL_REQUIRE_GL(gl);
        VylDeviceInfo* info = VylDeviceInfo::instance();
        info->setPixelScale(1.0f);
        info->setScreenSize(kSize, kSize);
        VylCamera* camera = new VylCamera();
        camera->setViewport(0, 0, kSize, kSize);
        VylCamera::setCurrent(camera);
        VylObject::releaseObject(camera);
        camera->applyPixelProjection();
        VylMatrixStack::createCurrent(VylMatrixStack::Modelview);
        clear();
    }
    void TearDown() override
    {
        VylMatrixStack::releaseCurrent();
        VylCamera::releaseCurrent();
    }

    void clear()
    {
        glClearColor(kBackground / 255.0f, kBackground / 255.0f, kBackground / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // The pixel x from the left, y from the top.
    Rgb at(int x, int y) const
    {
        unsigned char rgba[4];
        gl.pixel(x, kSize - 1 - y, rgba);
        return {rgba[0], rgba[1], rgba[2]};
    }
    bool isBackground(int x, int y) const { return at(x, y) == Rgb{kBackground, kBackground, kBackground}; }

    GLContext gl;
};

inline std::ostream& operator<<(std::ostream& out, const TextScene::Rgb& color)
{
    return out << "(" << color.r << ", " << color.g << ", " << color.b << ")";
}
