#pragma once

#include <array>
#include <cstdint>

class VylScene3D;
class VylScene3DDelegate;

// What the show does around each scene resource it loads: the delegate the
// scene file is read with, a hook after the load and a hook at every
// preparation. The part classes fill it; the show's resource manager asks it.
class SceneRegistry {
public:
    using DelegateMaker = VylScene3DDelegate* (*)();
    using SceneHook = void (*)(VylScene3D* scene);

    struct Entry {
        DelegateMaker makeDelegate = nullptr;
        SceneHook afterLoad = nullptr;
        SceneHook onPrepare = nullptr;
    };

    // Resource ids this many and above have no entry.
    static constexpr uint32_t kIdCount = 31;

    // The one the show's resource manager asks.
    static SceneRegistry& shared();

    // Ids outside the table are ignored.
    void setDelegateMaker(uint32_t id, DelegateMaker make);
    void setLoadHook(uint32_t id, SceneHook hook);
    void setPrepareHook(uint32_t id, SceneHook hook);
    // Null for an id outside the table.
    const Entry* find(uint32_t id) const;
    void clear();

private:
    std::array<Entry, kIdCount> entries_{};
};
