/*
 * Builds updaters that move one float through a VylPoint1FTrans and deliver it under property id
 * VylMessageId::Float unless a creator sets another. Each constructor installs a transition
 * through replace, which also turns the duration into a speed. Every shorter animate form fills in
 * a null manager (the current one), loop limit 1, flags 0 and no callback, then calls the full
 * form, which builds the updater and passes it to handOverTo to get its target, callback and queue
 * slot.
 */
#include "math/animators/VylPoint1FUpdater.h"

#include <new>

#include "core/VylMessageIds.h"

VylPoint1FUpdater::VylPoint1FUpdater() : VylTransUpdater(VylMessageId::Float)
{
    // With a duration of 0, setDuration falls back to a speed of 1.
    replace(new (std::nothrow) VylPoint1FTrans(), 0.0f);
}

// One loop and no flags.
VylPoint1FUpdater::VylPoint1FUpdater(float duration, float from, float to) : VylPoint1FUpdater(1, 0, duration, from, to)
{
}

VylPoint1FUpdater::VylPoint1FUpdater(uint16_t loopLimit, uint8_t flags, float duration, float from, float to)
    : VylTransUpdater(VylMessageId::Float)
{
    // replace deletes any earlier transition. A null transition from failed allocation gives
    // length 0 and so speed 1.
    replace(new (std::nothrow) VylPoint1FTrans(loopLimit, flags, from, to), duration);
}

VylPoint1FUpdater* VylPoint1FUpdater::animate(VylObjectUpdateManager* manager, uint16_t propertyId, VylObject* target,
                                              uint16_t loopLimit, uint8_t flags, VylObject* callbackObject,
                                              VylUpdaterCallback callback, float duration, float from, float to)
{
    VylPoint1FUpdater* updater = new (std::nothrow) VylPoint1FUpdater(loopLimit, flags, duration, from, to);
    if (updater) {
        // The property id is set only on a real updater; handOverTo answers null for a null one.
        updater->setPropertyId(propertyId);
    }
    return handOverTo(updater, manager, target, callbackObject, callback);
}

VylPoint1FUpdater* VylPoint1FUpdater::animate(uint16_t propertyId, VylObject* target, float duration, float from,
                                              float to)
{
    // A null manager makes handOverTo queue the updater in the current manager.
    return animate(nullptr, propertyId, target, 1, 0, nullptr, nullptr, duration, from, to);
}

VylPoint1FUpdater* VylPoint1FUpdater::animate(uint16_t propertyId, VylObject* target, VylObject* callbackObject,
                                              VylUpdaterCallback callback, float duration, float from, float to)
{
    return animate(nullptr, propertyId, target, 1, 0, callbackObject, callback, duration, from, to);
}

VylPoint1FUpdater* VylPoint1FUpdater::animate(uint16_t propertyId, VylObject* target, uint16_t loopLimit, uint8_t flags,
                                              float duration, float from, float to)
{
    return animate(nullptr, propertyId, target, loopLimit, flags, nullptr, nullptr, duration, from, to);
}

VylPoint1FUpdater* VylPoint1FUpdater::animate(uint16_t propertyId, VylObject* target, uint16_t loopLimit, uint8_t flags,
                                              VylObject* callbackObject, VylUpdaterCallback callback, float duration,
                                              float from, float to)
{
    return animate(nullptr, propertyId, target, loopLimit, flags, callbackObject, callback, duration, from, to);
}
