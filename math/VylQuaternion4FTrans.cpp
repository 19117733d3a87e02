/*
 * Keeps a quaternion about a fixed axis in step with a progress object. Each move of the progress
 * is followed by updateValue, which rebuilds the quaternion from the interpolated angle.
 */
#include "math/VylQuaternion4FTrans.h"

#include <cmath>

VylQuaternion4FTrans::VylQuaternion4FTrans() : VylQuaternion4FTrans(nullptr, 1, 0, 0.0f, 0.0f)
{
}

VylQuaternion4FTrans::VylQuaternion4FTrans(const VylPoint3F* axis, uint16_t loopLimit, uint8_t flags,
                                           float from, float to)
    : from_(from), to_(to), axis_(axis), progress_(loopLimit, flags, std::fabs(to - from))
{
    value_.setAxisAngle(&axis_, from_);
}

void VylQuaternion4FTrans::rewind()
{
    progress_.rewind();
    updateValue();
}

void VylQuaternion4FTrans::toEnd()
{
    progress_.toEnd();
    updateValue();
}

void VylQuaternion4FTrans::finish()
{
    progress_.finish();
    updateValue();
}

void VylQuaternion4FTrans::cutAtPosition()
{
    // The fraction is read before the progress is cut; going from 0 to 2 at fraction 0.25, to_
    // becomes 0.5.
    to_ = from_ + (to_ - from_) * progress_.fraction();
    progress_.cutAtPosition();
}

void VylQuaternion4FTrans::setRange(float from, float to)
{
    from_ = from;
    to_ = to;
    progress_.setLengthKeepingFraction(std::fabs(to - from));
    updateValue();
}

void VylQuaternion4FTrans::assign(const VylQuaternion4FTrans* other)
{
    if (!other || other == this) {
        return;
    }
    progress_.copyFrom(other->progress_);
    value_ = other->value_;
    axis_ = other->axis_;
    // setRange runs last and recomputes value_ from the copied axis and progress.
    setRange(other->from_, other->to_);
}

void VylQuaternion4FTrans::updateValue()
{
    // fma gives from + (to - from) * fraction; going from 0 to pi at fraction 0.5 gives pi/2.
    value_.setAxisAngle(&axis_, std::fma(to_ - from_, progress_.fraction(), from_));
}
