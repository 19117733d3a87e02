/*
 * Defines the out-of-line members of a signed 32-bit 3D point. Pointer overloads ignore null and
 * forward to the reference forms, which pass the other point's components to the three-value
 * forms. Those apply the inline per-axis operations, so every component goes through the same
 * 64-bit computation and wrap.
 */
#include "math/VylPoint3I.h"

#include "math/VylPoint2I.h"

VylPoint3I::VylPoint3I(const VylPoint3I* other)
{
    if (other) {
        *this = *other;
    }
}

void VylPoint3I::assign(const VylPoint3I* other)
{
    if (other) {
        *this = *other;
    }
}

void VylPoint3I::copyTo(VylPoint3I* out) const
{
    if (out) {
        *out = *this;
    }
}

void VylPoint3I::copyToXY(VylPoint2I* out) const
{
    if (out) {
        out->set(x_, y_);
    }
}

int32_t VylPoint3I::component(int index) const
{
    switch (index) {
    case 0:
        return x_;
    case 1:
        return y_;
    case 2:
        return z_;
    default:
        return 0;
    }
}

void VylPoint3I::add(int32_t dx, int32_t dy, int32_t dz)
{
    addX(dx);
    addY(dy);
    addZ(dz);
}

void VylPoint3I::add(int32_t v)
{
    addX(v);
    addY(v);
    addZ(v);
}

void VylPoint3I::add(const VylPoint3I* other)
{
    if (other) {
        add(*other);
    }
}

void VylPoint3I::add(const VylPoint3I& other)
{
    // The components are copied into arguments before any change, so p.add(p) doubles every
    // component.
    add(other.x_, other.y_, other.z_);
}

void VylPoint3I::subtract(int32_t dx, int32_t dy, int32_t dz)
{
    subtractX(dx);
    subtractY(dy);
    subtractZ(dz);
}

void VylPoint3I::subtract(int32_t v)
{
    subtractX(v);
    subtractY(v);
    subtractZ(v);
}

void VylPoint3I::subtract(const VylPoint3I* other)
{
    if (other) {
        subtract(*other);
    }
}

void VylPoint3I::subtract(const VylPoint3I& other)
{
    subtract(other.x_, other.y_, other.z_);
}

void VylPoint3I::scale(int32_t dx, int32_t dy, int32_t dz)
{
    scaleX(dx);
    scaleY(dy);
    scaleZ(dz);
}

void VylPoint3I::scale(int32_t v)
{
    scaleX(v);
    scaleY(v);
    scaleZ(v);
}

void VylPoint3I::scale(const VylPoint3I* other)
{
    if (other) {
        scale(*other);
    }
}

void VylPoint3I::scale(const VylPoint3I& other)
{
    // Example: p = (2, -3, 4) scaled by itself becomes (4, 9, 16), because the factors were taken
    // before x changed.
    scale(other.x_, other.y_, other.z_);
}

void VylPoint3I::divide(int32_t dx, int32_t dy, int32_t dz)
{
    divideX(dx);
    divideY(dy);
    divideZ(dz);
}

void VylPoint3I::divide(int32_t v)
{
    divideX(v);
    divideY(v);
    divideZ(v);
}

void VylPoint3I::divide(const VylPoint3I* other)
{
    if (other) {
        divide(*other);
    }
}

void VylPoint3I::divide(const VylPoint3I& other)
{
    // Dividing a point by itself gives 1 for each nonzero component, while zero components stay 0.
    divide(other.x_, other.y_, other.z_);
}
