#pragma once

#include <cstdint>

#include "core/VylMessageIds.h"
#include "math/animators/VylFloatKeyUpdater.h"

// The colour key-frame updaters: a grey, an RGB or an RGBA colour driven by a
// key-frame animation. The first tick interpolates like any other frame; the
// tag is the colour index.

// Starts at grey 1; property id 0 unless given.
class VylColor1FFrameAnimUpdater : public VylFloatKeyUpdater<float, 1> {
public:
    VylColor1FFrameAnimUpdater() : VylColor1FFrameAnimUpdater(0, 0) {}
    explicit VylColor1FFrameAnimUpdater(uint16_t propertyId) : VylColor1FFrameAnimUpdater(propertyId, 0) {}
    VylColor1FFrameAnimUpdater(uint16_t propertyId, uint32_t tag)
        : VylFloatKeyUpdater(propertyId, tag, 1.0f, false, VylStep::None)
    {
    }
};

// Starts white; property id 10 unless given.
class VylColor3FFrameAnimUpdater : public VylFloatKeyUpdater<VylColor3F, 3> {
public:
    VylColor3FFrameAnimUpdater() : VylColor3FFrameAnimUpdater(VylMessageId::ColorRGB, 0) {}
    explicit VylColor3FFrameAnimUpdater(uint16_t propertyId) : VylColor3FFrameAnimUpdater(propertyId, 0) {}
    VylColor3FFrameAnimUpdater(uint16_t propertyId, uint32_t tag)
        : VylFloatKeyUpdater(propertyId, tag, VylColor3F(), false, VylStep::None)
    {
    }
};

// Starts opaque white; property id 11 unless given. Without a controller it
// still answers Running, so its unchanged colour is delivered every frame.
class VylColor4FFrameAnimUpdater : public VylFloatKeyUpdater<VylColor4F, 4> {
public:
    VylColor4FFrameAnimUpdater() : VylColor4FFrameAnimUpdater(VylMessageId::ColorRGBA, 0) {}
    explicit VylColor4FFrameAnimUpdater(uint16_t propertyId) : VylColor4FFrameAnimUpdater(propertyId, 0) {}
    VylColor4FFrameAnimUpdater(uint16_t propertyId, uint32_t tag)
        : VylFloatKeyUpdater(propertyId, tag, VylColor4F(), false, VylStep::Running)
    {
    }
};
