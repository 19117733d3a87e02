#pragma once

#include <cstdint>

#include "math/VylPoint3F.h"
#include "math/VylTransProgress.h"

// Turns a direction toward another about their common axis; the progress
// position is the angle turned, in radians. The start (and end) carry the
// magnitude, so the value keeps that length while it turns. In full-turn
// mode the end only fixes the plane: the value turns once round, 2 pi.
// The value is the first member: a pointer to the transition is a pointer to
// the current direction.
class VylPoint3FRotTrans {
public:
    VylPoint3FRotTrans();
    // Null directions count as zero vectors.
    VylPoint3FRotTrans(const VylPoint3F* from, const VylPoint3F* to, bool fullTurn, uint16_t loopLimit,
                       uint8_t flags, float magnitude);
    VylPoint3FRotTrans(const VylPoint3FRotTrans&) = delete;
    VylPoint3FRotTrans& operator=(const VylPoint3FRotTrans&) = delete;

    const VylPoint3F* value() const { return &value_; }
    float magnitude() const { return magnitude_; }
    const VylPoint3F* axis() const { return &axis_; }
    const VylPoint3F* from() const { return &from_; }
    // Null in full-turn mode.
    const VylPoint3F* to() const { return hasTo_ ? &to_ : nullptr; }
    VylProgress* progress() const { return progress_.get(); }
    float length() const { return progress_.length(); }

    int8_t advance(float angle);
    int8_t advanceByFraction(float fraction);
    int8_t setPosition(float angle);
    int8_t setFraction(float fraction);
    void rewind();
    void toEnd();
    void finish();
    void cutAtPosition();
    // New directions at the same fraction of the way (a null from starts at
    // the current value; a null to keeps the end). The length becomes the
    // angle between them; the axis stays and nothing is rescaled.
    void setRange(const VylPoint3F* from, const VylPoint3F* to);
    void setRange(const VylPoint3F& from, const VylPoint3F& to) { setRange(&from, &to); }
    // Stands still at the direction (null: the current value).
    void hold(const VylPoint3F* direction);
    void assign(const VylPoint3FRotTrans* other);
    void updateValue();

    // The direction at that angle, or after that step; the transition itself does not move.
    VylPoint3F valueAtPosition(float angle) const;
    VylPoint3F valueAfter(float step) const;

private:
    int8_t followed(int8_t step);
    VylPoint3F turned(float angle) const;

    VylPoint3F value_;
    float magnitude_;
    VylPoint3F axis_;
    VylPoint3F from_;
    VylPoint3F to_;
    bool hasTo_;
    VylTransProgress progress_;
};
