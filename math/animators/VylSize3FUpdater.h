#pragma once

#include "core/VylMessageIds.h"
#include "math/VylSize3FTrans.h"
#include "math/animators/VylValueUpdater.h"

// Moves a 3D size over a duration and delivers it (the transition's address,
// which is its value).
class VylSize3FUpdater : public VylValueUpdater<VylSize3FUpdater, VylSize3FTrans, VylSize3F, VylMessageId::Size3D> {
public:
    using VylValueUpdater::VylValueUpdater;
};
