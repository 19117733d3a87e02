#pragma once

#include <cstdint>

#include "math/VylTransProgress.h"

// Moves one float from a start to an end along a progress whose length is
// the distance between them. The value is the first member: a pointer to the
// transition is a pointer to the current float.
class VylPoint1FTrans {
public:
    VylPoint1FTrans();
    VylPoint1FTrans(uint16_t loopLimit, uint8_t flags, float from, float to);
    VylPoint1FTrans(const VylPoint1FTrans&) = delete;
    VylPoint1FTrans& operator=(const VylPoint1FTrans&) = delete;

    float value() const { return value_; }
    float from() const { return from_; }
    float to() const { return to_; }
    float delta() const { return to_ - from_; }
    VylProgress* progress() const { return progress_.get(); }
    float length() const { return progress_.length(); }

    // Each answers the progress's step code; the value follows when it moved.
    int8_t advance(float distance);
    int8_t advanceByFraction(float fraction);
    int8_t setPosition(float position);
    int8_t setFraction(float fraction);
    void rewind();
    void toEnd();
    void finish();
    // The transition now ends where it stands.
    void cutAtPosition();
    // New ends at the same fraction of the way; a null from starts at the
    // current value, a null to keeps the end.
    void setRange(const float* from, const float* to);
    void assign(const VylPoint1FTrans* other);
    void updateValue();

private:
    int8_t followed(int8_t step);

    float value_;
    float from_;
    float to_;
    VylTransProgress progress_;
};
