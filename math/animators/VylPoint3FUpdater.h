#pragma once

#include <cstdint>

#include "core/VylMessageIds.h"
#include "math/VylPoint3FTrans.h"
#include "math/animators/VylLinearUpdater.h"

// Moves a 3D point in a straight line over a duration and delivers it (the
// transition's address, which is its value) under property id 3 unless the
// creator gives another.
class VylPoint3FUpdater
    : public VylLinearUpdater<VylPoint3FUpdater, VylPoint3FTrans, VylPoint3F, VylMessageId::Position3D> {
public:
    VylPoint3FUpdater() = default;
    // Null ends are zero.
    VylPoint3FUpdater(const VylPoint3F* from, const VylPoint3F* to, float duration)
        : VylLinearUpdater(0, from, to, 1, 0, duration)
    {
    }
    VylPoint3FUpdater(const VylPoint3F* from, const VylPoint3F* to, uint16_t loopLimit, uint8_t flags, float duration)
        : VylLinearUpdater(0, from, to, loopLimit, flags, duration)
    {
    }

    // Make an updater for the target, queue it in the current manager (or
    // the one given) and answer it while the manager holds it (null otherwise).
    static VylPoint3FUpdater* animate(VylObjectUpdateManager* manager, uint16_t propertyId, const VylPoint3F* from,
                                      const VylPoint3F* to, VylObject* target, uint16_t loopLimit, uint8_t flags,
                                      VylObject* callbackObject, VylUpdaterCallback callback, float duration)
    {
        return make(manager, propertyId, 0, from, to, target, loopLimit, flags, callbackObject, callback, duration);
    }
    static VylPoint3FUpdater* animate(uint16_t propertyId, const VylPoint3F* from, const VylPoint3F* to,
                                      VylObject* target, uint16_t loopLimit, uint8_t flags, VylObject* callbackObject,
                                      VylUpdaterCallback callback, float duration)
    {
        return make(nullptr, propertyId, 0, from, to, target, loopLimit, flags, callbackObject, callback, duration);
    }
    static VylPoint3FUpdater* animate(uint16_t propertyId, const VylPoint3F* from, const VylPoint3F* to,
                                      VylObject* target, float duration)
    {
        return animate(propertyId, from, to, target, 1, 0, nullptr, nullptr, duration);
    }
    static VylPoint3FUpdater* animate(uint16_t propertyId, const VylPoint3F* from, const VylPoint3F* to,
                                      VylObject* target, VylObject* callbackObject, VylUpdaterCallback callback,
                                      float duration)
    {
        return animate(propertyId, from, to, target, 1, 0, callbackObject, callback, duration);
    }
    static VylPoint3FUpdater* animate(uint16_t propertyId, const VylPoint3F* from, const VylPoint3F* to,
                                      VylObject* target, uint16_t loopLimit, uint8_t flags, float duration)
    {
        return animate(propertyId, from, to, target, loopLimit, flags, nullptr, nullptr, duration);
    }
};
