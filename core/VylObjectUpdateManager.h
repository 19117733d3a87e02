#pragma once

#include <cstdint>

#include "core/VylObject.h"
#include "core/VylPointerArray.h"

// The per-frame list of objects whose `update` runs once per frame. Objects
// join and leave at once or through two queues applied at the start of the
// next pass, so code running inside a pass can schedule changes safely. Every
// listed or queued object is held with one reference; an object whose update
// answers 2 is released and forgotten.
class VylObjectUpdateManager : public VylObject {
public:
    VylObjectUpdateManager() = default;
    ~VylObjectUpdateManager() override;

    // With `now` false the object is queued (duplicates allowed); with `now`
    // true it is listed at once unless it already is. Null does nothing.
    void add(VylObject* object, bool now);
    // With `now` false the removal is queued; with `now` true the object's
    // first entry is released and erased at once. Null does nothing.
    void remove(VylObject* object, bool now);
    // First position of the object in the active list, -1 for null or absent.
    int32_t indexOf(const VylObject* object) const;

    // Applies the queued removals, then the queued additions, then updates
    // every active object in order. Answers 1.
    int32_t update(VylObject* owner, double dt) override;

    // Operations on the listed updaters (type id 1). Dropping an updater's
    // targets leaves it with empty slots, so it finishes silently at its
    // next update.
    // Every updater with this property id and tag.
    void dropUpdaterTargets(uint16_t propertyId, uint32_t tag);
    // Those among them that have the object among their targets.
    void dropUpdaterTargets(uint16_t propertyId, uint32_t tag, const VylObject* target);
    // Every updater with this property id that has the object among its targets.
    void dropUpdaterTargets(uint16_t propertyId, const VylObject* target);
    // Erases the object from every updater's targets; with `removeIdle` the
    // updaters left without a live target are queued for removal.
    void removeUpdaterTarget(VylObject* target, bool removeIdle);

    uint32_t activeCount() const { return active_.count(); }
    VylObject* activeAt(uint32_t index) const { return active_.at(index); }
    uint32_t pendingAdditionCount() const { return pendingAdditions_.count(); }
    uint32_t pendingRemovalCount() const { return pendingRemovals_.count(); }

private:
    void applyPendingRemovals();
    void applyPendingAdditions();
    static void releaseAll(VylPointerArray<VylObject>& list);

    VylPointerArray<VylObject> pendingAdditions_;
    VylPointerArray<VylObject> pendingRemovals_;
    VylPointerArray<VylObject> active_;
};
