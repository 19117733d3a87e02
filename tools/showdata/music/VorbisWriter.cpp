#include "tools/showdata/music/VorbisWriter.h"

#include <sndfile.h>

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
constexpr size_t HeaderSize = 27;

struct Sink {
    std::vector<uint8_t> bytes;
    sf_count_t position = 0;
};

sf_count_t sinkLength(void* user)
{
    return sf_count_t(static_cast<Sink*>(user)->bytes.size());
}

sf_count_t sinkSeek(sf_count_t offset, int whence, void* user)
{
    Sink* sink = static_cast<Sink*>(user);
    sf_count_t size = sf_count_t(sink->bytes.size());
    sf_count_t base = whence == SEEK_CUR ? sink->position : whence == SEEK_END ? size : 0;
    if (base + offset < 0 || base + offset > size) {
        return -1;
    }
    sink->position = base + offset;
    return sink->position;
}

sf_count_t sinkRead(void* ptr, sf_count_t count, void* user)
{
    Sink* sink = static_cast<Sink*>(user);
    sf_count_t n = std::max<sf_count_t>(0, std::min(count, sf_count_t(sink->bytes.size()) - sink->position));
    if (n > 0) {
        std::memcpy(ptr, sink->bytes.data() + sink->position, size_t(n));
        sink->position += n;
    }
    return n;
}

sf_count_t sinkWrite(const void* ptr, sf_count_t count, void* user)
{
    Sink* sink = static_cast<Sink*>(user);
    size_t end = size_t(sink->position + count);
    if (sink->bytes.size() < end) {
        sink->bytes.resize(end);
    }
    std::memcpy(sink->bytes.data() + sink->position, ptr, size_t(count));
    sink->position += count;
    return count;
}

sf_count_t sinkTell(void* user)
{
    return static_cast<Sink*>(user)->position;
}

// The Ogg checksum: CRC-32 with polynomial 0x04c11db7, not reflected, from 0.
uint32_t oggChecksum(const uint8_t* data, size_t size)
{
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
    uint32_t crc = 0;
    for (size_t i = 0; i < size; ++i) {
        crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xff];
    }
    return crc;
}

void putLittle32(uint8_t* at, uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        at[i] = uint8_t(value >> (8 * i));
    }
}

}  // namespace

bool setOggSerial(std::vector<uint8_t>& bytes, uint32_t serial)
{
    size_t at = 0;
    while (at < bytes.size()) {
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
        putLittle32(page + ChecksumAt, 0);
        putLittle32(page + ChecksumAt, oggChecksum(page, size));
        at += size;
    }
    return true;
}

std::vector<uint8_t> encodeVorbis(const std::vector<float>& left, const std::vector<float>& right, int rate,
                                  double quality, uint32_t serial)
{
    Sink sink;
    SF_VIRTUAL_IO io = {&sinkLength, &sinkSeek, &sinkRead, &sinkWrite, &sinkTell};
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 2;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &info, &sink);
    if (!file) {
        return {};
    }
    bool ok = sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality) == SF_TRUE;
    size_t frames = std::min(left.size(), right.size());
    std::vector<float> interleaved(Chunk * 2);
    for (size_t done = 0; ok && done < frames; done += Chunk) {
        size_t count = std::min(Chunk, frames - done);
        for (size_t i = 0; i < count; ++i) {
            interleaved[2 * i] = left[done + i];
            interleaved[2 * i + 1] = right[done + i];
        }
        ok = sf_writef_float(file, interleaved.data(), sf_count_t(count)) == sf_count_t(count);
    }
    ok = sf_close(file) == 0 && ok;
    if (!ok || !setOggSerial(sink.bytes, serial)) {
        return {};
    }
    return std::move(sink.bytes);
}

}  // namespace showdata::music
