/*
 * Keeps one grey in step with a progress whose length is the distance between the ends. The jump
 * methods move the progress and snap the grey to an end, and updateValue blends the ends by the
 * fraction.
 */
#include "math/animators/VylColor1FTrans.h"

#include <cmath>

VylColor1FTrans::VylColor1FTrans() : VylColor1FTrans(1, 0, 0.0f, 0.0f)
{
}

VylColor1FTrans::VylColor1FTrans(uint16_t loopLimit, uint8_t flags, float from, float to)
    : VylColor1F(from), from_(from), to_(to), progress_(loopLimit, flags, std::fabs(to - from))
{
}

void VylColor1FTrans::rewind()
{
    progress_.rewind();
    c_[0] = from_;
}

void VylColor1FTrans::toEnd()
{
    progress_.toEnd();
    c_[0] = to_;
}

void VylColor1FTrans::finish()
{
    progress_.finish();
    c_[0] = to_;
}

void VylColor1FTrans::cutAtPosition()
{
    progress_.cutAtPosition();
    to_ = c_[0];
}

void VylColor1FTrans::setRange(float from, float to)
{
    from_ = from;
    to_ = to;
    progress_.setLengthKeepingFraction(std::fabs(to - from));
    updateValue();
}

void VylColor1FTrans::assign(const VylColor1FTrans* other)
{
    if (!other || other == this) {
        return;
    }
    c_[0] = other->c_[0];
    from_ = other->from_;
    to_ = other->to_;
    progress_.copyFrom(other->progress_);
}

void VylColor1FTrans::updateValue()
{
    if (from_ != to_) {
        // fma gives from + delta * fraction, so from 0.2 to 0.6 at fraction 0.5 gives 0.4; equal
        // ends leave the grey as it is.
        c_[0] = std::fma(to_ - from_, progress_.fraction(), from_);
    }
}
