#pragma once

#include <cstdint>

#include "core/VylMessageIds.h"
#include "math/animators/VylColorMulti4FTrans.h"
#include "math/animators/VylLinearUpdater.h"

// Moves a multi colour over a duration and delivers it (the transition is
// the colour) under property id 12. It takes no tag: it sends 0 unless one is
// set afterwards.
class VylColorMulti4FUpdater
    : public VylLinearUpdater<VylColorMulti4FUpdater, VylColorMulti4FTrans, VylColor4F, VylMessageId::ColorMulti> {
public:
    VylColorMulti4FUpdater() = default;
    // Either end may be any colour, multi or not; null is opaque white.
    VylColorMulti4FUpdater(const VylColor4F* from, const VylColor4F* to, float duration)
        : VylLinearUpdater(0, from, to, 1, 0, duration)
    {
    }
    VylColorMulti4FUpdater(const VylColor4F* from, const VylColor4F* to, uint16_t loopLimit, uint8_t flags,
                           float duration)
        : VylLinearUpdater(0, from, to, loopLimit, flags, duration)
    {
    }

    // Make an updater for the target, queue it in the current manager and
    // answer it while the manager holds it (null otherwise).
    static VylColorMulti4FUpdater* animate(const VylColor4F* from, const VylColor4F* to, uint16_t loopLimit,
                                           uint8_t flags, VylObject* target, VylObject* callbackObject,
                                           VylUpdaterCallback callback, float duration)
    {
        return make(nullptr, VylMessageId::ColorMulti, 0, from, to, target, loopLimit, flags, callbackObject, callback,
                    duration);
    }
    static VylColorMulti4FUpdater* animate(const VylColor4F* from, const VylColor4F* to, VylObject* target,
                                           VylObject* callbackObject, VylUpdaterCallback callback, float duration)
    {
        return animate(from, to, 1, 0, target, callbackObject, callback, duration);
    }
};
