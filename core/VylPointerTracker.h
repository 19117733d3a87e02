#pragma once

#include <cstdint>

#include "core/VylPointerRecord.h"
#include "math/VylPoint2I.h"

// One tracked pointer: like a pointer record, but it keeps the position on
// release and measures each movement from the last position.
class VylPointerTrackerRecord : public VylPointerRecord {
public:
    const VylPoint2I& lastPosition() const { return lastPosition_; }

    void press(const VylPoint2I& position);
    // Zeroes every point but the position, which stays where the pointer left.
    void release(const VylPoint2I& position);
    void move(const VylPoint2I& position);

private:
    VylPoint2I lastPosition_;
};

// A fixed set of tracked pointers, one record each.
class VylPointerTracker {
public:
    VylPointerTracker() : VylPointerTracker(1) {}
    // n records; 0 gives 1.
    explicit VylPointerTracker(uint8_t count);
    VylPointerTracker(const VylPointerTracker&) = delete;
    VylPointerTracker& operator=(const VylPointerTracker&) = delete;
    ~VylPointerTracker();

    uint8_t count() const { return count_; }
    VylPointerTrackerRecord* record(uint8_t index) const;
    uint32_t pressedCount() const;
    void clearPressed();
    // Each answers 0, or -1 when the index has no record.
    int32_t press(uint8_t index, const VylPoint2I& position);
    int32_t release(uint8_t index, const VylPoint2I& position);
    int32_t drag(uint8_t index, const VylPoint2I& position);

private:
    uint8_t count_ = 0;
    VylPointerTrackerRecord** records_ = nullptr;
};
