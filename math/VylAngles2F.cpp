/*
 * Implements the pointer-taking members of VylAngles2F by checking for null and forwarding to the
 * value overloads. It also implements conversions between angles and directions and the
 * great-circle distances, all of which are left to VylMathUtils.
 */
#include "math/VylAngles2F.h"

#include "math/VylMathUtils.h"

VylAngles2F::VylAngles2F(const VylAngles2F* other)
{
    assign(other);
}

void VylAngles2F::assign(const VylAngles2F* other)
{
    // A null source leaves the angles unchanged.
    if (other) {
        *this = *other;
    }
}

void VylAngles2F::copyTo(VylAngles2F* out) const
{
    if (out) {
        *out = *this;
    }
}

void VylAngles2F::setFromDirection(const VylPoint3F* direction)
{
    // A null direction leaves the angles unchanged.
    if (direction) {
        VylMathUtils::anglesFromDirection(*direction, this);
    }
}

VylPoint3F VylAngles2F::toDirection() const
{
    VylPoint3F direction;
    VylMathUtils::directionFromAngles(*this, &direction);
    return direction;
}

VylPoint3F VylAngles2F::toDirection(float radius) const
{
    VylPoint3F direction;
    VylMathUtils::directionFromAngles(*this, &direction, radius);
    // Same conversion as toDirection(), with the length given by the radius.
    return direction;
}

void VylAngles2F::add(const VylAngles2F* other)
{
    if (other) {
        add(*other);
    }
}

void VylAngles2F::subtract(const VylAngles2F* other)
{
    if (other) {
        subtract(*other);
    }
}

void VylAngles2F::scale(const VylAngles2F* other)
{
    if (other) {
        scale(*other);
    }
}

void VylAngles2F::divide(const VylAngles2F* other)
{
    if (other) {
        divide(*other);
    }
}

int8_t VylAngles2F::equals(const VylAngles2F* other) const
{
    // A null other answers 0, meaning not equal.
    return other ? equals(*other) : 0;
}

float VylAngles2F::distanceTo(const VylAngles2F* other, float radius) const
{
    return other ? VylMathUtils::greatCircleDistance(*this, *other, radius) : 0.0f;
}

float VylAngles2F::distanceTo(float azimuth, float elevation, float radius) const
{
    // Wraps the two angles in a temporary VylAngles2F so one distance routine serves both
    // overloads.
    return VylMathUtils::greatCircleDistance(*this, VylAngles2F(azimuth, elevation), radius);
}
