#pragma once

#include <cstdint>

#include "math/VylPoint3F.h"
#include "math/VylQuaternion4F.h"
#include "math/VylTransMotion.h"
#include "math/VylTransProgress.h"

// Turns about one fixed axis from an angle to another (radians) along a
// progress whose length is the angle between them, keeping the quaternion of
// the current angle. The quaternion is the first member: a pointer to the
// transition is a pointer to it.
class VylQuaternion4FTrans : public VylTransMotion<VylQuaternion4FTrans> {
public:
    // Axis (0, 0, 0), both angles 0: the value is the identity.
    VylQuaternion4FTrans();
    // A null axis counts as (0, 0, 0).
    VylQuaternion4FTrans(const VylPoint3F* axis, uint16_t loopLimit, uint8_t flags, float from, float to);
    VylQuaternion4FTrans(const VylQuaternion4FTrans&) = delete;
    VylQuaternion4FTrans& operator=(const VylQuaternion4FTrans&) = delete;

    const VylQuaternion4F* value() const { return &value_; }
    float from() const { return from_; }
    float to() const { return to_; }
    const VylPoint3F* axis() const { return &axis_; }
    void rewind();
    void toEnd();
    void finish();
    // The transition now ends at the angle it has reached.
    void cutAtPosition();
    // New angles at the same fraction of the way.
    void setRange(float from, float to);
    void assign(const VylQuaternion4FTrans* other);
    void updateValue();

private:
    friend class VylTransMotion<VylQuaternion4FTrans>;

    VylQuaternion4F value_;
    float from_;
    float to_;
    VylPoint3F axis_;
    VylTransProgress progress_;
};
