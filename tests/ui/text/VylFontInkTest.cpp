#include <gtest/gtest.h>

#include <GL/gl.h>

#include <string>
#include <vector>

#include "TextScene.h"
#include "graphics3d/images/VylTgaFile.h"
#include "graphics3d/textures/VylTexture.h"
#include "graphics3d/vertexarrays/VylVertexArrayData.h"
#include "math/VylColor4F.h"
#include "support/TempFolder.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/text/VylFont.h"
#include "ui/text/VylFontInk.h"
#include "ui/text/VylStringU16.h"

namespace {

constexpr int kAtlasSize = 64;

// A font file over a 64 x 64 alpha atlas whose cells are 32 pixels tall:
// "o" (x 4 to 28) is inked at x 10 to 20 and y 14 to 26 with soft edges,
// the space (x 32 to 44) is clear, and "i" (x 48 to 60) is a thin stroke at
// x 53 to 55 and y 5 to 30.
class InkFontFolder {
public:
    InkFontFolder()
    {
        std::vector<uint8_t> pixels(kAtlasSize * kAtlasSize, 0);
        auto fill = [&pixels](int x0, int y0, int x1, int y1) {
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    const bool edge = x == x0 || y == y0 || x == x1 - 1 || y == y1 - 1;
                    pixels[size_t(y * kAtlasSize + x)] = edge ? 70 : 255;
                }
            }
        };
        fill(10, 14, 20, 26);
        fill(53, 5, 55, 30);
        const bool atlas = VylTgaFile::writeImage(folder_.file("ink.tga").c_str(), kAtlasSize, kAtlasSize, 1,
                                                  pixels.data(), VylTgaFile::WriteTopFirst) == VylTgaFile::Written;
        const std::string characters = R"([{"char_code": 111, "tex_coords": [4, 4, 28, 36]},
            {"char_code": 32, "tex_coords": [32, 4, 44, 36]}, {"char_code": 105, "tex_coords": [48, 4, 60, 36]}])";
        ok_ = atlas &&
              folder_.write("ink.vft", R"({"vyl_info": {"data_type": "VYLFNT", "version": "3.0"},
                  "texture_file_name": "ink", "texture_pixel_format": "alpha", "height": 32, "baseline": 26,
                  "characters": )" + characters + "}");
    }

    bool ok() const { return ok_; }
    std::string path() const { return folder_.file("ink.vft"); }

private:
    TempFolder folder_;
    bool ok_ = false;
};

// The loaded font, or null; the caller's reference.
VylFont* loadInkFont(const InkFontFolder& folder)
{
    VylFont* font = nullptr;
    if (VylFont::createFromFile(folder.path().c_str(), &font) < 0) {
        return nullptr;
    }
    return font;
}

// The same characters on the same atlas, every cell drawn whole.
VylFont* wholeCellTwin(const VylFont& font)
{
    VylFont* twin = new VylFont();
    twin->setHeight(uint16_t(font.height()));
    twin->setBaseline(uint16_t(font.baseline()));
    twin->setTexture(font.texture());
    std::vector<VylFontChar> records;
    for (uint32_t i = 0; i < font.characterCount(); ++i) {
        VylFontChar record = *font.characterAt(i);
        for (uint32_t level = 0; level < VylFontChar::kInkLevels; ++level) {
            record.setInk(level, 0.0f, 0.0f, 1.0f, 1.0f);
        }
        records.push_back(record);
    }
    twin->setCharacters(records.data(), uint32_t(records.size()));
    return twin;
}

// A quad reaches past its ink as far as a filtered sample from any level up
// to the one it is cut for does: ink from x 10 to 20 is sampled at level 0
// from 9.5 to 20.5, and up to level 2 from x 6 (level 2's texel 2 starts
// at 8, half a texel before is 6) to x 22. A blank cell stays blank until
// its neighbour's ink bleeds into it.
TEST(VylFontInk, QuadsShrinkToWhatTheirSamplesReachAndBlanksHaveNone)
{
    InkFontFolder folder;
    ASSERT_TRUE(folder.ok());
    VylRef<VylFont> font(loadInkFont(folder));
    ASSERT_NE(font.get(), nullptr);
    const VylFontChar* o = font->charRecord('o');
    const VylFontChar* space = font->charRecord(' ');
    const VylFontChar* i = font->charRecord('i');
    ASSERT_TRUE(o && space && i);
    struct Case {
        uint32_t level;
        float left, top, right, bottom;
    };
    const Case cases[] = {
        {0, 5.5f / 24, 9.5f / 32, 16.5f / 24, 22.5f / 32},
        {2, 2.0f / 24, 6.0f / 32, 18.0f / 24, 26.0f / 32},
        {VylFontChar::kInkLevels, 0.0f, 0.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const float* ink = o->ink(c.level);
        EXPECT_FLOAT_EQ(ink[0], c.left);
        EXPECT_FLOAT_EQ(ink[1], c.top);
        EXPECT_FLOAT_EQ(ink[2], c.right);
        EXPECT_FLOAT_EQ(ink[3], c.bottom);
    }
    EXPECT_FALSE(space->hasInk(2));
    EXPECT_TRUE(space->hasInk(3));
    // The stroke of "i" reaches the cell's top at level 2 and is held to the cell.
    EXPECT_FLOAT_EQ(i->ink(2)[1], 0.0f);

    VylRef<VylStringU16> text(new VylStringU16("o o", 0));
    VylRef<VylVertexArrayData> data(new VylVertexArrayData());
    font->buildGeometry(text.get(), 0, nullptr, data.get(), 2);
    EXPECT_EQ(data->buildKey(), 2u);
    const auto* xy = static_cast<const float*>(data->layerData(VylVertexArrayData::SlotVertices));
    const auto* uv = static_cast<const float*>(data->layerData(VylVertexArrayData::SlotTexCoords));
    ASSERT_TRUE(xy && uv);
    // Vertices top left, bottom left, bottom right, top right; the space
    // leaves its quad's slots empty, so the second "o" is the second quad.
    const float expectedX[2][2] = {{2.0f, 18.0f}, {38.0f, 54.0f}};
    for (int q = 0; q < 2; ++q) {
        SCOPED_TRACE(q);
        EXPECT_FLOAT_EQ(xy[q * 8 + 0], expectedX[q][0]);
        EXPECT_FLOAT_EQ(xy[q * 8 + 4], expectedX[q][1]);
        EXPECT_FLOAT_EQ(xy[q * 8 + 1], -6.0f);
        EXPECT_FLOAT_EQ(xy[q * 8 + 3], -26.0f);
        EXPECT_FLOAT_EQ(uv[q * 8 + 0], 6.0f / kAtlasSize);
        EXPECT_FLOAT_EQ(uv[q * 8 + 4], 22.0f / kAtlasSize);
        EXPECT_FLOAT_EQ(uv[q * 8 + 1], 10.0f / kAtlasSize);
        EXPECT_FLOAT_EQ(uv[q * 8 + 3], 30.0f / kAtlasSize);
    }
    for (int k = 16; k < 24; ++k) {
        EXPECT_EQ(xy[k], 0.0f) << k;
    }
    // Beyond the levels kept, whole cells.
    font->buildGeometry(text.get(), 0, nullptr, data.get());
    const auto* whole = static_cast<const float*>(data->layerData(VylVertexArrayData::SlotVertices));
    ASSERT_NE(whole, nullptr);
    EXPECT_FLOAT_EQ(whole[0], 0.0f);
    EXPECT_FLOAT_EQ(whole[4], 24.0f);
}

// The renderer picks the nearest level to log2 of the minification and may
// be half a level off: the level rounded up covers it.
TEST(VylFontInk, LevelForScaleCoversTheLevelTheRendererPicks)
{
    const struct {
        float scale;
        uint32_t level;
    } cases[] = {{2.0f, 0}, {1.0f, 0}, {0.75f, 1}, {0.5f, 1}, {0.3f, 2}, {0.2f, 3}, {0.01f, 5}, {0.0f, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(VylFontInk::levelForScale(c.scale), c.level) << c.scale;
    }
}

// An atlas without pixels in memory, without alpha or of a size that is no
// power of two leaves every cell whole.
TEST(VylFontInk, AtlasesItCannotReadKeepWholeCells)
{
    struct Case {
        const char* name;
        int width;
        int height;
        uint8_t format;
        bool withPixels;
    };
    const Case cases[] = {
        {"no pixels", 64, 64, VylTexture::FormatAlpha, false},
        {"grey", 64, 64, VylTexture::FormatGrey, true},
        {"not a power of two", 48, 64, VylTexture::FormatAlpha, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VylRef<VylTexture> atlas(new VylTexture());
        atlas->setPixelFormat(c.format);
        if (c.withPixels) {
            atlas->allocatePixels(c.width, c.height);
        }
        const VylFontInk ink(atlas.get());
        EXPECT_FALSE(ink.usable());
        VylFontChar record(' ', 4.0f, 4.0f, 12.0f, 20.0f, 8);
        ink.measure(&record);
        EXPECT_TRUE(record.hasInk(0));
        EXPECT_EQ(record.ink(0)[2], 1.0f);
        EXPECT_EQ(record.ink(0)[3], 1.0f);
    }
}

class InkDraw : public TextScene {};

// The cut-down quads draw exactly the pixels the whole cells drew: shadow,
// outline and fill, enlarged and at sizes that sample each of the atlas's
// mipmap levels, at positions between pixels. The caller's geometry, kept
// between the draws, is cut again when the size needs other levels.
TEST_F(InkDraw, DrawsTheSamePixelsAsWholeCells)
{
    InkFontFolder folder;
    ASSERT_TRUE(folder.ok());
    VylRef<VylFont> font(loadInkFont(folder));
    ASSERT_NE(font.get(), nullptr);
    VylRef<VylFont> twin(wholeCellTwin(*font.get()));
    VylRef<VylDrawTextStyle> style(new VylDrawTextStyle(VylDrawStyle::FillFlat, VylColor4F(0, 0, 0, 1),
                                                        VylDrawStyle::FlagOutline | VylDrawStyle::FlagShadow));
    style->setColor(VylDrawStyle::ColorOutline, VylColor4F(1, 1, 1, 1));
    style->setColor(VylDrawStyle::ColorShadow, VylColor4F(0.2f, 0.4f, 0.9f, 0.7f));
    style->setOutlineSize(0.06f);
    style->setShadowShift(0.1f);
    VylRef<VylStringU16> text(new VylStringU16("oi o\nio", 0));
    VylRef<VylVertexArrayData> kept(new VylVertexArrayData());
    auto frame = [&](VylFont* drawn, VylVertexArrayData* data, float scale) {
        clear();
        drawn->drawTextScaled(text.get(), 0, style.get(), data, 1.3f, 2.6f, scale, scale);
        std::vector<unsigned char> pixels(size_t(kSize) * kSize * 4);
        glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    };
    for (float scale : {1.0f, 0.6f, 0.3f, 0.2f, 0.1f, 0.04f, 1.7f}) {
        SCOPED_TRACE(scale);
        const std::vector<unsigned char> whole = frame(twin.get(), nullptr, scale);
        const std::vector<unsigned char> cut = frame(font.get(), kept.get(), scale);
        size_t differing = 0;
        size_t drawn = 0;
        for (size_t p = 0; p < whole.size(); ++p) {
            differing += whole[p] != cut[p];
            drawn += whole[p] != kBackground && p % 4 != 3;
        }
        EXPECT_GT(drawn, 0u);
        EXPECT_EQ(differing, 0u);
    }
}

}  // namespace
