#pragma once

#include <cstdint>

#include "core/VylMessageIds.h"
#include "math/animators/VylColor4FTrans.h"
#include "math/animators/VylLinearUpdater.h"

// Moves an RGBA colour over a duration and delivers it (the transition is
// the colour) under property id 11; the tag is the colour index.
class VylColor4FUpdater
    : public VylLinearUpdater<VylColor4FUpdater, VylColor4FTrans, VylColor4F, VylMessageId::ColorRGBA> {
public:
    VylColor4FUpdater() = default;
    VylColor4FUpdater(uint32_t tag, const VylColor4F* from, const VylColor4F* to, float duration)
        : VylLinearUpdater(tag, from, to, 1, 0, duration)
    {
    }
    VylColor4FUpdater(uint32_t tag, const VylColor4F* from, const VylColor4F* to, uint16_t loopLimit, uint8_t flags,
                      float duration)
        : VylLinearUpdater(tag, from, to, loopLimit, flags, duration)
    {
    }

    // Make an updater for the target, queue it in the current manager and
    // answer it while the manager holds it (null otherwise).
    static VylColor4FUpdater* animate(uint32_t tag, const VylColor4F& from, const VylColor4F& to, VylObject* target,
                                      uint16_t loopLimit, uint8_t flags, VylObject* callbackObject,
                                      VylUpdaterCallback callback, float duration)
    {
        return make(nullptr, VylMessageId::ColorRGBA, tag, &from, &to, target, loopLimit, flags, callbackObject,
                    callback, duration);
    }
    static VylColor4FUpdater* animate(uint32_t tag, const VylColor4F& from, const VylColor4F& to, VylObject* target,
                                      VylObject* callbackObject, VylUpdaterCallback callback, float duration)
    {
        return animate(tag, from, to, target, 1, 0, callbackObject, callback, duration);
    }
};
