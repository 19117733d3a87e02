#pragma once

#include "math/VylColorComponents.h"

// The four float components of an RGBA colour (red, green, blue, alpha) and
// their accessors, without virtual operations.
class VylBaseColor4F : public VylColorComponents<float, true, true> {
public:
    VylBaseColor4F() = default;
    VylBaseColor4F(float r, float g, float b, float a) { set(r, g, b, a); }
};
