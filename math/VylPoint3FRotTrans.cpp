/*
 * Rotates a start direction about a fixed axis, taking the progress position as the angle turned.
 * The constructor normalises both directions and takes their cross product as the axis, falling
 * back to a perpendicular when they span no plane. It measures the angle and only then scales the
 * ends by the magnitude. Each positive progress step rebuilds value_ by quaternion-rotating from_,
 * and the preview methods rotate using a copied progress.
 */
#include "math/VylPoint3FRotTrans.h"

#include <cmath>

#include "math/VylQuaternion4F.h"

namespace {

constexpr float kFullTurn = 6.2831855f;
constexpr float kPi = 3.14159265358979323846f;

// The angle between two unit directions; equal directions give 0, never NaN.
float angleBetweenUnit(const VylPoint3F& a, const VylPoint3F& b)
{
    const float c = a.dot(b);
    // Rounding can push the dot product of unit vectors just past plus or minus 1, where acos
    // would return NaN.
    if (c >= 1.0f) {
        return 0.0f;
    }
    if (c <= -1.0f) {
        return kPi;
    }
    return std::acos(c);
}

float angleBetween(const VylPoint3F& a, const VylPoint3F& b)
{
    VylPoint3F ua = a;
    VylPoint3F ub = b;
    ua.normalize();
    ub.normalize();
    return angleBetweenUnit(ua, ub);
}

// A unit axis perpendicular to the direction, for directions whose cross
// product vanishes.
VylPoint3F perpendicularTo(const VylPoint3F& direction)
{
    VylPoint3F axis;
    axis.cross(VylPoint3F(0.0f, 0.0f, 1.0f), direction);
    // For a unit direction this squared length is the squared sine of its angle to z. Below 0.01,
    // within about 5.7 degrees of z, the x axis is used instead. Example: (0, 0, 1) gives the axis
    // (0, -1, 0).
    if (axis.squaredLength() < 0.01f) {
        axis.cross(VylPoint3F(1.0f, 0.0f, 0.0f), direction);
    }
    axis.normalize();
    return axis;
}

}  // namespace

// Defaults: both ends zero, not a full turn, loop limit 1, no flags and magnitude 0.
VylPoint3FRotTrans::VylPoint3FRotTrans() : VylPoint3FRotTrans(nullptr, nullptr, false, 1, 0, 0.0f)
{
}

VylPoint3FRotTrans::VylPoint3FRotTrans(const VylPoint3F* from, const VylPoint3F* to, bool fullTurn,
                                       uint16_t loopLimit, uint8_t flags, float magnitude)
    : magnitude_(magnitude), from_(from), to_(to), hasTo_(!fullTurn), progress_(loopLimit, flags, 0.0f)
{
    from_.normalize();
    to_.normalize();
    // Normalising first makes the angle independent of the input lengths. Equal directions give a
    // zero axis and a length of 0.
    axis_.cross(from_, to_);
    axis_.normalize();
    // Opposite directions (or equal ones, for a full turn) span no plane:
    // any axis perpendicular to the start turns one into the other.
    if (axis_.isZero() && !from_.isZero() && (fullTurn || from_.dot(to_) < 0.0f)) {
        axis_ = perpendicularTo(from_);
    }
    if (fullTurn) {
        progress_.setLength(kFullTurn);
        to_.setZero();
    } else {
        // The angle is measured while from_ and to_ are still unit vectors, so their dot product
        // is a cosine.
        progress_.setLength(angleBetweenUnit(from_, to_));
        to_.scale(magnitude);
    }
    from_.scale(magnitude);
    value_ = from_;
}

int8_t VylPoint3FRotTrans::followed(int8_t step)
{
    if (step > 0) {
        updateValue();
    }
    return step;
}

int8_t VylPoint3FRotTrans::advance(float angle)
{
    return followed(progress_.advance(angle));
}

int8_t VylPoint3FRotTrans::advanceByFraction(float fraction)
{
    return followed(progress_.advanceByFraction(fraction));
}

int8_t VylPoint3FRotTrans::setPosition(float angle)
{
    return followed(progress_.setPosition(angle));
}

int8_t VylPoint3FRotTrans::setFraction(float fraction)
{
    return followed(progress_.setFraction(fraction));
}

void VylPoint3FRotTrans::rewind()
{
    progress_.rewind();
    value_ = from_;
}

void VylPoint3FRotTrans::toEnd()
{
    progress_.toEnd();
    // A full turn ends where it began, so the start is the end value.
    value_ = hasTo_ ? to_ : from_;
}

void VylPoint3FRotTrans::finish()
{
    progress_.finish();
    value_ = hasTo_ ? to_ : from_;
}

void VylPoint3FRotTrans::cutAtPosition()
{
    progress_.cutAtPosition();
    if (hasTo_) {
        // In full-turn mode to_ stays zero.
        to_ = value_;
    }
}

void VylPoint3FRotTrans::setRange(const VylPoint3F* from, const VylPoint3F* to)
{
    from_ = from ? *from : value_;
    if (to) {
        to_ = *to;
        hasTo_ = true;
    }
    if (hasTo_) {
        // angleBetween normalises copies, so unscaled new ends still give a plain angle. In
        // full-turn mode with no new end, the 2 pi length is kept.
        progress_.setLengthKeepingFraction(angleBetween(from_, to_));
    }
    updateValue();
}

void VylPoint3FRotTrans::hold(const VylPoint3F* direction)
{
    const VylPoint3F at = direction ? *direction : value_;
    from_ = at;
    to_ = at;
    hasTo_ = true;
    // value_ is not changed here.
    progress_.setLength(0.0f);
}

void VylPoint3FRotTrans::assign(const VylPoint3FRotTrans* other)
{
    if (!other || other == this) {
        return;
    }
    value_ = other->value_;
    axis_ = other->axis_;
    magnitude_ = other->magnitude_;
    from_ = other->from_;
    // A copy of a full turn stays a full turn.
    to_ = other->to_;
    hasTo_ = other->hasTo_;
    progress_.copyFrom(other->progress_);
}

VylPoint3F VylPoint3FRotTrans::turned(float angle) const
{
    VylQuaternion4F q;
    q.setAxisAngle(&axis_, angle);
    VylPoint3F out;
    q.rotate(&from_, &out);
    return out;
}

void VylPoint3FRotTrans::updateValue()
{
    value_ = turned(progress_.position());
}

VylPoint3F VylPoint3FRotTrans::valueAtPosition(float angle) const
{
    if (!progress_.get()) {
        return from_;
    }
    // Only this copy of the progress is moved, not progress_, which lets the method stay const.
    VylProgress copy(*progress_.get());
    copy.setPosition(angle);
    return turned(copy.position());
}

VylPoint3F VylPoint3FRotTrans::valueAfter(float step) const
{
    if (!progress_.get()) {
        return from_;
    }
    VylProgress copy(*progress_.get());
    copy.advance(step);
    return turned(copy.position());
}
