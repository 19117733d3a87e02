#include <gtest/gtest.h>

#include <GL/gl.h>

#include "graphics3d/styles/VylDrawStyle.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/VylColor4F.h"
#include "math/VylRect2F.h"
#include "ui/UIScreenGL.h"
#include "ui/drawing/VylPrimitiveDraw.h"

namespace {

const VylColor4F Red(1, 0, 0, 1);
const VylColor4F Blue(0, 0, 1, 1);

// A 2 x 2 texture: green on its left column, yellow on its right one.
VylTexture* twoColumnTexture()
{
    VylTexture* texture = nullptr;
    EXPECT_EQ(VylTexture::createBlank("primitive-columns", &texture, VylTexture::ShareNonShareable, 0, 2, 2,
                                      VylTexture::FormatRGBA),
              VylTexture::Created);
    const VylColor4F green(0, 1, 0, 1);
    const VylColor4F yellow(1, 1, 0, 1);
    for (uint32_t y = 0; y < 2; ++y) {
        texture->setPixelColor(0, y, &green);
        texture->setPixelColor(1, y, &yellow);
    }
    return texture;
}

class PrimitiveDraw : public UIScreenGL {
protected:
    void TearDown() override
    {
        VylObject::releaseObject(texture);
        UIScreenGL::TearDown();
    }
    VylTexture* texture = twoColumnTexture();
};

TEST_F(PrimitiveDraw, FillModesPickTheirColours)
{
    struct Case {
        const char* what;
        uint8_t fill;
        bool withTexture;
        Rgba left, right;
    };
    const Case cases[] = {
        {"nothing to fill, even with a texture: white", VylDrawStyle::FillNone, true, {255, 255, 255, 255}, {255, 255, 255, 255}},
        {"flat wins over a gradient", VylDrawStyle::FillFlat | VylDrawStyle::FillHorizontalGradient, false, {255, 0, 0, 255}, {255, 0, 0, 255}},
        {"flat colour tints the texture", VylDrawStyle::FillFlat | VylDrawStyle::FillTexture, true, {0, 0, 0, 255}, {255, 0, 0, 255}},
        {"the texture alone", VylDrawStyle::FillTexture, true, {0, 255, 0, 255}, {255, 255, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear();
        VylRect2F rect(0, 0, 64, 64);
        VylPrimitiveDraw::drawRect(&rect, c.fill, &Red, &Blue, c.withTexture ? texture : nullptr, nullptr,
                                   VylBlending::None, true);
        EXPECT_EQ(at(4, 32), c.left);
        EXPECT_EQ(at(60, 32), c.right);
    }
}

TEST_F(PrimitiveDraw, GradientsRunAsWritten)
{
    VylRect2F rect(0, 0, 64, 64);
    // Vertical: the first colour along the top edge on screen.
    VylPrimitiveDraw::drawRect(&rect, VylDrawStyle::FillVerticalGradient, &Red, &Blue, nullptr, nullptr,
                               VylBlending::None, true);
    EXPECT_GT(at(32, 1)[0], 240);
    EXPECT_GT(at(32, 62)[2], 240);
    // Horizontal: the second colour on the left edge.
    VylPrimitiveDraw::drawRect(&rect, VylDrawStyle::FillHorizontalGradient, &Red, &Blue, nullptr, nullptr,
                               VylBlending::None, true);
    EXPECT_GT(at(1, 32)[2], 240);
    EXPECT_GT(at(62, 32)[0], 240);
    // No colour array is left on a buffer that is gone.
    EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));
}

TEST_F(PrimitiveDraw, WhatWasDrawnBeforeNeverChangesAPixel)
{
    VylRect2F rect(16, 16, 32, 32);
    auto drawFlat = [&] {
        clear();
        VylPrimitiveDraw::drawRect(&rect, VylDrawStyle::FillFlat, &Red, nullptr, nullptr, nullptr, VylBlending::Alpha,
                                   true);
        return at(32, 32);
    };
    const Rgba alone = drawFlat();
    // A textured, blended and gradient drawing first, with its state left on.
    VylRect2F whole(0, 0, 64, 64);
    VylPrimitiveDraw::drawTexturedRect(&whole, texture, true);
    VylPrimitiveDraw::drawRect(&whole, VylDrawStyle::FillVerticalGradient, &Red, &Blue, nullptr, nullptr,
                               VylBlending::Additive, true);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    EXPECT_EQ(drawFlat(), alone);
    EXPECT_EQ(alone, (Rgba{255, 0, 0, 255}));
}

TEST_F(PrimitiveDraw, StylesAndBlending)
{
    VylRef<VylDrawStyle> style(new VylDrawStyle(VylDrawStyle::FillFlat, VylColor4F(0, 0, 1, 0.5f)));
    VylRect2F rect(0, 0, 64, 32);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    VylPrimitiveDraw::drawRectWithStyle(&rect, style.get(), true);
    // Half blue over red, and only the top half (the rectangle reads top-down).
    Rgba mixed = at(32, 8);
    EXPECT_NEAR(mixed[0], 128, 2);
    EXPECT_NEAR(mixed[2], 128, 2);
    EXPECT_EQ(at(32, 50), (Rgba{255, 0, 0, 255}));

    // A flat style with a texture: the texture tinted by the style's colour.
    clear();
    style->setBlending(VylBlending::None);
    style->setColor(VylDrawStyle::ColorMain, VylColor4F(1, 0, 1, 1));
    VylPrimitiveDraw::drawTexturedRectWithStyle(&rect, texture, nullptr, style.get(), true);
    EXPECT_EQ(at(60, 8), (Rgba{255, 0, 0, 255}));
    // Without a style: the plain texture.
    VylPrimitiveDraw::drawTexturedRectWithStyle(&rect, texture, nullptr, nullptr, true);
    EXPECT_EQ(at(60, 8), (Rgba{255, 255, 0, 255}));
}

TEST_F(PrimitiveDraw, TextureCoordinatesPickThePart)
{
    VylRect2F rect(0, 0, 64, 64);
    // Only the right column of the texture, stretched over the rectangle.
    const float rightColumn[8] = {0.75f, 1, 1, 1, 1, 0, 0.75f, 0};
    VylPrimitiveDraw::drawTexturedRectCoords(&rect, texture, rightColumn, true);
    EXPECT_EQ(at(2, 32), (Rgba{255, 255, 0, 255}));
    EXPECT_EQ(at(62, 32), (Rgba{255, 255, 0, 255}));
}

TEST_F(PrimitiveDraw, LinesAndTheWireSphere)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-3, 3, -3, 3, -3, 3);
    glMatrixMode(GL_MODELVIEW);
    VylPoint2F from(-2.5f, 0.0f);
    VylPoint2F along(5.0f, 0.0f);
    VylPrimitiveDraw::drawVector2D(&from, &along);
    // Green at the start, red at the end.
    Rgba start = at(6, 32);
    Rgba end = at(58, 32);
    EXPECT_GT(start[1], start[0]);
    EXPECT_GT(end[0], end[1]);
    EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));

    clear();
    glColor4f(1, 1, 1, 1);
    VylPrimitiveDraw::drawWireSphere(2.0f);
    // The equator's outline passes through x = 2, the pole at y = 2; the
    // centre stays empty.
    auto litNear = [this](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (at(x + dx, y + dy)[0] > 0) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(litNear(53, 32));
    EXPECT_TRUE(litNear(32, 11));
    EXPECT_FALSE(at(40, 24)[0] > 0 && at(24, 40)[0] > 0 && at(40, 40)[0] > 0);
    GLfloat matrix[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
    EXPECT_EQ(matrix[0], 1.0f);
}

}  // namespace
