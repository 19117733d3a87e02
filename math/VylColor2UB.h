#pragma once

#include <cstdint>

#include "math/VylColorComponents.h"

// A grey and alpha byte colour; default (255, 255).
class VylColor2UB : public VylColorComponents<uint8_t, false, true> {
public:
    VylColor2UB() = default;
    VylColor2UB(uint8_t grey, uint8_t alpha) { set(grey, alpha); }
    VylColor2UB(const VylColor2UB&) = default;
    VylColor2UB& operator=(const VylColor2UB&) = default;
    virtual ~VylColor2UB() = default;

    virtual int32_t colorCount() const { return 0; }
    virtual int8_t isByteColor() const { return 1; }
    virtual int8_t isMulti() const { return 0; }

    // A heap copy, or null when memory is exhausted.
    VylColor2UB* clone() const;
};
