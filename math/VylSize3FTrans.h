#pragma once

#include "math/VylLinearTrans.h"

// A 3D size moving in a straight line; the delta holds the three
// differences. Null ends are (0, 0, 0).
class VylSize3FTrans : public VylLinearTrans<VylSize3F, VylPoint3F> {
public:
    VylSize3FTrans() : VylLinearTrans(nullptr, nullptr, 1, 0) {}
    VylSize3FTrans(const VylSize3F* from, const VylSize3F* to, uint16_t loopLimit, uint8_t flags)
        : VylLinearTrans(from, to, loopLimit, flags)
    {
    }
};
