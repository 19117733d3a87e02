#pragma once

#include <cstdint>

#include "math/VylPoint2I.h"

// The state of one mouse button: where it went down, where the pointer was at
// the last event and how far it moved.
class VylPointerRecord {
public:
    VylPointerRecord() = default;

    const VylPoint2I& delta() const { return delta_; }
    const VylPoint2I& position() const { return position_; }
    const VylPoint2I& totalDelta() const { return totalDelta_; }
    int32_t totalDeltaX() const { return totalDelta_.x(); }
    int32_t totalDeltaY() const { return totalDelta_.y(); }
    const VylPoint2I& pressPosition() const { return pressPosition_; }
    bool isPressed() const { return pressed_ == 1; }
    bool wasPressed() const { return wasPressed_ == 1; }
    bool justPressed() const { return pressed_ == 1 && wasPressed_ == 0; }
    bool justReleased() const { return pressed_ == 0 && wasPressed_ == 1; }
    // |total delta x| >= minX, or else |total delta y| >= minY.
    bool movedBeyond(int32_t minX, int32_t minY) const;

    void press(const VylPoint2I& position);
    // Zeroes every point: a released record keeps no position.
    void release();
    void move(const VylPoint2I& position);
    // Both flags 0.
    void clearPressed();

protected:
    // The released state, with the pointer at the position.
    void releaseAt(const VylPoint2I& position);
    // Moves to the position, measuring this movement from `from`.
    void moveFrom(const VylPoint2I& from, const VylPoint2I& position);

private:
    VylPoint2I delta_;
    VylPoint2I position_;
    VylPoint2I totalDelta_;
    VylPoint2I pressPosition_;
    uint8_t pressed_ = 0;
    uint8_t wasPressed_ = 0;
};
