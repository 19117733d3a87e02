#pragma once

#include <cstdint>

#include "core/VylMessageIds.h"
#include "math/VylPoint2FTrans.h"
#include "math/animators/VylLinearUpdater.h"

// Moves a 2D point in a straight line over a duration and delivers it (the
// transition's address, which is its value) under property id 2 unless the
// creator gives another.
class VylPoint2FUpdater
    : public VylLinearUpdater<VylPoint2FUpdater, VylPoint2FTrans, VylPoint2F, VylMessageId::Position2D> {
public:
    VylPoint2FUpdater() = default;
    // Null ends are zero.
    VylPoint2FUpdater(const VylPoint2F* from, const VylPoint2F* to, float duration)
        : VylLinearUpdater(0, from, to, 1, 0, duration)
    {
    }
    VylPoint2FUpdater(const VylPoint2F* from, const VylPoint2F* to, uint16_t loopLimit, uint8_t flags, float duration)
        : VylLinearUpdater(0, from, to, loopLimit, flags, duration)
    {
    }

    // Make an updater for the target, queue it in the current manager (or
    // the one given) and answer it while the manager holds it (null otherwise).
    static VylPoint2FUpdater* animate(uint16_t propertyId, const VylPoint2F* from, const VylPoint2F* to,
                                      VylObject* target, uint16_t loopLimit, uint8_t flags, VylObject* callbackObject,
                                      VylUpdaterCallback callback, float duration)
    {
        return make(nullptr, propertyId, 0, from, to, target, loopLimit, flags, callbackObject, callback, duration);
    }
    static VylPoint2FUpdater* animate(uint16_t propertyId, const VylPoint2F* from, const VylPoint2F* to,
                                      VylObject* target, float duration)
    {
        return animate(propertyId, from, to, target, 1, 0, nullptr, nullptr, duration);
    }
    static VylPoint2FUpdater* animate(uint16_t propertyId, const VylPoint2F* from, const VylPoint2F* to,
                                      VylObject* target, VylObject* callbackObject, VylUpdaterCallback callback,
                                      float duration)
    {
        return animate(propertyId, from, to, target, 1, 0, callbackObject, callback, duration);
    }
    static VylPoint2FUpdater* animate(uint16_t propertyId, const VylPoint2F* from, const VylPoint2F* to,
                                      VylObject* target, uint16_t loopLimit, uint8_t flags, float duration)
    {
        return animate(propertyId, from, to, target, loopLimit, flags, nullptr, nullptr, duration);
    }
};
