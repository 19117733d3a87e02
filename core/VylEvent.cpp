/*
 * Frees the payload with the event, or when another block replaces it.
 */
#include "core/VylEvent.h"

#include <cstdlib>

VylEvent::~VylEvent()
{
    std::free(payload_);
}

void VylEvent::setPayload(void* block)
{
    if (block != payload_) {
        std::free(payload_);
        payload_ = block;
    }
}
