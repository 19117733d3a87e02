/*
 * Implements VylPoint2I's compound operations by sending every two-component, scalar and point
 * form through the single-axis helpers addX, subtractX, scaleX, divideX and their Y twins, so
 * every result goes through the header's wrapping. The pointer forms ignore null, and equals and
 * equalsWithin return 0 for it.
 */
#include "math/VylPoint2I.h"


VylPoint2I::VylPoint2I(const VylPoint2I* other)
{
    if (other) {
        *this = *other;
    }
}

void VylPoint2I::assign(const VylPoint2I* other)
{
    if (other) {
        *this = *other;
    }
}

void VylPoint2I::copyTo(VylPoint2I* out) const
{
    if (out) {
        *out = *this;
    }
}

void VylPoint2I::add(int32_t dx, int32_t dy)
{
    addX(dx);
    addY(dy);
}

void VylPoint2I::add(int32_t v)
{
    addX(v);
    addY(v);
}

void VylPoint2I::add(const VylPoint2I* other)
{
    if (other) {
        add(*other);
    }
}

// Uses other's components as the two deltas. Both are copied as arguments first, so adding a point
// to itself doubles it.
void VylPoint2I::add(const VylPoint2I& other)
{
    add(other.x_, other.y_);
}

void VylPoint2I::subtract(int32_t dx, int32_t dy)
{
    subtractX(dx);
    subtractY(dy);
}

void VylPoint2I::subtract(int32_t v)
{
    subtractX(v);
    subtractY(v);
}

void VylPoint2I::subtract(const VylPoint2I* other)
{
    if (other) {
        subtract(*other);
    }
}

void VylPoint2I::subtract(const VylPoint2I& other)
{
    subtract(other.x_, other.y_);
}

void VylPoint2I::scale(int32_t dx, int32_t dy)
{
    scaleX(dx);
    scaleY(dy);
}

void VylPoint2I::scale(int32_t v)
{
    scaleX(v);
    scaleY(v);
}

void VylPoint2I::scale(const VylPoint2I* other)
{
    if (other) {
        scale(*other);
    }
}

void VylPoint2I::scale(const VylPoint2I& other)
{
    scale(other.x_, other.y_);
}

void VylPoint2I::divide(int32_t dx, int32_t dy)
{
    divideX(dx);
    divideY(dy);
}

void VylPoint2I::divide(int32_t v)
{
    divideX(v);
    divideY(v);
}

void VylPoint2I::divide(const VylPoint2I* other)
{
    if (other) {
        divide(*other);
    }
}

void VylPoint2I::divide(const VylPoint2I& other)
{
    divide(other.x_, other.y_);
}

int8_t VylPoint2I::equals(const VylPoint2I* other) const
{
    return other && x_ == other->x_ && y_ == other->y_;
}

int8_t VylPoint2I::equalsWithin(const VylPoint2I* other, int32_t tolerance) const
{
    if (!other) {
        return 0;
    }
    // Widening keeps other->x_ plus or minus tolerance from overflowing: with other x INT32_MAX
    // and tolerance 1 the bound is exactly 2147483648. A tolerance of 0 or below never matches.
    const int64_t t = tolerance;
    return x_ > other->x_ - t && x_ < other->x_ + t && y_ > other->y_ - t && y_ < other->y_ + t;
}
