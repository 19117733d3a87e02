/*
 * Owns one pixel buffer and a copy of its file name. allocate (after its argument check) and
 * loadTGA both call free first, so an image never holds two buffers and a failed call leaves it
 * empty. loadTGA records the requested row order in layout_, and saveTGA turns layout_ back into
 * writer options, so a saved image reads back in the same order.
 */
#include "graphics3d/images/VylImage.h"

#include <cstring>
#include <new>

#include "graphics3d/images/VylTgaFile.h"
#include "graphics3d/images/VylPixelColor.h"

namespace {

// Bytes of a width x height x bytesPerPixel buffer, or 0 when that does not fit in memory.
size_t bufferSize(int32_t width, int32_t height, int32_t bytesPerPixel)
{
    // The product is taken in 64 bits so that, e.g., 65535 x 65535 x 4 cannot wrap; anything above
    // SIZE_MAX / 2 gives 0, which allocate reports as NoMemory.
    uint64_t size = uint64_t(width) * uint64_t(height) * uint64_t(bytesPerPixel);
    return size > SIZE_MAX / 2 ? 0 : size_t(size);
}

}  // namespace

VylImage::VylImage(int32_t width, int32_t height, int32_t bytesPerPixel)
{
    if (width > 0 && height > 0 && bytesPerPixel > 0 && bytesPerPixel <= 4) {
        allocate(width, height, bytesPerPixel);
    }
}

VylImage::~VylImage()
{
    free();
}

int8_t VylImage::allocate(int32_t width, int32_t height, int32_t bytesPerPixel)
{
    if (width < 1 || height < 1 || bytesPerPixel < 1 || bytesPerPixel > 4) {
        return BadArguments;
    }
    free();
    size_t size = bufferSize(width, height, bytesPerPixel);
    pixels_ = size ? new (std::nothrow) uint8_t[size] : nullptr;
    if (!pixels_) {
        return NoMemory;
    }
    width_ = uint32_t(width);
    height_ = uint32_t(height);
    bytesPerPixel_ = int8_t(bytesPerPixel);
    return Done;
}

void VylImage::free()
{
    delete[] pixels_;
    pixels_ = nullptr;
    delete[] fileName_;
    fileName_ = nullptr;
    width_ = 0;
    height_ = 0;
    bytesPerPixel_ = 0;
    layout_ = 0;
}

int8_t VylImage::loadTGA(const char* path, int32_t rowOrder)
{
    free();
    if (!path) {
        return BadArguments;
    }
    uint32_t width = 0;
    uint32_t height = 0;
    uint8_t bytesPerPixel = 0;
    // The reader's block is taken over as it is; it was made with new[], which matches the
    // delete[] in free.
    uint8_t* pixels = VylTgaFile::read(path, &width, &height, &bytesPerPixel, rowOrder);
    if (!pixels) {
        return BadArguments;
    }
    size_t length = strlen(path);
    char* name = new (std::nothrow) char[length + 1];
    if (!name) {
        delete[] pixels;
        return NoMemory;
    }
    memcpy(name, path, length + 1);
    pixels_ = pixels;
    width_ = width;
    height_ = height;
    bytesPerPixel_ = int8_t(bytesPerPixel);
    fileName_ = name;
    // The reader always delivers red, green, blue order, so only the row-order bit is set, never
    // LayoutBGR.
    layout_ = rowOrder == 1 ? LayoutBottomFirst : 0;
    return Done;
}

int8_t VylImage::saveTGA(const char* path) const
{
    if (!pixels_ || width_ == 0 || height_ == 0 || bytesPerPixel_ < 1) {
        return BadArguments;
    }
    // Without the bottom-first bit the first row is the top one, so the writer marks it so in the
    // header.
    uint32_t options = (layout_ & LayoutBottomFirst) ? 0u : uint32_t(VylTgaFile::WriteTopFirst);
    if (layout_ & LayoutBGR) {
        options |= VylTgaFile::WriteSourceBGR;
    }
    if (VylTgaFile::writeImage(path, width_, height_, bytesPerPixel_, pixels_, options) < 0) {
        return WriteFailed;
    }
    return Done;
}

int32_t VylImage::pixelAddress(uint32_t x, uint32_t y, uint8_t** out) const
{
    if (!out || !pixels_ || x >= width_ || y >= height_) {
        return -1;
    }
    *out = pixels_ + uint64_t(bytesPerPixel_) * (uint64_t(width_) * y + x);
    return bytesPerPixel_;
}

int32_t VylImage::pixelColor(uint32_t x, uint32_t y, VylColor4F* color) const
{
    uint8_t* p = nullptr;
    if (!color || pixelAddress(x, y, &p) < 0) {
        return -1;
    }
    vylpixel::toColor(p, bytesPerPixel_, color);
    return 0;
}
