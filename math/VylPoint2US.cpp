/*
 * Implements VylPoint2US's compound operations by forwarding the two-component, scalar and point
 * forms to the single-axis helpers addX, subtractX, scaleX, divideX and their Y twins, which
 * change each component. The pointer forms do nothing on null.
 */
#include "math/VylPoint2US.h"


VylPoint2US::VylPoint2US(const VylPoint2US* other)
{
    if (other) {
        *this = *other;
    }
}

void VylPoint2US::assign(const VylPoint2US* other)
{
    if (other) {
        *this = *other;
    }
}

// A null out is ignored.
void VylPoint2US::copyTo(VylPoint2US* out) const
{
    if (out) {
        *out = *this;
    }
}

// X changes before Y, and the two axes are independent of each other.
void VylPoint2US::add(uint32_t dx, uint32_t dy)
{
    addX(dx);
    addY(dy);
}

void VylPoint2US::add(uint32_t v)
{
    addX(v);
    addY(v);
}

void VylPoint2US::add(const VylPoint2US* other)
{
    if (other) {
        add(*other);
    }
}

// Other's components are passed as uint32_t arguments and copied before either axis changes, so
// adding a point to itself doubles it.
void VylPoint2US::add(const VylPoint2US& other)
{
    add(other.x_, other.y_);
}

void VylPoint2US::subtract(uint32_t dx, uint32_t dy)
{
    subtractX(dx);
    subtractY(dy);
}

void VylPoint2US::subtract(uint32_t v)
{
    subtractX(v);
    subtractY(v);
}

void VylPoint2US::subtract(const VylPoint2US* other)
{
    if (other) {
        subtract(*other);
    }
}

void VylPoint2US::subtract(const VylPoint2US& other)
{
    subtract(other.x_, other.y_);
}

void VylPoint2US::scale(uint32_t dx, uint32_t dy)
{
    scaleX(dx);
    scaleY(dy);
}

void VylPoint2US::scale(uint32_t v)
{
    scaleX(v);
    scaleY(v);
}

void VylPoint2US::scale(const VylPoint2US* other)
{
    if (other) {
        scale(*other);
    }
}

void VylPoint2US::scale(const VylPoint2US& other)
{
    scale(other.x_, other.y_);
}

void VylPoint2US::divide(uint32_t dx, uint32_t dy)
{
    divideX(dx);
    divideY(dy);
}

void VylPoint2US::divide(uint32_t v)
{
    divideX(v);
    divideY(v);
}

void VylPoint2US::divide(const VylPoint2US* other)
{
    if (other) {
        divide(*other);
    }
}

void VylPoint2US::divide(const VylPoint2US& other)
{
    divide(other.x_, other.y_);
}

// Returns 0 for null; otherwise it compares both components exactly.
int8_t VylPoint2US::equals(const VylPoint2US* other) const
{
    return other && x_ == other->x_ && y_ == other->y_;
}
