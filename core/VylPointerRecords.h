#pragma once

#include <cstdint>
#include <new>

// A fixed set of owned pointer records, one per button or tracked pointer.
// A record that could not be allocated stays null.
template <class Record>
class VylPointerRecords {
public:
    VylPointerRecords() = default;
    VylPointerRecords(const VylPointerRecords&) = delete;
    VylPointerRecords& operator=(const VylPointerRecords&) = delete;
    ~VylPointerRecords() { clear(); }

    // Frees the earlier records and makes n (0 gives 1); none without memory.
    void make(uint8_t count)
    {
        clear();
        if (count == 0) {
            count = 1;
        }
        records_ = new (std::nothrow) Record*[count]();
        if (!records_) {
            return;
        }
        count_ = count;
        for (uint8_t i = 0; i < count; ++i) {
            records_[i] = new (std::nothrow) Record();
        }
    }

    // Frees every record; count 0.
    void clear()
    {
        if (records_) {
            for (uint8_t i = 0; i < count_; ++i) {
                delete records_[i];
            }
            delete[] records_;
            records_ = nullptr;
        }
        count_ = 0;
    }

    uint8_t count() const { return count_; }
    Record* at(uint8_t index) const { return index < count_ ? records_[index] : nullptr; }

    uint32_t pressedCount() const
    {
        uint32_t pressed = 0;
        for (uint8_t i = 0; i < count_; ++i) {
            if (records_[i] && records_[i]->isPressed()) {
                ++pressed;
            }
        }
        return pressed;
    }

    void clearPressed()
    {
        for (uint8_t i = 0; i < count_; ++i) {
            if (records_[i]) {
                records_[i]->clearPressed();
            }
        }
    }

private:
    Record** records_ = nullptr;
    uint8_t count_ = 0;
};
