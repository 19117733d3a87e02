#pragma once

#include <cstdint>

#include "math/VylColorComponents.h"

// A red-green-blue byte colour; default (255, 255, 255).
class VylColor3UB : public VylColorComponents<uint8_t, true, false> {
public:
    VylColor3UB() = default;
    VylColor3UB(uint8_t r, uint8_t g, uint8_t b) { set(r, g, b); }
    VylColor3UB(const VylColor3UB&) = default;
    VylColor3UB& operator=(const VylColor3UB&) = default;
    virtual ~VylColor3UB() = default;

    virtual int32_t colorCount() const { return 0; }
    virtual int8_t isByteColor() const { return 1; }
    virtual int8_t isMulti() const { return 0; }

    // A heap copy, or null when memory is exhausted.
    VylColor3UB* clone() const;
};
