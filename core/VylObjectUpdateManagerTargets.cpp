/*
 * Finds the updaters in the active list by type id and clears or edits their targets, selected by
 * property id, tag and target. None of these erase from the active list while walking it; idle
 * updaters are only queued for removal, so indices stay valid and the removal takes effect at the
 * next update.
 */
#include "core/VylObjectUpdateManager.h"
#include "core/VylTypeId.h"
#include "core/VylUpdater.h"

namespace {

VylUpdater* asUpdater(VylObject* object)
{
    // Only objects reporting type id 1 are cast to VylUpdater; any other object gives null and is
    // skipped by every caller.
    return object && object->typeId() == VylTypeId::Updater ? static_cast<VylUpdater*>(object) : nullptr;
}

bool hasLiveTarget(const VylUpdater* updater)
{
    for (uint32_t i = 0; i < updater->targetCount(); ++i) {
        if (updater->targetAt(i)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void VylObjectUpdateManager::dropUpdaterTargets(uint16_t propertyId, uint32_t tag)
{
    for (uint32_t i = 0; i < active_.count(); ++i) {
        VylUpdater* updater = asUpdater(active_[i]);
        if (updater && updater->propertyId() == propertyId && updater->tag() == tag) {
            // The updater itself stays in the active list with its slots emptied.
            updater->removeAllTargets(false);
        }
    }
}

void VylObjectUpdateManager::dropUpdaterTargets(uint16_t propertyId, uint32_t tag, const VylObject* target)
{
    if (!target) {
        return;
    }
    for (uint32_t i = 0; i < active_.count(); ++i) {
        VylUpdater* updater = asUpdater(active_[i]);
        if (updater && updater->propertyId() == propertyId && updater->tag() == tag
            && updater->indexOfTarget(target) >= 0) {
            updater->removeAllTargets(false);
        }
    }
}

void VylObjectUpdateManager::dropUpdaterTargets(uint16_t propertyId, const VylObject* target)
{
    if (!target) {
        return;
    }
    for (uint32_t i = 0; i < active_.count(); ++i) {
        VylUpdater* updater = asUpdater(active_[i]);
        if (updater && updater->propertyId() == propertyId && updater->indexOfTarget(target) >= 0) {
            updater->removeAllTargets(false);
        }
    }
}

void VylObjectUpdateManager::removeUpdaterTarget(VylObject* target, bool removeIdle)
{
    if (!target) {
        return;
    }
    for (uint32_t i = 0; i < active_.count(); ++i) {
        VylUpdater* updater = asUpdater(active_[i]);
        // An answer of 1 means the object was among the targets; only then is the updater checked
        // for remaining live targets and, if idle, queued rather than removed at once, keeping the
        // walk over active_ intact.
        if (updater && updater->removeTarget(target, true) == 1 && removeIdle && !hasLiveTarget(updater)) {
            remove(updater, false);
        }
    }
}
