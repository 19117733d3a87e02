/*
 * Drives a value towards targets: each update scales dt by the speed, asks advance for a step
 * code, sends the value through handleMessage and, on Finished, runs completion. Completion sends
 * the optional event to live targets, calls the optional member callback and hands every retained
 * child updater to the current manager. Targets and the callback object are held only through weak
 * references, so a dead object is skipped or pruned, while children carry a reference that the
 * destructor releases.
 */
#include "core/VylUpdater.h"

#include <new>

#include "core/VylObjectUpdateManager.h"

VylUpdater::VylUpdater() = default;

VylUpdater::VylUpdater(uint16_t propertyId) : propertyId_(propertyId)
{
}

VylUpdater::VylUpdater(uint16_t propertyId, uint32_t tag) : propertyId_(propertyId), tag_(tag)
{
}

VylUpdater::~VylUpdater()
{
    delete event_;
    event_ = nullptr;
    VylWeakRef::drop(callbackRef_);
    callbackRef_ = nullptr;
    callback_ = nullptr;
    VylPointerArray<VylUpdater> children;
    // The member list is emptied before any release runs, so this updater's children list is
    // already empty while the children are being released.
    children_.moveTo(children);
    for (uint32_t i = 0; i < children.count(); ++i) {
        VylObject::releaseObject(children[i]);
    }
    for (uint32_t i = 0; i < targets_.count(); ++i) {
        VylWeakRef::drop(targets_[i]);
    }
    targets_.clear();
}

int32_t VylUpdater::typeId() const
{
    // 1 is VylTypeId::Updater.
    return 1;
}

int8_t VylUpdater::advance(float)
{
    // The base steps straight to Finished, so a bare updater such as the one callLater makes
    // delivers and completes on its first update.
    return VylStep::Finished;
}

void VylUpdater::rewind()
{
}

void VylUpdater::setPaused(bool)
{
}

bool VylUpdater::isPaused() const
{
    return false;
}

void VylUpdater::updateValue()
{
}

uint16_t VylUpdater::propertyId() const
{
    return propertyId_;
}

void* VylUpdater::value()
{
    return nullptr;
}

void VylUpdater::setDuration(float)
{
}

void VylUpdater::addTarget(VylObject* target)
{
    if (!target || indexOfTarget(target) >= 0) {
        return;
    }
    VylWeakRef* ref = VylWeakRef::hold(target->weakRef());
    // If the list cannot grow, the reference just taken is dropped again.
    if (ref && !targets_.append(ref)) {
        VylWeakRef::drop(ref);
    }
}

int32_t VylUpdater::removeTarget(VylObject* target, bool erase)
{
    if (!target) {
        return -1;
    }
    const int32_t index = indexOfTarget(target);
    if (index < 0) {
        return 0;
    }
    const uint32_t i = static_cast<uint32_t>(index);
    // Without erase the slot is replaced by null, so the indices of later targets, as targetAt
    // sees them, stay the same.
    VylWeakRef* ref = erase ? targets_.removeAt(i) : targets_[i];
    if (!erase) {
        targets_.removeAt(i);
        targets_.insert(i, nullptr);
    }
    VylWeakRef::drop(ref);
    return 1;
}

int32_t VylUpdater::removeAllTargets(bool erase)
{
    if (targets_.isEmpty()) {
        return 0;
    }
    // Slots that hold a reference are nulled in place before dropping it, so the count is
    // unchanged until the optional clear; the answer is 1 even when every slot was already null.
    for (uint32_t i = 0; i < targets_.count(); ++i) {
        VylWeakRef* ref = targets_[i];
        if (ref) {
            targets_.removeAt(i);
            targets_.insert(i, nullptr);
            VylWeakRef::drop(ref);
        }
    }
    if (erase) {
        targets_.clear();
    }
    return 1;
}

int32_t VylUpdater::indexOfTarget(const VylObject* target) const
{
    if (!target) {
        return -1;
    }
    for (uint32_t i = 0; i < targets_.count(); ++i) {
        if (VylWeakRef::target(targets_[i]) == target) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

VylObject* VylUpdater::targetAt(uint32_t index) const
{
    return VylWeakRef::target(targets_.at(index));
}

void VylUpdater::applyValue()
{
    deliverValue();
}

VylEvent* VylUpdater::setCompletionEvent(uint16_t type, uint32_t value)
{
    delete event_;
    event_ = new (std::nothrow) VylEvent(type, value);
    return event_;
}

void VylUpdater::clearCompletionEvent()
{
    delete event_;
    event_ = nullptr;
}

void VylUpdater::setCallback(VylObject* object, VylUpdaterCallback method)
{
    VylWeakRef* ref = object ? VylWeakRef::hold(object->weakRef()) : nullptr;
    VylWeakRef::drop(callbackRef_);
    callbackRef_ = ref;
    callback_ = method;
}

void VylUpdater::addChild(VylUpdater* child)
{
    if (child && children_.append(child)) {
        child->retain();
    }
}

void VylUpdater::pruneTargets()
{
    uint32_t i = 0;
    // i only advances past kept slots, since a removal shifts the next target into slot i.
    while (i < targets_.count()) {
        VylWeakRef* ref = targets_[i];
        if (!VylWeakRef::target(ref)) {
            targets_.removeAt(i);
            VylWeakRef::drop(ref);
        } else {
            ++i;
        }
    }
}

void VylUpdater::deliverValue()
{
    // Re-read the count every step: a receiver may change the targets.
    for (uint32_t i = 0; i < targets_.count(); ++i) {
        VylObject* target = VylWeakRef::target(targets_[i]);
        if (target) {
            target->handleMessage(this, propertyId(), tag_, value());
        }
    }
}

void VylUpdater::complete()
{
    if (event_) {
        // The event fields are read once, so every target gets the same type, value and payload.
        const uint16_t type = event_->type();
        const uint32_t eventValue = event_->value();
        void* payload = event_->payload();
        uint32_t i = 0;
        while (i < targets_.count()) {
            VylWeakRef* ref = targets_[i];
            VylObject* target = VylWeakRef::target(ref);
            // Targets that have died are dropped along the way, without advancing i.
            if (!target) {
                targets_.removeAt(i);
                VylWeakRef::drop(ref);
                continue;
            }
            target->handleMessage(this, type, eventValue, payload);
            ++i;
        }
    }
    VylObject* callbackObject = VylWeakRef::target(callbackRef_);
    if (callbackObject && callback_) {
        (callbackObject->*callback_)(nullptr, this);
    }
    if (!children_.isEmpty()) {
        VylObjectUpdateManager* manager = currentManager();
        // Children are handed over but stay in children_, still retained by this updater.
        for (uint32_t i = 0; manager && i < children_.count(); ++i) {
            manager->add(children_[i], false);
        }
    }
}

int32_t VylUpdater::update(VylObject*, double dt)
{
    // An updater whose targets have all died finishes at once without advancing; one that never
    // had targets still runs, as the callback-only form of callLater needs.
    if (!targets_.isEmpty()) {
        pruneTargets();
        if (targets_.isEmpty()) {
            return 2;
        }
    }
    // Speed scales the step: with speed 2 and dt 0.016, advance receives 0.032.
    const int8_t code = advance(static_cast<float>(speed_ * dt));
    // None or a negative code delivers nothing and keeps the updater running.
    if (code <= 0) {
        return 1;
    }
    deliverValue();
    if (code == VylStep::Finished) {
        complete();
        return 2;
    }
    return 1;
}

VylUpdater* VylUpdater::handOver(VylUpdater* updater, VylObjectUpdateManager* manager)
{
    if (!updater) {
        return nullptr;
    }
    if (!manager) {
        manager = currentManager();
    }
    if (manager) {
        manager->add(updater, false);
    }
    // The caller's reference is given up after adding; if none is left, the updater is deleted and
    // null is returned.
    if (updater->release() < 1) {
        delete updater;
        return nullptr;
    }
    return updater;
}

VylUpdater* VylUpdater::callLater(VylObject* target, VylObject* object, VylUpdaterCallback method)
{
    VylUpdater* updater = new (std::nothrow) VylUpdater();
    if (!updater) {
        return nullptr;
    }
    updater->addTarget(target);
    updater->setCallback(object, method);
    return handOver(updater);
}

VylUpdater* VylUpdater::callLater(VylObject* object, VylUpdaterCallback method)
{
    return callLater(nullptr, object, method);
}

VylUpdater* VylUpdater::callLater(VylObject* target)
{
    return callLater(target, nullptr, nullptr);
}
