#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>

// A growable contiguous array of pointers that reports a failed allocation
// instead of throwing. It owns only its storage, never the pointees.
template <class T>
class VylPointerArray {
public:
    VylPointerArray() = default;
    VylPointerArray(const VylPointerArray&) = delete;
    VylPointerArray& operator=(const VylPointerArray&) = delete;
    ~VylPointerArray() { std::free(items_); }

    uint32_t count() const { return count_; }
    bool isEmpty() const { return count_ == 0; }
    T* at(uint32_t index) const { return index < count_ ? items_[index] : nullptr; }
    T* operator[](uint32_t index) const { return items_[index]; }

    // First position of the pointer, or -1 when it is null or absent.
    int32_t indexOf(const T* item) const
    {
        if (!item) {
            return -1;
        }
        for (uint32_t i = 0; i < count_; ++i) {
            if (items_[i] == item) {
                return static_cast<int32_t>(i);
            }
        }
        return -1;
    }
    bool contains(const T* item) const { return indexOf(item) >= 0; }

    // False when the storage could not grow; the array is then unchanged.
    bool append(T* item) { return insert(count_, item); }

    // Inserts before `index`; an index past the end appends.
    bool insert(uint32_t index, T* item)
    {
        if (count_ == capacity_ && !grow()) {
            return false;
        }
        if (index > count_) {
            index = count_;
        }
        std::memmove(items_ + index + 1, items_ + index, (count_ - index) * sizeof(T*));
        items_[index] = item;
        ++count_;
        return true;
    }

    // Removes and answers the entry at `index` (null past the end); later entries move down.
    T* removeAt(uint32_t index)
    {
        if (index >= count_) {
            return nullptr;
        }
        T* item = items_[index];
        std::memmove(items_ + index, items_ + index + 1, (count_ - index - 1) * sizeof(T*));
        --count_;
        return item;
    }

    // Forgets every entry and frees the storage.
    void clear()
    {
        std::free(items_);
        items_ = nullptr;
        count_ = 0;
        capacity_ = 0;
    }

    // Hands the entries over to a new owner and leaves this array empty.
    void moveTo(VylPointerArray& other)
    {
        other.clear();
        other.items_ = items_;
        other.count_ = count_;
        other.capacity_ = capacity_;
        items_ = nullptr;
        count_ = 0;
        capacity_ = 0;
    }

private:
    bool grow()
    {
        uint32_t capacity = capacity_ ? capacity_ * 2 : 8;
        if (capacity < capacity_) {
            return false;
        }
        void* items = std::realloc(items_, static_cast<size_t>(capacity) * sizeof(T*));
        if (!items) {
            return false;
        }
        items_ = static_cast<T**>(items);
        capacity_ = capacity;
        return true;
    }

    T** items_ = nullptr;
    uint32_t count_ = 0;
    uint32_t capacity_ = 0;
};
