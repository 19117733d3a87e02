#pragma once

#include "math/VylColor3F.h"
#include "math/animators/VylColorTrans.h"

// An RGB colour moving in a straight line; null ends are white.
class VylColor3FTrans : public VylColorTrans<VylColor3F, 3> {
public:
    VylColor3FTrans() : VylColorTrans(nullptr, nullptr, 1, 0) {}
    VylColor3FTrans(const VylColor3F* from, const VylColor3F* to, uint16_t loopLimit, uint8_t flags)
        : VylColorTrans(from, to, loopLimit, flags)
    {
    }
};
