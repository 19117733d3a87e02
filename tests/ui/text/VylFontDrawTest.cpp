/*
 * Draws text with the block font into the 64-pixel TextScene window and reads pixels back to check
 * colours, shadows, outlines, gradients, alignment, scaling, geometry reuse, blending and the
 * empty cases. Every glyph is a solid box with a known advance and a 16-pixel cell, so each
 * expected box follows from the draw point. For example, "ab" drawn at (10, 20) spans x 10 to 27
 * (8 + 9 wide) and y 20 to 36. Each draw starts from a fresh clear, so every probe sees only that
 * draw.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <string>
#include <vector>

#include "BlockFont.h"
#include "TextScene.h"
#include "graphics3d/vertexarrays/VylVertexArrayData.h"
#include "math/VylColor4F.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/text/VylStringU16.h"

namespace {

const VylColor4F kRed(1, 0, 0, 1);
const VylColor4F kGreen(0, 1, 0, 1);
const VylColor4F kBlue(0, 0, 1, 1);

using Rgb = TextScene::Rgb;
constexpr Rgb kRedPixel{255, 0, 0};
constexpr Rgb kGreenPixel{0, 255, 0};
constexpr Rgb kBluePixel{0, 0, 255};
constexpr Rgb kBlackPixel{0, 0, 0};
constexpr Rgb kWhitePixel{255, 255, 255};
constexpr Rgb kGrey{TextScene::kBackground, TextScene::kBackground, TextScene::kBackground};

class TextDraw : public TextScene {
protected:
    // Each test gets its own proportional block font from blockfont::make.
    VylRef<VylFont> font{blockfont::make()};
};

struct Probe {
    int x;
    int y;
    Rgb color;
};

TEST_F(TextDraw, PlainShadowedAndOutlinedTextInTheirColours)
{
    struct Case {
        const char* name;
        const char* text;
        uint8_t flags;
        // Shadow and outline colours given to the style.
        bool colored;
        // When false the text is drawn with a null style, which the first case expects to paint
        // white.
        bool styled;
        std::vector<Probe> probes;
    };
    // "ab" at (10, 20): x 10 to 27, y 20 to 36. "a" at (20, 20): x 20 to 28.
    const Case cases[] = {
        {"no style is white", "ab", 0, false, false,
         {{10, 20, kWhitePixel}, {26, 35, kWhitePixel}, {9, 20, kGrey}, {27, 20, kGrey}, {10, 19, kGrey},
          {10, 36, kGrey}}},
        {"flat", "ab", 0, false, true,
         {{10, 20, kRedPixel}, {26, 35, kRedPixel}, {27, 28, kGrey}, {18, 36, kGrey}}},
        // Shifted by 0.25 x 16 = 4 right and down, under the text.
        {"shadow", "ab", VylDrawStyle::FlagShadow, true, true,
         {{12, 22, kRedPixel}, {30, 30, kGreenPixel}, {20, 38, kGreenPixel}, {13, 22, kRedPixel},
          {29, 21, kGrey}, {11, 38, kGrey}, {31, 30, kGrey}}},
        {"shadow without colour", "ab", VylDrawStyle::FlagShadow, false, true,
         {{30, 30, kBlackPixel}, {20, 38, kBlackPixel}, {12, 22, kRedPixel}}},
        // Four copies 0.125 x 16 = 2 away: a plus around the text, no corners.
        {"outline", "a", VylDrawStyle::FlagOutline, true, true,
         {{24, 28, kRedPixel}, {19, 28, kBluePixel}, {18, 28, kBluePixel}, {29, 28, kBluePixel},
          {24, 18, kBluePixel}, {24, 37, kBluePixel}, {17, 28, kGrey}, {30, 28, kGrey}, {24, 38, kGrey},
          {19, 19, kGrey}}},
        {"outline without colour", "a", VylDrawStyle::FlagOutline, false, true,
         {{19, 28, kBlackPixel}, {24, 28, kRedPixel}}},
        // The text covers its outline, the outline its shadow.
        {"shadow and outline", "a", VylDrawStyle::FlagShadow | VylDrawStyle::FlagOutline, true, true,
         {{24, 28, kRedPixel}, {29, 28, kBluePixel}, {31, 28, kGreenPixel}, {24, 37, kBluePixel},
          {24, 38, kGreenPixel}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        VylRef<VylDrawTextStyle> style(new VylDrawTextStyle(VylDrawStyle::FillFlat, kRed, c.flags));
        // Shift and outline size are set in every case but show only when the matching flag is in
        // c.flags, as the flat case expects.
        style->setShadowShift(0.25f);
        style->setOutlineSize(0.125f);
        if (c.colored) {
            style->setColor(VylDrawStyle::ColorShadow, kGreen);
            style->setColor(VylDrawStyle::ColorOutline, kBlue);
        }
        VylRef<VylStringU16> text(new VylStringU16(c.text, 0));
        // Only the "ab" cases draw at x 10; the single "a" draws at x 20, which the probe
        // coordinates assume.
        const float x = std::string(c.text) == "ab" ? 10.0f : 20.0f;
        // The caller geometry argument is null, so the font builds its quads on each draw.
        font->drawTextAt(text.get(), 0, c.styled ? style.get() : nullptr, nullptr, x, 20);
        for (const Probe& probe : c.probes) {
            EXPECT_EQ(at(probe.x, probe.y), probe.color) << "at " << probe.x << ", " << probe.y;
        }
    }
}

TEST_F(TextDraw, GradientsRunDownOrAcross)
{
    struct Case {
        uint8_t fill;
        Probe nearFirst;
        Probe nearSecond;
    };
    // "a" at (10, 10): x 10 to 18, y 10 to 26.
    const Case cases[] = {
        // Fill 2: the second colour on top.
        {VylDrawStyle::FillHorizontalGradient, {14, 25, {}}, {14, 10, {}}},
        // Fill 4: the first colour on the left.
        {VylDrawStyle::FillVerticalGradient, {10, 18, {}}, {17, 18, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fill " << int(c.fill));
        clear();
        VylRef<VylDrawTextStyle> style(new VylDrawTextStyle(c.fill, kRed, 0));
        style->setColor(VylDrawStyle::ColorSecond, kBlue);
        VylRef<VylStringU16> text(new VylStringU16("a", 0));
        font->drawTextAt(text.get(), 0, style.get(), nullptr, 10, 10);
        // Each probe lies on the glyph's outermost row or column at the end nearest one colour.
        // The thresholds leave room for the blend that interpolation leaves there.
        const Rgb first = at(c.nearFirst.x, c.nearFirst.y);
        const Rgb second = at(c.nearSecond.x, c.nearSecond.y);
        EXPECT_GT(first.r, 200) << first;
        EXPECT_LT(first.b, 55) << first;
        EXPECT_GT(second.b, 200) << second;
        EXPECT_LT(second.r, 55) << second;
        // x 9 and x 18 lie just outside the 8-wide box from 10 to 18.
        EXPECT_TRUE(isBackground(9, 18));
        EXPECT_TRUE(isBackground(18, 18));
    }
}

TEST_F(TextDraw, TextLandsWhereItIsMeasured)
{
    struct Case {
        const char* name;
        const char* text;
        uint32_t alignment;
        float scale;
        float styleScale;
        // The lit box, x from the left and y from the top, right and bottom exclusive.
        int left, top, right, bottom;
    };
    // Drawn at (30, 40): "abc" is 24 x 16, "a" 8 x 16 at scale 1.
    const Case cases[] = {
        {"right bottom", "abc", VylFont::AlignRight | VylFont::AlignBottom, 1, 1, 6, 24, 30, 40},
        {"centre middle", "abc", VylFont::AlignCenter | VylFont::AlignMiddle, 1, 1, 18, 32, 42, 48},
        {"baseline", "abc", VylFont::AlignBaseline, 1, 1, 30, 28, 54, 44},
        {"scaled call", "a", VylFont::AlignRight | VylFont::AlignBottom, 2, 1, 14, 8, 30, 40},
        {"scaled style", "a", VylFont::AlignRight | VylFont::AlignBottom, 1, 2, 14, 8, 30, 40},
    };
    // Right-bottom puts the box's right and bottom edges on the point: x 30 - 24 = 6 to 30, y 40 -
    // 16 = 24 to 40. Centre-middle halves those offsets: 30 - 12 = 18 and 40 - 8 = 32. Baseline
    // puts y 40 on the baseline, 12 below the top: 28 to 44. Doubled, "a" is 16 x 32, from (14,
    // 8).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        VylRef<VylStringU16> text(new VylStringU16(c.text, 0));
        VylRef<VylDrawTextStyle> style(new VylDrawTextStyle(VylDrawStyle::FillFlat, kRed, 0));
        // The style's scale and the call's scale are doubled in separate cases and must reach the
        // same pixels.
        style->setScale(c.styleScale);
        font->drawTextScaled(text.get(), c.alignment, style.get(), nullptr, 30, 40, c.scale, c.scale);
        // Inside by a pixel: magnified edges blend with the atlas around them.
        EXPECT_EQ(at(c.left + 1, c.top + 1), kRedPixel);
        EXPECT_EQ(at(c.right - 2, c.bottom - 2), kRedPixel);
        EXPECT_TRUE(isBackground(c.left - 1, c.top + 1));
        EXPECT_TRUE(isBackground(c.left + 1, c.top - 1));
        EXPECT_TRUE(isBackground(c.right, c.bottom - 2));
        EXPECT_TRUE(isBackground(c.right - 2, c.bottom));
    }
}

TEST_F(TextDraw, CallerGeometryIsReusedUntilMarkedDirtyOwnGeometryIsRebuilt)
{
    VylRef<VylStringU16> text(new VylStringU16("ab", 0));
    VylRef<VylVertexArrayData> data(new VylVertexArrayData());
    font->drawTextAt(text.get(), 0, nullptr, data.get(), 10, 10);
    // After a draw into caller storage the data is clean, and clean data is drawn as it stands.
    EXPECT_FALSE(data->isDirty());
    // A changed text draws the quads built before until the owner marks them.
    text->setText("c", 0);
    clear();
    font->drawTextAt(text.get(), 0, nullptr, data.get(), 10, 10);
    // (26, 12) lies in the old "b" (x 18 to 27), so the stale "ab" quads were drawn instead of
    // "c".
    EXPECT_EQ(at(26, 12), kWhitePixel);
    data->setDirty();
    clear();
    font->drawTextAt(text.get(), 0, nullptr, data.get(), 10, 10);
    // Rebuilt as "c", 7 wide: x 10 to 17, so 16 is lit and 17 is background.
    EXPECT_EQ(at(16, 12), kWhitePixel);
    EXPECT_TRUE(isBackground(17, 12));

    // Without caller storage every draw builds anew and leaves the font's own data empty.
    text->setText("ab", 0);
    clear();
    font->drawTextAt(text.get(), 0, nullptr, nullptr, 10, 10);
    EXPECT_EQ(at(26, 12), kWhitePixel);
    // The font's own geometry is left dirty with no vertex layer, so the next draw builds again
    // and shows the 7-wide "c".
    EXPECT_TRUE(font->geometry()->isDirty());
    EXPECT_EQ(font->geometry()->layer(VylVertexArrayData::SlotVertices), nullptr);
    text->setText("c", 0);
    clear();
    font->drawTextAt(text.get(), 0, nullptr, nullptr, 10, 10);
    EXPECT_TRUE(isBackground(17, 12));
    // No GL error may be pending after all these draws.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(TextDraw, AtlasFormatDecidesBlending)
{
    // The space's cell is clear: with alpha it leaves the background, as grey
    // (no blending) it paints its black.
    struct Case {
        uint8_t format;
        bool blends;
    };
    for (const Case& c : {Case{VylTexture::FormatAlpha, true}, Case{VylTexture::FormatGrey, false}}) {
        SCOPED_TRACE(testing::Message() << "format " << int(c.format));
        VylRef<VylFont> own(blockfont::make());
        // Only the format changes; the atlas bytes stay, and the space's cell (x 24 to 28) is
        // zero. Drawn at 10, the space covers x 10 to 14 and "a" x 14 to 22, so (12, 12) samples
        // the space and (15, 12) the letter.
        own->texture()->setPixelFormat(c.format);
        clear();
        VylRef<VylStringU16> text(new VylStringU16(" a", 0));
        own->drawTextAt(text.get(), 0, nullptr, nullptr, 10, 10);
        // The draw leaves GL_BLEND enabled for the alpha atlas and disabled for grey, and the
        // state is read straight after it.
        EXPECT_EQ(glIsEnabled(GL_BLEND) == GL_TRUE, c.blends);
        EXPECT_EQ(at(12, 12), c.blends ? kGrey : kBlackPixel);
        EXPECT_EQ(at(15, 12), kWhitePixel);
    }
}

TEST_F(TextDraw, NothingForEmptyTextOrAFontWithoutAtlas)
{
    VylRef<VylStringU16> empty(new VylStringU16());
    font->drawTextAt(empty.get(), 0, nullptr, nullptr, 10, 10);
    font->drawTextAt(nullptr, 0, nullptr, nullptr, 10, 10);
    VylRef<VylFont> bare(blockfont::make());
    bare->setTexture(nullptr);
    VylRef<VylStringU16> text(new VylStringU16("ab", 0));
    bare->drawTextAt(text.get(), 0, nullptr, nullptr, 10, 10);
    // Every third pixel in each direction is sampled to confirm that all three draws left the grey
    // clear.
    for (int x = 0; x < kSize; x += 3) {
        for (int y = 0; y < kSize; y += 3) {
            ASSERT_TRUE(isBackground(x, y)) << x << ", " << y;
        }
    }
}

TEST_F(TextDraw, UnderANon2DCameraTheCellIsOneUnitTall)
{
    // Releasing the camera and loading identity matrices removes the pixel projection TextScene
    // set up.
    VylCamera::releaseCurrent();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    VylRef<VylStringU16> text(new VylStringU16("a", 0));
    // One unit is half the window: "a" is 0.5 x 1 units from (-0.5, 0.5) down.
    font->drawTextAt3D(text.get(), 0, nullptr, nullptr, -0.5f, 0.5f, 0.0f);
    // Identity matrices map -1 to 1 onto the 64 pixels, so x -0.5 is pixel 16 and y 0.5 is 16 from
    // the top. "a" therefore covers x 16 to 32 and y 16 to 48, and these probes bracket that box.
    EXPECT_EQ(at(17, 17), kWhitePixel);
    EXPECT_EQ(at(30, 46), kWhitePixel);
    EXPECT_TRUE(isBackground(32, 30));
    EXPECT_TRUE(isBackground(20, 48));
    EXPECT_TRUE(isBackground(15, 30));
}

}  // namespace
