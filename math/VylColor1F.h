#pragma once

#include <cstdint>

#include "math/VylColorComponents.h"

// A grey float colour; default 1. Root of the one-float multi colour.
class VylColor1F : public VylColorComponents<float, false, false> {
public:
    VylColor1F() = default;
    explicit VylColor1F(float grey) { set(grey); }
    VylColor1F(const VylColor1F&) = default;
    VylColor1F& operator=(const VylColor1F&) = default;
    virtual ~VylColor1F() = default;

    // Per-index colours: a plain colour only knows index 255, itself.
    virtual VylColor1F* colorAt(uint8_t index) const;
    // Index 255 sets the grey to 0; other indices do nothing.
    virtual void resetColor(uint8_t index);
    virtual int32_t colorCount() const { return 0; }
    virtual int8_t isByteColor() const { return 0; }
    virtual int8_t isMulti() const { return 0; }

    // A heap copy, or null when memory is exhausted.
    VylColor1F* clone() const;
};
