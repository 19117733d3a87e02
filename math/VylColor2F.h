#pragma once

#include <cstdint>

#include "math/VylColorComponents.h"

// A grey and alpha float colour; default (1, 1).
class VylColor2F : public VylColorComponents<float, false, true> {
public:
    VylColor2F() = default;
    VylColor2F(float grey, float alpha) { set(grey, alpha); }
    VylColor2F(const VylColor2F&) = default;
    VylColor2F& operator=(const VylColor2F&) = default;
    virtual ~VylColor2F() = default;

    virtual int32_t colorCount() const { return 0; }
    virtual int8_t isByteColor() const { return 0; }
    virtual int8_t isMulti() const { return 0; }

    // A heap copy, or null when memory is exhausted.
    VylColor2F* clone() const;
};
