#pragma once

#include <cstdint>

#include "core/VylMessageIds.h"
#include "math/VylSize2FTrans.h"
#include "math/animators/VylLinearUpdater.h"

// Moves a 2D size in a straight line over a duration and delivers it (the
// transition's address, which is its value) under property id 4 unless the
// creator gives another.
class VylSize2FUpdater : public VylLinearUpdater<VylSize2FUpdater, VylSize2FTrans, VylSize2F, VylMessageId::Size2D> {
public:
    VylSize2FUpdater() = default;
    // Null ends are zero.
    VylSize2FUpdater(const VylSize2F* from, const VylSize2F* to, float duration)
        : VylLinearUpdater(0, from, to, 1, 0, duration)
    {
    }
    VylSize2FUpdater(const VylSize2F* from, const VylSize2F* to, uint16_t loopLimit, uint8_t flags, float duration)
        : VylLinearUpdater(0, from, to, loopLimit, flags, duration)
    {
    }

    // Make an updater for the target, queue it in the current manager and
    // answer it while the manager holds it (null otherwise).
    static VylSize2FUpdater* animate(const VylSize2F* from, const VylSize2F* to, VylObject* target, uint16_t loopLimit,
                                     uint8_t flags, VylObject* callbackObject, VylUpdaterCallback callback,
                                     float duration)
    {
        return make(nullptr, VylMessageId::Size2D, 0, from, to, target, loopLimit, flags, callbackObject, callback,
                    duration);
    }
    static VylSize2FUpdater* animate(const VylSize2F* from, const VylSize2F* to, VylObject* target, float duration)
    {
        return animate(from, to, target, 1, 0, nullptr, nullptr, duration);
    }
    static VylSize2FUpdater* animate(const VylSize2F* from, const VylSize2F* to, VylObject* target,
                                     VylObject* callbackObject, VylUpdaterCallback callback, float duration)
    {
        return animate(from, to, target, 1, 0, callbackObject, callback, duration);
    }
    static VylSize2FUpdater* animate(const VylSize2F* from, const VylSize2F* to, VylObject* target, uint16_t loopLimit,
                                     uint8_t flags, float duration)
    {
        return animate(from, to, target, loopLimit, flags, nullptr, nullptr, duration);
    }
};
