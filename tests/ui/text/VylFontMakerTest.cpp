/*
 * Tests the font maker with DejaVu typefaces and the fonts it made. Made files must load with
 * every character the maker lists, a power-of-two alpha atlas, and the expected family and style.
 * A font made at 24 pixels must give each cell two clear pixels around it with no cell overlapping
 * another. Bad options, unreadable typefaces and a missing output folder are refused without
 * leaving files. The last tests measure proportional and monospace text, kerning and wrapping, and
 * draw text in a TextScene to check that it stays inside its measured bounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TextScene.h"
#include "VylFontMaker.h"
#include "graphics3d/images/VylImage.h"
#include "graphics3d/textures/VylTexture.h"
#include "support/TempFolder.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/text/VylFont.h"
#include "ui/text/VylSplitStringU16.h"

namespace {

// Folders given by the build: the one holding made .vft fonts and the one holding DejaVu
// typefaces.
const std::string kFonts = VYL_TEST_FONT_DIR;
const std::string kDejaVu = VYL_DEJAVU_DIR;

bool powerOfTwo(uint32_t value)
{
    // value & (value - 1) clears the lowest set bit, so only a single bit leaves zero: 64 & 63 is
    // 0, but 48 & 47 is 32. Zero is excluded first because 0 & (0 - 1) is also 0 in unsigned
    // arithmetic.
    return value > 0 && (value & (value - 1)) == 0;
}

// A font loaded with createFromFile, released with the holder.
struct Loaded {
    // Keeps createFromFile's result for the test to assert on, and the destructor releases the
    // font even when an ASSERT returns early.
    int32_t result = 0;
    VylFont* font = nullptr;
    explicit Loaded(const std::string& path) { result = VylFont::createFromFile(path.c_str(), &font); }
    ~Loaded() { VylObject::releaseObject(font); }
};

TEST(VylFontMaker, MadeFontsLoadWithEveryCharacter)
{
    struct Case {
        const char* file;
        uint8_t style;
        const char* family;
    };
    const Case cases[] = {
        {"sans16", VylFont::AttributePlain | VylFont::AttributeProportional, "DejaVu Sans"},
        {"mono16", VylFont::AttributePlain | VylFont::AttributeMonospace, "DejaVu Sans Mono"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Loaded loaded(kFonts + "/" + c.file + ".vft");
        ASSERT_EQ(loaded.result, VylFont::CreateNew);
        VylFont* font = loaded.font;
        EXPECT_FLOAT_EQ(font->height(), 16);
        EXPECT_GT(font->baseline(), 10);
        EXPECT_LT(font->baseline(), 16);
        EXPECT_EQ(font->attributes(), c.style);
        EXPECT_STREQ(font->familyName(), c.family);
        // Every code the maker lists must be in the font.
        for (uint16_t code : vylfontmaker::characterCodes()) {
            EXPECT_EQ(font->hasChar(code), 1) << "code " << code;
        }
        // hasChar gives 1 for a present code, 0 for 31 and -1 for 256, so these two missing codes
        // are reported differently.
        EXPECT_EQ(font->hasChar(31), 0);
        EXPECT_EQ(font->hasChar(256), -1);
        ASSERT_NE(font->texture(), nullptr);
        EXPECT_EQ(font->texture()->pixelFormat(), VylTexture::FormatAlpha);
        EXPECT_TRUE(powerOfTwo(font->texture()->width()));
        EXPECT_TRUE(powerOfTwo(font->texture()->height()));
    }
}

TEST(VylFontMaker, CellsAreSeparatedByClearPixels)
{
    TempFolder folder;
    ASSERT_TRUE(folder.ok());
    vylfontmaker::Options options;
    // displayName becomes the font's name, and baseName names the .vft and .tga files.
    options.source = kDejaVu + "/DejaVuSans.ttf";
    options.pixelHeight = 24;
    options.outputFolder = folder.path();
    options.baseName = "sans24";
    options.displayName = "Test Sans";
    ASSERT_EQ(vylfontmaker::makeFont(options), vylfontmaker::Made);

    Loaded loaded(folder.file("sans24.vft"));
    ASSERT_EQ(loaded.result, VylFont::CreateNew);
    EXPECT_STREQ(loaded.font->name(), "Test Sans");
    EXPECT_FLOAT_EQ(loaded.font->height(), 24);
    VylRef<VylImage> atlas(new VylImage());
    ASSERT_EQ(atlas->loadTGA(folder.file("sans24.tga").c_str(), 0), VylImage::Done);
    // One byte per pixel, so pixel(x, y) reads the coverage at y * w + x.
    ASSERT_EQ(atlas->bytesPerPixel(), 1);
    const int32_t w = static_cast<int32_t>(atlas->width());
    const int32_t h = static_cast<int32_t>(atlas->height());
    EXPECT_TRUE(powerOfTwo(w) && powerOfTwo(h));
    const auto pixel = [&](int32_t x, int32_t y) { return atlas->pixels()[y * w + x]; };

    struct Box {
        int32_t left, top, right, bottom;
    };
    std::vector<Box> boxes;
    uint32_t inked = 0;
    for (uint32_t i = 0; i < loaded.font->characterCount(); ++i) {
        const VylFontChar* record = loaded.font->characterAt(i);
        ASSERT_NE(record, nullptr);
        // Texture coordinates are fractions of the atlas, so they are scaled by its size and
        // rounded back to pixels. Each cell must then be exactly 24 rows tall and as wide as the
        // record's width.
        const Box box{static_cast<int32_t>(std::lround(record->left() * w)),
                      static_cast<int32_t>(std::lround(record->top() * h)),
                      static_cast<int32_t>(std::lround(record->right() * w)),
                      static_cast<int32_t>(std::lround(record->bottom() * h))};
        EXPECT_EQ(box.bottom - box.top, 24);
        EXPECT_EQ(box.right - box.left, record->width());
        // Two clear pixels on every side, inside the atlas.
        ASSERT_GE(box.left, 2);
        ASSERT_GE(box.top, 2);
        ASSERT_LE(box.right + 2, w);
        ASSERT_LE(box.bottom + 2, h);
        // The scan covers the cell plus its margin: margin pixels must be 0, and nonzero pixels
        // inside the cell count as ink.
        for (int32_t y = box.top - 2; y < box.bottom + 2; ++y) {
            for (int32_t x = box.left - 2; x < box.right + 2; ++x) {
                const bool inside = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
                if (!inside) {
                    ASSERT_EQ(pixel(x, y), 0) << "code " << record->code() << " at " << x << ", " << y;
                } else if (pixel(x, y) > 0) {
                    ++inked;
                }
            }
        }
        boxes.push_back(box);
    }
    // More than 1000 inked pixels over all cells shows that glyphs were really drawn, not left
    // blank.
    EXPECT_GT(inked, 1000u);
    // The margin check alone would let another cell lie over this one's clear pixels, so cells are
    // also tested pairwise. Two boxes are apart when one ends at or before the other starts on
    // either axis.
    for (size_t i = 0; i < boxes.size(); ++i) {
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const bool apart = boxes[i].right <= boxes[j].left || boxes[j].right <= boxes[i].left ||
                               boxes[i].bottom <= boxes[j].top || boxes[j].bottom <= boxes[i].top;
            ASSERT_TRUE(apart) << i << " and " << j;
        }
    }
}

TEST(VylFontMaker, RefusesWhatItCannotMake)
{
    TempFolder folder;
    ASSERT_TRUE(folder.ok());
    struct Case {
        const char* name;
        std::string source;
        uint32_t height;
        std::string outputFolder;
        std::string baseName;
        int32_t result;
    };
    const std::string sans = kDejaVu + "/DejaVuSans.ttf";
    // A .vft file is not a typeface, so it is refused like a missing one. A height of 0 or an
    // empty base name is refused as bad options, and a folder that does not exist fails when the
    // atlas is written.
    const Case cases[] = {
        {"no typeface", folder.file("missing.ttf"), 16, folder.path(), "f", vylfontmaker::FaceNotRead},
        {"not a typeface", kFonts + "/sans16.vft", 16, folder.path(), "f", vylfontmaker::FaceNotRead},
        {"height 0", sans, 0, folder.path(), "f", vylfontmaker::BadOptions},
        {"no base name", sans, 16, folder.path(), "", vylfontmaker::BadOptions},
        {"no such folder", sans, 16, folder.file("absent/"), "f", vylfontmaker::AtlasNotWritten},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vylfontmaker::Options options;
        options.source = c.source;
        options.pixelHeight = c.height;
        options.outputFolder = c.outputFolder;
        options.baseName = c.baseName;
        EXPECT_EQ(vylfontmaker::makeFont(options), c.result);
    }
    // No case, not even the one that fails at writing, leaves a file in the temporary folder.
    EXPECT_EQ(folder.listing(), "");
}

TEST(VylFontMaker, ProportionalAndMonospaceMeasures)
{
    Loaded sans(kFonts + "/sans16.vft");
    Loaded mono(kFonts + "/mono16.vft");
    ASSERT_EQ(sans.result, VylFont::CreateNew);
    ASSERT_EQ(mono.result, VylFont::CreateNew);
    VylRef<VylStringU16> narrow(new VylStringU16("iii", 0));
    VylRef<VylStringU16> wide(new VylStringU16("WWW", 0));
    // The width of 0 serves as the monospace cell, and both three-letter strings take exactly
    // three cells.
    const float cell = mono.font->charWidth('0', nullptr, false);
    EXPECT_GT(cell, 0.0f);
    EXPECT_FLOAT_EQ(mono.font->textWidth(narrow.get(), nullptr, false), 3 * cell);
    EXPECT_FLOAT_EQ(mono.font->textWidth(wide.get(), nullptr, false), 3 * cell);
    EXPECT_LT(sans.font->textWidth(narrow.get(), nullptr, false), sans.font->textWidth(wide.get(), nullptr, false));

    // A kerned word: the advances of its records plus three gaps.
    VylRef<VylStringU16> word(new VylStringU16("Caf\xe9", 0));
    VylRef<VylDrawTextStyle> style(new VylDrawTextStyle());
    // A kerning of 0.125 in this 16-pixel font adds 0.125 × 16 = 2 pixels for each of the three
    // gaps between four characters, so the width is the sum plus 6. With the last argument true,
    // the same width is given in units of the height: (sum + 6) / 16.
    style->setKerning(0.125f);
    float sum = 0.0f;
    for (uint16_t code : {uint16_t('C'), uint16_t('a'), uint16_t('f'), uint16_t(0xE9)}) {
        sum += sans.font->charRecord(code)->width();
    }
    EXPECT_FLOAT_EQ(sans.font->textWidth(word.get(), style.get(), false), sum + 3 * 2);
    EXPECT_FLOAT_EQ(sans.font->textWidth(word.get(), style.get(), true), (sum + 6) / 16);
}

TEST(VylFontMaker, WrapMeasuresWithTheFont)
{
    Loaded sans(kFonts + "/sans16.vft");
    ASSERT_EQ(sans.result, VylFont::CreateNew);
    VylRef<VylSplitStringU16> text(new VylSplitStringU16(
        "The quick brown fox jumps over the lazy dog while the wide WWW walls watch mmm", 0));
    // 120 is narrow enough that the sentence needs more than three lines.
    constexpr double kWidth = 120.0;
    ASSERT_EQ(text->wrap(sans.font, nullptr, kWidth), VylSplitStringU16::Built);
    ASSERT_GT(text->lineCount(), 3u);
    const float widest = sans.font->charWidth('W', nullptr, false);
    float total = 0.0f;
    for (uint32_t i = 0; i < text->lineCount(); ++i) {
        uint32_t length = 0;
        const uint16_t* line = text->line(i, &length);
        // unitsWidth measures a line from its code units and length.
        const float width = sans.font->unitsWidth(line, length, nullptr, false);
        // A line may pass the width by at most one character.
        EXPECT_LE(width, kWidth + widest) << "line " << i;
        total += width;
    }
    EXPECT_FLOAT_EQ(sans.font->textWidth(text.get(), nullptr, false, 1),
                    sans.font->unitsWidth(text->line(0, nullptr), text->lineLength(0), nullptr, false));
    // Together the lines are wider than two full widths, so the text really spans several lines.
    EXPECT_GT(total, kWidth * 2);
}

class MadeFontDraw : public TextScene {};

TEST_F(MadeFontDraw, TextDrawsInsideItsMeasuredBox)
{
    Loaded sans(kFonts + "/sans16.vft");
    ASSERT_EQ(sans.result, VylFont::CreateNew);
    VylRef<VylStringU16> text(new VylStringU16("H\xe9", 0));
    VylRect2F box;
    // textBounds measures the whole text, and every drawn pixel must lie inside this box placed at
    // left, top.
    sans.font->textBounds(text.get(), 0, nullptr, &box, false);
    const int left = 4;
    const int top = 4;
    sans.font->drawTextAt(text.get(), 0, nullptr, nullptr, left, top);
    // The accented letter starts after the advance of H.
    const int accentLeft = left + static_cast<int>(sans.font->charWidth('H', nullptr, false));
    int lit = 0;
    int accent = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (isBackground(x, y)) {
                continue;
            }
            ASSERT_GE(x, left);
            ASSERT_LT(x, left + static_cast<int>(box.width()));
            ASSERT_GE(y, top);
            ASSERT_LT(y, top + static_cast<int>(box.height()));
            ++lit;
            // The accent sits above the height of the small letters.
            if (x >= accentLeft && y < top + 5) {
                ++accent;
            }
        }
    }
    // More than 40 lit pixels, with a few in the accent area, show that both letters were drawn.
    EXPECT_GT(lit, 40);
    EXPECT_GT(accent, 2);
}

}  // namespace
