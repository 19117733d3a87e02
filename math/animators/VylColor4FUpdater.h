#pragma once

#include "core/VylMessageIds.h"
#include "math/animators/VylColor4FTrans.h"
#include "math/animators/VylColorRGBUpdater.h"

// Moves an RGBA colour over a duration and delivers it under property id 11.
class VylColor4FUpdater
    : public VylColorRGBUpdater<VylColor4FUpdater, VylColor4FTrans, VylColor4F, VylMessageId::ColorRGBA> {
public:
    using VylColorRGBUpdater::VylColorRGBUpdater;
};
