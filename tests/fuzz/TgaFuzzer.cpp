// The TGA reader: any bytes either give nothing or an image whose two row
// orders mirror each other, and an image read is written and read back to
// the same pixels, uncompressed and run-length encoded.
#include <cstring>
#include <memory>

#include "graphics3d/images/VylTgaFile.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// Owns one decoded image; its sizes stay zero until a reader fills them.
struct Pixels {
    std::unique_ptr<uint8_t[]> bytes;
    uint32_t width = 0;
    uint32_t height = 0;
    uint8_t bytesPerPixel = 0;

    // Widens to size_t before multiplying so that large sizes do not wrap in 32 bits; for example,
    // 13 x 4 pixels at 3 bytes each gives 156.
    size_t size() const { return size_t(width) * height * bytesPerPixel; }
};

Pixels readBack(const char* name, int32_t bottomFirst)
{
    Pixels p;
    p.bytes.reset(VylTgaFile::read(name, &p.width, &p.height, &p.bytesPerPixel, bottomFirst));
    return p;
}

void requireSame(const Pixels& a, const Pixels& b)
{
    FUZZ_REQUIRE(a.bytes && b.bytes);
    FUZZ_REQUIRE(a.width == b.width && a.height == b.height && a.bytesPerPixel == b.bytesPerPixel);
    // Compares a.size() bytes only after the sizes have matched, so both buffers are known to have
    // that length.
    FUZZ_REQUIRE(memcmp(a.bytes.get(), b.bytes.get(), a.size()) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Pixels top;
    top.bytes.reset(VylTgaFile::decode(data, size, &top.width, &top.height, &top.bytesPerPixel, 0));
    Pixels bottom;
    // The same bytes are decoded again with the row-order flag set, for the mirror check below.
    bottom.bytes.reset(VylTgaFile::decode(data, size, &bottom.width, &bottom.height, &bottom.bytesPerPixel, 1));
    FUZZ_REQUIRE(!top.bytes == !bottom.bytes);
    if (!top.bytes) {
        // A failed decode must leave all three outputs at zero.
        FUZZ_REQUIRE(top.width == 0 && top.height == 0 && top.bytesPerPixel == 0);
        return 0;
    }
    FUZZ_REQUIRE(top.width > 0 && top.height > 0);
    FUZZ_REQUIRE(top.bytesPerPixel == 1 || top.bytesPerPixel == 3 || top.bytesPerPixel == 4);
    const size_t row = size_t(top.width) * top.bytesPerPixel;
    for (uint32_t r = 0; r < top.height; ++r) {
        // Row r read top first must equal row height - 1 - r read bottom first; with 4 rows, row 0
        // matches row 3 and row 1 matches row 2.
        FUZZ_REQUIRE(memcmp(top.bytes.get() + r * row, bottom.bytes.get() + (top.height - 1 - r) * row, row) == 0);
    }

    FuzzFolder& folder = FuzzFolder::instance();
    if (!folder.ok()) {
        return 0;
    }
    const char* path = "PROGDIR:image.tga";
    FUZZ_REQUIRE(VylTgaFile::writeImage(path, top.width, top.height, top.bytesPerPixel, top.bytes.get(),
                                        VylTgaFile::WriteTopFirst) == 0);
    requireSame(readBack(path, 0), top);
    // One-byte images are checked only uncompressed; the run-length round trip covers 3 and 4
    // bytes per pixel.
    if (top.bytesPerPixel > 1) {
        FUZZ_REQUIRE(VylTgaFile::writeImage(path, bottom.width, bottom.height, bottom.bytesPerPixel,
                                            bottom.bytes.get(), VylTgaFile::WriteRunLength) == 0);
        // Read back with the bottom-first flag, the file must match the bottom-first buffer it was
        // written from.
        requireSame(readBack(path, 1), bottom);
    }
    return 0;
}
