#pragma once

#include <cstdint>

#include "math/VylPoint1FTrans.h"
#include "math/animators/VylTransUpdater.h"

// Moves one float over a duration and delivers a pointer to it (property id
// 1 unless the creator gives another).
class VylPoint1FUpdater : public VylTransUpdater<VylPoint1FTrans> {
public:
    VylPoint1FUpdater();
    VylPoint1FUpdater(float duration, float from, float to);
    VylPoint1FUpdater(uint16_t loopLimit, uint8_t flags, float duration, float from, float to);

    // Make an updater for the target, queue it in the manager (null: the
    // current one) and answer it while the manager holds it (null otherwise).
    static VylPoint1FUpdater* animate(VylObjectUpdateManager* manager, uint16_t propertyId, VylObject* target,
                                      uint16_t loopLimit, uint8_t flags, VylObject* callbackObject,
                                      VylUpdaterCallback callback, float duration, float from, float to);
    static VylPoint1FUpdater* animate(uint16_t propertyId, VylObject* target, float duration, float from, float to);
    static VylPoint1FUpdater* animate(uint16_t propertyId, VylObject* target, VylObject* callbackObject,
                                      VylUpdaterCallback callback, float duration, float from, float to);
    static VylPoint1FUpdater* animate(uint16_t propertyId, VylObject* target, uint16_t loopLimit, uint8_t flags,
                                      float duration, float from, float to);
    static VylPoint1FUpdater* animate(uint16_t propertyId, VylObject* target, uint16_t loopLimit, uint8_t flags,
                                      VylObject* callbackObject, VylUpdaterCallback callback, float duration,
                                      float from, float to);
};
