#pragma once

#include <cstdint>

#include "core/VylMessageIds.h"
#include "math/VylSize3FTrans.h"
#include "math/animators/VylLinearUpdater.h"

// Moves a 3D size in a straight line over a duration and delivers it (the
// transition's address, which is its value) under property id 5 unless the
// creator gives another.
class VylSize3FUpdater : public VylLinearUpdater<VylSize3FUpdater, VylSize3FTrans, VylSize3F, VylMessageId::Size3D> {
public:
    VylSize3FUpdater() = default;
    // Null ends are zero.
    VylSize3FUpdater(const VylSize3F* from, const VylSize3F* to, float duration)
        : VylLinearUpdater(0, from, to, 1, 0, duration)
    {
    }
    VylSize3FUpdater(const VylSize3F* from, const VylSize3F* to, uint16_t loopLimit, uint8_t flags, float duration)
        : VylLinearUpdater(0, from, to, loopLimit, flags, duration)
    {
    }

    // Make an updater for the target, queue it in the current manager and
    // answer it while the manager holds it (null otherwise).
    static VylSize3FUpdater* animate(const VylSize3F* from, const VylSize3F* to, VylObject* target, uint16_t loopLimit,
                                     uint8_t flags, VylObject* callbackObject, VylUpdaterCallback callback,
                                     float duration)
    {
        return make(nullptr, VylMessageId::Size3D, 0, from, to, target, loopLimit, flags, callbackObject, callback,
                    duration);
    }
    static VylSize3FUpdater* animate(const VylSize3F* from, const VylSize3F* to, VylObject* target, float duration)
    {
        return animate(from, to, target, 1, 0, nullptr, nullptr, duration);
    }
    static VylSize3FUpdater* animate(const VylSize3F* from, const VylSize3F* to, VylObject* target,
                                     VylObject* callbackObject, VylUpdaterCallback callback, float duration)
    {
        return animate(from, to, target, 1, 0, callbackObject, callback, duration);
    }
    static VylSize3FUpdater* animate(const VylSize3F* from, const VylSize3F* to, VylObject* target, uint16_t loopLimit,
                                     uint8_t flags, float duration)
    {
        return animate(from, to, target, loopLimit, flags, nullptr, nullptr, duration);
    }
};
