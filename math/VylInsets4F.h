#pragma once

#include "math/VylSides4F.h"

// Space inside a rectangle: four floats in the order left, top, right, bottom.
class VylInsets4F : public VylSides4F<VylInsets4F> {
public:
    VylInsets4F() = default;
    VylInsets4F(float left, float top, float right, float bottom) : VylSides4F(left, right, top, bottom) {}
    // Null gives zeros.
    explicit VylInsets4F(const VylInsets4F* other) { assign(other); }

    void set(float left, float top, float right, float bottom) { setSides(left, right, top, bottom); }
    // Becomes the space between an outer rectangle and the inner one inside
    // it, side by side; either rectangle null gives zeros.
    void insetsBetween(const VylRect2F* outer, const VylRect2F* inner) { setGapsBetween(inner, outer); }
};
