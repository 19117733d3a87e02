#pragma once

#include <cstdint>

#include "math/VylPoint2I.h"

// One tracked pointer: like a pointer record, but it keeps the position on
// release and measures each movement from the last position.
class VylPointerTrackerRecord {
public:
    const VylPoint2I& position() const { return position_; }
    const VylPoint2I& delta() const { return delta_; }
    const VylPoint2I& lastPosition() const { return lastPosition_; }
    const VylPoint2I& totalDelta() const { return totalDelta_; }
    int32_t totalDeltaX() const { return totalDelta_.x(); }
    int32_t totalDeltaY() const { return totalDelta_.y(); }
    const VylPoint2I& pressPosition() const { return pressPosition_; }
    bool isPressed() const { return pressed_ == 1; }
    bool wasPressed() const { return wasPressed_ == 1; }
    bool justPressed() const { return pressed_ == 1 && wasPressed_ == 0; }
    bool justReleased() const { return pressed_ == 0 && wasPressed_ == 1; }
    bool movedBeyond(int32_t minX, int32_t minY) const;

    void press(const VylPoint2I& position);
    void release(const VylPoint2I& position);
    void move(const VylPoint2I& position);
    void clearPressed();

private:
    VylPoint2I position_;
    VylPoint2I delta_;
    VylPoint2I lastPosition_;
    VylPoint2I totalDelta_;
    VylPoint2I pressPosition_;
    uint8_t pressed_ = 0;
    uint8_t wasPressed_ = 0;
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
