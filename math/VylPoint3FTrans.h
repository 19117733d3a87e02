#pragma once

#include "math/VylLinearTrans.h"

// A 3D point moving in a straight line; null ends are (0, 0, 0).
class VylPoint3FTrans : public VylLinearTrans<VylPoint3F, VylPoint3F> {
public:
    VylPoint3FTrans() : VylLinearTrans(nullptr, nullptr, 1, 0) {}
    VylPoint3FTrans(const VylPoint3F* from, const VylPoint3F* to, uint16_t loopLimit, uint8_t flags)
        : VylLinearTrans(from, to, loopLimit, flags)
    {
    }

    // Where the value would be at that position, or after that distance;
    // the transition itself does not move.
    VylPoint3F valueAtPosition(float position) const { return along(progress_.fractionAtPosition(position)); }
    VylPoint3F valueAfter(float distance) const { return along(progress_.fractionAfter(distance)); }

    // Starts over from the first loop at position 0 with new ends (a null
    // from starts at the current value, a null to keeps the end).
    void restart(const VylPoint3F* from, const VylPoint3F* to);
    // Stands still at the point (null: the current value).
    void hold(const VylPoint3F* point);
};
