#pragma once

#include <cstdint>

#include "math/VylColor1F.h"
#include "math/VylTransMotion.h"

// A grey moving from a start to an end along a progress whose length is the
// distance between them. The transition is the grey colour it animates.
class VylColor1FTrans : public VylColor1F, public VylTransMotion<VylColor1FTrans> {
public:
    VylColor1FTrans();
    VylColor1FTrans(uint16_t loopLimit, uint8_t flags, float from, float to);
    VylColor1FTrans(const VylColor1FTrans&) = delete;
    VylColor1FTrans& operator=(const VylColor1FTrans&) = delete;

    // The grey the updaters deliver.
    float* greyPointer() { return &c_[0]; }
    float from() const { return from_; }
    float to() const { return to_; }
    float delta() const { return to_ - from_; }
    void rewind();
    void toEnd();
    void finish();
    // The transition now ends where it stands.
    void cutAtPosition();
    // New ends at the same fraction of the way.
    void setRange(float from, float to);
    void assign(const VylColor1FTrans* other);
    void updateValue();

private:
    friend class VylTransMotion<VylColor1FTrans>;

    float from_;
    float to_;
    VylTransProgress progress_;
};
