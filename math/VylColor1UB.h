#pragma once

#include <cstdint>

#include "math/VylColorComponents.h"

// A grey byte colour (0..255); default 255.
class VylColor1UB : public VylColorComponents<uint8_t, false, false> {
public:
    VylColor1UB() = default;
    explicit VylColor1UB(uint8_t grey) { set(grey); }
    VylColor1UB(const VylColor1UB&) = default;
    VylColor1UB& operator=(const VylColor1UB&) = default;
    virtual ~VylColor1UB() = default;

    virtual int32_t colorCount() const { return 0; }
    virtual int8_t isByteColor() const { return 1; }
    virtual int8_t isMulti() const { return 0; }

    // A heap copy, or null when memory is exhausted.
    VylColor1UB* clone() const;
};
