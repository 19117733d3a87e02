/*
 * Moves a float between from_ and to_ by a VylTransProgress whose length is the distance between
 * them. Each operation moves the progress and then sets value_ to match.
 */
#include "math/VylPoint1FTrans.h"

#include <cmath>

VylPoint1FTrans::VylPoint1FTrans() : VylPoint1FTrans(1, 0, 0.0f, 0.0f)
{
}

// The progress length is the distance, so from 2 to 6 gives a length of 4.
VylPoint1FTrans::VylPoint1FTrans(uint16_t loopLimit, uint8_t flags, float from, float to)
    : value_(from), from_(from), to_(to), progress_(loopLimit, flags, std::fabs(to - from))
{
}

void VylPoint1FTrans::rewind()
{
    progress_.rewind();
    value_ = from_;
}

void VylPoint1FTrans::toEnd()
{
    progress_.toEnd();
    value_ = to_;
}

void VylPoint1FTrans::finish()
{
    progress_.finish();
    value_ = to_;
}

void VylPoint1FTrans::cutAtPosition()
{
    progress_.cutAtPosition();
    to_ = value_;
}

void VylPoint1FTrans::setRange(const float* from, const float* to)
{
    // A null from starts the new range at the current value, so the motion continues from where it
    // stands.
    from_ = from ? *from : value_;
    if (to) {
        to_ = *to;
    }
    progress_.setLengthKeepingFraction(std::fabs(to_ - from_));
    updateValue();
}

void VylPoint1FTrans::assign(const VylPoint1FTrans* other)
{
    if (!other || other == this) {
        return;
    }
    value_ = other->value_;
    from_ = other->from_;
    to_ = other->to_;
    progress_.copyFrom(other->progress_);
}

void VylPoint1FTrans::updateValue()
{
    // The value is from + delta * fraction: from 2, to 6 and fraction 0.25 give 3.
    value_ = from_ + (to_ - from_) * progress_.fraction();
}
