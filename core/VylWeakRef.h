#pragma once

#include <cstdint>

class VylObject;

// The block through which an object is referenced without being kept alive.
// The object holds one count on it and clears `object` when it dies; every
// weak holder holds one more. Whoever brings the count below 1 frees it.
struct VylWeakRef {
    int32_t count;
    VylObject* object;

    // Takes one holder's count on the block (a null block stays null).
    static VylWeakRef* hold(VylWeakRef* ref);
    // Drops one holder's count, freeing the block below 1.
    static void drop(VylWeakRef* ref);
    // The object behind the block, null when the block is null or the object is gone.
    static VylObject* target(const VylWeakRef* ref) { return ref ? ref->object : nullptr; }
};
