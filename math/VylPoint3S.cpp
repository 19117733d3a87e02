/*
 * Implements the out-of-line members of VylPoint3S: the pointer-taking copies, which do nothing on
 * null, and the add, subtract, scale and divide overloads, which all end in the per-axis inline
 * helpers applied to x, y and z in turn.
 */
#include "math/VylPoint3S.h"

#include "math/VylPoint2S.h"

// A null source leaves the default (0, 0, 0) from the member initialisers.
VylPoint3S::VylPoint3S(const VylPoint3S* other)
{
    if (other) {
        *this = *other;
    }
}

void VylPoint3S::assign(const VylPoint3S* other)
{
    if (other) {
        *this = *other;
    }
}

void VylPoint3S::copyTo(VylPoint3S* out) const
{
    if (out) {
        *out = *this;
    }
}

void VylPoint3S::copyToXY(VylPoint2S* out) const
{
    if (out) {
        // Only x and y are passed on; z is dropped.
        out->set(x_, y_);
    }
}

void VylPoint3S::add(int32_t dx, int32_t dy, int32_t dz)
{
    addX(dx);
    addY(dy);
    addZ(dz);
}

void VylPoint3S::add(int32_t v)
{
    addX(v);
    addY(v);
    addZ(v);
}

void VylPoint3S::add(const VylPoint3S* other)
{
    if (other) {
        add(*other);
    }
}

void VylPoint3S::add(const VylPoint3S& other)
{
    // The components are passed by value, so p.add(p) reads them before any change and doubles
    // each one.
    add(other.x_, other.y_, other.z_);
}

void VylPoint3S::subtract(int32_t dx, int32_t dy, int32_t dz)
{
    subtractX(dx);
    subtractY(dy);
    subtractZ(dz);
}

void VylPoint3S::subtract(int32_t v)
{
    subtractX(v);
    subtractY(v);
    subtractZ(v);
}

void VylPoint3S::subtract(const VylPoint3S* other)
{
    if (other) {
        subtract(*other);
    }
}

void VylPoint3S::subtract(const VylPoint3S& other)
{
    subtract(other.x_, other.y_, other.z_);
}

void VylPoint3S::scale(int32_t dx, int32_t dy, int32_t dz)
{
    scaleX(dx);
    scaleY(dy);
    scaleZ(dz);
}

void VylPoint3S::scale(int32_t v)
{
    scaleX(v);
    scaleY(v);
    scaleZ(v);
}

void VylPoint3S::scale(const VylPoint3S* other)
{
    if (other) {
        scale(*other);
    }
}

void VylPoint3S::scale(const VylPoint3S& other)
{
    // With other being this, each component is squared, e.g. (3, -4, 5) becomes (9, 16, 25).
    scale(other.x_, other.y_, other.z_);
}

void VylPoint3S::divide(int32_t dx, int32_t dy, int32_t dz)
{
    divideX(dx);
    divideY(dy);
    divideZ(dz);
}

void VylPoint3S::divide(int32_t v)
{
    divideX(v);
    divideY(v);
    divideZ(v);
}

void VylPoint3S::divide(const VylPoint3S* other)
{
    if (other) {
        divide(*other);
    }
}

void VylPoint3S::divide(const VylPoint3S& other)
{
    divide(other.x_, other.y_, other.z_);
}
