/*
 * Tests check, in a real GL context, what VylDrawStyle::applyBlending does to the blend state.
 * Each check draws a full-window rectangle over a known background and reads the centre pixel.
 * Known modes must replace whatever blend function was set before. Custom and unrecognised modes
 * must leave the caller's state alone. No mode may touch depth writes. clearTo resets the view and
 * disables blending, fill draws, and expectPixel compares channels in 8-bit steps.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <cstdlib>

#include "graphics3d/styles/VylBlending.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "support/GLContext.h"

namespace {

struct BlendRgb {
    float r, g, b;
};

// The whole context in pixel space, cleared to `background`.
void clearTo(const GLContext& ctx, BlendRgb background)
{
    glViewport(0, 0, ctx.width(), ctx.height());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit maps to one pixel, so the glRecti in fill covers exactly the whole viewport.
    glOrtho(0.0, ctx.width(), 0.0, ctx.height(), -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glClearColor(background.r, background.g, background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void fill(const GLContext& ctx, BlendRgb color, float alpha)
{
    glColor4f(color.r, color.g, color.b, alpha);
    glRecti(0, 0, ctx.width(), ctx.height());
}

void expectPixel(const GLContext& ctx, BlendRgb expected)
{
    unsigned char rgba[4];
    ctx.pixel(ctx.width() / 2, ctx.height() / 2, rgba);
    const float want[3] = {expected.r, expected.g, expected.b};
    for (int i = 0; i < 3; ++i) {
        // The expected value rounds to the nearest 8-bit level: for example 0.6 × 255 + 0.5 =
        // 153.5, which truncates to 153. A tolerance of 2 levels absorbs driver rounding.
        EXPECT_LE(std::abs(rgba[i] - static_cast<int>(want[i] * 255.0f + 0.5f)), 2)
            << "channel " << i << " is " << int(rgba[i]);
    }
}

TEST(VylBlending, ModesCombineSourceAndDestinationInPixels)
{
    GLContext ctx;
    VYL_REQUIRE_GL(ctx);
    const BlendRgb background{0.2f, 0.4f, 0.6f};
    // Each case pairs a mode and source colour with the pixel expected over the 0.2, 0.4, 0.6
    // background.
    struct Case {
        const char* what;
        uint8_t mode;
        BlendRgb source;
        float alpha;
        BlendRgb expected;
    };
    const Case cases[] = {
        {"none replaces", VylBlending::None, {1.0f, 0.0f, 0.0f}, 0.5f, {1.0f, 0.0f, 0.0f}},
        {"alpha mixes by the source alpha", VylBlending::Alpha, {1.0f, 0.0f, 0.0f}, 0.5f, {0.6f, 0.2f, 0.3f}},
        {"additive adds, ignoring alpha", VylBlending::Additive, {0.5f, 0.25f, 0.1f}, 0.5f, {0.7f, 0.65f, 0.7f}},
        {"multiply darkens by the source colour", VylBlending::Multiply, {0.5f, 1.0f, 0.0f}, 0.5f,
         {0.2f, 0.6f, 0.3f}},
    };
    // Worked values: alpha gives 1 × 0.5 + 0.2 × 0.5 = 0.6 in red. Additive gives 0.2 + 0.5 = 0.7.
    // Multiply gives 0.5 × 0.2 + 0.2 × 0.5 = 0.2, that is source times background plus background
    // times (1 − alpha).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearTo(ctx, background);
        // A state the mode has to override.
        glEnable(GL_BLEND);
        // ZERO, ONE keeps the destination unchanged. A mode that failed to set its own function
        // would leave the background showing and fail the pixel check.
        glBlendFunc(GL_ZERO, GL_ONE);
        VylDrawStyle::applyBlending(c.mode);
        fill(ctx, c.source, c.alpha);
        expectPixel(ctx, c.expected);
        // Only None turns blending off; every other listed mode leaves it enabled.
        EXPECT_EQ(glIsEnabled(GL_BLEND) == GL_TRUE, c.mode != VylBlending::None);
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(VylBlending, CustomAndUnknownModesKeepTheCallersState)
{
    GLContext ctx;
    VYL_REQUIRE_GL(ctx);
    const BlendRgb background{0.2f, 0.4f, 0.6f};
    // 7 and 255 are not named modes, and they must behave like Custom.
    for (uint8_t mode : {VylBlending::Custom, uint8_t(7), uint8_t(255)}) {
        SCOPED_TRACE(int(mode));
        for (bool blendOn : {true, false}) {
            clearTo(ctx, background);
            glBlendFunc(GL_ZERO, GL_ONE);
            if (blendOn) {
                glEnable(GL_BLEND);
            }
            VylDrawStyle::applyBlending(mode);
            GLint source = 0, destination = 0;
            glGetIntegerv(GL_BLEND_SRC, &source);
            glGetIntegerv(GL_BLEND_DST, &destination);
            EXPECT_EQ(source, GL_ZERO);
            EXPECT_EQ(destination, GL_ONE);
            EXPECT_EQ(glIsEnabled(GL_BLEND) == GL_TRUE, blendOn);
            fill(ctx, {1.0f, 1.0f, 1.0f}, 1.0f);
            // With blending on under ZERO, ONE the white fill leaves the background. With it off
            // the white overwrites the pixel.
            expectPixel(ctx, blendOn ? background : BlendRgb{1.0f, 1.0f, 1.0f});
        }
    }
}

TEST(VylBlending, DepthStateIsLeftToTheCaller)
{
    GLContext ctx;
    VYL_REQUIRE_GL(ctx);
    // Objects switch depth writes off for additive drawing themselves; the
    // blending alone must not turn them back on, nor off.
    for (GLboolean writes : {GL_FALSE, GL_TRUE}) {
        glDepthMask(writes);
        for (uint8_t mode = 0; mode <= VylBlending::Multiply; ++mode) {
            VylDrawStyle::applyBlending(mode);
            // Starting from the opposite value means a query that writes nothing cannot pass by
            // chance.
            GLboolean now = !writes;
            glGetBooleanv(GL_DEPTH_WRITEMASK, &now);
            EXPECT_EQ(now, writes) << "mode " << int(mode);
        }
    }
}

}  // namespace
