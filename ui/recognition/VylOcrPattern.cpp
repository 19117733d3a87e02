/*
 * Owns a copy of one template's cell bytes beside its character code, freeing that copy when the
 * pattern is destroyed.
 */
#include "ui/recognition/VylOcrPattern.h"

#include <cstring>
#include <new>

VylOcrPattern::VylOcrPattern(uint16_t code, const char* bits, uint16_t length) : code_(code)
{
    if (!bits || length == 0) {
        return;
    }
    bits_ = new (std::nothrow) char[length];
    if (bits_) {
        std::memcpy(bits_, bits, length);
        length_ = length;
    }
}

VylOcrPattern::~VylOcrPattern()
{
    delete[] bits_;
}
