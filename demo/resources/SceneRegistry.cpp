/*
 * Keeps scene hooks for each id in a fixed table of kIdCount entries indexed by resource id,
 * shared through one function-local instance. Setters ignore ids outside the table, find returns
 * null for those ids, and clear resets every entry.
 */
#include "demo/resources/SceneRegistry.h"

SceneRegistry& SceneRegistry::shared()
{
    static SceneRegistry registry;
    return registry;
}

void SceneRegistry::setDelegateMaker(uint32_t id, DelegateMaker make)
{
    if (id < kIdCount) {
        entries_[id].makeDelegate = make;
    }
}

void SceneRegistry::setLoadHook(uint32_t id, SceneHook hook)
{
    if (id < kIdCount) {
        entries_[id].afterLoad = hook;
    }
}

void SceneRegistry::setPrepareHook(uint32_t id, SceneHook hook)
{
    if (id < kIdCount) {
        entries_[id].onPrepare = hook;
    }
}

const SceneRegistry::Entry* SceneRegistry::find(uint32_t id) const
{
    return id < kIdCount ? &entries_[id] : nullptr;
}

void SceneRegistry::clear()
{
    entries_.fill(Entry());
}
