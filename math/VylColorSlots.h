#pragma once

#include <algorithm>
#include <cstdint>
#include <new>

// The owned per-index colour array of the multi colours: an array of count
// pointers, each slot owning its colour or empty, grown on demand to exactly
// index + 1 slots.
template <typename T>
class VylColorSlots {
public:
    VylColorSlots() = default;
    VylColorSlots(const VylColorSlots&) = delete;
    VylColorSlots& operator=(const VylColorSlots&) = delete;
    ~VylColorSlots() { clear(); }

    uint8_t count() const { return count_; }

    // The colour in the slot, or null for an empty slot or one beyond the count.
    T* at(uint8_t index) const { return index < count_ ? slots_[index] : nullptr; }

    // Empties a slot; nothing happens beyond the count.
    void reset(uint8_t index)
    {
        if (index < count_) {
            delete slots_[index];
            slots_[index] = nullptr;
        }
    }

    // Empties every slot; the count stays.
    void resetAll()
    {
        for (int i = 0; i < count_; ++i) {
            reset(static_cast<uint8_t>(i));
        }
    }

    // Deletes every colour and the array.
    void clear()
    {
        for (int i = 0; i < count_; ++i) {
            delete slots_[i];
        }
        delete[] slots_;
        slots_ = nullptr;
        count_ = 0;
    }

    // Replaces the array by one of n slots, keeping the first ones and deleting
    // the colours beyond n. false when memory is exhausted (nothing changed).
    bool resize(uint8_t n)
    {
        if (n == 0) {
            clear();
            return true;
        }
        T** grown = new (std::nothrow) T*[n]();
        if (!grown) {
            return false;
        }
        for (int i = 0; i < count_; ++i) {
            if (i < n) {
                grown[i] = slots_[i];
            } else {
                delete slots_[i];
            }
        }
        delete[] slots_;
        slots_ = grown;
        count_ = n;
        return true;
    }

    // 1 when n is already the count, 2 after clearing for 0, 0 after resizing,
    // -1 when memory is exhausted (no change).
    int32_t setCount(uint8_t n)
    {
        if (n == count_) {
            return 1;
        }
        if (n == 0) {
            clear();
            return 2;
        }
        return resize(n) ? 0 : -1;
    }

    // Grows the array so the index is valid; false when memory is exhausted.
    bool reach(uint8_t index) { return index < count_ || resize(static_cast<uint8_t>(index + 1)); }

    // Stores the colour (owned from now on, null empties the slot) in place of
    // the slot's colour, growing the array to the index. The caller makes the
    // copy before the call, so a source living in the slot is read before it goes.
    void place(uint8_t index, T* color)
    {
        if (!reach(index)) {
            delete color;
            return;
        }
        delete slots_[index];
        slots_[index] = color;
    }

    // Changes the slot's colour in place, or creates it when the slot is empty.
    // Answers the colour, or null when the array could not grow.
    template <typename Change, typename Create>
    T* update(uint8_t index, Change change, Create create)
    {
        if (!reach(index)) {
            return nullptr;
        }
        if (slots_[index]) {
            change(*slots_[index]);
        } else {
            slots_[index] = create();
        }
        return slots_[index];
    }

private:
    T** slots_ = nullptr;
    uint8_t count_ = 0;
};

// The copies the multi colours share. A multi colour has its base at index
// 255 and colorCount() slots, each set through its setColorFrom.
namespace VylColorMultiCopy {

// Copies the base and as many slots as `to` has from any colour of its kind.
template <class Multi, class Color>
void copyColors(Multi& to, const Color* from)
{
    to.setColorFrom(255, from->colorAt(255));
    for (int i = 0; i < to.colorCount(); ++i) {
        to.setColorFrom(static_cast<uint8_t>(i), from->colorAt(static_cast<uint8_t>(i)));
    }
}

// Gives a new multi colour the slots of any colour of its kind, multi or
// not, and copies its colours; null leaves the default.
template <class Multi, class Color>
void initFrom(Multi& to, const Color* from)
{
    if (!from) {
        return;
    }
    const int32_t count = from->colorCount();
    if (count > 0) {
        to.resize(static_cast<uint8_t>(std::min(count, 255)));
    }
    copyColors(to, from);
}

}  // namespace VylColorMultiCopy
