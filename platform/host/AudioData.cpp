/*
 * Allocates a shared byte block with an atomic count; the last release deletes both.
 */
#include "platform/host/AudioData.h"

#include <new>

namespace host {

AudioData* AudioData::create(uint32_t size)
{
    // Size 0 still allocates one byte, so a null result means only that memory ran out.
    uint8_t* bytes = new (std::nothrow) uint8_t[size == 0 ? 1 : size];
    if (!bytes) {
        return nullptr;
    }
    AudioData* data = new (std::nothrow) AudioData(bytes, size);
    if (!data) {
        delete[] bytes;
    }
    return data;
}

AudioData::~AudioData()
{
    delete[] bytes_;
}

void AudioData::release()
{
    if (count_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        delete this;
    }
}

}  // namespace host
