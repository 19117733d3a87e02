#pragma once

#include "math/VylLinearTrans.h"

// A 2D point moving in a straight line; null ends are (0, 0).
class VylPoint2FTrans : public VylLinearTrans<VylPoint2F, VylPoint2F> {
public:
    VylPoint2FTrans() : VylLinearTrans(nullptr, nullptr, 1, 0) {}
    VylPoint2FTrans(const VylPoint2F* from, const VylPoint2F* to) : VylLinearTrans(from, to, 1, 0) {}
    VylPoint2FTrans(const VylPoint2F* from, const VylPoint2F* to, uint16_t loopLimit, uint8_t flags)
        : VylLinearTrans(from, to, loopLimit, flags)
    {
    }

    // Where the value would be at that position, or after that distance;
    // the transition itself does not move.
    VylPoint2F valueAtPosition(float position) const { return along(progress_.fractionAtPosition(position)); }
    VylPoint2F valueAfter(float distance) const { return along(progress_.fractionAfter(distance)); }
};
