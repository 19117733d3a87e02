#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The engine's image files: TGA of image type 2 (true colour), 3 (grey) and
// 10 (run-length true colour) with 8, 24 or 32 bits per pixel. Pixel blocks
// are tightly packed, red, green, blue(, alpha) per pixel, allocated with
// new[] (the caller frees them with delete[]).
namespace VylTgaFile {

enum : uint8_t { TypeTrueColor = 2, TypeGrey = 3, TypeRunLengthTrueColor = 10 };

// Results of the writers.
enum : int8_t { Written = 0, BadArguments = -1, NotOpened = -2, HeaderNotWritten = -3, PixelsNotWritten = -4 };

// Options of writeImage.
enum : uint32_t { WriteTopFirst = 1, WriteRunLength = 2, WriteSourceBGR = 4 };

// The largest width or height a TGA header holds.
constexpr uint32_t MaxSide = 65535;

// The pixels of a TGA file, or null when the file is missing, short,
// malformed, colour-mapped, of another type or depth, or wider or taller
// than host::largestImageSide (the outputs are 0 then). A run-length packet
// that runs past the last pixel is cut there. bottomFirst 1 delivers the
// bottom row first (as GL expects), any other value the top row first.
uint8_t* read(const std::string& path, uint32_t* width, uint32_t* height, uint8_t* bytesPerPixel,
              int32_t bottomFirst = 0);
uint8_t* read(const char* path, uint32_t* width, uint32_t* height, uint8_t* bytesPerPixel, int32_t bottomFirst = 0);
// The same from bytes in memory (`size` of them).
uint8_t* decode(const uint8_t* bytes, uint64_t size, uint32_t* width, uint32_t* height, uint8_t* bytesPerPixel,
                int32_t bottomFirst);

// An uncompressed 24-bit file from width x height x 3 bytes in blue, green,
// red order, rows in the caller's order (topFirst non-zero marks the first
// row as the top one). -1 for a null path or pixels, a size below 1 or above
// 65535, or bytesPerPixel other than 3; -2 when the file cannot be opened,
// -4 when it cannot be written in full (or without memory). A failed write
// leaves the old file as it was.
int8_t write(const char* path, int32_t width, int32_t height, int32_t bytesPerPixel, const uint8_t* pixels,
             int32_t topFirst);

// Any image the reader reads back as it was: 1 byte per pixel as grey (type
// 3), 3 or 4 bytes as true colour (type 2, or type 10 with WriteRunLength).
// Pixels are red, green, blue(, alpha) unless WriteSourceBGR says they
// already are in the file's order. Results as write.
int8_t writeImage(const char* path, int64_t width, int64_t height, int32_t bytesPerPixel, const uint8_t* pixels,
                  uint32_t options);

// Exchanges row i with row height - 1 - i in place, for every i below height / 2.
void reverseRows(uint8_t* pixels, uint32_t height, size_t rowBytes);

}  // namespace VylTgaFile
