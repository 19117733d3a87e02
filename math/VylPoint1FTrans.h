#pragma once

#include <cstdint>

#include "math/VylTransMotion.h"
#include "math/VylTransProgress.h"

// Moves one float from a start to an end along a progress whose length is
// the distance between them. The value is the first member: a pointer to the
// transition is a pointer to the current float.
class VylPoint1FTrans : public VylTransMotion<VylPoint1FTrans> {
public:
    VylPoint1FTrans();
    VylPoint1FTrans(uint16_t loopLimit, uint8_t flags, float from, float to);
    VylPoint1FTrans(const VylPoint1FTrans&) = delete;
    VylPoint1FTrans& operator=(const VylPoint1FTrans&) = delete;

    float value() const { return value_; }
    float from() const { return from_; }
    float to() const { return to_; }
    float delta() const { return to_ - from_; }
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
    friend class VylTransMotion<VylPoint1FTrans>;

    float value_;
    float from_;
    float to_;
    VylTransProgress progress_;
};
