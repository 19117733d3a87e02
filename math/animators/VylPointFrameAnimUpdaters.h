#pragma once

#include <cstdint>

#include "core/VylMessageIds.h"
#include "math/animators/VylFloatKeyUpdater.h"

// The point key-frame updaters: a float, a 2D or a 3D point driven by a
// key-frame animation, starting at zero. The first tick delivers the first
// key itself.

// Property id 0 unless given.
class VylPoint1FFrameAnimUpdater : public VylFloatKeyUpdater<float, 1> {
public:
    explicit VylPoint1FFrameAnimUpdater(uint16_t propertyId = 0)
        : VylFloatKeyUpdater(propertyId, 0, 0.0f, true, VylStep::None)
    {
    }
};

// Property id 2 unless given.
class VylPoint2FFrameAnimUpdater : public VylFloatKeyUpdater<VylPoint2F, 2> {
public:
    explicit VylPoint2FFrameAnimUpdater(uint16_t propertyId = VylMessageId::Position2D)
        : VylFloatKeyUpdater(propertyId, 0, VylPoint2F(), true, VylStep::None)
    {
    }
};

// Property id 3 unless given.
class VylPoint3FFrameAnimUpdater : public VylFloatKeyUpdater<VylPoint3F, 3> {
public:
    explicit VylPoint3FFrameAnimUpdater(uint16_t propertyId = VylMessageId::Position3D)
        : VylFloatKeyUpdater(propertyId, 0, VylPoint3F(), true, VylStep::None)
    {
    }
};
