#pragma once

#include <cstdint>

// What the rectangle classes share when they combine two rectangles.
namespace VylRectCombine {

// A union or intersection with a null side: the result becomes the other
// side (1), or zero when both are null (-1). 0 when both are given and the
// caller combines them.
template <class Rect>
int8_t takeNullSides(Rect& result, const Rect* a, const Rect* b)
{
    if (!a && !b) {
        result.setZero();
        return -1;
    }
    if (!a || !b) {
        result = a ? *a : *b;
        return 1;
    }
    return 0;
}

}  // namespace VylRectCombine
