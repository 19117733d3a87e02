#pragma once

#include <cstdint>

#include "core/VylObject.h"

class VylColor4F;

// A plain pixel buffer with its size: width x height pixels, rows one after
// the other without padding. Read from and written to TGA files, and filled
// by the screen grab. The image remembers how its producer laid the pixels
// out (row order, channel order), so what it saves loads back the same.
class VylImage : public VylObject {
public:
    // Results of allocate, loadTGA and saveTGA.
    enum : int8_t { Done = 0, BadArguments = -1, NoMemory = -2, WriteFailed = -2 };
    // How the pixels lie: rows from the bottom up (as GL reads and expects
    // them), and blue, green, red channel order (the screen grab's).
    enum : uint8_t { LayoutBottomFirst = 1, LayoutBGR = 2 };

    VylImage() = default;
    // An image of that size when all three are above 0 and the buffer can be
    // allocated; else an empty one.
    VylImage(int32_t width, int32_t height, int32_t bytesPerPixel);
    ~VylImage() override;

    // -1 when any size is below 1 (nothing changes); -2 when the buffer
    // cannot be allocated (the image is left empty); 0. The buffer is not cleared.
    int8_t allocate(int32_t width, int32_t height, int32_t bytesPerPixel);
    // Deletes the pixels and the file name; all sizes 0.
    void free();
    void clear() { free(); }

    // Reads a TGA file: rowOrder 1 delivers the bottom row first, any other
    // value the top row first; channels red, green, blue(, alpha). -1 when
    // the path is null or the file does not read (the image stays empty).
    int8_t loadTGA(const char* path, int32_t rowOrder);
    // -1 for an empty image; -2 when the writer refuses the image or the
    // file cannot be written (the old file stays).
    int8_t saveTGA(const char* path) const;

    // Points `*out` at pixel (x, y) and answers the bytes per pixel; -1 when
    // outside the image, without pixels or with a null `out`.
    int32_t pixelAddress(uint32_t x, uint32_t y, uint8_t** out) const;
    // The pixel as a colour (a grey pixel leaves alpha as it was); -1 when
    // outside, without pixels or with a null colour.
    int32_t pixelColor(uint32_t x, uint32_t y, VylColor4F* color) const;

    uint8_t* pixels() const { return pixels_; }
    uint32_t width() const { return width_; }
    uint32_t height() const { return height_; }
    int8_t bytesPerPixel() const { return bytesPerPixel_; }
    // The path the pixels were read from, or null.
    const char* fileName() const { return fileName_; }
    uint8_t layout() const { return layout_; }
    void setLayout(uint8_t layout) { layout_ = layout; }
    VylImage* retain()
    {
        VylObject::retain();
        return this;
    }

private:
    uint8_t* pixels_ = nullptr;
    uint32_t width_ = 0;
    uint32_t height_ = 0;
    int8_t bytesPerPixel_ = 0;
    char* fileName_ = nullptr;
    uint8_t layout_ = 0;
};
