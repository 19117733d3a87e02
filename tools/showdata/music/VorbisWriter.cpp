/*
 * Encodes two float channels as stereo Ogg Vorbis entirely in memory and makes the output
 * reproducible. encodeVorbis interleaves the channels chunk by chunk into libsndfile, which writes
 * into an anonymous memory file. Once the library is closed, the whole file is read back and
 * handed to setOggSerial. setOggSerial walks the Ogg pages, stamps the given serial into each one
 * and recomputes its checksum. Any failure along the way yields an empty vector.
 */
#include "tools/showdata/music/VorbisWriter.h"

#include <sndfile.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace showdata::music {

namespace {

// Frames handed to the encoder at a time.
constexpr size_t Chunk = 8192;

// Ogg page layout: "OggS", version, flags, granule (8), serial (4),
// sequence (4), checksum (4), segment count, segment sizes, body.
constexpr size_t SerialAt = 14;
constexpr size_t ChecksumAt = 22;
constexpr size_t SegmentCountAt = 26;
// Bytes before the segment table; the page's segment count sits in the last of them.
constexpr size_t HeaderSize = 27;

// The Ogg checksum: CRC-32 with polynomial 0x04c11db7, not reflected, from 0.
uint32_t oggChecksum(const uint8_t* data, size_t size)
{
    // Built once, on the first call, as a static local. Each entry is byte i run through eight
    // most-significant-bit-first shifts of the polynomial.
    static const auto table = [] {
        std::vector<uint32_t> entries(256);
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit) {
                r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
            }
            entries[i] = r;
        }
        return entries;
    }();
    // The register starts at zero and no final inversion is applied.
    uint32_t crc = 0;
    for (size_t i = 0; i < size; ++i) {
        crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xff];
    }
    return crc;
}

// Ogg stores the serial and checksum fields least significant byte first.
void putLittle32(uint8_t* at, uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        at[i] = uint8_t(value >> (8 * i));
    }
}

}  // namespace

// A page spans 27 header bytes, then its segment table, then a body whose size is the sum of the
// table entries. For example, two segments of 255 and 10 give a page of 27 + 2 + 265 = 294 bytes.
// Empty input returns true untouched. On false, pages before the bad one have already been
// rewritten in place.
bool setOggSerial(std::vector<uint8_t>& bytes, uint32_t serial)
{
    size_t at = 0;
    while (at < bytes.size()) {
        // The length is checked before the memcmp so the capture pattern is never read past the
        // end.
        if (bytes.size() - at < HeaderSize || std::memcmp(bytes.data() + at, "OggS", 4) != 0) {
            return false;
        }
        size_t segments = bytes[at + SegmentCountAt];
        if (bytes.size() - at < HeaderSize + segments) {
            return false;
        }
        size_t body = 0;
        for (size_t i = 0; i < segments; ++i) {
            body += bytes[at + HeaderSize + i];
        }
        size_t size = HeaderSize + segments + body;
        if (bytes.size() - at < size) {
            return false;
        }
        uint8_t* page = bytes.data() + at;
        putLittle32(page + SerialAt, serial);
        // The checksum covers the whole page with its own field taken as zero, so the field is
        // cleared before summing.
        putLittle32(page + ChecksumAt, 0);
        putLittle32(page + ChecksumAt, oggChecksum(page, size));
        at += size;
    }
    return true;
}

std::vector<uint8_t> encodeVorbis(const std::vector<float>& left, const std::vector<float>& right, int rate,
                                  double quality, uint32_t serial)
{
    // The encoder writes into an anonymous file in memory, read back whole.
    int fd = memfd_create("vorbis", MFD_CLOEXEC);
    if (fd < 0) {
        return {};
    }
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 2;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* file = sf_open_fd(fd, SFM_WRITE, &info, SF_FALSE);
    // The quality is set after opening; a failed open or a refused quality stops all writing.
    bool ok = file && sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality) == SF_TRUE;
    // Only frames present in both channels are encoded; the longer channel's tail is dropped.
    size_t frames = std::min(left.size(), right.size());
    std::vector<float> interleaved(Chunk * 2);
    // For example, 20000 frames go in as 8192, 8192 and 3616. The buffer is reused, and only the
    // first count frames of it are written each time.
    for (size_t done = 0; ok && done < frames; done += Chunk) {
        size_t count = std::min(Chunk, frames - done);
        for (size_t i = 0; i < count; ++i) {
            interleaved[2 * i] = left[done + i];
            interleaved[2 * i + 1] = right[done + i];
        }
        ok = sf_writef_float(file, interleaved.data(), sf_count_t(count)) == sf_count_t(count);
    }
    // The file is closed even after a failed write, so the handle is released. Closing is also
    // what flushes the final pages, so the size is only read afterwards.
    ok = file && sf_close(file) == 0 && ok;
    std::vector<uint8_t> bytes;
    // The memory file's size is its end offset. If it is zero, nothing is read and the result is
    // empty.
    off_t size = ok ? lseek(fd, 0, SEEK_END) : -1;
    if (size > 0) {
        bytes.resize(size_t(size));
        // pread reads from offset 0 no matter where the write position was left.
        ok = pread(fd, bytes.data(), bytes.size(), 0) == ssize_t(size);
    }
    close(fd);
    // The serial is set after the read because libsndfile picks its own.
    if (!ok || !setOggSerial(bytes, serial)) {
        return {};
    }
    return bytes;
}

}  // namespace showdata::music
