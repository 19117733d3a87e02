/*
 * Tests VylImage allocation, pixel addressing and colour reads, TGA save/load round trips and
 * their failure codes. Also tests VylHashedString, which keeps its hash until the text changes,
 * and VylGraphicData naming. fill writes a known byte pattern and bytesOf copies the pixels out,
 * so two images can be compared byte for byte. The TGA tests write into a TempFolder, and
 * re-saving a loaded image must rebuild the same file.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/VylUtils.h"
#include "graphics3d/images/VylGraphicData.h"
#include "graphics3d/images/VylHashedString.h"
#include "graphics3d/images/VylImage.h"
#include "graphics3d/images/VylTgaFile.h"
#include "math/VylColor4F.h"
#include "support/TempFolder.h"

namespace {

void fill(VylImage& image)
{
    // Sizes are multiplied in 64 bits so width × height × bytes cannot overflow; the pattern i ×
    // 29 + 3 wraps in a byte and gives neighbouring bytes different values.
    const uint64_t size = uint64_t(image.width()) * image.height() * uint64_t(image.bytesPerPixel());
    for (uint64_t i = 0; i < size; ++i) {
        image.pixels()[i] = uint8_t(i * 29 + 3);
    }
}

std::vector<uint8_t> bytesOf(const VylImage& image)
{
    const uint64_t size = uint64_t(image.width()) * image.height() * uint64_t(image.bytesPerPixel());
    return std::vector<uint8_t>(image.pixels(), image.pixels() + size);
}

TEST(VylImage, AllocationChecksItsSizes)
{
    VylImage image(4, 2, 3);
    ASSERT_NE(image.pixels(), nullptr);
    uint8_t* before = image.pixels();
    // A zero width or zero bytes per pixel is refused with BadArguments, and the old buffer and
    // sizes stay.
    EXPECT_EQ(image.allocate(0, 10, 3), VylImage::BadArguments);
    EXPECT_EQ(image.allocate(10, 10, 0), VylImage::BadArguments);
    EXPECT_EQ(image.pixels(), before) << "a refused allocation keeps the old pixels";
    EXPECT_EQ(image.width(), 4u);

    // A zero dimension in the constructor leaves the image empty, with every size reported as 0.
    VylImage empty(0, 2, 3);
    EXPECT_EQ(empty.pixels(), nullptr);
    EXPECT_EQ(empty.width(), 0u);
    EXPECT_EQ(empty.bytesPerPixel(), 0);

    image.free();
    EXPECT_EQ(image.pixels(), nullptr);
    EXPECT_EQ(image.height(), 0u);
    EXPECT_EQ(image.bytesPerPixel(), 0);
}

TEST(VylImage, PixelAddressAndColour)
{
    VylImage image(4, 2, 3);
    uint8_t* p = nullptr;
    // (3, 1) in a 4-wide, 3-byte image is (1 × 4 + 3) × 3 = 21 bytes in; the answer is the bytes
    // per pixel.
    EXPECT_EQ(image.pixelAddress(3, 1, &p), 3);
    EXPECT_EQ(p, image.pixels() + 21);
    EXPECT_EQ(image.pixelAddress(4, 0, &p), -1);
    EXPECT_EQ(image.pixelAddress(0, 2, &p), -1);
    EXPECT_EQ(image.pixelAddress(0, 0, nullptr), -1);

    // One byte is grey and leaves alpha as it was (0.25); two are grey and alpha (51 / 255 = 0.2);
    // three are RGB with alpha 1; four are RGBA (102 / 255 = 0.4).
    struct Case {
        int32_t bytesPerPixel;
        std::vector<uint8_t> bytes;
        float r, g, b, a;
    } cases[] = {
        {1, {255}, 1.0f, 1.0f, 1.0f, 0.25f},
        {2, {0, 51}, 0.0f, 0.0f, 0.0f, 0.2f},
        {3, {255, 0, 51}, 1.0f, 0.0f, 0.2f, 1.0f},
        {4, {0, 255, 0, 102}, 0.0f, 1.0f, 0.0f, 0.4f},
    };
    for (const Case& c : cases) {
        VylImage one(1, 1, c.bytesPerPixel);
        std::copy(c.bytes.begin(), c.bytes.end(), one.pixels());
        VylColor4F color(0.5f, 0.5f, 0.5f, 0.25f);
        ASSERT_EQ(one.pixelColor(0, 0, &color), 0);
        EXPECT_FLOAT_EQ(color.red(), c.r) << c.bytesPerPixel;
        EXPECT_FLOAT_EQ(color.green(), c.g) << c.bytesPerPixel;
        EXPECT_FLOAT_EQ(color.blue(), c.b) << c.bytesPerPixel;
        EXPECT_FLOAT_EQ(color.alpha(), c.a) << c.bytesPerPixel;
        EXPECT_EQ(one.pixelColor(1, 0, &color), -1);
        EXPECT_EQ(one.pixelColor(0, 0, nullptr), -1);
    }
}

TEST(VylImage, WhatIsSavedLoadsBackTheSame)
{
    TempFolder folder;
    ASSERT_TRUE(folder.ok());
    const std::string path = folder.file("image.tga");
    struct Case {
        int32_t bytesPerPixel;
        int32_t rowOrder;
    } cases[] = {{1, 0}, {1, 1}, {3, 0}, {3, 1}, {4, 0}, {4, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bytesPerPixel << " bytes, row order " << c.rowOrder);
        VylImage image(5, 3, c.bytesPerPixel);
        fill(image);
        image.setLayout(c.rowOrder == 1 ? VylImage::LayoutBottomFirst : 0);
        ASSERT_EQ(image.saveTGA(path.c_str()), 0);
        VylImage loaded;
        ASSERT_EQ(loaded.loadTGA(path.c_str(), c.rowOrder), 0);
        EXPECT_EQ(loaded.width(), 5u);
        EXPECT_EQ(loaded.height(), 3u);
        EXPECT_EQ(loaded.bytesPerPixel(), c.bytesPerPixel);
        EXPECT_STREQ(loaded.fileName(), path.c_str());
        EXPECT_EQ(bytesOf(loaded), bytesOf(image));

        // Loaded and saved again, the file is the same.
        const std::string first = folder.read("image.tga");
        ASSERT_EQ(loaded.saveTGA(path.c_str()), 0);
        EXPECT_EQ(folder.read("image.tga"), first);
    }
}

TEST(VylImage, SaveAndLoadFailures)
{
    TempFolder folder;
    ASSERT_TRUE(folder.ok());
    VylImage empty;
    // An empty image is refused before any file is made.
    EXPECT_EQ(empty.saveTGA(folder.file("empty.tga").c_str()), VylImage::BadArguments);
    EXPECT_FALSE(folder.exists("empty.tga"));

    VylImage greyAlpha(2, 2, 2);
    EXPECT_EQ(greyAlpha.saveTGA(folder.file("ga.tga").c_str()), VylImage::WriteFailed) << "no TGA depth holds it";
    VylImage wide(70000, 1, 1);
    ASSERT_NE(wide.pixels(), nullptr);
    // A 16-bit header width tops out at 65535, so 70000 fails with WriteFailed and leaves no file.
    EXPECT_EQ(wide.saveTGA(folder.file("wide.tga").c_str()), VylImage::WriteFailed) << "wider than a header holds";
    EXPECT_FALSE(folder.exists("wide.tga"));

    VylImage image(2, 2, 3);
    ASSERT_TRUE(folder.write("bad.tga", "not an image"));
    // A failed load frees the pixels and clears the file name, even though the image had pixels
    // before.
    EXPECT_EQ(image.loadTGA(folder.file("bad.tga").c_str(), 1), VylImage::BadArguments);
    EXPECT_EQ(image.pixels(), nullptr) << "a failed load leaves the image empty";
    EXPECT_EQ(image.fileName(), nullptr);
    EXPECT_EQ(image.loadTGA(nullptr, 1), VylImage::BadArguments);
}

TEST(VylHashedString, HashIsKeptUntilTheTextChanges)
{
    VylHashedString name("a");
    EXPECT_EQ(name.hash(), 177670u);
    // Assigning the same text keeps the hash; new text gives a new one, and a null pointer gives
    // empty text.
    name.assign(std::string("a"));
    EXPECT_EQ(name.hash(), 177670u);
    name.assign("ab");
    EXPECT_EQ(name.string(), "ab");
    EXPECT_EQ(name.hash(), 5863208u);
    name.assign(static_cast<const char*>(nullptr));
    EXPECT_EQ(name.string(), "");
    EXPECT_EQ(name.hash(), 5381u);

    VylHashedString copy(name);
    EXPECT_EQ(copy.hash(), VylUtils::hashString(""));
    VylHashedString fromNull(static_cast<const char*>(nullptr));
    EXPECT_EQ(fromNull.string(), "");
    copy = VylHashedString("shape");
    EXPECT_EQ(copy.hash(), VylUtils::hashString("shape"));
    // Self-assignment must keep the text.
    copy = copy;
    EXPECT_EQ(copy.string(), "shape");
}

TEST(VylGraphicData, NameAndKind)
{
    VylGraphicData data;
    EXPECT_EQ(data.name(), nullptr);
    EXPECT_EQ(data.hash(), 0u);
    EXPECT_EQ(data.graphicKind(), VylGraphicKind::Data);
    data.setName("rock.tga");
    EXPECT_STREQ(data.name(), "rock.tga");
    // Setting the name from its own pointer must still keep the text; null clears it.
    data.setName(data.name());
    EXPECT_STREQ(data.name(), "rock.tga") << "its own text";
    data.setName(nullptr);
    EXPECT_EQ(data.name(), nullptr);
}

}  // namespace
