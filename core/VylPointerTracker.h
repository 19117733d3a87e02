#pragma once

#include <cstdint>

#include "core/VylPointerRecord.h"
#include "core/VylPointerRecords.h"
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
    explicit VylPointerTracker(uint8_t count) { records_.make(count); }

    uint8_t count() const { return records_.count(); }
    VylPointerTrackerRecord* record(uint8_t index) const { return records_.at(index); }
    uint32_t pressedCount() const { return records_.pressedCount(); }
    void clearPressed() { records_.clearPressed(); }
    // Each answers 0, or -1 when the index has no record.
    int32_t press(uint8_t index, const VylPoint2I& position);
    int32_t release(uint8_t index, const VylPoint2I& position);
    int32_t drag(uint8_t index, const VylPoint2I& position);

private:
    VylPointerRecords<VylPointerTrackerRecord> records_;
};
