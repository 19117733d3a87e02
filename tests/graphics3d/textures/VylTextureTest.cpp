/*
 * Checks VylTexture behaviour that needs no GL: sharing textures through the static container
 * keyed by a hash of the path, share-mode lookups, failed loads, row order when reading a file,
 * blank buffer sizes per format code, pixel access by u, v coordinates and wrap mode names.
 * Requests use a share mode without the upload-now bit, so nothing is uploaded. The fixture
 * records the container's count in SetUp and compares it in TearDown, so every test must release
 * each texture it creates, by hand or through VylRef.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/VylUtils.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/VylColor4F.h"
#include "tests/graphics3d/textures/TextureFiles.h"

namespace {

// Requests that never upload, so no GL is needed.
constexpr uint8_t kShareable = VylTexture::ShareShareable;
// Marks created textures as shareable so later requests in shareable mode can find them.
constexpr uint8_t kFlags = VylTexture::FlagShareable;

class VylTextureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(files.ok());
        // Taken per test so textures left by other tests do not affect the leak check.
        texturesBefore = VylTexture::container().count();
    }
    void TearDown() override { EXPECT_EQ(VylTexture::container().count(), texturesBefore) << "a texture leaked"; }

    TextureFiles files;
    uint32_t texturesBefore = 0;
};

TEST_F(VylTextureTest, TwoLoadsOfOnePathShareOneTextureUntilTheLastRelease)
{
    const std::string path = files.solid("rock.tga", 2, 2, {10, 20, 30});
    VylTexture* first = nullptr;
    VylTexture* second = nullptr;
    ASSERT_EQ(VylTexture::createFromFile(path.c_str(), &first, kShareable, kFlags), VylTexture::Created);
    ASSERT_EQ(VylTexture::createFromFile(path.c_str(), &second, kShareable, kFlags), VylTexture::Shared);
    EXPECT_EQ(first, second);
    // One texture, one reference per handed-out pointer.
    EXPECT_EQ(first->refCount(), 2);
    EXPECT_EQ(VylTexture::container().count(), texturesBefore + 1);
    // The name is the file name alone; the hash is taken over the full path.
    EXPECT_STREQ(first->name(), "rock.tga");
    EXPECT_EQ(first->hash(), VylUtils::hashString(path));
    EXPECT_EQ(first->graphicKind(), VylGraphicKind::Texture);

    const uint32_t hash = first->hash();
    VylObject::releaseObject(second);
    EXPECT_EQ(VylTexture::find(hash, VylTexture::ShareAny), first);
    VylObject::releaseObject(first);
    // Releasing the last reference removes the texture from the container, so a new request for
    // the path creates again.
    EXPECT_EQ(VylTexture::find(hash, VylTexture::ShareAny), nullptr) << "the container forgets the last released";

    VylTexture* third = nullptr;
    EXPECT_EQ(VylTexture::createFromFile(path.c_str(), &third, kShareable, kFlags), VylTexture::Created);
    VylObject::releaseObject(third);
}

TEST_F(VylTextureTest, ShareModesChooseWhichTexturesAreReused)
{
    const std::string path = files.solid("a.tga", 1, 1, {1, 2, 3});
    const uint32_t hash = VylUtils::hashString(path);
    VylTexture* privateOne = nullptr;
    VylTexture* shareable = nullptr;
    // Shareable mode but flags 0, so this texture is not shareable and a later shareable request
    // cannot reuse it.
    ASSERT_EQ(VylTexture::createFromFile(path.c_str(), &privateOne, kShareable, 0), VylTexture::Created);
    // Even with a texture already under this path, share mode 0 creates another one.
    ASSERT_EQ(VylTexture::createFromFile(path.c_str(), &shareable, 0, kFlags), VylTexture::Created)
        << "mode 0 always makes a new texture";
    VylRef<VylTexture> holdPrivate(privateOne);
    VylRef<VylTexture> holdShareable(shareable);
    EXPECT_EQ(shareable->hash(), hash);

    struct Case {
        uint8_t mode;
        VylTexture* found;
    } cases[] = {
        {VylTexture::ShareShareable, shareable},
        {VylTexture::ShareNonShareable, privateOne},
        {VylTexture::ShareAny, privateOne},
        {0, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VylTexture::find(hash, c.mode), c.found) << int(c.mode);
    }
    // Hash 0 finds nothing even with ShareAny.
    EXPECT_EQ(VylTexture::find(0, VylTexture::ShareAny), nullptr);

    VylTexture* out = shareable;
    // getOrCreate requires a non-null output pointing at nullptr; either fault gives BadArguments.
    EXPECT_EQ(VylTexture::getOrCreate(hash, &out, kShareable, kFlags, 0), VylTexture::BadArguments);
    EXPECT_EQ(out, shareable) << "an output already set is left alone";
    EXPECT_EQ(VylTexture::getOrCreate(hash, nullptr, kShareable, kFlags, 0), VylTexture::BadArguments);
}

TEST_F(VylTextureTest, AFailedLoadHandsOutNothingSoAFallbackCanUseThePointer)
{
    const std::string good = files.solid("fallback.tga", 1, 1, {9, 9, 9});
    const std::string missing = files.missing("beside.tga");
    VylTexture* texture = nullptr;
    EXPECT_EQ(VylTexture::createFromFile(missing.c_str(), &texture, kShareable, kFlags), VylTexture::FileNotRead);
    EXPECT_EQ(texture, nullptr);
    // A failed read removes the texture it started, leaving the container count as it was.
    EXPECT_EQ(VylTexture::find(VylUtils::hashString(missing), VylTexture::ShareAny), nullptr)
        << "no empty texture stays under the path";
    EXPECT_EQ(VylTexture::container().count(), texturesBefore);

    ASSERT_EQ(VylTexture::createFromFile(good.c_str(), &texture, kShareable, kFlags), VylTexture::Created);
    ASSERT_NE(texture, nullptr);
    EXPECT_NE(texture->pixels(), nullptr);
    VylObject::releaseObject(texture);

    texture = nullptr;
    // The cast selects the const char* overload so the null path reaches the argument check.
    EXPECT_EQ(VylTexture::createFromFile(static_cast<const char*>(nullptr), &texture, kShareable, kFlags),
              VylTexture::BadArguments);
    EXPECT_EQ(VylTexture::createBlank(nullptr, &texture, kShareable, kFlags, 2, 2, 0), VylTexture::BadArguments);
    // A zero width makes blank creation fail with FileNotRead and hand out nothing.
    EXPECT_EQ(VylTexture::createBlank("blank", &texture, kShareable, kFlags, 0, 2, 0), VylTexture::FileNotRead);
    EXPECT_EQ(texture, nullptr);
}

TEST_F(VylTextureTest, LoadFileReadsBottomRowFirstAndOnlyOnce)
{
    // Rows as stored, top first: red over blue.
    const std::vector<uint8_t> pixels = {255, 0, 0, 0, 0, 255};
    const std::string path = files.folder.file("rows.tga");
    // WriteTopFirst stores the rows red then blue; the texture is expected to hold them bottom
    // first, blue then red.
    ASSERT_EQ(VylTgaFile::writeImage(path.c_str(), 1, 2, 3, pixels.data(), VylTgaFile::WriteTopFirst), 0);
    VylRef<VylTexture> texture(new VylTexture);
    ASSERT_EQ(texture->loadFile(path), VylTexture::Loaded);
    ASSERT_EQ(texture->width(), 1u);
    ASSERT_EQ(texture->height(), 2u);
    EXPECT_EQ(texture->bytesPerPixel(), 3);
    EXPECT_EQ(std::vector<uint8_t>(texture->pixels(), texture->pixels() + 6),
              (std::vector<uint8_t>{0, 0, 255, 255, 0, 0}));
    EXPECT_STREQ(texture->name(), "rows.tga");
    const uint8_t* before = texture->pixels();
    // A second load of a loaded texture keeps the same buffer and answers AlreadyLoaded.
    EXPECT_EQ(texture->loadFile(path), VylTexture::AlreadyLoaded);
    EXPECT_EQ(texture->pixels(), before);

    // A failed load on a loaded texture drops its pixels and size.
    EXPECT_EQ(texture->loadFile(files.missing("none.tga")), VylTexture::NotLoaded);
    EXPECT_EQ(texture->pixels(), nullptr);
    EXPECT_EQ(texture->width(), 0u);
    EXPECT_EQ(texture->loadFile(static_cast<const char*>(nullptr)), VylTexture::NotLoaded);
}

TEST_F(VylTextureTest, BlankPixelsTakeTheirSizeFromTheFormatCode)
{
    struct Case {
        uint8_t format;
        int8_t bytesPerPixel;
    } cases[] = {
        {VylTexture::FormatRGBA, 4}, {VylTexture::FormatRGB, 3},   {VylTexture::FormatGreyAlpha, 2},
        {VylTexture::FormatGrey, 1}, {VylTexture::FormatAlpha, 1}, {VylTexture::FormatDerive, 3},
        {9, 3},
    };
    for (const Case& c : cases) {
        VylTexture* texture = nullptr;
        ASSERT_EQ(VylTexture::createBlank("blank", &texture, 0, kFlags, 3, 2, c.format), VylTexture::Created);
        VylRef<VylTexture> hold(texture);
        EXPECT_EQ(texture->bytesPerPixel(), c.bytesPerPixel) << int(c.format);
        // 3 x 2 is 6 pixels, each zero-filled.
        const size_t size = size_t(6 * c.bytesPerPixel);
        EXPECT_EQ(std::vector<uint8_t>(texture->pixels(), texture->pixels() + size), std::vector<uint8_t>(size, 0));
        const uint8_t* before = texture->pixels();
        EXPECT_EQ(texture->allocatePixels(0, 10), -1);
        EXPECT_EQ(texture->pixels(), before) << "a refused size keeps the old pixels";
    }
}

TEST_F(VylTextureTest, PixelAccess)
{
    VylTexture* texture = nullptr;
    ASSERT_EQ(VylTexture::createBlank("pixels", &texture, 0, kFlags, 4, 2, VylTexture::FormatRGBA), VylTexture::Created);
    VylRef<VylTexture> hold(texture);

    const VylColor4F orange(1.0f, 0.4f, 0.0f, 0.2f);
    // u 0.75 times width 4 gives column 3, v 0.5 times height 2 gives row 1.
    EXPECT_EQ(texture->setPixelColorAt(0.75f, 0.5f, &orange), 0);  // pixel (3, 1)
    uint8_t bytes[4] = {};
    EXPECT_EQ(texture->copyPixel(3, 1, bytes), 0);
    // Channels scale by 255: 0.4 becomes 102 and 0.2 becomes 51.
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 4), (std::vector<uint8_t>{255, 102, 0, 51}));
    VylColor4F read;
    // 0.99 * 4 = 3.96 and 0.99 * 2 = 1.98 land on the same pixel (3, 1).
    EXPECT_EQ(texture->pixelColorAt(&read, 0.99f, 0.99f), 0);
    EXPECT_TRUE(read.equals(1.0f, 0.4f, 0.0f, 0.2f));
    uint8_t* p = nullptr;
    // Answers the bytes per pixel; the pointer sits at pixel 1 * 4 + 3 = 7, times 4 bytes.
    EXPECT_EQ(texture->pixelPointerAt(&p, 0.75f, 0.5f), 4);
    EXPECT_EQ(p, texture->pixels() + 4 * 7);

    struct Outside {
        float u;
        float v;
    } outside[] = {{1.0f, 0.0f}, {0.0f, 1.0f}, {-0.1f, 0.0f}, {0.0f, -0.5f}, {NAN, 0.0f}, {1e30f, 0.0f}};
    for (const Outside& o : outside) {
        EXPECT_EQ(texture->pixelPointerAt(&p, o.u, o.v), -1) << o.u << ", " << o.v;
        EXPECT_EQ(texture->copyPixelAt(o.u, o.v, bytes), -1);
        EXPECT_EQ(texture->setPixelColorAt(o.u, o.v, &orange), -1);
    }
    EXPECT_EQ(texture->pixelColor(0, 0, nullptr), -1);

    const uint8_t alpha = 7;
    // Channel 3 takes one byte; checked here at pixel (0, 0).
    EXPECT_EQ(texture->fillChannels(3, &alpha, 1), 0);
    EXPECT_EQ(texture->copyPixel(0, 0, bytes), 0);
    EXPECT_EQ(bytes[3], 7);
    // Starting at channel 3, two bytes would run past a four-byte pixel.
    EXPECT_EQ(texture->fillChannels(3, &alpha, 2), -1) << "past the pixel";
    EXPECT_EQ(texture->fillChannels(0, nullptr, 1), -1);

    EXPECT_EQ(texture->flipVertical(), 0);
    EXPECT_EQ(texture->copyPixel(3, 0, bytes), 0);
    // The orange written at (3, 1) now sits at (3, 0).
    EXPECT_EQ(bytes[0], 255) << "row 1 became row 0";
    texture->freePixels();
    EXPECT_EQ(texture->flipVertical(), -1);
    // Without pixels the answer is -2, unlike the -1 for bad arguments above.
    EXPECT_EQ(texture->fillChannels(0, &alpha, 1), -2);
    // Answers 2 for a texture that was never uploaded.
    EXPECT_EQ(texture->deleteGLTexture(), 2);
}

TEST(VylTextureNames, WrapModes)
{
    struct Case {
        const char* name;
        int32_t code;
    } cases[] = {
        {"repeat", 0}, {"extend", 1}, {"mirrored_repeat", 2}, {"clip", 3},
        {"EXTEND", 0}, {"", 0},       {nullptr, 0},           {"clamp", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VylTexture::wrapModeFromName(c.name), c.code) << (c.name ? c.name : "null");
    }
    // Every code 0 to 3 has a name that maps back to it; codes outside that range have no name.
    for (int32_t code = 0; code < 4; ++code) {
        EXPECT_EQ(VylTexture::wrapModeFromName(VylTexture::wrapModeName(code)), code);
    }
    EXPECT_EQ(VylTexture::wrapModeName(4), nullptr);
    EXPECT_EQ(VylTexture::wrapModeName(-1), nullptr);
}

}  // namespace
