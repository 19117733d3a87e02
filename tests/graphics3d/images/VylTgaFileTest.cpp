/*
 * Round-trips pixel blocks through the TGA writer and reader for each stored type, depth and row
 * order. It also decodes hand-built byte strings to pin down channel order, packet handling and
 * row order, and checks that bad files and bad write arguments are refused. Helpers wrap the two
 * reader entry points, reading a path and decoding bytes in memory, into a Decoded value that
 * copies the returned array and frees it with delete[]. A nonzero bottomFirst asks for the bottom
 * row first in the returned array, whatever order the file stores, so rowsReversed gives the
 * expected array for the other order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "graphics3d/images/VylTgaFile.h"
#include "platform/host/ImageLimit.h"
#include "support/TempFolder.h"
#include "tests/graphics3d/images/TgaBytes.h"

namespace {

// A pixel block with long runs in its first row and no two equal
// neighbours after it, so both packet kinds are written.
std::vector<uint8_t> patterned(uint32_t width, uint32_t height, uint32_t bytesPerPixel)
{
    // Sized in size_t before the multiply, so width * height * bytesPerPixel cannot wrap in 32
    // bits.
    std::vector<uint8_t> pixels(size_t(width) * height * bytesPerPixel);
    for (size_t i = 0; i < pixels.size(); ++i) {
        const size_t pixel = i / bytesPerPixel;
        // Row 0 repeats the bytes 7, 8, 9 (for 3 bytes per pixel) in every pixel, which forms
        // runs. Later bytes come from the index, truncated to 8 bits: with width 150 and 3 bytes
        // per pixel, byte 450 opens row 1 and gets 450 * 37 + 90 = 16740, which is 100.
        pixels[i] = pixel < width ? uint8_t(7 + i % bytesPerPixel) : uint8_t(i * 37 + i / 5);
    }
    return pixels;
}

std::vector<uint8_t> rowsReversed(const std::vector<uint8_t>& pixels, uint32_t height)
{
    // Bytes per row; height must be nonzero and divide the size, as it does for every block
    // patterned builds.
    const size_t row = pixels.size() / height;
    std::vector<uint8_t> reversed;
    // Counts r down from height - 1 to 0, so the last row is appended first.
    for (uint32_t r = height; r-- > 0;) {
        reversed.insert(reversed.end(), pixels.begin() + long(r * row), pixels.begin() + long((r + 1) * row));
    }
    return reversed;
}

struct Decoded {
    std::vector<uint8_t> pixels;
    uint32_t width = 0;
    uint32_t height = 0;
    uint8_t bytesPerPixel = 0;
    bool ok = false;
};

// Fills Decoded from read. The returned array belongs to the caller and holds width * height *
// bytesPerPixel bytes; on failure pixels stays empty and the size fields keep whatever read left
// in them.
Decoded readFile(const std::string& path, int32_t bottomFirst)
{
    Decoded d;
    uint8_t* pixels = VylTgaFile::read(path, &d.width, &d.height, &d.bytesPerPixel, bottomFirst);
    d.ok = pixels != nullptr;
    if (pixels) {
        d.pixels.assign(pixels, pixels + size_t(d.width) * d.height * d.bytesPerPixel);
        delete[] pixels;
    }
    return d;
}

// The same as readFile for bytes held in memory, so each hand-built file can be decoded without
// writing it out.
Decoded decodeBytes(const std::string& bytes, int32_t bottomFirst)
{
    Decoded d;
    uint8_t* pixels = VylTgaFile::decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &d.width,
                                         &d.height, &d.bytesPerPixel, bottomFirst);
    d.ok = pixels != nullptr;
    if (pixels) {
        d.pixels.assign(pixels, pixels + size_t(d.width) * d.height * d.bytesPerPixel);
        delete[] pixels;
    }
    return d;
}

// gtest builds a new fixture for every test, so each test gets a fresh temporary folder, and SetUp
// stops the test if the folder could not be made.
class VylTgaFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.ok()); }
    TempFolder folder;
};

TEST_F(VylTgaFileTest, EveryTypeAndDepthReadsBackWhatWasWritten)
{
    // One row per depth and option set, with the type byte the header must carry.
    struct Case {
        int32_t bytesPerPixel;
        uint32_t options;
        uint8_t type;
    } cases[] = {
        {1, 0, VylTgaFile::TypeGrey},
        {1, VylTgaFile::WriteTopFirst, VylTgaFile::TypeGrey},
        {3, 0, VylTgaFile::TypeTrueColor},
        {3, VylTgaFile::WriteTopFirst, VylTgaFile::TypeTrueColor},
        {4, 0, VylTgaFile::TypeTrueColor},
        {4, VylTgaFile::WriteTopFirst, VylTgaFile::TypeTrueColor},
        {3, VylTgaFile::WriteRunLength, VylTgaFile::TypeRunLengthTrueColor},
        {3, VylTgaFile::WriteRunLength | VylTgaFile::WriteTopFirst, VylTgaFile::TypeRunLengthTrueColor},
        {4, VylTgaFile::WriteRunLength, VylTgaFile::TypeRunLengthTrueColor},
        {4, VylTgaFile::WriteRunLength | VylTgaFile::WriteTopFirst, VylTgaFile::TypeRunLengthTrueColor},
    };
    // Wider than one run packet, so packets cross rows and are cut at 128 pixels.
    const uint32_t width = 150;
    const uint32_t height = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bytes " << c.bytesPerPixel << " options " << c.options);
        const std::vector<uint8_t> pixels = patterned(width, height, uint32_t(c.bytesPerPixel));
        // Every case writes to the same path, replacing the previous file.
        const std::string path = folder.file("image.tga");
        ASSERT_EQ(VylTgaFile::writeImage(path.c_str(), width, height, c.bytesPerPixel, pixels.data(), c.options), 0);
        const std::string file = folder.read("image.tga");
        // 18 bytes is the fixed TGA header. Byte 2 holds the image type and byte 16 the bits per
        // pixel, so 3 bytes per pixel must show 24.
        ASSERT_GE(file.size(), 18u);
        EXPECT_EQ(uint8_t(file[2]), c.type);
        EXPECT_EQ(uint8_t(file[16]), c.bytesPerPixel * 8);

        // The row order the file was written in, asked for, gives the rows as they were.
        const int32_t sameOrder = (c.options & VylTgaFile::WriteTopFirst) ? 0 : 1;
        Decoded same = readFile(path, sameOrder);
        ASSERT_TRUE(same.ok);
        EXPECT_EQ(same.width, width);
        EXPECT_EQ(same.height, height);
        EXPECT_EQ(same.bytesPerPixel, c.bytesPerPixel);
        EXPECT_EQ(same.pixels, pixels);
        // Asking for the other order must give exactly the rows reversed, not a different mix.
        Decoded other = readFile(path, 1 - sameOrder);
        EXPECT_EQ(other.pixels, rowsReversed(pixels, height));
    }
}

TEST_F(VylTgaFileTest, LargeImagesKeepTheirRowsAcrossTheReadersBands)
{
    // Large enough to be read in several pieces, with an odd number of rows.
    const uint32_t width = 700;
    const uint32_t height = 301;
    for (int32_t bytesPerPixel : {1, 3, 4}) {
        const std::vector<uint8_t> pixels = patterned(width, height, uint32_t(bytesPerPixel));
        const std::string path = folder.file("large.tga");
        // Both row orders are written over the same file in turn, and each is read in both orders.
        for (uint32_t options : {0u, uint32_t(VylTgaFile::WriteTopFirst)}) {
            ASSERT_EQ(VylTgaFile::writeImage(path.c_str(), width, height, bytesPerPixel, pixels.data(), options), 0);
            const int32_t sameOrder = options ? 0 : 1;
            EXPECT_EQ(readFile(path, sameOrder).pixels, pixels) << bytesPerPixel << " " << options;
            EXPECT_EQ(readFile(path, 1 - sameOrder).pixels, rowsReversed(pixels, height))
                << bytesPerPixel << " " << options;
        }
    }
}

TEST_F(VylTgaFileTest, ChannelsComeInRedGreenBlueOrderAndRowsAsAsked)
{
    // Top row stored first: blue, green, red bytes of (1,2,3) (4,5,6) / (7,8,9) (10,11,12).
    const std::string topFirst = tgabytes::header(2, 2, 2, 24, 0x20) +
                                 tgabytes::bytes({3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10});
    const std::vector<uint8_t> top = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const std::vector<uint8_t> bottom = {7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6};
    // The reader swaps the stored blue-green-red bytes into red-green-blue, so decoding with 0
    // gives the rows as drawn, top first.
    EXPECT_EQ(decodeBytes(topFirst, 0).pixels, top);
    EXPECT_EQ(decodeBytes(topFirst, 1).pixels, bottom);

    // Without bit 5 the bottom row is stored first: asking for it keeps the stored order.
    std::string bottomFirst = topFirst;
    // Byte 17 is the descriptor; writing 0 clears bit 5 (0x20), so the same pixel bytes are taken
    // as bottom row first.
    bottomFirst[17] = 0;
    EXPECT_EQ(decodeBytes(bottomFirst, 1).pixels, top);
    EXPECT_EQ(decodeBytes(bottomFirst, 0).pixels, bottom);

    // Alpha stays fourth; an odd height keeps its middle row.
    const std::string alpha = tgabytes::header(2, 1, 3, 32, 0x20) +
                              tgabytes::bytes({3, 2, 1, 40, 6, 5, 4, 50, 9, 8, 7, 60});
    // The image is 1 wide and 3 high, asked bottom first. The stored rows come out as third,
    // second, first, each with its colour bytes swapped while the alpha bytes 60, 50, 40 stay
    // fourth.
    EXPECT_EQ(decodeBytes(alpha, 1).pixels, (std::vector<uint8_t>{7, 8, 9, 60, 4, 5, 6, 50, 1, 2, 3, 40}));
}

TEST_F(VylTgaFileTest, TypeAndDepthAreCheckedApartAndTheIdentificationFieldIsSkipped)
{
    // Each case pairs a type byte with a depth of another kind, or puts a 4-byte identification
    // field before the pixels. The depth decides the channels: grey type with 24 bits reads as one
    // swapped colour pixel, and a run-length type with 8 bits takes 0x82 as a run of (0x82 & 0x7F)
    // + 1 = 3 grey pixels of 77.
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<uint8_t> pixels;
    } cases[] = {
        {"grey type with 24 bits", tgabytes::header(3, 1, 1, 24, 0) + tgabytes::bytes({3, 2, 1}), {1, 2, 3}},
        {"true colour type with 8 bits", tgabytes::header(2, 2, 1, 8, 0) + tgabytes::bytes({9, 200}), {9, 200}},
        {"identification field", tgabytes::header(3, 2, 1, 8, 0, 4) + "NAME" + tgabytes::bytes({5, 6}), {5, 6}},
        {"run-length 8 bits", tgabytes::header(10, 3, 1, 8, 0) + tgabytes::bytes({0x82, 77}), {77, 77, 77}},
    };
    for (const Case& c : cases) {
        // Every case is one row high, so the row order asked for cannot change the result.
        Decoded d = decodeBytes(c.bytes, 0);
        ASSERT_TRUE(d.ok) << c.what;
        EXPECT_EQ(d.pixels, c.pixels) << c.what;
    }
}

TEST_F(VylTgaFileTest, RunPacketsAcrossRowsGiveTheSameArrayAsRawPixels)
{
    // 3 x 2: one run of four pixels crossing the row end, then two literal pixels.
    const std::string rle = tgabytes::header(10, 3, 2, 24, 0x20) +
                            tgabytes::bytes({0x83, 30, 20, 10, 0x01, 1, 2, 3, 4, 5, 6});
    // 0x83 is a run packet of (0x83 & 0x7F) + 1 = 4 copies of one pixel: three fill row 0 and one
    // opens row 1. Then 0x01 is a literal packet of two pixels, so this raw file spells the same
    // six pixels out.
    const std::string raw = tgabytes::header(2, 3, 2, 24, 0x20) +
                            tgabytes::bytes({30, 20, 10, 30, 20, 10, 30, 20, 10, 30, 20, 10, 1, 2, 3, 4, 5, 6});
    // Both row orders, so a run that crosses a row end must land the same way when rows are
    // reversed.
    for (int32_t order : {0, 1}) {
        Decoded a = decodeBytes(rle, order);
        Decoded b = decodeBytes(raw, order);
        ASSERT_TRUE(a.ok);
        EXPECT_EQ(a.pixels, b.pixels);
    }
}

TEST_F(VylTgaFileTest, APacketRunningPastTheLastPixelIsCutThere)
{
    // Packets whose count exceeds the pixels left, where the reader must take only what the image
    // needs. 0x84 runs 5 over 4 pixels; after one literal pixel, 0xFF runs 128 over the 2 pixels
    // left of 3; 0x01 gives 2 literal pixels where 1 is needed; 0x7F promises 128 literal pixels
    // but the file ends after the first, which is all a 1 x 1 image needs.
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<uint8_t> pixels;
    } cases[] = {
        {"run of five over four pixels", tgabytes::header(10, 2, 2, 24, 0x20) + tgabytes::bytes({0x84, 3, 2, 1}),
         {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3}},
        {"run of 128 after a literal pixel",
         tgabytes::header(10, 3, 1, 24, 0x20) + tgabytes::bytes({0x00, 9, 8, 7, 0xFF, 3, 2, 1}),
         {7, 8, 9, 1, 2, 3, 1, 2, 3}},
        {"literal of two over one pixel", tgabytes::header(10, 1, 1, 24, 0) + tgabytes::bytes({0x01, 1, 2, 3, 4, 5, 6}),
         {3, 2, 1}},
        {"literal cut where the file ends", tgabytes::header(10, 1, 1, 32, 0) + tgabytes::bytes({0x7F, 1, 2, 3, 4}),
         {3, 2, 1, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written to disk and read by path, so the file reader, not only decode, must stop at the
        // last pixel.
        ASSERT_TRUE(folder.write("cut.tga", c.bytes));
        Decoded d = readFile(folder.file("cut.tga"), 0);
        ASSERT_TRUE(d.ok);
        EXPECT_EQ(d.pixels, c.pixels);
    }
}

TEST_F(VylTgaFileTest, ImagesLargerThanATextureMayBeAreRefused)
{
    // Without a GL context the fixed bound holds, on either side.
    const uint32_t side = host::largestImageSide();
    // The test relies on host::largestImageSide returning host::SafeImageSide here; each case sits
    // at the bound or one past it in one dimension.
    ASSERT_EQ(side, host::SafeImageSide);
    const struct {
        uint32_t width;
        uint32_t height;
        bool read;
    } cases[] = {{side, 1, true}, {side + 1, 1, false}, {1, side, true}, {1, side + 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        // All bytes are 5, so the run-length file stays small even for the widest case.
        const std::vector<uint8_t> pixels(size_t(c.width) * c.height * 3, 5);
        const std::string path = folder.file("edge.tga");
        // The writer accepts one past the bound; only the reader refuses it.
        ASSERT_EQ(VylTgaFile::writeImage(path.c_str(), c.width, c.height, 3, pixels.data(), VylTgaFile::WriteRunLength),
                  VylTgaFile::Written);
        const Decoded d = readFile(path, 1);
        EXPECT_EQ(d.ok, c.read);
        // A refused read reports width 0.
        EXPECT_EQ(d.width, c.read ? c.width : 0u);
    }
}

TEST_F(VylTgaFileTest, BadFilesAreRefusedWithEveryOutputZero)
{
    const std::string pixels2x2 = tgabytes::bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // Each case breaks one rule: too few bytes for the header or pixels, a zero or oversized side,
    // a type, colour map or depth the reader refuses, or run-length data that stops before the
    // last pixel.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"short header", tgabytes::header(2, 2, 2, 24, 0).substr(0, 17)},
        {"pixel block one byte short", tgabytes::header(2, 2, 2, 24, 0) + pixels2x2.substr(1)},
        {"header only", tgabytes::header(2, 2, 2, 24, 0)},
        {"zero width", tgabytes::header(2, 0, 2, 24, 0) + pixels2x2},
        {"zero height", tgabytes::header(2, 2, 0, 24, 0) + pixels2x2},
        {"oversized", tgabytes::header(2, 65535, 65535, 32, 0) + pixels2x2},
        {"large and truncated", tgabytes::header(2, 8192, 8192, 32, 0) + pixels2x2},
        {"colour-mapped type", tgabytes::header(1, 2, 2, 8, 0) + pixels2x2},
        {"colour map present", tgabytes::header(2, 2, 2, 24, 0, 0, 1) + pixels2x2},
        {"run-length grey", tgabytes::header(11, 2, 2, 8, 0) + tgabytes::bytes({0x83, 1})},
        {"16 bits per pixel", tgabytes::header(2, 2, 2, 16, 0) + pixels2x2},
        {"identification field past the end", tgabytes::header(3, 1, 1, 8, 0, 200) + "x"},
        {"run-length data ends early", tgabytes::header(10, 2, 2, 24, 0) + tgabytes::bytes({0x81, 1, 2, 3, 0x01, 4})},
        {"run-length packet header missing", tgabytes::header(10, 2, 2, 24, 0) + tgabytes::bytes({0x81, 1, 2, 3})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(folder.write("bad.tga", c.bytes));
        // The outputs start at 9 so the checks below see that a refused read sets each of them to
        // 0.
        uint32_t width = 9;
        uint32_t height = 9;
        uint8_t bytesPerPixel = 9;
        EXPECT_EQ(VylTgaFile::read(folder.file("bad.tga"), &width, &height, &bytesPerPixel, 1), nullptr);
        EXPECT_EQ(width, 0u);
        EXPECT_EQ(height, 0u);
        EXPECT_EQ(bytesPerPixel, 0);
        // decode must refuse the same bytes as read.
        EXPECT_FALSE(decodeBytes(c.bytes, 0).ok);
    }
    uint32_t width = 0;
    uint32_t height = 0;
    uint8_t bytesPerPixel = 0;
    // A missing file, a folder in place of a file, and a null path are refused as well.
    EXPECT_EQ(VylTgaFile::read(folder.file("missing.tga"), &width, &height, &bytesPerPixel, 1), nullptr);
    EXPECT_EQ(VylTgaFile::read(folder.path(), &width, &height, &bytesPerPixel, 1), nullptr) << "a folder";
    EXPECT_EQ(VylTgaFile::read(static_cast<const char*>(nullptr), &width, &height, &bytesPerPixel, 1), nullptr);
}

TEST_F(VylTgaFileTest, TheTwentyFourBitWriterTakesBytesAsTheyAre)
{
    const uint8_t bgr[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const std::string path = folder.file("out.tga");
    // The 24-bit writer stores the 12 given bytes unchanged after a header of type 2 with
    // descriptor 0x20, top row first, so the caller supplies blue-green-red order.
    ASSERT_EQ(VylTgaFile::write(path.c_str(), 2, 2, 3, bgr, 1), 0);
    const std::string file = folder.read("out.tga");
    ASSERT_EQ(file.size(), 18u + 12u);
    EXPECT_EQ(file.substr(0, 18), tgabytes::header(2, 2, 2, 24, 0x20));
    EXPECT_EQ(file.substr(18), std::string(reinterpret_cast<const char*>(bgr), 12));

    struct Case {
        const char* what;
        const char* path;
        int32_t width;
        int32_t height;
        int32_t bytesPerPixel;
        const uint8_t* pixels;
    } refused[] = {
        {"four bytes per pixel", path.c_str(), 2, 2, 4, bgr},
        {"null path", nullptr, 2, 2, 3, bgr},
        {"null pixels", path.c_str(), 2, 2, 3, nullptr},
        {"zero width", path.c_str(), 0, 2, 3, bgr},
        {"width beyond 16 bits", path.c_str(), 65536, 1, 3, bgr},
        {"height beyond 16 bits", path.c_str(), 1, 70000, 3, bgr},
    };
    // Each call breaks one argument rule and must return BadArguments. The cases are four bytes
    // per pixel, a null path or pixels, a zero side, or a side past 65535, which the 16-bit header
    // fields cannot hold.
    for (const Case& c : refused) {
        EXPECT_EQ(VylTgaFile::write(c.path, c.width, c.height, c.bytesPerPixel, c.pixels, 0), VylTgaFile::BadArguments)
            << c.what;
    }
    EXPECT_EQ(VylTgaFile::writeImage(path.c_str(), 2, 2, 1, bgr, VylTgaFile::WriteRunLength), VylTgaFile::BadArguments)
        << "run-length grey is not a type the reader takes";
    EXPECT_EQ(folder.read("out.tga"), file) << "refused writes leave the file alone";
}

TEST_F(VylTgaFileTest, AFailedWriteKeepsTheOldFile)
{
    const std::vector<uint8_t> pixels = patterned(64, 64, 3);
    ASSERT_TRUE(folder.write("old.tga", "old contents"));
    const std::string path = folder.file("old.tga");
    {
        // The 64 x 64 x 3 image needs 12288 pixel bytes, well past the limit of 100 set here, so
        // writeImage must return a negative code.
        FileSizeLimit limit(100);
        ASSERT_TRUE(limit.ok());
        EXPECT_LT(VylTgaFile::writeImage(path.c_str(), 64, 64, 3, pixels.data(), 0), 0);
    }
    EXPECT_EQ(folder.read("old.tga"), "old contents");
    // The failed write leaves no other file beside old.tga in the folder.
    EXPECT_EQ(folder.listing(), "old.tga");
    // A folder that does not exist gives NotOpened.
    EXPECT_EQ(VylTgaFile::writeImage(folder.file("none/x.tga").c_str(), 64, 64, 3, pixels.data(), 0),
              VylTgaFile::NotOpened);
}

}  // namespace
