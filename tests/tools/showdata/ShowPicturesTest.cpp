#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "graphics3d/images/VylTgaFile.h"
#include "graphics3d/resources/VylResourceEntry.h"
#include "graphics3d/resources/VylResourceManager.h"
#include "tests/tools/showdata/ShowDataRoot.h"

namespace {

// One resource's picture as the engine reads it for GL: rows bottom first.
struct Picture {
    uint32_t width = 0;
    uint32_t height = 0;
    uint8_t bytesPerPixel = 0;
    uint8_t* pixels = nullptr;

    Picture() = default;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    ~Picture() { delete[] pixels; }

    // Alpha (or brightness for opaque pictures) 0 to 255 at (x, y), y from the bottom.
    int32_t ink(uint32_t x, uint32_t y) const
    {
        const uint8_t* pixel = pixels + (size_t(y) * width + x) * bytesPerPixel;
        return bytesPerPixel == 4 ? pixel[3] : std::max({pixel[0], pixel[1], pixel[2]});
    }
};

// The area of a picture that holds ink, y from the bottom; empty when none.
struct Extent {
    uint32_t x0 = UINT32_MAX;
    uint32_t y0 = UINT32_MAX;
    uint32_t x1 = 0;
    uint32_t y1 = 0;
    bool empty() const { return x0 > x1; }
    uint32_t width() const { return x1 - x0 + 1; }
    uint32_t height() const { return y1 - y0 + 1; }
};

class ShowPictures : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(manager_.loadList(), VylResourceManager::ListLoaded); }

    void read(uint32_t id, Picture* picture)
    {
        const VylResourceEntry* entry = manager_.entry(id);
        ASSERT_NE(entry, nullptr) << id;
        const std::string path = VylResourceManager::resourcePath(*entry);
        picture->pixels = VylTgaFile::read(path, &picture->width, &picture->height, &picture->bytesPerPixel, 1);
        ASSERT_NE(picture->pixels, nullptr) << path;
    }

    // The inked part of a rectangle (x0, y0 inclusive, x1, y1 exclusive).
    static Extent inkIn(const Picture& picture, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1, int32_t above)
    {
        Extent extent;
        for (uint32_t y = y0; y < y1; ++y) {
            for (uint32_t x = x0; x < x1; ++x) {
                if (picture.ink(x, y) > above) {
                    extent.x0 = std::min(extent.x0, x);
                    extent.y0 = std::min(extent.y0, y);
                    extent.x1 = std::max(extent.x1, x);
                    extent.y1 = std::max(extent.y1, y);
                }
            }
        }
        return extent;
    }

    ShowDataRoot root_;
    VylResourceManager manager_;
};

// The room part cuts ten credits out of a 1024 x 512 atlas at fixed pixel
// rectangles (y from the bottom): each holds its credit, kept off its
// edges so filtering never shows a neighbour, and the two strips hold
// theirs written along the strip (the part turns them a quarter).
TEST_F(ShowPictures, CreditsLieInsideTheirRectangles)
{
    Picture atlas;
    read(12, &atlas);
    ASSERT_EQ(atlas.width, 1024u);
    ASSERT_EQ(atlas.height, 512u);
    ASSERT_EQ(atlas.bytesPerPixel, 4);
    struct Rect {
        uint32_t x0, y0, x1, y1;
        bool turned;
    };
    const Rect credits[] = {
        {0, 384, 384, 512, false},   {0, 256, 384, 384, false},   {0, 128, 384, 256, false},
        {0, 0, 384, 128, false},     {384, 384, 768, 512, false}, {384, 256, 768, 384, false},
        {384, 128, 768, 256, false}, {384, 0, 768, 128, false},   {768, 128, 896, 512, true},
        {896, 128, 1024, 512, true},
    };
    for (size_t i = 0; i < std::size(credits); ++i) {
        const Rect& r = credits[i];
        const Extent text = inkIn(atlas, r.x0, r.y0, r.x1, r.y1, 128);
        ASSERT_FALSE(text.empty()) << "credit " << i;
        const Extent any = inkIn(atlas, r.x0, r.y0, r.x1, r.y1, 0);
        EXPECT_GE(any.x0, r.x0 + 2) << "credit " << i;
        EXPECT_GE(any.y0, r.y0 + 2) << "credit " << i;
        EXPECT_LE(any.x1 + 3, r.x1) << "credit " << i;
        EXPECT_LE(any.y1 + 3, r.y1) << "credit " << i;
        if (r.turned) {
            EXPECT_GT(text.height(), text.width()) << "credit " << i;
        } else {
            EXPECT_GT(text.width(), text.height()) << "credit " << i;
        }
    }
    // The corner the table leaves unused stays empty.
    EXPECT_TRUE(inkIn(atlas, 768, 0, 1024, 128, 0).empty());
}

// The pipe's glow sheet: four frames stacked, each shown on its own. Every
// quarter holds a glow that fades out before the quarter's edges, so no
// frame bleeds into the next.
TEST_F(ShowPictures, GlowSheetHoldsFourSeparateFrames)
{
    Picture sheet;
    read(18, &sheet);
    ASSERT_EQ(sheet.height % 4, 0u);
    const uint32_t quarter = sheet.height / 4;
    for (uint32_t frame = 0; frame < 4; ++frame) {
        const uint32_t bottom = frame * quarter;
        EXPECT_FALSE(inkIn(sheet, 0, bottom, sheet.width, bottom + quarter, 200).empty()) << frame;
        const Extent any = inkIn(sheet, 0, bottom, sheet.width, bottom + quarter, 0);
        EXPECT_GT(any.y0, bottom) << frame;
        EXPECT_LT(any.y1 + 1, bottom + quarter) << frame;
    }
}

// Pictures the parts show as squares or as halves, and the overlays that
// are drawn over a scene: each has the shape and transparency its use needs.
TEST_F(ShowPictures, ShapesAndTransparencyFitTheirUse)
{
    struct Case {
        uint32_t id;
        // Width over height.
        double aspect;
        // True when the picture needs an alpha channel with clear edges.
        bool clearEdges;
    };
    const Case cases[] = {
        {4, 2.0, false},  // the launcher's two pictures side by side
        {9, 2.0, true},   // the title logo over the scene
        {20, 1.0, true},  // overlay A, shown as a square
        {21, 1.0, true},  // overlay B, shown as a square
        {29, 2.0, false}, // the end part's two square halves
    };
    for (const Case& c : cases) {
        Picture picture;
        read(c.id, &picture);
        EXPECT_DOUBLE_EQ(double(picture.width) / double(picture.height), c.aspect) << c.id;
        if (!c.clearEdges) {
            continue;
        }
        ASSERT_EQ(picture.bytesPerPixel, 4) << c.id;
        const Extent any = inkIn(picture, 0, 0, picture.width, picture.height, 0);
        ASSERT_FALSE(any.empty()) << c.id;
        EXPECT_TRUE(any.x0 > 0 && any.y0 > 0 && any.x1 + 1 < picture.width && any.y1 + 1 < picture.height) << c.id;
    }
}

// The title part adds its logo to the scene one to one, and the pipe its glow:
// no pixel of either may hold more colour than its coverage, or the clear area
// around the light shows as a box. The soft edges stay.
TEST_F(ShowPictures, AddedPicturesHoldNoColourWhereTheyAreClear)
{
    for (uint32_t id : {9u, 18u}) {
        Picture picture;
        read(id, &picture);
        ASSERT_EQ(picture.bytesPerPixel, 4) << id;
        uint64_t overbright = 0;
        uint64_t soft = 0;
        for (uint32_t y = 0; y < picture.height; ++y) {
            for (uint32_t x = 0; x < picture.width; ++x) {
                const uint8_t* pixel = picture.pixels + (size_t(y) * picture.width + x) * 4;
                const int32_t colour = std::max({pixel[0], pixel[1], pixel[2]});
                overbright += colour > pixel[3] + 1 ? 1 : 0;
                soft += pixel[3] > 16 && pixel[3] < 128 && colour > 8 ? 1 : 0;
            }
        }
        EXPECT_EQ(overbright, 0u) << id;
        EXPECT_GT(soft, 1000u) << id;
    }
}

// The bad trip adds its overlay to the scene at full brightness: it must be
// mostly black, with a few light areas.
TEST_F(ShowPictures, TwilightOverlayIsMostlyDark)
{
    Picture overlay;
    read(24, &overlay);
    uint64_t sum = 0;
    int32_t brightest = 0;
    for (uint32_t y = 0; y < overlay.height; ++y) {
        for (uint32_t x = 0; x < overlay.width; ++x) {
            sum += uint64_t(overlay.ink(x, y));
            brightest = std::max(brightest, overlay.ink(x, y));
        }
    }
    EXPECT_LT(double(sum) / (double(overlay.width) * overlay.height), 255.0 * 0.12);
    EXPECT_GT(brightest, 200);
}

}  // namespace
