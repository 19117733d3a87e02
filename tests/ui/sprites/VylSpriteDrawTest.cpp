/*
 * Draws sprites into the 64 x 64 screen from UIScreenGL and checks the pixels read back with at(x,
 * y). A new 2D sprite is a 16 x 16 white quad drawn from its position. clear() empties the screen
 * between draws. The helpers compare pixels exactly or within 2 per channel, and TearDown resets
 * blending so it does not carry into the next test.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "graphics3d/styles/VylBlending.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/VylColor4F.h"
#include "ui/UIScreenGL.h"
#include "ui/sprites/VylSprite2D.h"
#include "ui/sprites/VylSprite3D.h"

// Sprites drawn on the 64 x 64 offscreen screen under the pixel camera.
namespace {

class SpriteDrawing : public UIScreenGL {
protected:
    // Blending is GL state that outlives the test, so it is set back to None before the screen is
    // torn down.
    void TearDown() override
    {
        VylDrawStyle::applyBlending(VylBlending::None);
        UIScreenGL::TearDown();
    }
    bool isWhite(int x, int y) const { return at(x, y) == Rgba{255, 255, 255, 255}; }
    // Only colour is compared, so a pixel counts as black whatever its alpha.
    bool isBlack(int x, int y) const
    {
        const Rgba pixel = at(x, y);
        return pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0;
    }
    // The tolerance of 2 absorbs rounding in blended and sampled values, e.g. 0.5 * 255 + 0.5 *
    // 128 = 191.5.
    static bool near(const Rgba& pixel, int r, int g, int b)
    {
        return std::abs(pixel[0] - r) <= 2 && std::abs(pixel[1] - g) <= 2 && std::abs(pixel[2] - b) <= 2;
    }
    // A texture whose top half (as GL sees it) is red and bottom half blue.
    VylTexture* halves()
    {
        VylTexture* texture = nullptr;
        VylTexture::createBlank("sprite-halves", &texture, VylTexture::ShareNonShareable, 0, 8, 8,
                                VylTexture::FormatRGBA);
        const VylColor4F red(1, 0, 0, 1);
        const VylColor4F blue(0, 0, 1, 1);
        for (uint32_t y = 0; y < 8; ++y) {
            for (uint32_t x = 0; x < 8; ++x) {
                texture->setPixelColor(x, y, y >= 4 ? &red : &blue);
            }
        }
        return texture;
    }
};

TEST_F(SpriteDrawing, ANewSpriteIsAWhiteSquareAtTheTopLeft)
{
    VylRef<VylSprite2D> sprite(new VylSprite2D());
    sprite->draw();
    // The quad covers pixels 0 to 15 each way, so column 16 and row 16 are the first black ones.
    EXPECT_TRUE(isWhite(0, 0));
    EXPECT_TRUE(isWhite(15, 15));
    EXPECT_TRUE(isBlack(16, 8));
    EXPECT_TRUE(isBlack(8, 16));
    EXPECT_FALSE(sprite->isGeometryDirty());

    // Centred on (32, 32): the corners move with the anchor.
    sprite->setAnchor(0.5f, 0.5f);
    sprite->setPosition(32, 32);
    clear();
    sprite->draw();
    // Corners are relative to the anchor: half of 16 either side gives -8, and on screen the quad
    // covers 24 to 39.
    EXPECT_EQ(sprite->corners()[0].x(), -8.0f);
    EXPECT_EQ(sprite->corners()[2].y(), -8.0f);
    EXPECT_TRUE(isWhite(24, 24));
    EXPECT_TRUE(isWhite(39, 39));
    EXPECT_TRUE(isBlack(23, 30));
    EXPECT_TRUE(isBlack(40, 30));

    // Setting the same size, moving or turning marks nothing; the virtual
    // size setter stores without marking, so the quad keeps its size.
    sprite->resize(16, 16);
    sprite->setRotation(0);
    sprite->setSize(32, 32);
    EXPECT_FALSE(sprite->isGeometryDirty());
    clear();
    sprite->draw();
    // After setSize(32, 32) the quad is still 16 wide, so pixel 20, left of 24, stays black.
    EXPECT_TRUE(isBlack(20, 30));
    // Once marked, the stored 32 x 32 takes effect around (32, 32) and covers 16 to 47.
    sprite->markGeometryDirty();
    clear();
    sprite->draw();
    EXPECT_TRUE(isWhite(17, 30));
    EXPECT_TRUE(isWhite(46, 30));
}

TEST_F(SpriteDrawing, ScaleAndRotationTurnAboutTheAnchor)
{
    VylRef<VylSprite2D> sprite(new VylSprite2D());
    sprite->setPosition(32, 32);
    // With the anchor at the top-left corner, scale 2 makes the quad 32 x 32, from (32, 32) to
    // (63, 63).
    sprite->setScale(2.0f);
    sprite->draw();
    EXPECT_TRUE(isWhite(33, 33));
    EXPECT_TRUE(isWhite(63, 63));
    EXPECT_TRUE(isBlack(31, 40));

    // Half a turn: the quad hangs up and to the left of its anchor.
    sprite->setScale(1.0f);
    // Turning 180 degrees about the anchor at (32, 32) moves the 16 x 16 quad onto 16 to 31.
    sprite->setRotation(180);
    clear();
    sprite->draw();
    EXPECT_TRUE(isWhite(20, 20));
    EXPECT_TRUE(isBlack(40, 40));
}

TEST_F(SpriteDrawing, TheOwnersBlendingMixesTheSpriteWithTheScreen)
{
    struct Case {
        const char* name;
        uint8_t blending;
        VylColor4F color;
        int r, g, b;
    };
    // Over a mid-grey screen (128).
    const Case cases[] = {
        {"none", VylBlending::None, VylColor4F(1, 0, 0, 0.5f), 255, 0, 0},
        {"alpha", VylBlending::Alpha, VylColor4F(1, 0, 0, 0.5f), 191, 64, 64},
        {"additive", VylBlending::Additive, VylColor4F(1, 0.25f, 0, 1), 255, 191, 128},
        {"multiply", VylBlending::Multiply, VylColor4F(0.5f, 1, 0, 1), 64, 128, 0},
    };
    // Against grey 128: none writes pure red whatever its alpha; alpha gives 0.5 * 255 + 0.5 * 128
    // = 191 red and 64 green and blue; additive gives 255 + 128, clamped to 255, then about 64 +
    // 128 = 191 and 128; multiply gives 0.5 * 128 = 64, then 128 and 0. Pixel (20, 8) is outside
    // the quad and stays grey.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing for each case makes each blend start from 128, not from the previous case's
        // result.
        glClearColor(0.5f, 0.5f, 0.5f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        VylRef<VylSprite2D> sprite(new VylSprite2D());
        sprite->setColorFrom(&c.color);
        VylDrawStyle::applyBlending(c.blending);
        sprite->draw();
        EXPECT_TRUE(near(at(8, 8), c.r, c.g, c.b)) << at(8, 8)[0] << " " << at(8, 8)[1] << " " << at(8, 8)[2];
        EXPECT_TRUE(near(at(20, 8), 128, 128, 128));
    }
}

TEST_F(SpriteDrawing, CornerColoursLeaveNoColourArrayBehind)
{
    VylRef<VylSprite2D> corners(new VylSprite2D());
    // Starts from four white corner colours, then recolours two, so pixels near the top-left are
    // mostly red and those near the bottom-right mostly blue.
    corners->setCornerColorsWhite();
    corners->colorAt(VylSprite::TopLeft)->set(1, 0, 0, 1);
    corners->colorAt(VylSprite::BottomRight)->set(0, 0, 1, 1);
    corners->resize(32, 32);
    corners->draw();
    EXPECT_GT(at(1, 1)[0], 200);
    EXPECT_LT(at(1, 1)[2], 60);
    EXPECT_GT(at(30, 30)[2], 200);
    EXPECT_LT(at(30, 30)[0], 60);
    // The colour array must be off again after a per-corner draw; the uniform green sprite drawn
    // next relies on it.
    EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));

    // A one-colour sprite drawn next is its own colour everywhere.
    VylRef<VylSprite2D> green(new VylSprite2D());
    green->setColor(0, 1, 0, 1);
    green->setPosition(40, 40);
    green->draw();
    EXPECT_EQ(at(41, 41), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(at(55, 55), (Rgba{0, 255, 0, 255}));
}

TEST_F(SpriteDrawing, ATextureShowsOnlyWithCoordinates)
{
    VylRef<VylTexture> texture(halves());
    ASSERT_TRUE(texture);
    VylRef<VylSprite2D> sprite(new VylSprite2D());
    sprite->setTexture(texture.get());
    // With a texture but no texture coordinates, the sprite draws plain white.
    sprite->draw();
    EXPECT_TRUE(isWhite(8, 2));

    sprite->resetTexCoords();
    clear();
    sprite->draw();
    // The top and bottom pixels are kept so the flipped draw can be compared with them exactly.
    const Rgba top = at(8, 1);
    const Rgba bottom = at(8, 14);
    EXPECT_TRUE(near(top, 255, 0, 0));
    EXPECT_TRUE(near(bottom, 0, 0, 255));

    sprite->resetTexCoordsFlipped();
    clear();
    sprite->draw();
    EXPECT_EQ(at(8, 1), bottom);
    EXPECT_EQ(at(8, 14), top);

    // A wrap code past the table clamps.
    sprite->setWrapModes(7, VylSprite::WrapRepeat);
    sprite->draw();
    GLint wrap[2] = {};
    // The wrap modes are read from the texture the draw left bound.
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap[0]);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrap[1]);
    EXPECT_EQ(wrap[0], GL_CLAMP_TO_EDGE);
    EXPECT_EQ(wrap[1], GL_REPEAT);

    // The next untextured sprite is not textured by what this one left.
    VylRef<VylSprite2D> plain(new VylSprite2D());
    plain->setPosition(40, 40);
    plain->draw();
    EXPECT_TRUE(isWhite(44, 44));
}

TEST_F(SpriteDrawing, A3DSpriteStandsAtItsWorldPosition)
{
    VylRef<VylSprite3D> sprite(new VylSprite3D());
    sprite->setPosition(10, 40, 0);
    sprite->draw();
    // World y grows upward: the quad spans GL rows 24 to 40, display rows 24 to 40.
    EXPECT_TRUE(isWhite(12, 26));
    EXPECT_TRUE(isWhite(25, 39));
    EXPECT_TRUE(isBlack(8, 30));
    EXPECT_TRUE(isBlack(12, 22));

    // A hidden sprite draws nothing, so the area it covered stays black.
    sprite->setHidden(1);
    clear();
    sprite->draw();
    EXPECT_TRUE(isBlack(12, 26));
}

}  // namespace
