/*
 * Drives a VylQuaternion4FTrans through the VylUpdater interface. The updater owns the transition
 * through trans_, replaces it in setup and deletes it in the destructor. Every forwarding method
 * handles a null trans_, since the nothrow allocations can fail. The static animate overloads fill
 * in defaults and funnel into one that builds, targets and hands over an updater.
 */
#include "math/VylQuaternion4FUpdater.h"

#include <new>

#include "core/VylMessageIds.h"

VylQuaternion4FUpdater::VylQuaternion4FUpdater()
    : VylUpdater(VylMessageId::Quaternion), trans_(new (std::nothrow) VylQuaternion4FTrans())
{
}

VylQuaternion4FUpdater::VylQuaternion4FUpdater(const VylPoint3F* axis, float duration, float from, float to)
    : VylQuaternion4FUpdater(axis, 1, 0, duration, from, to)
{
}

// trans_ starts null from its member initialiser, so the delete in setup does nothing here.
VylQuaternion4FUpdater::VylQuaternion4FUpdater(const VylPoint3F* axis, uint16_t loopLimit, uint8_t flags,
                                               float duration, float from, float to)
    : VylUpdater(VylMessageId::Quaternion)
{
    setup(axis, loopLimit, flags, duration, from, to);
}

VylQuaternion4FUpdater::~VylQuaternion4FUpdater()
{
    delete trans_;
}

void VylQuaternion4FUpdater::setup(const VylPoint3F* axis, uint16_t loopLimit, uint8_t flags, float duration,
                                   float from, float to)
{
    delete trans_;
    trans_ = new (std::nothrow) VylQuaternion4FTrans(axis, loopLimit, flags, from, to);
    // This must follow the new transition, because the speed depends on its angular length.
    setDuration(duration);
}

int8_t VylQuaternion4FUpdater::advance(float distance)
{
    return trans_ ? trans_->advance(distance) : VylStep::None;
}

void VylQuaternion4FUpdater::rewind()
{
    if (trans_) {
        trans_->rewind();
    }
    // Delivers the rewound value at once.
    applyValue();
}

void VylQuaternion4FUpdater::setPaused(bool paused)
{
    // The progress pointer is checked too, so a missing progress makes this a no-op.
    if (trans_ && trans_->progress()) {
        trans_->progress()->setPaused(paused);
    }
}

bool VylQuaternion4FUpdater::isPaused() const
{
    return trans_ && trans_->progress() && trans_->progress()->isPaused();
}

void VylQuaternion4FUpdater::updateValue()
{
    if (trans_) {
        trans_->updateValue();
    }
}

void* VylQuaternion4FUpdater::value()
{
    // The transition's address is handed out as the value and may be null.
    return trans_;
}

void VylQuaternion4FUpdater::setDuration(float seconds)
{
    const float length = trans_ ? trans_->length() : 0.0f;
    // An angle of pi over 2 seconds gives a speed of pi/2 per second; zero length or non-positive
    // seconds give 1.
    setSpeed(length != 0.0f && seconds > 0.0f ? length / seconds : 1.0f);
}

VylQuaternion4FUpdater* VylQuaternion4FUpdater::animate(const VylPoint3F* axis, VylObject* target,
                                                        uint16_t loopLimit, uint8_t flags,
                                                        VylObject* callbackObject, VylUpdaterCallback callback,
                                                        float duration, float from, float to)
{
    VylQuaternion4FUpdater* updater =
        new (std::nothrow) VylQuaternion4FUpdater(axis, loopLimit, flags, duration, from, to);
    // An allocation failure answers null before anything is queued.
    if (!updater) {
        return nullptr;
    }
    updater->addTarget(target);
    updater->setCallback(callbackObject, callback);
    return static_cast<VylQuaternion4FUpdater*>(handOver(updater));
}

VylQuaternion4FUpdater* VylQuaternion4FUpdater::animate(const VylPoint3F* axis, VylObject* target, float duration,
                                                        float from, float to)
{
    // The shorter overloads pass loopLimit 1, flags 0, and a null callback object and callback
    // where they take none.
    return animate(axis, target, 1, 0, nullptr, nullptr, duration, from, to);
}

VylQuaternion4FUpdater* VylQuaternion4FUpdater::animate(const VylPoint3F* axis, VylObject* target,
                                                        VylObject* callbackObject, VylUpdaterCallback callback,
                                                        float duration, float from, float to)
{
    return animate(axis, target, 1, 0, callbackObject, callback, duration, from, to);
}

VylQuaternion4FUpdater* VylQuaternion4FUpdater::animate(const VylPoint3F* axis, VylObject* target,
                                                        uint16_t loopLimit, uint8_t flags, float duration,
                                                        float from, float to)
{
    return animate(axis, target, loopLimit, flags, nullptr, nullptr, duration, from, to);
}
