#include <gtest/gtest.h>

#include <GL/gl.h>

#include "math/VylGLDraw.h"
#include "math/VylPoint3F.h"
#include "math/VylSize2F.h"
#include "support/GLContext.h"

namespace {

// A pixel projection over the whole context, cleared to black, drawing white.
void pixelSpace(const GLContext& ctx)
{
    usePixelView(ctx.width(), ctx.height());
}

bool lit(const GLContext& ctx, int x, int y)
{
    unsigned char rgba[4];
    ctx.pixel(x, y, rgba);
    return rgba[0] > 128;
}

TEST(VylGLDraw, RectFillsItsAreaAndNothingElse)
{
    GLContext ctx;
    VYL_REQUIRE_GL(ctx);
    pixelSpace(ctx);
    VylGLDraw::drawRect(0.0f, 0.0f, 0.0f, 10.0f, 5.0f);
    EXPECT_TRUE(lit(ctx, 0, 0));
    EXPECT_TRUE(lit(ctx, 9, 4));
    EXPECT_FALSE(lit(ctx, 10, 2));
    EXPECT_FALSE(lit(ctx, 5, 5));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// A 2 x 2 texture: red at s 0 t 0, green at s 1 t 0, blue at s 0 t 1, white at s 1 t 1.
GLuint quadrantTexture()
{
    const unsigned char texels[16] = {
        255, 0, 0, 255, 0, 255, 0, 255,
        0, 0, 255, 255, 255, 255, 255, 255,
    };
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glEnable(GL_TEXTURE_2D);
    return texture;
}

void expectQuadrants(const GLContext& ctx, int x0, int y0, int size)
{
    const int lo = size / 4;
    const int hi = 3 * size / 4;
    const struct {
        int x, y;
        unsigned char r, g, b;
    } expected[] = {
        {x0 + lo, y0 + lo, 255, 0, 0},
        {x0 + hi, y0 + lo, 0, 255, 0},
        {x0 + lo, y0 + hi, 0, 0, 255},
        {x0 + hi, y0 + hi, 255, 255, 255},
    };
    for (const auto& e : expected) {
        unsigned char rgba[4];
        ctx.pixel(e.x, e.y, rgba);
        EXPECT_EQ(rgba[0], e.r) << e.x << "," << e.y;
        EXPECT_EQ(rgba[1], e.g) << e.x << "," << e.y;
        EXPECT_EQ(rgba[2], e.b) << e.x << "," << e.y;
    }
}

TEST(VylGLDraw, TexturedRectsRunSAlongXAndTAlongY)
{
    GLContext ctx;
    VYL_REQUIRE_GL(ctx);
    pixelSpace(ctx);
    GLuint texture = quadrantTexture();
    VylGLDraw::drawTexturedRect(4.0f, 8.0f, 0.0f, 32.0f, 32.0f);
    expectQuadrants(ctx, 4, 8, 32);

    pixelSpace(ctx);
    glEnable(GL_TEXTURE_2D);
    VylGLDraw::drawTexturedRectI(16, 20, 40, 40);
    expectQuadrants(ctx, 16, 20, 40);
    glDeleteTextures(1, &texture);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(VylGLDraw, WireSphereDrawsItsOutlineAndKeepsTheMatrix)
{
    GLContext ctx;
    VYL_REQUIRE_GL(ctx);
    pixelSpace(ctx);
    glTranslatef(32.0f, 32.0f, 0.0f);
    double before[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, before);
    // Depth is far beyond the sphere: an orthographic box that holds it.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, 64.0, 0.0, 64.0, -40.0, 40.0);
    glMatrixMode(GL_MODELVIEW);
    // A colour array left on by an earlier draw, black on black: the sphere
    // must draw in the current colour instead.
    static const GLubyte black[72 * 4] = {};
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, black);
    glEnableClientState(GL_COLOR_ARRAY);
    VylGLDraw::drawWireSphere(20.0f);
    EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));

    double after[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, after);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(after[i], before[i]);
    }
    // The meridian in the x-y plane outlines the sphere; the equator ring
    // seen edge-on is the horizontal line through the centre.
    EXPECT_TRUE(lit(ctx, 32, 52) || lit(ctx, 32, 51));
    EXPECT_TRUE(lit(ctx, 52, 32) || lit(ctx, 51, 32));
    EXPECT_TRUE(lit(ctx, 40, 32) || lit(ctx, 40, 31));
    // Between the rings near the centre nothing is drawn.
    EXPECT_FALSE(lit(ctx, 30, 36));
    // Far outside the radius nothing is drawn.
    EXPECT_FALSE(lit(ctx, 2, 2));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(VylGLDraw, RectFormsWithPointAndSize)
{
    GLContext ctx;
    VYL_REQUIRE_GL(ctx);
    pixelSpace(ctx);
    VylGLDraw::drawRect(VylPoint3F(20.0f, 30.0f, 0.0f), VylSize2F(4.0f, 6.0f));
    EXPECT_TRUE(lit(ctx, 21, 31));
    EXPECT_FALSE(lit(ctx, 25, 31));
    VylGLDraw::drawRect(VylPoint3F(40.0f, 10.0f, 0.0f), 2.0f, 2.0f);
    EXPECT_TRUE(lit(ctx, 41, 11));
    EXPECT_FALSE(lit(ctx, 41, 13));
}

TEST(VylGLDraw, LinesRunGreenToRedAndSwitchTheirColourArrayOff)
{
    GLContext ctx;
    VYL_REQUIRE_GL(ctx);
    pixelSpace(ctx);
    VylGLDraw::drawRay(VylPoint3F(4.5f, 10.5f, 0.0f), VylPoint3F(1.0f, 0.0f, 0.0f), 50.0f);
    EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));
    unsigned char start[4];
    unsigned char end[4];
    ctx.pixel(6, 10, start);
    ctx.pixel(52, 10, end);
    EXPECT_GT(start[1], 200);
    EXPECT_LT(start[0], 40);
    EXPECT_GT(end[0], 200);
    EXPECT_LT(end[1], 40);

    glTranslatef(0.5f, 40.5f, 0.0f);
    VylGLDraw::drawVector(VylPoint3F(0.0f, 1.0f, 0.0f), 20.0f);
    EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));
    ctx.pixel(0, 42, start);
    ctx.pixel(0, 58, end);
    EXPECT_GT(start[1], 180);
    EXPECT_GT(end[0], 180);

    // A flat rect drawn afterwards takes the current colour, not stale array colours.
    glLoadIdentity();
    glColor4f(0.0f, 0.0f, 1.0f, 1.0f);
    VylGLDraw::drawRect(30.0f, 30.0f, 0.0f, 4.0f, 4.0f);
    unsigned char blue[4];
    ctx.pixel(31, 31, blue);
    EXPECT_EQ(blue[2], 255);
    EXPECT_EQ(blue[0], 0);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
}

}  // namespace
