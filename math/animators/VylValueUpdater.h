#pragma once

#include <cstdint>

#include "math/animators/VylLinearUpdater.h"

// The point and size animators: a value moving in a straight line between
// two given ends (null: zero) over a duration, delivered under the default
// property id unless a creator gives another.
template <class Self, class Trans, class Value, uint16_t DefaultId>
class VylValueUpdater : public VylLinearUpdater<Self, Trans, Value, DefaultId> {
    using Base = VylLinearUpdater<Self, Trans, Value, DefaultId>;

public:
    VylValueUpdater() = default;
    VylValueUpdater(const Value* from, const Value* to, float duration) : Base(0, from, to, 1, 0, duration) {}
    VylValueUpdater(const Value* from, const Value* to, uint16_t loopLimit, uint8_t flags, float duration)
        : Base(0, from, to, loopLimit, flags, duration)
    {
    }

    // Make an updater for the target, queue it in the manager (null or none:
    // the current one) and answer it while the manager holds it (null otherwise).
    static Self* animate(VylObjectUpdateManager* manager, uint16_t propertyId, const Value* from, const Value* to,
                         VylObject* target, uint16_t loopLimit, uint8_t flags, VylObject* callbackObject,
                         VylUpdaterCallback callback, float duration)
    {
        return Base::make(manager, propertyId, 0, from, to, target, loopLimit, flags, callbackObject, callback,
                          duration);
    }
    static Self* animate(uint16_t propertyId, const Value* from, const Value* to, VylObject* target, uint16_t loopLimit,
                         uint8_t flags, VylObject* callbackObject, VylUpdaterCallback callback, float duration)
    {
        return animate(nullptr, propertyId, from, to, target, loopLimit, flags, callbackObject, callback, duration);
    }
    static Self* animate(uint16_t propertyId, const Value* from, const Value* to, VylObject* target, float duration)
    {
        return animate(nullptr, propertyId, from, to, target, 1, 0, nullptr, nullptr, duration);
    }
    static Self* animate(uint16_t propertyId, const Value* from, const Value* to, VylObject* target,
                         VylObject* callbackObject, VylUpdaterCallback callback, float duration)
    {
        return animate(nullptr, propertyId, from, to, target, 1, 0, callbackObject, callback, duration);
    }
    static Self* animate(uint16_t propertyId, const Value* from, const Value* to, VylObject* target, uint16_t loopLimit,
                         uint8_t flags, float duration)
    {
        return animate(nullptr, propertyId, from, to, target, loopLimit, flags, nullptr, nullptr, duration);
    }

    // The same with the default property id (the size animators' forms).
    static Self* animate(const Value* from, const Value* to, VylObject* target, uint16_t loopLimit, uint8_t flags,
                         VylObject* callbackObject, VylUpdaterCallback callback, float duration)
    {
        return animate(nullptr, DefaultId, from, to, target, loopLimit, flags, callbackObject, callback, duration);
    }
    static Self* animate(const Value* from, const Value* to, VylObject* target, float duration)
    {
        return animate(from, to, target, 1, 0, nullptr, nullptr, duration);
    }
    static Self* animate(const Value* from, const Value* to, VylObject* target, VylObject* callbackObject,
                         VylUpdaterCallback callback, float duration)
    {
        return animate(from, to, target, 1, 0, callbackObject, callback, duration);
    }
    static Self* animate(const Value* from, const Value* to, VylObject* target, uint16_t loopLimit, uint8_t flags,
                         float duration)
    {
        return animate(from, to, target, loopLimit, flags, nullptr, nullptr, duration);
    }
};
