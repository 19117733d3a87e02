/*
 * Implements VylPoint2S's compound operations, each built from the single-axis helpers declared in
 * the header, so every result is narrowed back to 16 bits. The pointer forms do nothing on null,
 * and equals returns 0 for null.
 */
#include "math/VylPoint2S.h"


VylPoint2S::VylPoint2S(const VylPoint2S* other)
{
    if (other) {
        *this = *other;
    }
}

void VylPoint2S::assign(const VylPoint2S* other)
{
    if (other) {
        *this = *other;
    }
}

void VylPoint2S::copyTo(VylPoint2S* out) const
{
    if (out) {
        *out = *this;
    }
}

void VylPoint2S::add(int32_t dx, int32_t dy)
{
    addX(dx);
    addY(dy);
}

void VylPoint2S::add(int32_t v)
{
    addX(v);
    addY(v);
}

void VylPoint2S::add(const VylPoint2S* other)
{
    if (other) {
        add(*other);
    }
}

// Passes other's int16 components, widened to int32, as the two deltas. They are copied first, so
// a point can be added to itself.
void VylPoint2S::add(const VylPoint2S& other)
{
    add(other.x_, other.y_);
}

void VylPoint2S::subtract(int32_t dx, int32_t dy)
{
    subtractX(dx);
    subtractY(dy);
}

void VylPoint2S::subtract(int32_t v)
{
    subtractX(v);
    subtractY(v);
}

void VylPoint2S::subtract(const VylPoint2S* other)
{
    if (other) {
        subtract(*other);
    }
}

void VylPoint2S::subtract(const VylPoint2S& other)
{
    subtract(other.x_, other.y_);
}

void VylPoint2S::scale(int32_t dx, int32_t dy)
{
    scaleX(dx);
    scaleY(dy);
}

void VylPoint2S::scale(int32_t v)
{
    scaleX(v);
    scaleY(v);
}

void VylPoint2S::scale(const VylPoint2S* other)
{
    if (other) {
        scale(*other);
    }
}

void VylPoint2S::scale(const VylPoint2S& other)
{
    scale(other.x_, other.y_);
}

// Each axis divides on its own, so a zero divisor on one axis leaves only that axis unchanged.
void VylPoint2S::divide(int32_t dx, int32_t dy)
{
    divideX(dx);
    divideY(dy);
}

void VylPoint2S::divide(int32_t v)
{
    divideX(v);
    divideY(v);
}

void VylPoint2S::divide(const VylPoint2S* other)
{
    if (other) {
        divide(*other);
    }
}

void VylPoint2S::divide(const VylPoint2S& other)
{
    divide(other.x_, other.y_);
}

int8_t VylPoint2S::equals(const VylPoint2S* other) const
{
    // Exact comparison of both 16-bit components.
    return other && x_ == other->x_ && y_ == other->y_;
}
