#pragma once

#include "math/VylColor4F.h"
#include "math/animators/VylColorTrans.h"

// An RGBA colour moving in a straight line; null ends are opaque white.
class VylColor4FTrans : public VylColorTrans<VylColor4F, 4> {
public:
    VylColor4FTrans() : VylColorTrans(nullptr, nullptr, 1, 0) {}
    VylColor4FTrans(const VylColor4F* from, const VylColor4F* to, uint16_t loopLimit, uint8_t flags)
        : VylColorTrans(from, to, loopLimit, flags)
    {
    }
};
