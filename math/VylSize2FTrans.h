#pragma once

#include "math/VylLinearTrans.h"

// A 2D size moving in a straight line; the delta holds the width and height
// differences. Null ends are (0, 0).
class VylSize2FTrans : public VylLinearTrans<VylSize2F, VylPoint2F> {
public:
    VylSize2FTrans() : VylLinearTrans(nullptr, nullptr, 1, 0) {}
    VylSize2FTrans(const VylSize2F* from, const VylSize2F* to, uint16_t loopLimit, uint8_t flags)
        : VylLinearTrans(from, to, loopLimit, flags)
    {
    }
};
