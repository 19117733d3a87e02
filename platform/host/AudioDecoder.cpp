/*
 * Wraps libsndfile so that either a shared memory block or a file descriptor decodes to
 * interleaved stereo floats. Both openers build the decoder first, then hand libsndfile's handle
 * and header to accept, which rejects implausible headers and allocates the conversion buffer. On
 * rejection, deleting the decoder releases whatever had been gained. Memory decoding goes through
 * static callbacks that treat the decoder's cursor as a file over the block. read converts
 * non-stereo sound in passes through the scratch buffer.
 */
#include "platform/host/AudioDecoder.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/host/AudioData.h"

namespace host {

namespace {
// Frames converted per pass when the file is not stereo.
constexpr int32_t ScratchFrames = 1024;
}  // namespace

AudioDecoder* AudioDecoder::openMemory(AudioData* data)
{
    if (!data || data->size() == 0) {
        return nullptr;
    }
    AudioDecoder* decoder = new (std::nothrow) AudioDecoder();
    if (!decoder) {
        return nullptr;
    }
    // Retained before opening, so the destructor's release balances it even when accept rejects
    // the file.
    data->retain();
    decoder->cursor_ = {data, 0};
    // One static table serves every memory decoder; each decoder's own state reaches the callbacks
    // through the cursor pointer.
    static SF_VIRTUAL_IO io = {&memoryLength, &memorySeek, &memoryRead, &memoryWrite, &memoryTell};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &decoder->cursor_);
    if (!decoder->accept(file, info)) {
        delete decoder;
        return nullptr;
    }
    return decoder;
}

AudioDecoder* AudioDecoder::openFile(int fd)
{
    if (fd < 0) {
        return nullptr;
    }
    AudioDecoder* decoder = new (std::nothrow) AudioDecoder();
    if (!decoder) {
        close(fd);
        return nullptr;
    }
    // The descriptor stays ours, so it is closed exactly once whatever
    // libsndfile makes of the file.
    decoder->fd_ = fd;
    SF_INFO info{};
    SNDFILE* file = sf_open_fd(fd, SFM_READ, &info, SF_FALSE);
    if (!decoder->accept(file, info)) {
        delete decoder;
        return nullptr;
    }
    return decoder;
}

bool AudioDecoder::accept(SNDFILE* file, const SF_INFO& info)
{
    // Stored before the checks, so the destructor closes the handle even when its header is
    // rejected.
    file_ = file;
    if (!file || info.channels < 1 || info.channels > MaxChannels || info.samplerate < MinRate
        || info.samplerate > MaxRate || info.frames <= 0) {
        return false;
    }
    rate_ = info.samplerate;
    channels_ = info.channels;
    // Stereo is read straight into the caller's buffer and needs no scratch.
    if (channels_ != 2) {
        scratch_ = new (std::nothrow) float[size_t(ScratchFrames) * size_t(channels_)];
        if (!scratch_) {
            return false;
        }
    }
    return true;
}

AudioDecoder::~AudioDecoder()
{
    if (file_) {
        sf_close(file_);
    }
    if (fd_ >= 0) {
        close(fd_);
    }
    if (cursor_.data) {
        cursor_.data->release();
    }
    delete[] scratch_;
}

int32_t AudioDecoder::read(float* stereo, int32_t frames)
{
    if (frames <= 0) {
        return 0;
    }
    if (channels_ == 2) {
        sf_count_t got = sf_readf_float(file_, stereo, frames);
        return got > 0 ? int32_t(got) : 0;
    }
    int32_t done = 0;
    while (done < frames) {
        // Example: 3000 mono frames asked for take passes of 1024, 1024 and 952.
        int32_t want = std::min(ScratchFrames, frames - done);
        sf_count_t got = sf_readf_float(file_, scratch_, want);
        if (got <= 0) {
            break;
        }
        float* out = stereo + size_t(done) * 2;
        for (sf_count_t i = 0; i < got; ++i) {
            const float* in = scratch_ + size_t(i) * size_t(channels_);
            out[2 * i] = in[0];
            // Mono copies its one sample to both sides; with three or more channels the rest of
            // each frame is skipped.
            out[2 * i + 1] = channels_ == 1 ? in[0] : in[1];
        }
        done += int32_t(got);
        // A short pass means the file ended, so no further read is tried.
        if (got < want) {
            break;
        }
    }
    return done;
}

bool AudioDecoder::rewind()
{
    return sf_seek(file_, 0, SEEK_SET) == 0;
}

sf_count_t AudioDecoder::memoryLength(void* user)
{
    return static_cast<MemoryCursor*>(user)->data->size();
}

sf_count_t AudioDecoder::memorySeek(sf_count_t offset, int whence, void* user)
{
    MemoryCursor* cursor = static_cast<MemoryCursor*>(user);
    sf_count_t size = cursor->data->size();
    // Any whence other than SEEK_CUR or SEEK_END counts from the start.
    sf_count_t base = whence == SEEK_CUR ? cursor->position : whence == SEEK_END ? size : 0;
    // Offsets come from file contents: refuse what would leave the block.
    if ((offset < 0 && -offset > base) || (offset > 0 && offset > size - base)) {
        return -1;
    }
    cursor->position = base + offset;
    return cursor->position;
}

sf_count_t AudioDecoder::memoryRead(void* ptr, sf_count_t count, void* user)
{
    MemoryCursor* cursor = static_cast<MemoryCursor*>(user);
    sf_count_t left = sf_count_t(cursor->data->size()) - cursor->position;
    // At or past the end this answers 0 bytes.
    sf_count_t n = std::max<sf_count_t>(0, std::min(count, left));
    if (n > 0) {
        std::memcpy(ptr, cursor->data->bytes() + cursor->position, size_t(n));
        cursor->position += n;
    }
    return n;
}

sf_count_t AudioDecoder::memoryWrite(const void*, sf_count_t, void*)
{
    // Decoders open read-only, so writes are refused by reporting nothing written.
    return 0;
}

sf_count_t AudioDecoder::memoryTell(void* user)
{
    return static_cast<MemoryCursor*>(user)->position;
}

}  // namespace host
