#pragma once

#include "core/VylMessageIds.h"
#include "math/animators/VylColor3FTrans.h"
#include "math/animators/VylColorRGBUpdater.h"

// Moves an RGB colour over a duration and delivers it under property id 10.
class VylColor3FUpdater
    : public VylColorRGBUpdater<VylColor3FUpdater, VylColor3FTrans, VylColor3F, VylMessageId::ColorRGB> {
public:
    using VylColorRGBUpdater::VylColorRGBUpdater;
};
