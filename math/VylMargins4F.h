#pragma once

#include "math/VylSides4F.h"

// Space around a rectangle: four floats in the order left, right, top, bottom.
class VylMargins4F : public VylSides4F<VylMargins4F> {
public:
    VylMargins4F() = default;
    VylMargins4F(float left, float right, float top, float bottom) : VylSides4F(left, right, top, bottom) {}
    // Null gives zeros.
    explicit VylMargins4F(const VylMargins4F* other) { assign(other); }

    void set(float left, float right, float top, float bottom) { setSides(left, right, top, bottom); }
    // Becomes the space between an inner rectangle and the outer one around
    // it, side by side; either rectangle null gives zeros.
    void marginsBetween(const VylRect2F* inner, const VylRect2F* outer) { setGapsBetween(inner, outer); }
};
