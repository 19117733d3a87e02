/*
 * Builds the triangle from nullable points through VylPoint2F::assign and tests containment with
 * barycentric weights.
 */
#include "math/VylTriangle2F.h"

VylTriangle2F::VylTriangle2F(const VylPoint2F* a, const VylPoint2F* b, const VylPoint2F* c)
{
    a_.assign(a);
    b_.assign(b);
    c_.assign(c);
}

void VylTriangle2F::setZero()
{
    a_.setZero();
    b_.setZero();
    c_.setZero();
}

int8_t VylTriangle2F::containsPoint(const VylPoint2F* point) const
{
    if (!point) {
        return -1;
    }
    const VylPoint2F& p = *point;
    // s and t are the unnormalised barycentric weights of a and b relative to c, and d is their
    // common denominator. At p = a, s equals d and t is 0.
    float s = (p.x() - c_.x()) * (b_.y() - c_.y()) + (p.y() - c_.y()) * (c_.x() - b_.x());
    float t = (c_.y() - a_.y()) * (p.x() - c_.x()) + (a_.x() - c_.x()) * (p.y() - c_.y());
    float d = (a_.x() - c_.x()) * (b_.y() - c_.y()) + (a_.y() - c_.y()) * (c_.x() - b_.x());
    // A negative d reverses every inequality, so both windings work. The inclusive comparisons
    // keep edge points inside.
    if (d < 0.0f) {
        return s <= 0.0f && t <= 0.0f && s + t >= d;
    }
    return s >= 0.0f && t >= 0.0f && s + t <= d;
}
