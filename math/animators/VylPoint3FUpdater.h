#pragma once

#include "core/VylMessageIds.h"
#include "math/VylPoint3FTrans.h"
#include "math/animators/VylValueUpdater.h"

// Moves a 3D point over a duration and delivers it (the transition's address,
// which is its value).
class VylPoint3FUpdater
    : public VylValueUpdater<VylPoint3FUpdater, VylPoint3FTrans, VylPoint3F, VylMessageId::Position3D> {
public:
    using VylValueUpdater::VylValueUpdater;
};
