/*
 * Keeps three lists, each entry holding one reference: the active list walked each pass and queues
 * of additions and removals. update applies the removal queue, then the addition queue, and only
 * then walks the active list, so changes queued during a pass take effect at the next one;
 * immediate add and remove edit the active list directly. An object whose update answers Finished
 * is erased and released during the walk.
 */
#include "core/VylObjectUpdateManager.h"

#include "core/VylUpdateResult.h"

VylObjectUpdateManager::~VylObjectUpdateManager()
{
    // Each list is taken over before its objects are released, so a
    // destructor that reaches back into this manager finds consistent lists.
    releaseAll(pendingAdditions_);
    releaseAll(pendingRemovals_);
    releaseAll(active_);
}

void VylObjectUpdateManager::releaseAll(VylPointerArray<VylObject>& list)
{
    VylPointerArray<VylObject> taken;
    list.moveTo(taken);
    for (uint32_t i = 0; i < taken.count(); ++i) {
        VylObject::releaseObject(taken[i]);
    }
}

void VylObjectUpdateManager::add(VylObject* object, bool now)
{
    if (!object) {
        return;
    }
    if (!now) {
        if (pendingAdditions_.append(object)) {
            // Each queued entry holds its own reference, so one object may be queued twice;
            // applyPendingAdditions lists it once.
            object->retain();
        }
        return;
    }
    if (!active_.contains(object) && active_.append(object)) {
        object->retain();
    }
}

void VylObjectUpdateManager::remove(VylObject* object, bool now)
{
    if (!object) {
        return;
    }
    if (!now) {
        if (pendingRemovals_.append(object)) {
            object->retain();
        }
        return;
    }
    int32_t index = active_.indexOf(object);
    if (index >= 0) {
        active_.removeAt(static_cast<uint32_t>(index));
        // Only the first entry goes; applyPendingRemovals instead erases every entry of the
        // object.
        VylObject::releaseObject(object);
    }
}

int32_t VylObjectUpdateManager::indexOf(const VylObject* object) const
{
    return active_.indexOf(object);
}

void VylObjectUpdateManager::applyPendingRemovals()
{
    VylPointerArray<VylObject> queue;
    pendingRemovals_.moveTo(queue);
    for (uint32_t q = 0; q < queue.count(); ++q) {
        VylObject* object = queue[q];
        uint32_t i = 0;
        while (i < active_.count()) {
            if (active_[i] == object) {
                active_.removeAt(i);
                // The queue still holds a reference, so this never destroys it.
                object->release();
            } else {
                ++i;
            }
        }
    }
    // Drops the queue's references; an object held nowhere else is destroyed here.
    releaseAll(queue);
}

void VylObjectUpdateManager::applyPendingAdditions()
{
    VylPointerArray<VylObject> queue;
    pendingAdditions_.moveTo(queue);
    for (uint32_t q = 0; q < queue.count(); ++q) {
        VylObject* object = queue[q];
        if (!active_.contains(object) && active_.append(object)) {
            object->retain();
        }
    }
    releaseAll(queue);
}

int32_t VylObjectUpdateManager::update(VylObject* owner, double dt)
{
    // Removals go first, so an object queued for both removal and addition before this pass ends
    // up listed.
    if (!pendingRemovals_.isEmpty()) {
        applyPendingRemovals();
    }
    if (!pendingAdditions_.isEmpty()) {
        applyPendingAdditions();
    }
    uint32_t i = 0;
    // The count is read each time round, so objects added at once during the walk are updated in
    // this same pass.
    while (i < active_.count()) {
        VylObject* object = active_[i];
        if (object->update(owner, dt) == VylUpdateResult::Finished) {
            // The entry that moves into this place is updated next.
            active_.removeAt(i);
            VylObject::releaseObject(object);
        } else {
            ++i;
        }
    }
    return VylUpdateResult::GoOn;
}
