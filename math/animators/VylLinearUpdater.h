#pragma once

#include <cstdint>
#include <new>

#include "math/animators/VylTransUpdater.h"

// The linear animators whose transition runs between two values given by
// pointer (null: the transition's default end): colours, points and sizes.
// Self is the concrete updater.
template <class Self, class Trans, class Value, uint16_t DefaultId>
class VylLinearUpdater : public VylTransUpdater<Trans> {
public:
    // Replaces the transition, then sets the duration.
    void setup(const Value* from, const Value* to, uint16_t loopLimit, uint8_t flags, float duration)
    {
        this->replace(new (std::nothrow) Trans(from, to, loopLimit, flags), duration);
    }

protected:
    VylLinearUpdater() : VylTransUpdater<Trans>(DefaultId) { this->replace(new (std::nothrow) Trans(), 0.0f); }
    VylLinearUpdater(uint32_t tag, const Value* from, const Value* to, uint16_t loopLimit, uint8_t flags,
                     float duration)
        : VylTransUpdater<Trans>(DefaultId, tag)
    {
        setup(from, to, loopLimit, flags, duration);
    }

    // The creators' work: an updater with the property id and tag, for the
    // target, queued in the manager (null: the current one). Answers it while
    // the manager holds it, else null.
    static Self* make(VylObjectUpdateManager* manager, uint16_t propertyId, uint32_t tag, const Value* from,
                      const Value* to, VylObject* target, uint16_t loopLimit, uint8_t flags, VylObject* callbackObject,
                      VylUpdaterCallback callback, float duration)
    {
        Self* updater = new (std::nothrow) Self();
        if (updater) {
            updater->setPropertyId(propertyId);
            updater->setTag(tag);
            updater->setup(from, to, loopLimit, flags, duration);
        }
        return VylTransUpdater<Trans>::handOverTo(updater, manager, target, callbackObject, callback);
    }
};
