/*
 * Exercises sprites without reading pixels: the messages handleMessage accepts, colour and
 * texture-coordinate state, texture animation frames and their locks, hit tests, and the
 * pixel-based size of 3D sprites. The send helper delivers each message with no sender, and each
 * test reads the result back through getters. Sprites and textures are held by VylRef, except
 * where a fixture keeps plain texture pointers and releases them in TearDown.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <vector>

#include "core/VylMessageIds.h"
#include "graphics3d/VylCamera.h"
#include "graphics3d/animation/VylTextureAnimFrame.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/VylColor3F.h"
#include "math/VylColor4F.h"
#include "math/VylPoint3F.h"
#include "math/VylRect2F.h"
#include "math/VylTriangle3F.h"
#include "math/VylMargins4F.h"
#include "ui/sprites/VylSprite2D.h"
#include "ui/sprites/VylSprite3D.h"

namespace {

// Returns null when createBlank gives no texture; callers assert on the result.
VylTexture* blankTexture(const char* name, int32_t width, int32_t height)
{
    VylTexture* texture = nullptr;
    VylTexture::createBlank(name, &texture, VylTexture::ShareNonShareable, 0, width, height, VylTexture::FormatRGBA);
    return texture;
}

// Copies the four channels in data() order, or gives an empty vector for a null colour, so a
// missing colour never equals an expected one.
std::vector<float> rgba(VylBaseColor4F* color)
{
    return color ? std::vector<float>(color->data(), color->data() + 4) : std::vector<float>();
}

// handleMessage takes non-const data, hence the cast; the values passed are locals that outlive
// the call.
void send(VylObject* sprite, uint16_t id, const void* data, uint32_t param = 0)
{
    sprite->handleMessage(nullptr, id, param, const_cast<void*>(data));
}

TEST(Sprites, HideMessagesTakeTheirModeFromTheDataOrTheParameter)
{
    VylRef<VylSprite2D> sprite(new VylSprite2D());
    // With data, Hide reads an int8 mode; -1 toggles the current state.
    const int8_t toggle = -1;
    send(sprite.get(), VylMessageId::Hide, &toggle);
    EXPECT_TRUE(sprite->isHidden());
    send(sprite.get(), VylMessageId::Hide, &toggle);
    EXPECT_FALSE(sprite->isHidden());

    // An updater's completion event carries no data: (41, 1) hides, (41, 0) shows.
    send(sprite.get(), VylMessageId::Hide, nullptr, 1);
    EXPECT_TRUE(sprite->isHidden());
    send(sprite.get(), VylMessageId::Hide, nullptr, 0);
    EXPECT_FALSE(sprite->isHidden());
    // 0xFFFFFFFF hides just as 1 does.
    send(sprite.get(), VylMessageId::Hide, nullptr, 0xFFFFFFFFu);
    EXPECT_TRUE(sprite->isHidden());

    // Every other message without data is ignored.
    send(sprite.get(), VylMessageId::Grey, nullptr);
    EXPECT_EQ(sprite->colorCount(), 0);
}

TEST(Sprites, MessagesMoveSizeTurnScaleAndColourA2DSprite)
{
    VylRef<VylSprite2D> sprite(new VylSprite2D());
    const VylPoint2F position(3, 4);
    const VylSize2F size(30, 40);
    const float half = 0.5f;
    const float seven = 7.0f;
    const VylPoint2F scale(2, 3);
    const VylColor3F rgb(0.25f, 0.5f, 0.75f);
    const VylColor4F color(0.1f, 0.2f, 0.3f, 0.4f);

    // Position2DAlt sets both x and y from a point; Y and Height then overwrite one field each.
    send(sprite.get(), VylMessageId::Position2DAlt, &position);
    EXPECT_EQ(sprite->x(), 3.0f);
    EXPECT_EQ(sprite->y(), 4.0f);
    send(sprite.get(), VylMessageId::Y, &seven);
    EXPECT_EQ(sprite->y(), 7.0f);
    send(sprite.get(), VylMessageId::Size2D, &size);
    EXPECT_EQ(sprite->width(), 30.0f);
    send(sprite.get(), VylMessageId::Height, &seven);
    EXPECT_EQ(sprite->height(), 7.0f);
    // A size change by message marks the geometry dirty.
    EXPECT_TRUE(sprite->isGeometryDirty());
    send(sprite.get(), VylMessageId::RotationZ, &seven);
    EXPECT_EQ(sprite->rotation(), 7.0f);
    // ScaleXY (2, 3) on a 30-wide sprite gives 60; ScaleXEqualsY then sets both scales to 0.5, so
    // the 7-high sprite scales to 3.5.
    send(sprite.get(), VylMessageId::ScaleXY, &scale);
    EXPECT_EQ(sprite->scaledWidth(), 60.0f);
    send(sprite.get(), VylMessageId::ScaleXEqualsY, &half);
    EXPECT_EQ(sprite->scaledHeight(), 3.5f);

    send(sprite.get(), VylMessageId::ColorRGBA, &color);
    EXPECT_EQ(rgba(sprite->colorAt(0)), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
    // ColorRGB replaces red, green and blue but keeps the 0.4 alpha; GreyAlt then sets all three
    // to 0.5, and Alpha stores 7 as given, not clamped to 1.
    send(sprite.get(), VylMessageId::ColorRGB, &rgb);
    EXPECT_EQ(rgba(sprite->colorAt(0)), (std::vector<float>{0.25f, 0.5f, 0.75f, 0.4f}));
    send(sprite.get(), VylMessageId::GreyAlt, &half);
    send(sprite.get(), VylMessageId::Alpha, &seven);
    EXPECT_EQ(rgba(sprite->colorAt(0)), (std::vector<float>{0.5f, 0.5f, 0.5f, 7.0f}));
}

TEST(Sprites, ViewportMessagesAreFractionsOfTheCurrentCamera)
{
    VylRef<VylSprite2D> sprite(new VylSprite2D());
    const float half = 0.5f;
    const float quarter = 0.25f;
    const VylPoint2F both(0.1f, 0.2f);

    // Without a current camera nothing moves.
    send(sprite.get(), VylMessageId::PixelX, &half);
    EXPECT_EQ(sprite->x(), 0.0f);

    VylRef<VylCamera> camera(new VylCamera());
    camera->setViewport(0, 0, 640, 480);
    VylCamera::setCurrent(camera.get());
    // Fractions of the 640 x 480 viewport: 0.5 * 640 = 320 and 0.25 * 480 = 120; PixelPosition
    // (0.1, 0.2) then gives 64 and 96.
    send(sprite.get(), VylMessageId::PixelX, &half);
    send(sprite.get(), VylMessageId::PixelY, &quarter);
    EXPECT_EQ(sprite->x(), 320.0f);
    EXPECT_EQ(sprite->y(), 120.0f);
    send(sprite.get(), VylMessageId::PixelPosition, &both);
    EXPECT_FLOAT_EQ(sprite->x(), 64.0f);
    EXPECT_FLOAT_EQ(sprite->y(), 96.0f);
    // The camera is released so later tests run with no current camera.
    VylCamera::releaseCurrent();
}

TEST(Sprites, SingleColourSettersStartFromOpaqueWhite)
{
    VylRef<VylSprite> sprite(new VylSprite());
    // A new sprite has no colour; setAlpha first creates opaque white, then applies the alpha.
    EXPECT_EQ(sprite->colorAt(0), nullptr);
    sprite->setAlpha(0.5f);
    EXPECT_EQ(rgba(sprite->colorAt(0)), (std::vector<float>{1, 1, 1, 0.5f}));

    sprite->setCornerColorsWhite();
    sprite->colorAt(2)->setRed(0.0f);
    EXPECT_EQ(sprite->colorCount(), 4);
    EXPECT_EQ(rgba(sprite->colorAt(2)), (std::vector<float>{0, 1, 1, 1}));
    // setGrey collapses the four corner colours into one, and a corner index such as 3 then reads
    // that single colour.
    sprite->setGrey(0.2f);
    EXPECT_EQ(sprite->colorCount(), 1);
    EXPECT_EQ(rgba(sprite->colorAt(3)), (std::vector<float>{0.2f, 0.2f, 0.2f, 1}));

    // setColorFrom(nullptr) removes the colour, and so does setRgbFrom(nullptr) after setWhite.
    sprite->setColorFrom(nullptr);
    EXPECT_EQ(sprite->colorCount(), 0);
    sprite->setWhite();
    sprite->setRgbFrom(nullptr);
    EXPECT_EQ(sprite->colorAt(0), nullptr);
}

TEST(Sprites, TextureCoordinatesFromARectangleAndFlips)
{
    VylRef<VylSprite> sprite(new VylSprite());
    const VylRect2F rect(16, 8, 32, 16);
    // Without a texture the rectangle cannot be turned into coordinates, so the call returns -1; a
    // null rectangle also gives -1.
    EXPECT_EQ(sprite->setTexCoordsFromRect(&rect, false, true), -1);
    VylRef<VylTexture> texture(blankTexture("sprite-64x32", 64, 32));
    ASSERT_TRUE(texture);
    sprite->setTexture(texture.get());
    EXPECT_EQ(sprite->setTexCoordsFromRect(nullptr, false, true), -1);
    // The rectangle (16, 8, 32, 16) on a 64 x 32 texture spans u from 16/64 = 0.25 to 48/64 = 0.75
    // and v from 8/32 = 0.25 to 24/32 = 0.75, and sets the sprite size to 32 x 16.
    EXPECT_EQ(sprite->setTexCoordsFromRect(&rect, false, true), 0);
    EXPECT_EQ(sprite->width(), 32.0f);
    EXPECT_EQ(sprite->height(), 16.0f);
    const float upright[4][2] = {{0.25f, 0.75f}, {0.75f, 0.75f}, {0.75f, 0.25f}, {0.25f, 0.25f}};
    for (uint8_t i = 0; i < 4; ++i) {
        EXPECT_EQ(sprite->texCoordU(i), upright[i][0]);
        EXPECT_EQ(sprite->texCoordV(i), upright[i][1]);
    }
    // Swapping the flags reverses v: corner 0 now reads 0.25 instead of 0.75.
    sprite->setTexCoordsFromRect(&rect, true, false);
    EXPECT_EQ(sprite->texCoordV(0), 0.25f);
    EXPECT_EQ(sprite->texCoordV(3), 0.75f);

    sprite->flipTexCoords(true, true);
    EXPECT_EQ(sprite->texCoordU(0), 0.75f);
    EXPECT_EQ(sprite->texCoordV(0), 0.75f);
    EXPECT_EQ(sprite->texCoordU(2), 0.25f);
    EXPECT_EQ(sprite->texCoordV(2), 0.25f);

    sprite->setTexCoords(nullptr);
    EXPECT_EQ(sprite->texCoords(), nullptr);
    // Setting one coordinate when there are none creates the array, with the rest at 0, as corner
    // 0's u shows.
    sprite->setTexCoordV(2, 0.5f);
    EXPECT_EQ(sprite->texCoordU(0), 0.0f);
    EXPECT_EQ(sprite->texCoordV(2), 0.5f);
}

TEST(Sprites, WrapCodesPastTheTableClamp)
{
    struct Case {
        uint8_t code;
        GLint mode;
    };
    // Codes 0 and 2 map to GL_REPEAT, 1 and 3 to GL_CLAMP_TO_EDGE, and every code from 4 up, 255
    // included, clamps.
    const Case cases[] = {{0, GL_REPEAT},        {1, GL_CLAMP_TO_EDGE}, {2, GL_REPEAT},
                          {3, GL_CLAMP_TO_EDGE}, {4, GL_CLAMP_TO_EDGE}, {255, GL_CLAMP_TO_EDGE}};
    for (const Case& c : cases) {
        EXPECT_EQ(VylSprite::glWrapMode(c.code), c.mode) << int(c.code);
    }
}

class TextureFrames : public ::testing::Test {
protected:
    void SetUp() override
    {
        sheet = blankTexture("sprite-sheet", 64, 64);
        other = blankTexture("sprite-other", 8, 8);
        ASSERT_TRUE(sheet && other);
        // The frame's corners span 0 to 0.5 in u and v of the 64 x 64 sheet, and its pivot is
        // (0.25, 0.75).
        frame.setTexture(sheet);
        frame.setCorner(0, 0.0f, 0.5f);
        frame.setCorner(1, 0.5f, 0.5f);
        frame.setCorner(2, 0.5f, 0.0f);
        frame.setCorner(3, 0.0f, 0.0f);
        frame.setPivot(0.25f, 0.75f);
    }
    void TearDown() override
    {
        // The fixture's own reference to each texture is dropped here.
        VylObject::releaseObject(sheet);
        VylObject::releaseObject(other);
    }

    VylTexture* sheet = nullptr;
    VylTexture* other = nullptr;
    VylTextureAnimFrame frame;
    VylRef<VylSprite2D> sprite{new VylSprite2D()};
};

TEST_F(TextureFrames, AFrameGivesSizeAnchorTextureAndCorners)
{
    sprite->setTexture(other);
    // A half-sheet frame gives 0.5 * 64 = 32 for width and height, the pivot becomes the anchor,
    // and the sheet replaces the sprite's texture; other's count of 1 shows the sprite released
    // its reference.
    send(sprite.get(), VylMessageId::TextureFrame, &frame);
    EXPECT_EQ(sprite->width(), 32.0f);
    EXPECT_EQ(sprite->height(), 32.0f);
    EXPECT_EQ(sprite->anchorX(), 0.25f);
    EXPECT_EQ(sprite->anchorY(), 0.75f);
    EXPECT_EQ(sprite->texture(), sheet);
    EXPECT_EQ(other->refCount(), 1);
    EXPECT_EQ(sprite->texCoordU(1), 0.5f);
    EXPECT_EQ(sprite->texCoordV(0), 0.5f);
}

TEST_F(TextureFrames, LocksKeepWhatTheyLock)
{
    sprite->setTexture(other);
    sprite->setSizeLocked(true);
    sprite->setAnchorLocked(true);
    sprite->setTextureLocked(true);
    send(sprite.get(), VylMessageId::TextureFrame, &frame);
    // Size keeps the 16 of a new sprite, the anchor its 0, and the texture stays other.
    EXPECT_EQ(sprite->width(), 16.0f);
    EXPECT_EQ(sprite->anchorX(), 0.0f);
    EXPECT_EQ(sprite->texture(), other);
    // The frame's corners still apply to the sprite's own texture.
    EXPECT_EQ(sprite->texCoordU(1), 0.5f);

    // Texture-locked without a texture: size and anchor only.
    VylRef<VylSprite2D> bare(new VylSprite2D());
    bare->setTextureLocked(true);
    send(bare.get(), VylMessageId::TextureFrame, &frame);
    // Size and anchor still come from the frame, but the sprite gets neither a texture nor
    // coordinates.
    EXPECT_EQ(bare->width(), 32.0f);
    EXPECT_EQ(bare->anchorY(), 0.75f);
    EXPECT_EQ(bare->texture(), nullptr);
    EXPECT_EQ(bare->texCoords(), nullptr);
}

TEST_F(TextureFrames, AFrameWithoutTextureReleasesTheSpritesOwn)
{
    sprite->setTexture(other);
    sprite->resetTexCoords();
    const VylTextureAnimFrame empty;
    // A frame without a texture clears and releases the sprite's own, leaving other with only the
    // fixture's reference; the coordinates from resetTexCoords stay, so corner 0's v is still 1.
    send(sprite.get(), VylMessageId::TextureFrame, &empty);
    EXPECT_EQ(sprite->texture(), nullptr);
    EXPECT_EQ(other->refCount(), 1);
    EXPECT_EQ(sprite->texCoordV(0), 1.0f);
}

TEST(Sprites, HitTestsAreStrictAndGrowWithMargins)
{
    VylRef<VylSprite2D> sprite(new VylSprite2D());
    sprite->setPosition(100, 100);
    sprite->setAnchor(0.5f, 0.5f);
    sprite->setScale(2.0f);
    // Anchor 0.5 at 100 with the 16 x 16 sprite scaled to 32 puts the edges at 100 - 16 = 84 and
    // 100 + 16 = 116.
    EXPECT_EQ(sprite->left(), 84.0f);
    EXPECT_EQ(sprite->bottom(), 116.0f);
    struct Case {
        float x, y;
        int32_t inside;
        int32_t withMargins;
    };
    const VylMargins4F margins(1, 2, 3, 4);
    // Points on an edge, such as 84, fail the strict test. The margins widen each side by its own
    // amount, letting in 117.5, 81.5 and 119.5 but not 82.5 or 120.
    const Case cases[] = {{100, 100, 1, 1}, {84, 100, 0, 1}, {117.5f, 100, 0, 1}, {100, 81.5f, 0, 1},
                          {100, 119.5f, 0, 1}, {82.5f, 100, 0, 0}, {100, 120, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(sprite->containsPoint(c.x, c.y), c.inside) << c.x << ", " << c.y;
        EXPECT_EQ(sprite->containsPointWithMargins(&margins, c.x, c.y), c.withMargins) << c.x << ", " << c.y;
    }
    // Null margins give 0, even for a point the margins would admit.
    EXPECT_EQ(sprite->containsPointWithMargins(nullptr, 84, 100), 0);
}

TEST(Sprites, A3DSpriteKeepsItsSizeInPixels)
{
    VylRef<VylSprite3D> sprite(new VylSprite3D());
    const VylSize2F pixels(64, 64);
    // Size2D takes pixels: 64 pixels at the default factor is 0.25 units, so the default is 256
    // pixels per unit.
    send(sprite.get(), VylMessageId::Size2D, &pixels);
    EXPECT_EQ(sprite->width(), 0.25f);
    EXPECT_TRUE(sprite->isGeometryDirty());
    // A new factor rescales the stored pixel size: 64 / 512 = 0.125.
    sprite->setPixelsPerUnit(512);
    EXPECT_EQ(sprite->width(), 0.125f);
    EXPECT_EQ(sprite->height(), 0.125f);
    // A factor that would divide by zero is refused.
    sprite->setPixelsPerUnit(0);
    EXPECT_EQ(sprite->pixelsPerUnit(), 512.0f);
    VylRef<VylSprite3D> zero(new VylSprite3D(0.0f));
    EXPECT_EQ(zero->pixelsPerUnit(), VylSprite3D::kDefaultPixelsPerUnit);
    // With the size locked, a new factor leaves the size as it is.
    sprite->setSizeLocked(true);
    sprite->setPixelsPerUnit(256);
    EXPECT_EQ(sprite->width(), 0.125f);

    const VylPoint3F rotation(10, 20, 30);
    // Rotation sets all three angles; RotationX then changes x alone, leaving z at 30, and Z moves
    // the position, not an angle.
    send(sprite.get(), VylMessageId::Rotation, &rotation);
    const float z = 5.0f;
    send(sprite.get(), VylMessageId::Z, &z);
    send(sprite.get(), VylMessageId::RotationX, &z);
    EXPECT_EQ(sprite->rotationX(), 5.0f);
    EXPECT_EQ(sprite->rotationZ(), 30.0f);
    EXPECT_EQ(sprite->z(), 5.0f);

    VylTriangle3F first;
    VylTriangle3F second;
    VylTriangle3F* pair[2] = {&first, nullptr};
    // Both triangle pointers must be non-null; a single null gives -1.
    EXPECT_EQ(sprite->quadTriangles(pair), -1);
    pair[1] = &second;
    sprite->setAnchor(0.5f, 0.5f);
    EXPECT_EQ(sprite->quadTriangles(pair), 0);
}

}  // namespace
