/*
 * Keeps an ordered list of weak-reference slots and delivers one message to each live target.
 * Searching and notifying go through nextLive, which drops and erases slots whose object has died,
 * so positions shift as dead slots vanish; indexOf and listenerAt never prune. Empty slots, left
 * by add with null or by remove and removeAll without erase, are stepped over but kept. Each slot
 * owns one hold on its weak block, taken in add and given back on removal or destruction.
 */
#include "core/VylListenerManager.h"

#include <cstddef>

VylListenerManager::~VylListenerManager()
{
    for (VylWeakRef* slot : slots_) {
        VylWeakRef::drop(slot);
    }
}

VylObject* VylListenerManager::nextLive(std::size_t& index)
{
    // A dead slot is erased without advancing index, so the slot that moves into its place is
    // examined next; an empty slot is kept and stepped over.
    while (index < slots_.size()) {
        VylWeakRef* slot = slots_[index];
        if (!slot) {
            ++index;
            continue;
        }
        if (VylObject* target = VylWeakRef::target(slot)) {
            return target;
        }
        VylWeakRef::drop(slot);
        slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return nullptr;
}

int32_t VylListenerManager::find(VylObject* object)
{
    if (!object) {
        return -1;
    }
    // nextLive may move i past empty slots and erase dead ones, so the index answered is the
    // position after that pruning.
    for (std::size_t i = 0; VylObject* target = nextLive(i); ++i) {
        if (target == object) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

void VylListenerManager::add(VylObject* object)
{
    if (object && find(object) >= 0) {
        return;
    }
    slots_.push_back(VylWeakRef::hold(object ? object->weakRef() : nullptr));
}

int32_t VylListenerManager::remove(VylObject* object, bool erase)
{
    int32_t index = find(object);
    if (index < 0) {
        return 0;
    }
    VylWeakRef::drop(slots_[static_cast<std::size_t>(index)]);
    if (erase) {
        slots_.erase(slots_.begin() + index);
    } else {
        slots_[static_cast<std::size_t>(index)] = nullptr;
    }
    return 1;
}

int32_t VylListenerManager::contains(VylObject* object)
{
    return find(object) >= 0 ? 1 : 0;
}

int32_t VylListenerManager::indexOf(VylObject* object)
{
    // A position is asked for, so no slot is dropped here.
    if (!object) {
        return -1;
    }
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (VylWeakRef::target(slots_[i]) == object) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

VylObject* VylListenerManager::listenerAt(int32_t index) const
{
    if (index < 0 || index >= count()) {
        return nullptr;
    }
    return VylWeakRef::target(slots_[static_cast<std::size_t>(index)]);
}

int32_t VylListenerManager::removeAll(bool erase)
{
    if (slots_.empty()) {
        return 0;
    }
    for (VylWeakRef*& slot : slots_) {
        VylWeakRef::drop(slot);
        slot = nullptr;
    }
    if (erase) {
        slots_.clear();
    }
    return 1;
}

void VylListenerManager::notify(VylObject* sender, uint16_t message, uint32_t param, void* data)
{
    // A listener may release the last reference to this manager.
    retain();
    for (std::size_t i = 0; VylObject* target = nextLive(i);) {
        VylWeakRef* slot = slots_[i];
        target->handleMessage(sender, message, param, data);
        // Step on unless the listener took its own slot out of the list.
        if (i < slots_.size() && slots_[i] == slot) {
            ++i;
        }
    }
    // Balances the retain above; if a listener dropped every other reference, the manager is
    // destroyed here, only after the loop has finished.
    releaseObject(this);
}
