#pragma once

#include "core/VylMessageIds.h"
#include "math/VylPoint2FTrans.h"
#include "math/animators/VylValueUpdater.h"

// Moves a 2D point over a duration and delivers it (the transition's address,
// which is its value).
class VylPoint2FUpdater
    : public VylValueUpdater<VylPoint2FUpdater, VylPoint2FTrans, VylPoint2F, VylMessageId::Position2D> {
public:
    using VylValueUpdater::VylValueUpdater;
};
