#include "graphics3d/images/VylTgaFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "platform/host/ImageLimit.h"
#include "platform/host/Paths.h"

namespace VylTgaFile {

namespace {

constexpr uint32_t HeaderSize = 18;
constexpr uint8_t DescriptorTopFirst = 0x20;
constexpr uint8_t PacketRun = 0x80;
constexpr uint32_t PacketMaxPixels = 128;
// Uncompressed pixels are read and arranged in bands of about this size.
constexpr size_t BandBytes = 256 * 1024;

struct Header {
    uint8_t idLength = 0;
    uint8_t type = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    uint8_t bytesPerPixel = 0;
    uint8_t descriptor = 0;
    uint64_t pixelCount = 0;
    uint64_t byteCount = 0;
};

uint32_t readLittle16(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) | (uint32_t(bytes[1]) << 8);
}

void writeLittle16(uint8_t* bytes, uint32_t value)
{
    bytes[0] = uint8_t(value & 0xFF);
    bytes[1] = uint8_t((value >> 8) & 0xFF);
}

// False for anything the reader does not take: colour maps, other types and
// depths, an empty image or one wider or taller than a texture may be (so a
// forged header cannot make the reader allocate and decode gigabytes).
bool parseHeader(const uint8_t* bytes, Header* header)
{
    const uint8_t colorMapType = bytes[1];
    const uint8_t type = bytes[2];
    const uint8_t bits = bytes[16];
    if (colorMapType != 0) {
        return false;
    }
    if (type != TypeTrueColor && type != TypeGrey && type != TypeRunLengthTrueColor) {
        return false;
    }
    if (bits != 8 && bits != 24 && bits != 32) {
        return false;
    }
    header->idLength = bytes[0];
    header->type = type;
    header->width = readLittle16(bytes + 12);
    header->height = readLittle16(bytes + 14);
    header->bytesPerPixel = uint8_t(bits / 8);
    header->descriptor = bytes[17];
    header->pixelCount = uint64_t(header->width) * header->height;
    header->byteCount = header->pixelCount * header->bytesPerPixel;
    const uint32_t largest = host::largestImageSide();
    return header->pixelCount > 0 && header->width <= largest && header->height <= largest;
}

// Bytes read one after the other from an open file or from memory.
class Input {
public:
    Input(const uint8_t* bytes, uint64_t size) : bytes_(bytes), size_(size) {}
    Input(FILE* file, uint64_t size) : file_(file), size_(size) {}

    uint64_t remaining() const { return size_ - position_; }

    bool read(void* target, uint64_t count)
    {
        if (count > remaining()) {
            return false;
        }
        if (file_) {
            if (fread(target, 1, size_t(count), file_) != count) {
                return false;
            }
        } else {
            memcpy(target, bytes_ + position_, size_t(count));
        }
        position_ += count;
        return true;
    }

    bool skip(uint64_t count)
    {
        if (count > remaining()) {
            return false;
        }
        if (file_ && fseek(file_, long(count), SEEK_CUR) != 0) {
            return false;
        }
        position_ += count;
        return true;
    }

    // The rest of the input in one piece: in place from memory, read into
    // `holder` from a file. Null when it cannot be had.
    const uint8_t* rest(std::unique_ptr<uint8_t[]>& holder)
    {
        if (!file_) {
            return bytes_ + position_;
        }
        holder.reset(new (std::nothrow) uint8_t[size_t(remaining()) + 1]);
        if (!holder) {
            return nullptr;
        }
        uint64_t count = remaining();
        return read(holder.get(), count) ? holder.get() : nullptr;
    }

private:
    FILE* file_ = nullptr;
    const uint8_t* bytes_ = nullptr;
    uint64_t size_ = 0;
    uint64_t position_ = 0;
};

// Run-length packets into exactly `pixels` pixels; a packet that runs past
// the last pixel is cut there. False when the data ends early.
bool decodeRunLength(const uint8_t* data, uint64_t size, uint8_t* target, uint64_t pixels, uint32_t bytesPerPixel)
{
    uint64_t in = 0;
    uint64_t done = 0;
    while (done < pixels) {
        if (in >= size) {
            return false;
        }
        const uint8_t packet = data[in++];
        const uint64_t count = std::min(uint64_t(packet & 0x7F) + 1, pixels - done);
        uint8_t* out = target + done * bytesPerPixel;
        if (packet & PacketRun) {
            if (size - in < bytesPerPixel) {
                return false;
            }
            for (uint64_t i = 0; i < count; ++i) {
                memcpy(out + i * bytesPerPixel, data + in, bytesPerPixel);
            }
            in += bytesPerPixel;
        } else {
            const uint64_t bytes = count * bytesPerPixel;
            if (size - in < bytes) {
                return false;
            }
            memcpy(out, data + in, size_t(bytes));
            in += bytes;
        }
        done += count;
    }
    return true;
}

// Blue, green, red, alpha as one word to red, green, blue, alpha.
inline uint32_t swappedWord(uint32_t word)
{
    // The bytes of blue and red, wherever the host puts the first byte.
    constexpr uint32_t outerBytes = std::endian::native == std::endian::little ? 0x00FF00FFu : 0xFF00FF00u;
    const uint32_t outer = word & outerBytes;
    return (word & ~outerBytes) | (outer >> 16) | (outer << 16);
}

// Channel order and row order in one pass for four-byte pixels; the words
// are exchanged whole, which the compiler turns into vector code, so the
// reader costs little more than the read of its file.
void swapWords(uint8_t* pixels, uint32_t width, uint32_t height, bool reverse)
{
    const size_t rowBytes = size_t(width) * 4;
    uint32_t top = 0;
    if (reverse) {
        for (uint32_t bottom = height - 1; top < bottom; ++top, --bottom) {
            uint8_t* a = pixels + top * rowBytes;
            uint8_t* b = pixels + bottom * rowBytes;
            for (size_t i = 0; i < rowBytes; i += 4) {
                uint32_t upper;
                uint32_t lower;
                memcpy(&upper, a + i, 4);
                memcpy(&lower, b + i, 4);
                upper = swappedWord(upper);
                lower = swappedWord(lower);
                memcpy(a + i, &lower, 4);
                memcpy(b + i, &upper, 4);
            }
        }
        // An odd middle row, or none.
        height = top * 2 < height ? top + 1 : top;
    }
    for (size_t i = size_t(top) * rowBytes; i < size_t(height) * rowBytes; i += 4) {
        uint32_t word;
        memcpy(&word, pixels + i, 4);
        word = swappedWord(word);
        memcpy(pixels + i, &word, 4);
    }
}

// Blue, green, red to red, green, blue, then the rows reversed when asked;
// one-byte pixels only have their rows reversed.
void arrangePixels(uint8_t* pixels, uint32_t width, uint32_t height, uint32_t bytesPerPixel, bool reverse)
{
    if (bytesPerPixel == 4) {
        swapWords(pixels, width, height, reverse);
        return;
    }
    if (bytesPerPixel == 3) {
        const uint64_t count = uint64_t(width) * height;
        for (uint64_t i = 0; i < count; ++i) {
            uint8_t* p = pixels + i * 3;
            const uint8_t blue = p[0];
            p[0] = p[2];
            p[2] = blue;
        }
    }
    if (reverse) {
        reverseRows(pixels, height, size_t(width) * bytesPerPixel);
    }
}

// Uncompressed rows, a band of them at a time, each band arranged while it
// is still in the cache. With `reverse` a band of the file's rows lands,
// upside down, where those rows belong from the other end.
bool readRows(Input& input, const Header& header, uint8_t* pixels, bool reverse)
{
    const size_t rowBytes = size_t(header.width) * header.bytesPerPixel;
    const uint32_t bandRows = uint32_t(BandBytes / rowBytes > 0 ? BandBytes / rowBytes : 1);
    for (uint32_t first = 0; first < header.height; first += bandRows) {
        const uint32_t rows = header.height - first < bandRows ? header.height - first : bandRows;
        const uint32_t target = reverse ? header.height - first - rows : first;
        uint8_t* band = pixels + size_t(target) * rowBytes;
        if (!input.read(band, uint64_t(rows) * rowBytes)) {
            return false;
        }
        arrangePixels(band, header.width, rows, header.bytesPerPixel, reverse);
    }
    return true;
}

void setOutputs(uint32_t* width, uint32_t* height, uint8_t* bytesPerPixel, uint32_t w, uint32_t h, uint8_t bpp)
{
    if (width) {
        *width = w;
    }
    if (height) {
        *height = h;
    }
    if (bytesPerPixel) {
        *bytesPerPixel = bpp;
    }
}

uint8_t* decodeInput(Input& input, uint32_t* width, uint32_t* height, uint8_t* bytesPerPixel, int32_t bottomFirst)
{
    setOutputs(width, height, bytesPerPixel, 0, 0, 0);
    uint8_t headerBytes[HeaderSize];
    Header header;
    if (!input.read(headerBytes, HeaderSize) || !parseHeader(headerBytes, &header) || !input.skip(header.idLength)) {
        return nullptr;
    }
    const bool runLength = header.type == TypeRunLengthTrueColor;
    // The smallest encoding of that many pixels must be there before the block is made.
    const uint64_t packets = (header.pixelCount + PacketMaxPixels - 1) / PacketMaxPixels;
    const uint64_t least = runLength ? packets * (1 + header.bytesPerPixel) : header.byteCount;
    if (input.remaining() < least) {
        return nullptr;
    }
    std::unique_ptr<uint8_t[]> pixels(new (std::nothrow) uint8_t[size_t(header.byteCount)]);
    if (!pixels) {
        return nullptr;
    }
    const bool reverse = ((header.descriptor & DescriptorTopFirst) != 0) == (bottomFirst == 1);
    if (runLength) {
        std::unique_ptr<uint8_t[]> holder;
        const uint64_t size = input.remaining();
        const uint8_t* data = input.rest(holder);
        if (!data || !decodeRunLength(data, size, pixels.get(), header.pixelCount, header.bytesPerPixel)) {
            return nullptr;
        }
        arrangePixels(pixels.get(), header.width, header.height, header.bytesPerPixel, reverse);
    } else if (!readRows(input, header, pixels.get(), reverse)) {
        return nullptr;
    }
    setOutputs(width, height, bytesPerPixel, header.width, header.height, header.bytesPerPixel);
    return pixels.release();
}

// A block of known largest size filled front to back.
struct Output {
    uint8_t* bytes = nullptr;
    size_t size = 0;

    void push(uint8_t byte) { bytes[size++] = byte; }
    void append(const uint8_t* data, size_t count)
    {
        memcpy(bytes + size, data, count);
        size += count;
    }
};

bool samePixel(const uint8_t* a, const uint8_t* b, uint32_t bytesPerPixel)
{
    return memcmp(a, b, bytesPerPixel) == 0;
}

// Appends one pixel in the file's blue, green, red(, alpha) order.
void appendPixel(Output& out, const uint8_t* pixel, uint32_t bytesPerPixel, bool swap)
{
    if (swap && bytesPerPixel >= 3) {
        out.push(pixel[2]);
        out.push(pixel[1]);
        out.push(pixel[0]);
        if (bytesPerPixel == 4) {
            out.push(pixel[3]);
        }
    } else {
        out.append(pixel, bytesPerPixel);
    }
}

// Run packets for two or more equal pixels, literal packets between them.
void encodeRunLength(Output& out, const uint8_t* pixels, uint64_t count, uint32_t bytesPerPixel,
                     bool swap)
{
    uint64_t i = 0;
    while (i < count) {
        const uint8_t* first = pixels + i * bytesPerPixel;
        uint64_t run = 1;
        while (i + run < count && run < PacketMaxPixels && samePixel(first, first + run * bytesPerPixel, bytesPerPixel)) {
            ++run;
        }
        if (run > 1) {
            out.push(uint8_t(PacketRun | (run - 1)));
            appendPixel(out, first, bytesPerPixel, swap);
            i += run;
            continue;
        }
        uint64_t literal = 1;
        while (i + literal < count && literal < PacketMaxPixels) {
            const uint8_t* next = pixels + (i + literal) * bytesPerPixel;
            if (i + literal + 1 < count && samePixel(next, next + bytesPerPixel, bytesPerPixel)) {
                break;
            }
            ++literal;
        }
        out.push(uint8_t(literal - 1));
        for (uint64_t k = 0; k < literal; ++k) {
            appendPixel(out, pixels + (i + k) * bytesPerPixel, bytesPerPixel, swap);
        }
        i += literal;
    }
}

}  // namespace

uint8_t* read(const std::string& path, uint32_t* width, uint32_t* height, uint8_t* bytesPerPixel, int32_t bottomFirst)
{
    return read(path.c_str(), width, height, bytesPerPixel, bottomFirst);
}

uint8_t* read(const char* path, uint32_t* width, uint32_t* height, uint8_t* bytesPerPixel, int32_t bottomFirst)
{
    FILE* file = path ? host::openFile(path, "rb") : nullptr;
    struct stat info {};
    const uint64_t size = file && fstat(fileno(file), &info) == 0 && info.st_size > 0 ? uint64_t(info.st_size) : 0;
    Input input(file, size);
    uint8_t* pixels = decodeInput(input, width, height, bytesPerPixel, bottomFirst);
    if (file) {
        fclose(file);
    }
    return pixels;
}

uint8_t* decode(const uint8_t* bytes, uint64_t size, uint32_t* width, uint32_t* height, uint8_t* bytesPerPixel,
                int32_t bottomFirst)
{
    Input input(bytes, bytes ? size : 0);
    return decodeInput(input, width, height, bytesPerPixel, bottomFirst);
}

int8_t write(const char* path, int32_t width, int32_t height, int32_t bytesPerPixel, const uint8_t* pixels,
             int32_t topFirst)
{
    if (bytesPerPixel != 3) {
        return BadArguments;
    }
    return writeImage(path, width, height, bytesPerPixel, pixels, WriteSourceBGR | (topFirst ? WriteTopFirst : 0u));
}

int8_t writeImage(const char* path, int64_t width, int64_t height, int32_t bytesPerPixel, const uint8_t* pixels,
                  uint32_t options)
{
    const bool runLength = (options & WriteRunLength) != 0;
    if (!path || !pixels || width < 1 || height < 1 || width > MaxSide || height > MaxSide) {
        return BadArguments;
    }
    if (bytesPerPixel != 1 && bytesPerPixel != 3 && bytesPerPixel != 4) {
        return BadArguments;
    }
    if (runLength && bytesPerPixel == 1) {
        // Run-length grey is a type the reader does not take.
        return BadArguments;
    }
    const uint64_t count = uint64_t(width) * uint64_t(height);
    const uint32_t bpp = uint32_t(bytesPerPixel);
    const bool swap = (options & WriteSourceBGR) == 0;
    // Run-length data is at most one packet byte per pixel longer than the pixels.
    const uint64_t largest = HeaderSize + count * bpp + (runLength ? count : 0);
    std::unique_ptr<uint8_t[]> block(largest <= SIZE_MAX / 2 ? new (std::nothrow) uint8_t[size_t(largest)] : nullptr);
    if (!block) {
        return PixelsNotWritten;
    }
    Output file{block.get(), HeaderSize};
    memset(file.bytes, 0, HeaderSize);
    file.bytes[2] = runLength ? TypeRunLengthTrueColor : (bpp == 1 ? TypeGrey : TypeTrueColor);
    writeLittle16(file.bytes + 12, uint32_t(width));
    writeLittle16(file.bytes + 14, uint32_t(height));
    file.bytes[16] = uint8_t(bpp * 8);
    file.bytes[17] = (options & WriteTopFirst) ? DescriptorTopFirst : 0;
    if (runLength) {
        encodeRunLength(file, pixels, count, bpp, swap);
    } else if (!swap || bpp == 1) {
        file.append(pixels, size_t(count * bpp));
    } else {
        for (uint64_t i = 0; i < count; ++i) {
            appendPixel(file, pixels + i * bpp, bpp, true);
        }
    }
    switch (host::writeFileAtomically(path, file.bytes, file.size, false)) {
    case host::WriteResult::Written:
        return Written;
    case host::WriteResult::NotOpened:
        return NotOpened;
    default:
        return PixelsNotWritten;
    }
}

void reverseRows(uint8_t* pixels, uint32_t height, size_t rowBytes)
{
    if (!pixels || height < 2 || rowBytes == 0) {
        return;
    }
    for (uint32_t top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = pixels + top * rowBytes;
        std::swap_ranges(a, a + rowBytes, pixels + bottom * rowBytes);
    }
}

}  // namespace VylTgaFile
