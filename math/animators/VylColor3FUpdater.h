#pragma once

#include <cstdint>

#include "core/VylMessageIds.h"
#include "math/animators/VylColor3FTrans.h"
#include "math/animators/VylLinearUpdater.h"

// Moves an RGB colour over a duration and delivers it (the transition is the
// colour) under property id 10; the tag is the colour index.
class VylColor3FUpdater
    : public VylLinearUpdater<VylColor3FUpdater, VylColor3FTrans, VylColor3F, VylMessageId::ColorRGB> {
public:
    VylColor3FUpdater() = default;
    VylColor3FUpdater(uint32_t tag, const VylColor3F* from, const VylColor3F* to, float duration)
        : VylLinearUpdater(tag, from, to, 1, 0, duration)
    {
    }
    VylColor3FUpdater(uint32_t tag, const VylColor3F* from, const VylColor3F* to, uint16_t loopLimit, uint8_t flags,
                      float duration)
        : VylLinearUpdater(tag, from, to, loopLimit, flags, duration)
    {
    }

    // Make an updater for the target, queue it in the current manager and
    // answer it while the manager holds it (null otherwise).
    static VylColor3FUpdater* animate(uint32_t tag, const VylColor3F& from, const VylColor3F& to, VylObject* target,
                                      uint16_t loopLimit, uint8_t flags, VylObject* callbackObject,
                                      VylUpdaterCallback callback, float duration)
    {
        return make(nullptr, VylMessageId::ColorRGB, tag, &from, &to, target, loopLimit, flags, callbackObject,
                    callback, duration);
    }
    static VylColor3FUpdater* animate(uint32_t tag, const VylColor3F& from, const VylColor3F& to, VylObject* target,
                                      float duration)
    {
        return animate(tag, from, to, target, 1, 0, nullptr, nullptr, duration);
    }
    static VylColor3FUpdater* animate(uint32_t tag, const VylColor3F& from, const VylColor3F& to, VylObject* target,
                                      VylObject* callbackObject, VylUpdaterCallback callback, float duration)
    {
        return animate(tag, from, to, target, 1, 0, callbackObject, callback, duration);
    }
    static VylColor3FUpdater* animate(uint32_t tag, const VylColor3F& from, const VylColor3F& to, VylObject* target,
                                      uint16_t loopLimit, uint8_t flags, float duration)
    {
        return animate(tag, from, to, target, loopLimit, flags, nullptr, nullptr, duration);
    }
};
