/*
 * Builds grey updaters that own a VylColor1FTrans and hand out the address of its grey as the
 * delivered value. The constructors and setup install a new transition through replace with the
 * duration. The animate overloads fill in a loop limit of 1, flags 0 and null callbacks where none
 * are given. Each then passes a new updater to handOverTo with the target and the callback.
 */
#include "math/animators/VylColor1FUpdater.h"

#include <new>

#include "core/VylMessageIds.h"

VylColor1FUpdater::VylColor1FUpdater() : VylTransUpdater(VylMessageId::Grey)
{
    // The default updater keeps the grey message id and gets a transition from 0 to 0, with loop
    // limit 1 and a duration of 0.
    replace(new (std::nothrow) VylColor1FTrans(), 0.0f);
}

VylColor1FUpdater::VylColor1FUpdater(uint16_t propertyId, uint32_t tag, float duration, float from, float to)
    : VylColor1FUpdater(propertyId, tag, 1, 0, duration, from, to)
{
}

VylColor1FUpdater::VylColor1FUpdater(uint16_t propertyId, uint32_t tag, uint16_t loopLimit, uint8_t flags,
                                     float duration, float from, float to)
    : VylTransUpdater(propertyId, tag)
{
    setup(loopLimit, flags, duration, from, to);
}

void* VylColor1FUpdater::value()
{
    // Without a transition there is no grey to point at, so null is answered.
    return trans_ ? trans_->greyPointer() : nullptr;
}

void VylColor1FUpdater::setup(uint16_t loopLimit, uint8_t flags, float duration, float from, float to)
{
    replace(new (std::nothrow) VylColor1FTrans(loopLimit, flags, from, to), duration);
}

VylColor1FUpdater* VylColor1FUpdater::animate(uint16_t propertyId, uint32_t tag, VylObject* target, uint16_t loopLimit,
                                              uint8_t flags, VylObject* callbackObject, VylUpdaterCallback callback,
                                              float duration, float from, float to)
{
    // new (std::nothrow) yields null when allocation fails, and that null goes to handOverTo
    // unchanged.
    return handOverTo(new (std::nothrow) VylColor1FUpdater(propertyId, tag, loopLimit, flags, duration, from, to),
                      nullptr, target, callbackObject, callback);
}

VylColor1FUpdater* VylColor1FUpdater::animate(uint16_t propertyId, uint32_t tag, VylObject* target, float duration,
                                              float from, float to)
{
    return animate(propertyId, tag, target, 1, 0, nullptr, nullptr, duration, from, to);
}

VylColor1FUpdater* VylColor1FUpdater::animate(uint16_t propertyId, uint32_t tag, VylObject* target,
                                              VylObject* callbackObject, VylUpdaterCallback callback, float duration,
                                              float from, float to)
{
    return animate(propertyId, tag, target, 1, 0, callbackObject, callback, duration, from, to);
}

VylColor1FUpdater* VylColor1FUpdater::animate(uint16_t propertyId, uint32_t tag, VylObject* target, uint16_t loopLimit,
                                              uint8_t flags, float duration, float from, float to)
{
    return animate(propertyId, tag, target, loopLimit, flags, nullptr, nullptr, duration, from, to);
}
