#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/VylObject.h"

// A list of weakly held objects that can all be sent one message. It keeps
// no listener alive: a listener that dies is dropped from the list the next
// time the list is searched or notified.
class VylListenerManager : public VylObject {
public:
    VylListenerManager() = default;
    ~VylListenerManager() override;

    // Appends the object unless it is listed; a null object (or one without
    // a weak block) appends an empty slot.
    void add(VylObject* object);
    // 1 when the object was listed: its slot is emptied, and removed with
    // `erase`. 0 otherwise.
    int32_t remove(VylObject* object, bool erase);
    int32_t contains(VylObject* object);
    // The slot's position counting every slot, dead ones included (none is
    // dropped); -1 for null or not listed.
    int32_t indexOf(VylObject* object);
    // The live object of a slot; null out of range, or for an empty or dead slot.
    VylObject* listenerAt(int32_t index) const;
    // Slots, empty and dead ones included.
    int32_t count() const { return static_cast<int32_t>(slots_.size()); }
    // 0 when the list was empty, else 1: every slot emptied, and the list
    // cleared with `erase`.
    int32_t removeAll(bool erase);
    // Sends the message to every live listener; dead slots are dropped on
    // the way. A listener may change the list, or release the manager, from
    // inside its message.
    void notify(VylObject* sender, uint16_t message, uint32_t param, void* data);

private:
    // From index on, the first slot with a live object (index is left on
    // it), dropping the dead slots met on the way; null past the end.
    VylObject* nextLive(std::size_t& index);
    // The slot of a live object, dropping dead slots met before it; -1 when
    // not found.
    int32_t find(VylObject* object);

    std::vector<VylWeakRef*> slots_;
};
