/*
 * Checks VylFont's measuring calls and its quad building against the block font from
 * blockfont::make, whose expected numbers imply advances of 8, 9 and 7 for a, b and c, 10 per
 * character when monospace, a line height of 16 and a baseline of 12. Each case pairs a string
 * from makeString with an optional style from makeStyle, calls one measuring or geometry method
 * and compares floats with EXPECT_FLOAT_EQ. The apply flag turns pixel results into font units by
 * dividing by the height of 16, and maxLines limits multi-line measuring to the first lines. The
 * geometry tests read back the positions, texture coordinates, indices and colours written into a
 * VylVertexArrayData.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BlockFont.h"
#include "graphics3d/vertexarrays/VylVertexArrayData.h"
#include "math/VylColor4F.h"
#include "math/VylPoint2F.h"
#include "math/VylPoint3F.h"
#include "math/VylRect2F.h"
#include "math/VylTriangle3F.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/text/VylSplitStringU16.h"

namespace {

using Font = VylRef<VylFont>;

// Text styles by the values a case sets; null for "no style".
struct StyleValues {
    // When false, makeStyle returns null, so the case measures with no style and the other fields
    // are not used.
    bool given = false;
    float kerning = 0.0f;
    float interline = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

// Answers a new style with all four values set, for the caller to hold in a VylRef; a case without
// given gets null instead.
VylDrawTextStyle* makeStyle(const StyleValues& values)
{
    if (!values.given) {
        return nullptr;
    }
    auto* style = new VylDrawTextStyle();
    style->setKerning(values.kerning);
    style->setInterline(values.interline);
    style->setScaleX(values.scaleX);
    style->setScaleY(values.scaleY);
    return style;
}

// Each helper sets just one value and keeps the neutral rest: kerning 0, interline 0 and scale 1
// on both axes.
StyleValues withKerning(float k) { return {true, k, 0.0f, 1.0f, 1.0f}; }
StyleValues withInterline(float i) { return {true, 0.0f, i, 1.0f, 1.0f}; }
StyleValues withScale(float sx, float sy) { return {true, 0.0f, 0.0f, sx, sy}; }

// Lines at "\n" for a split string; a plain string is one line whatever it holds.
VylStringU16* makeString(const std::string& text, bool split)
{
    // Without splitting, a newline stays an ordinary unit inside the single line, so "ab\nc"
    // measures 8 + 9 + 7 = 24 with the newline adding nothing.
    if (!split) {
        return new VylStringU16(text.c_str(), 0);
    }
    auto* string = new VylSplitStringU16(text.c_str(), 0);
    // Line breaks are found once here, before any measuring call sees the string.
    string->splitLines();
    return string;
}

TEST(VylFontMeasure, WidthsAndHeightsOfSingleAndMultiLineText)
{
    struct Case {
        const char* name;
        bool monospace;
        std::string text;
        bool split;
        StyleValues style;
        bool apply;
        uint32_t maxLines;
        float width;
        float height;
    };
    // Worked numbers: kerning 0.25 times the height of 16 puts a gap of 4 between each pair, so
    // "abc" is 24 + 2 x 4 = 32, or 32 / 16 = 2 in font units. Interline 0.5 adds 8 between lines,
    // so three lines are 3 x 16 + 2 x 8 = 64. The first line "ab" alone is 8 + 9 = 17 wide. With
    // monospace, "!" still takes the advance of 10, while "z" beyond the lookup adds nothing.
    const Case cases[] = {
        {"advances add up", false, "abc", false, {}, false, 0, 24, 16},
        {"kerning between characters", false, "abc", false, withKerning(0.25f), false, 0, 24 + 2 * 4, 16},
        {"kerning in font units", false, "abc", false, withKerning(0.25f), true, 0, 2, 1},
        {"one character has no gap", false, "b", false, withKerning(1.0f), false, 0, 9, 16},
        {"unmapped code adds nothing", false, "a~zb", false, {}, false, 0, 17, 16},
        {"style scale", false, "abc", false, withScale(2.0f, 0.5f), false, 0, 48, 8},
        {"widest line, lines and gaps", false, "ab\nabc\nc", true, withInterline(0.5f), false, 0, 24,
         16 * 3 + 8 * 2},
        {"first two lines", false, "ab\nabc\nc", true, withInterline(0.5f), false, 2, 24, 40},
        {"first line only", false, "ab\nabc\nc", true, withInterline(0.5f), false, 1, 17, 16},
        {"more lines than there are", false, "ab\nabc\nc", true, {}, false, 9, 24, 48},
        {"plain string is one line", false, "ab\nc", false, withInterline(1.0f), false, 2, 24, 16},
        {"one split line ignores interline", false, "abc", true, withInterline(1.0f), false, 0, 24, 16},
        {"monospace advance", true, "abc", false, {}, false, 0, 30, 16},
        {"monospace gap below lookup", true, "a!c", false, {}, false, 0, 30, 16},
        {"monospace beyond lookup", true, "abz", false, {}, false, 0, 20, 16},
        {"empty text", false, "", false, withKerning(1.0f), false, 0, 0, 0},
    };
    // Each case builds its own font, style and string, so nothing carries over between cases, and
    // SCOPED_TRACE names the case in any failure.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Font font(blockfont::make(c.monospace));
        VylRef<VylDrawTextStyle> style(makeStyle(c.style));
        VylRef<VylStringU16> text(makeString(c.text, c.split));
        // A maxLines of 0 measures every line, as the three-line case of height 64 shows.
        EXPECT_FLOAT_EQ(font->textWidth(text.get(), style.get(), c.apply, c.maxLines), c.width);
        EXPECT_FLOAT_EQ(font->textHeight(text.get(), style.get(), c.apply, c.maxLines), c.height);
    }
}

// Uses one style with kerning 0.5, which is 8 in pixels, scale 2 across and scale 3 down.
TEST(VylFontMeasure, CharacterAndRunWidthsAndLineMetrics)
{
    Font font(blockfont::make());
    VylRef<VylDrawTextStyle> style(makeStyle({true, 0.5f, 0.0f, 2.0f, 3.0f}));
    // charWidth takes the horizontal scale but no kerning: b's 9 becomes 18, or 18 / 16 in font
    // units. A character the font lacks, or 0xFFFF, is 0 wide.
    EXPECT_FLOAT_EQ(font->charWidth('b', nullptr, false), 9);
    EXPECT_FLOAT_EQ(font->charWidth('b', style.get(), false), 18);
    EXPECT_FLOAT_EQ(font->charWidth('b', style.get(), true), 18.0f / 16.0f);
    EXPECT_FLOAT_EQ(font->charWidth('!', nullptr, false), 0);
    EXPECT_FLOAT_EQ(font->charWidth(0xFFFF, nullptr, false), 0);

    const uint16_t run[] = {'a', 'b', 'c'};
    // (24 + 2 x 8) x 2
    EXPECT_FLOAT_EQ(font->unitsWidth(run, 3, style.get(), false), 80);
    // This is the run's 80 divided by the height of 16.
    EXPECT_FLOAT_EQ(font->unitsWidth(run, 3, style.get(), true), 5);
    // A null run or a count of 0 answers 0.
    EXPECT_FLOAT_EQ(font->unitsWidth(nullptr, 3, style.get(), false), 0);
    EXPECT_FLOAT_EQ(font->unitsWidth(run, 0, style.get(), false), 0);

    // Line height and baseline use the vertical scale: 16 x 3 = 48 and 12 x 3 = 36. With no style
    // and in font units they are 16 / 16 = 1 and 12 / 16 = 0.75.
    EXPECT_FLOAT_EQ(font->lineHeight(style.get(), false), 48);
    EXPECT_FLOAT_EQ(font->lineHeight(nullptr, true), 1);
    EXPECT_FLOAT_EQ(font->scaledBaseline(style.get(), false), 36);
    EXPECT_FLOAT_EQ(font->scaledBaseline(nullptr, true), 0.75f);
    // A null string measures as 0 in both directions.
    EXPECT_FLOAT_EQ(font->textWidth(nullptr, style.get(), false), 0);
    EXPECT_FLOAT_EQ(font->textHeight(nullptr, style.get(), false), 0);
}

// In these boxes y grows downward from the origin. Right and bottom shift the box by its full size
// and centre and middle by half. Baseline shifts it up by the baseline of 12, and half ascent by
// half of that, 6.
TEST(VylFontMeasure, BoundsByAlignment)
{
    // "abc": 24 wide, 16 tall, baseline 12; two lines "ab\nabc": 24 x 32.
    struct Case {
        uint32_t alignment;
        bool twoLines;
        bool apply;
        VylRect2F box;
    };
    // In font units the right-bottom box of 24 x 16 becomes 1.5 x 1, shifted left and up by that
    // size.
    const Case cases[] = {
        {0, false, false, {0, 0, 24, 16}},
        {VylFont::AlignLeft | VylFont::AlignTop, false, false, {0, 0, 24, 16}},
        {VylFont::AlignRight | VylFont::AlignBottom, false, false, {-24, -16, 24, 16}},
        {VylFont::AlignCenter | VylFont::AlignMiddle, false, false, {-12, -8, 24, 16}},
        {VylFont::AlignBaseline, false, false, {0, -12, 24, 16}},
        {VylFont::AlignHalfAscent, false, false, {0, -6, 24, 16}},
        {VylFont::AlignRight | VylFont::AlignBottom, false, true, {-1.5f, -1, 1.5f, 1}},
        // Left wins over centre, centre over right.
        {VylFont::AlignLeft | VylFont::AlignRight, false, false, {0, 0, 24, 16}},
        {VylFont::AlignCenter | VylFont::AlignRight, false, false, {-12, 0, 24, 16}},
        {VylFont::AlignCenter | VylFont::AlignBottom, true, false, {-12, -32, 24, 32}},
        // Placed by the first line's baseline whatever the line count.
        {VylFont::AlignBaseline, true, false, {0, -12, 24, 32}},
    };
    Font font(blockfont::make());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "alignment " << c.alignment << (c.twoLines ? " two lines" : ""));
        VylRef<VylStringU16> text(makeString(c.twoLines ? "ab\nabc" : "abc", true));
        // The box starts at all 7s, so a call that left it untouched would fail the checks.
        VylRect2F box(7, 7, 7, 7);
        EXPECT_EQ(font->textBounds(text.get(), c.alignment, nullptr, &box, c.apply), 0);
        EXPECT_FLOAT_EQ(box.x(), c.box.x());
        EXPECT_FLOAT_EQ(box.y(), c.box.y());
        EXPECT_FLOAT_EQ(box.width(), c.box.width());
        EXPECT_FLOAT_EQ(box.height(), c.box.height());
    }

    // checkedTextBounds answers 1 and zeroes the box for an empty string, and answers 1 when no
    // box is given. A real string with a box answers 0 and places it as textBounds does.
    VylRef<VylStringU16> empty(new VylStringU16());
    VylRect2F box(7, 7, 7, 7);
    EXPECT_EQ(font->checkedTextBounds(empty.get(), 0, nullptr, &box, false), 1);
    EXPECT_TRUE(box.isZero());
    VylRef<VylStringU16> text(makeString("abc", false));
    EXPECT_EQ(font->checkedTextBounds(text.get(), 0, nullptr, nullptr, false), 1);
    EXPECT_EQ(font->checkedTextBounds(text.get(), VylFont::AlignRight, nullptr, &box, false), 0);
    EXPECT_FLOAT_EQ(box.x(), -24);

    // textTriangles answers -1 without an output array. Otherwise it writes two triangles over the
    // aligned box, which for right alignment runs x from -24 to 0 and y from 0 to 16.
    VylTriangle3F pair[2];
    EXPECT_EQ(font->textTriangles(text.get(), VylFont::AlignRight, nullptr, nullptr, false), -1);
    EXPECT_EQ(font->textTriangles(text.get(), VylFont::AlignRight, nullptr, pair, false), 0);
    // The second triangle's second vertex is the box corner at x 0, y 16, and the first triangle
    // starts at x -24.
    const VylPoint3F* far = pair[1].vertex(1);
    EXPECT_FLOAT_EQ(far->x(), 0);
    EXPECT_FLOAT_EQ(far->y(), 16);
    EXPECT_FLOAT_EQ(pair[0].vertex(0)->x(), -24);
}

// fitScale answers the smaller of the width ratio and the height ratio of target to text, so 96 x
// 32 over 24 x 16 gives min(4, 2) = 2. scaleToWidth and scaleToHeight answer each ratio alone. An
// empty string gives 0 for each single side and 1 for the fit.
TEST(VylFontMeasure, FitScales)
{
    struct Case {
        const char* text;
        VylRect2F target;
        float fit;
        float toWidth;
        float toHeight;
    };
    const Case cases[] = {
        // 24 x 16: the height limits, then the width.
        {"abc", {0, 0, 96, 32}, 2, 4, 2},
        {"abc", {0, 0, 12, 64}, 0.5f, 0.5f, 4},
        // Two lines, 24 x 32.
        {"ab\nabc", {0, 0, 48, 16}, 0.5f, 2, 0.5f},
        // No text: the box has no side, so nothing limits the fit.
        {"", {0, 0, 48, 16}, 1, 0, 0},
    };
    Font font(blockfont::make());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        VylRef<VylStringU16> text(makeString(c.text, true));
        EXPECT_FLOAT_EQ(font->fitScale(text.get(), nullptr, c.target, false), c.fit);
        EXPECT_FLOAT_EQ(font->scaleToWidth(text.get(), nullptr, false, c.target.width()), c.toWidth);
        EXPECT_FLOAT_EQ(font->scaleToHeight(text.get(), nullptr, false, c.target.height()), c.toHeight);
    }
    // In font units the box is 16 times smaller, so the scale is 16 times larger.
    VylRef<VylStringU16> text(makeString("abc", false));
    // The text measures 1.5 x 1 in font units, so the ratios are 64 and 32, and the fit takes 32.
    EXPECT_FLOAT_EQ(font->fitScale(text.get(), nullptr, VylRect2F(0, 0, 96, 32), true), 32);
}

// The smallest and largest position of every quad that was made.
struct Span {
    VylPoint2F min;
    VylPoint2F max;
};

// Positions are read as two floats per vertex and four vertices per quad, so quad q covers floats
// 8q to 8q + 7. The span covers the given number of quads starting at firstQuad.
Span quadSpan(VylVertexArrayData* data, uint32_t firstQuad, uint32_t quads)
{
    const auto* positions = static_cast<const float*>(data->layerData(VylVertexArrayData::SlotVertices));
    // Sentinels of plus and minus 1e9 let the first vertex set both corners.
    Span span{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (uint32_t v = firstQuad * 4; v < (firstQuad + quads) * 4; ++v) {
        span.min.set(std::min(span.min.x(), positions[v * 2]), std::min(span.min.y(), positions[v * 2 + 1]));
        span.max.set(std::max(span.max.x(), positions[v * 2]), std::max(span.max.y(), positions[v * 2 + 1]));
    }
    return span;
}

// Unlike the text box, geometry y grows upward, so unaligned text hangs from 0 down to -16.
// Baseline alignment puts the origin 12 below the top, giving -4 to 12, and half ascent puts it 6
// below, giving -10 to 6.
TEST(VylFontGeometry, QuadsAreAlignedAroundTheOrigin)
{
    struct Case {
        const char* text;
        uint32_t alignment;
        uint32_t firstQuad;
        uint32_t quads;
        Span span;
    };
    const Case cases[] = {
        {"abc", 0, 0, 3, {{0, -16}, {24, 0}}},
        {"abc", VylFont::AlignRight | VylFont::AlignBottom, 0, 3, {{-24, 0}, {0, 16}}},
        {"abc", VylFont::AlignBaseline, 0, 3, {{0, -4}, {24, 12}}},
        {"abc", VylFont::AlignHalfAscent, 0, 3, {{0, -10}, {24, 6}}},
        {"abc", VylFont::AlignMiddle | VylFont::AlignCenter, 0, 3, {{-12, -8}, {12, 8}}},
        // Centred lines each on their own width: 24 and 8.
        {"abc\na", VylFont::AlignCenter, 0, 3, {{-12, -16}, {12, 0}}},
        {"abc\na", VylFont::AlignCenter, 3, 1, {{-4, -32}, {4, -16}}},
        // Right before centre here (the box prefers centring).
        {"abc", VylFont::AlignCenter | VylFont::AlignRight, 0, 3, {{-24, -16}, {0, 0}}},
        // Baseline of the last line at the origin.
        {"a\nb", VylFont::AlignBaseline, 1, 1, {{0, -4}, {9, 12}}},
    };
    Font font(blockfont::make());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " alignment " << c.alignment);
        VylRef<VylStringU16> text(makeString(c.text, true));
        VylRef<VylVertexArrayData> data(new VylVertexArrayData());
        font->buildGeometry(text.get(), c.alignment, nullptr, data.get());
        // buildGeometry leaves the data marked clean after filling it.
        EXPECT_FALSE(data->isDirty());
        const Span span = quadSpan(data.get(), c.firstQuad, c.quads);
        EXPECT_FLOAT_EQ(span.min.x(), c.span.min.x());
        EXPECT_FLOAT_EQ(span.min.y(), c.span.min.y());
        EXPECT_FLOAT_EQ(span.max.x(), c.span.max.x());
        EXPECT_FLOAT_EQ(span.max.y(), c.span.max.y());
    }
}

// Builds "b~a" with kerning 0.25, a gap of 4, and checks each array it writes.
TEST(VylFontGeometry, LayoutOfQuadsTexturesAndMissingCharacters)
{
    Font font(blockfont::make());
    VylRef<VylDrawTextStyle> style(makeStyle(withKerning(0.25f)));
    VylRef<VylStringU16> text(makeString("b~a", false));
    VylRef<VylVertexArrayData> data(new VylVertexArrayData());
    font->buildGeometry(text.get(), 0, style.get(), data.get());

    // Room for every unit, the unmapped one included.
    ASSERT_EQ(data->vertexCount(), 12u);
    ASSERT_EQ(data->indexCount(), 18u);
    // Drawing uses plain triangles, and this style fills no normals and no colours.
    EXPECT_EQ(data->primitiveType(), static_cast<uint32_t>(GL_TRIANGLES));
    EXPECT_EQ(data->layer(VylVertexArrayData::SlotNormals), nullptr);
    EXPECT_EQ(data->layer(VylVertexArrayData::SlotColors), nullptr);
    // Positions are x, y pairs, texture coordinates are u, v pairs, and indices are 32-bit.
    const auto* positions = static_cast<const float*>(data->layerData(VylVertexArrayData::SlotVertices));
    const auto* uv = static_cast<const float*>(data->layerData(VylVertexArrayData::SlotTexCoords));
    const auto* indices = static_cast<const uint32_t*>(data->indices());
    // "b" at 0..9; the "~" adds neither advance nor kerning; "a" after one gap of 4.
    const std::vector<float> b(positions, positions + 8);
    // Vertex order is top left, bottom left, bottom right, top right, with y falling from 0 to
    // -16. The "a" starts at 9 + 4 = 13 and ends 8 later, at 21.
    EXPECT_EQ(b, (std::vector<float>{0, 0, 0, -16, 9, -16, 9, 0}));
    const std::vector<float> a(positions + 8, positions + 16);
    EXPECT_EQ(a, (std::vector<float>{13, 0, 13, -16, 21, -16, 21, 0}));
    const std::vector<float> bTexture(uv, uv + 8);
    // u runs from 8 / 32 to 17 / 32 and v from 0 to 1, in the same corner order.
    EXPECT_EQ(bTexture, (std::vector<float>{8 / 32.0f, 0, 8 / 32.0f, 1, 17 / 32.0f, 1, 17 / 32.0f, 0}));
    const std::vector<uint32_t> second(indices + 6, indices + 12);
    // Quad k uses indices 4k, 4k + 1, 4k + 2 and 4k, 4k + 2, 4k + 3, two triangles sharing a
    // diagonal; for k = 1 that gives 4, 5, 6 and 4, 6, 7.
    EXPECT_EQ(second, (std::vector<uint32_t>{4, 5, 6, 4, 6, 7}));
    // The last slot stays zero.
    for (int i = 16; i < 24; ++i) {
        EXPECT_EQ(positions[i], 0.0f);
    }
    for (int i = 12; i < 18; ++i) {
        EXPECT_EQ(indices[i], 0u);
    }

    // An empty text empties the data.
    data->setDirty();
    VylRef<VylStringU16> empty(new VylStringU16());
    font->buildGeometry(empty.get(), 0, style.get(), data.get());
    EXPECT_FALSE(data->isDirty());
    EXPECT_EQ(data->layer(VylVertexArrayData::SlotVertices), nullptr);
    EXPECT_EQ(data->indexCount(), 0u);
}

// The first colour is red and the second blue, and both quads of "ab" get the same four corner
// colours. A fill with the flat bit set has no colour layer, even when a gradient bit is also set.
TEST(VylFontGeometry, GradientColoursPerVertex)
{
    const VylColor4F first(1, 0, 0, 1);
    const VylColor4F second(0, 0, 1, 1);
    struct Case {
        uint8_t fill;
        bool colored;
        // Vertex order: top left, bottom left, bottom right, top right.
        std::vector<const VylColor4F*> corners;
    };
    const Case cases[] = {
        // Fill 2 runs top to bottom, second colour on top.
        {VylDrawStyle::FillHorizontalGradient, true, {&second, &first, &first, &second}},
        // Fill 4 runs left to right.
        {VylDrawStyle::FillVerticalGradient, true, {&first, &first, &second, &second}},
        {VylDrawStyle::FillFlat, false, {}},
        {VylDrawStyle::FillFlat | VylDrawStyle::FillHorizontalGradient, false, {}},
    };
    Font font(blockfont::make());
    VylRef<VylStringU16> text(makeString("ab", false));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fill " << int(c.fill));
        VylRef<VylDrawTextStyle> style(new VylDrawTextStyle(c.fill, first, 0));
        style->setColor(VylDrawStyle::ColorSecond, second);
        VylRef<VylVertexArrayData> data(new VylVertexArrayData());
        font->buildGeometry(text.get(), 0, style.get(), data.get());
        const auto* colors = static_cast<const float*>(data->layerData(VylVertexArrayData::SlotColors));
        // The ASSERT stops the case when the colour layer's presence is wrong, before the loop
        // below reads from it.
        ASSERT_EQ(colors != nullptr, c.colored);
        for (size_t v = 0; v < c.corners.size(); ++v) {
            for (int quad = 0; quad < 2; ++quad) {
                // There are four floats per vertex and four vertices per quad, so vertex v of quad
                // q starts at (4q + v) x 4.
                const float* color = colors + (quad * 4 + v) * 4;
                EXPECT_EQ(std::vector<float>(color, color + 4),
                          (std::vector<float>{c.corners[v]->red(), c.corners[v]->green(), c.corners[v]->blue(), 1}))
                    << "quad " << quad << " vertex " << v;
            }
        }
    }
}

}  // namespace
