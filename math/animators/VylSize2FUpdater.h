#pragma once

#include "core/VylMessageIds.h"
#include "math/VylSize2FTrans.h"
#include "math/animators/VylValueUpdater.h"

// Moves a 2D size over a duration and delivers it (the transition's address,
// which is its value).
class VylSize2FUpdater : public VylValueUpdater<VylSize2FUpdater, VylSize2FTrans, VylSize2F, VylMessageId::Size2D> {
public:
    using VylValueUpdater::VylValueUpdater;
};
