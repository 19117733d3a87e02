/*
 * Checks that drawing skips or unblends according to coverage, on an offscreen GL screen. drawRect
 * and sprite draws are recorded by GLDrawRecorder, which logs each draw and whether it blended,
 * and the middle pixel is read back. VylCoverage::of sorts a blending mode and an alpha range into
 * Invisible, Blended or Opaque. TearDown resets the blending to None so the blending a case asked
 * for does not carry into the next test.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "graphics3d/styles/VylBlending.h"
#include "graphics3d/styles/VylCoverage.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/VylColor4F.h"
#include "math/VylRect2F.h"
#include "support/GLDrawRecorder.h"
#include "ui/UIScreenGL.h"
#include "ui/drawing/VylPrimitiveDraw.h"
#include "ui/sprites/VylSprite2D.h"

// Draws that change nothing are left out and draws that hide what lies
// beneath go without blending; the pixels stay as blending makes them.
namespace {

// A 4 x 4 green texture, uploaded; `lastAlpha` is the alpha of its last pixel.
VylTexture* solidTexture(const char* name, uint8_t format, float lastAlpha)
{
    // Creation must report Created; the caller owns the returned texture and releases it at the
    // end of the rectangle test.
    VylTexture* texture = nullptr;
    EXPECT_EQ(VylTexture::createBlank(name, &texture, VylTexture::ShareNonShareable, 0, 4, 4, format),
              VylTexture::Created);
    const VylColor4F green(0, 1, 0, 1);
    for (uint32_t y = 0; y < 4; ++y) {
        for (uint32_t x = 0; x < 4; ++x) {
            texture->setPixelColor(x, y, &green);
        }
    }
    const VylColor4F last(0, 1, 0, lastAlpha);
    // Only pixel (3, 3) gets lastAlpha, so one translucent pixel is enough to make the whole
    // texture count as not opaque.
    texture->setPixelColor(3, 3, &last);
    // The texture is bound after its pixels are set, so what is uploaded already holds every
    // colour.
    texture->bind();
    return texture;
}

class CoverageDrawing : public UIScreenGL {
protected:
    void TearDown() override
    {
        VylDrawStyle::applyBlending(VylBlending::None);
        UIScreenGL::TearDown();
    }
    GLDrawRecorder recorder;
};

TEST_F(CoverageDrawing, RectanglesDrawAsTheirAlphaAllows)
{
    VylTexture* opaque = solidTexture("coverage-opaque", VylTexture::FormatRGBA, 1.0f);
    VylTexture* holed = solidTexture("coverage-holed", VylTexture::FormatRGBA, 0.5f);
    VylTexture* rgb = solidTexture("coverage-rgb", VylTexture::FormatRGB, 1.0f);
    ASSERT_TRUE(opaque->isOpaque());
    ASSERT_FALSE(holed->isOpaque());
    // An RGB texture has no alpha channel and counts as opaque.
    ASSERT_TRUE(rgb->isOpaque());
    const VylColor4F white(1, 1, 1, 1);
    const VylColor4F half(1, 1, 1, 0.5f);
    const VylColor4F clear(1, 1, 1, 0);
    struct Case {
        const char* what;
        uint8_t fill;
        const VylColor4F* first;
        const VylColor4F* second;
        VylTexture* texture;
        uint8_t blending;
        int draws;
        bool blended;
        // middle is the colour expected at pixel (20, 32) after the draw over red.
        Rgba middle;
    };
    // White at half alpha over red gives about 128 in green and blue; a vertical gradient from
    // white to clear is about half alpha at y 32, so it expects the same.
    const Case cases[] = {
        {"flat at alpha 0: nothing", VylDrawStyle::FillFlat, &clear, nullptr, nullptr, VylBlending::Alpha, 0, false, {255, 0, 0, 255}},
        {"flat opaque: unblended", VylDrawStyle::FillFlat, &white, nullptr, nullptr, VylBlending::Alpha, 1, false, {255, 255, 255, 255}},
        {"flat half: blended", VylDrawStyle::FillFlat, &half, nullptr, nullptr, VylBlending::Alpha, 1, true, {255, 128, 128, 255}},
        {"gradient one end 0: blended", VylDrawStyle::FillVerticalGradient, &white, &clear, nullptr, VylBlending::Alpha, 1, true, {255, 128, 128, 255}},
        {"gradient both 0: nothing", VylDrawStyle::FillVerticalGradient, &clear, &clear, nullptr, VylBlending::Alpha, 0, false, {255, 0, 0, 255}},
        {"opaque RGBA texture: unblended", VylDrawStyle::FillTexture, nullptr, nullptr, opaque, VylBlending::Alpha, 1, false, {0, 255, 0, 255}},
        {"RGB texture: unblended", VylDrawStyle::FillTexture, nullptr, nullptr, rgb, VylBlending::Alpha, 1, false, {0, 255, 0, 255}},
        {"texture with a translucent pixel: blended", VylDrawStyle::FillTexture, nullptr, nullptr, holed, VylBlending::Alpha, 1, true, {0, 255, 0, 255}},
        {"additive at alpha 0 still adds", VylDrawStyle::FillFlat, &clear, nullptr, nullptr, VylBlending::Additive, 1, true, {255, 255, 255, 255}},
        {"no blending at alpha 0 still writes", VylDrawStyle::FillFlat, &clear, nullptr, nullptr, VylBlending::None, 1, false, {255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The red clear shows up unchanged wherever a draw was skipped.
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        recorder.clear();
        const VylRect2F rect(0, 0, 64, 64);
        VylPrimitiveDraw::drawRect(&rect, c.fill, c.first, c.second, c.texture, nullptr, c.blending, true);
        // The count is asserted first, so draws()[0] is read only when a draw exists.
        ASSERT_EQ(int(recorder.draws().size()), c.draws);
        if (c.draws) {
            EXPECT_EQ(recorder.draws()[0].blended, c.blended);
        }
        const Rgba middle = at(20, 32);
        for (int i = 0; i < 4; ++i) {
            // A tolerance of 2 absorbs the rounding of half-blends, for example 0.5 × 255 = 127.5.
            EXPECT_NEAR(middle[i], c.middle[i], 2) << "channel " << i;
        }
        // The blending asked for stays in force for the drawers that follow.
        EXPECT_EQ(VylCoverage::blendingInForce(), c.blending);
    }
    for (VylTexture* texture : {opaque, holed, rgb}) {
        VylObject::releaseObject(texture);
    }
}

TEST_F(CoverageDrawing, SpritesDrawAsTheirAlphaAndTheBlendingInForceAllow)
{
    // A 64-unit sprite covers the middle pixel.
    VylRef<VylSprite2D> sprite(new VylSprite2D());
    sprite->resize(64.0f, 64.0f);
    struct Case {
        const char* what;
        uint8_t blending;
        float alpha;
        int draws;
        bool blended;
    };
    const Case cases[] = {
        {"alpha 0 under alpha blending: nothing", VylBlending::Alpha, 0.0f, 0, false},
        {"alpha 1: unblended", VylBlending::Alpha, 1.0f, 1, false},
        {"above 1 clamps to opaque", VylBlending::Alpha, 1.15f, 1, false},
        {"a fade between: blended", VylBlending::Alpha, 0.4f, 1, true},
        {"additive keeps every draw", VylBlending::Additive, 0.0f, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The blending is applied before each draw because the sprite draws with the blending in
        // force.
        VylDrawStyle::applyBlending(c.blending);
        sprite->setColor(1.0f, 1.0f, 1.0f, c.alpha);
        recorder.clear();
        sprite->draw();
        ASSERT_EQ(int(recorder.draws().size()), c.draws);
        if (c.draws) {
            EXPECT_EQ(recorder.draws()[0].blended, c.blended);
        }
        EXPECT_EQ(VylCoverage::blendingInForce(), c.blending);
    }
    // One corner seen through: the whole quad blends.
    VylDrawStyle::applyBlending(VylBlending::Alpha);
    // All corners are reset to white before one corner is made clear.
    sprite->setCornerColorsWhite();
    sprite->colorAt(VylSprite::BottomLeft)->setAlpha(0.0f);
    recorder.clear();
    sprite->draw();
    ASSERT_EQ(recorder.draws().size(), 1u);
    EXPECT_TRUE(recorder.draws()[0].blended);
}

// Only Alpha blending is sorted into Invisible or Opaque; every other mode is always Blended.
TEST(VylCoverage, OnlyAlphaBlendingIsShortened)
{
    struct Case {
        uint8_t blending;
        float minAlpha, maxAlpha;
        uint8_t expected;
    };
    // A maximum of 0 counts as invisible even with a negative minimum; any alpha above 0, or a
    // minimum below 1, counts as blended; only 1 to 1 counts as opaque.
    const Case cases[] = {
        {VylBlending::Alpha, 0.0f, 0.0f, VylCoverage::Invisible}, {VylBlending::Alpha, -1.0f, 0.0f, VylCoverage::Invisible},
        {VylBlending::Alpha, 0.0f, 0.01f, VylCoverage::Blended},  {VylBlending::Alpha, 1.0f, 1.0f, VylCoverage::Opaque},
        {VylBlending::Alpha, 0.99f, 1.0f, VylCoverage::Blended},  {VylBlending::None, 0.0f, 0.0f, VylCoverage::Blended},
        {VylBlending::Custom, 1.0f, 1.0f, VylCoverage::Blended},  {VylBlending::Multiply, 0.0f, 0.0f, VylCoverage::Blended},
        {VylBlending::Additive, 0.0f, 0.0f, VylCoverage::Blended},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VylCoverage::of(c.blending, c.minAlpha, c.maxAlpha, nullptr), c.expected)
            << int(c.blending) << " " << c.minAlpha << ".." << c.maxAlpha;
    }
}

}  // namespace
