#pragma once

#include <cstdint>
#include <new>

// The owned per-index colour array of the multi colours: an array of count
// pointers, each slot owning its colour or empty.
namespace vylcolorslots {

// Deletes every colour and the array.
template <typename T>
void clear(T**& slots, uint8_t& count)
{
    for (int i = 0; i < count; ++i) {
        delete slots[i];
    }
    delete[] slots;
    slots = nullptr;
    count = 0;
}

// Replaces the array by one of n slots, keeping the first ones and deleting
// the colours beyond n. false when memory is exhausted (nothing changed).
template <typename T>
bool resize(T**& slots, uint8_t& count, uint8_t n)
{
    if (n == 0) {
        clear(slots, count);
        return true;
    }
    T** grown = new (std::nothrow) T*[n]();
    if (!grown) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (i < n) {
            grown[i] = slots[i];
        } else {
            delete slots[i];
        }
    }
    delete[] slots;
    slots = grown;
    count = n;
    return true;
}

}  // namespace vylcolorslots
