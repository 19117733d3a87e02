/*
 * Implements VylPoint3US's out-of-line members: the pointer-taking copy, assign and copyTo, each a
 * no-op on null, and the add, subtract, scale and divide overloads, which fan out to the per-axis
 * inline helpers for x, y and z.
 */
#include "math/VylPoint3US.h"

#include "math/VylPoint2US.h"

// On null the members keep their 0 initialisers.
VylPoint3US::VylPoint3US(const VylPoint3US* other)
{
    if (other) {
        *this = *other;
    }
}

void VylPoint3US::assign(const VylPoint3US* other)
{
    if (other) {
        *this = *other;
    }
}

void VylPoint3US::copyTo(VylPoint3US* out) const
{
    if (out) {
        *out = *this;
    }
}

void VylPoint3US::copyToXY(VylPoint2US* out) const
{
    if (out) {
        // Only x and y are passed; z is dropped.
        out->set(x_, y_);
    }
}

void VylPoint3US::add(uint32_t dx, uint32_t dy, uint32_t dz)
{
    addX(dx);
    addY(dy);
    addZ(dz);
}

void VylPoint3US::add(uint32_t v)
{
    addX(v);
    addY(v);
    addZ(v);
}

void VylPoint3US::add(const VylPoint3US* other)
{
    if (other) {
        add(*other);
    }
}

void VylPoint3US::add(const VylPoint3US& other)
{
    // The uint16_t fields widen to uint32_t and are copied as arguments, so p.subtract(p) sets
    // every component to zero.
    add(other.x_, other.y_, other.z_);
}

void VylPoint3US::subtract(uint32_t dx, uint32_t dy, uint32_t dz)
{
    subtractX(dx);
    subtractY(dy);
    subtractZ(dz);
}

void VylPoint3US::subtract(uint32_t v)
{
    subtractX(v);
    subtractY(v);
    subtractZ(v);
}

void VylPoint3US::subtract(const VylPoint3US* other)
{
    if (other) {
        subtract(*other);
    }
}

void VylPoint3US::subtract(const VylPoint3US& other)
{
    subtract(other.x_, other.y_, other.z_);
}

void VylPoint3US::scale(uint32_t dx, uint32_t dy, uint32_t dz)
{
    scaleX(dx);
    scaleY(dy);
    scaleZ(dz);
}

void VylPoint3US::scale(uint32_t v)
{
    scaleX(v);
    scaleY(v);
    scaleZ(v);
}

void VylPoint3US::scale(const VylPoint3US* other)
{
    if (other) {
        scale(*other);
    }
}

void VylPoint3US::scale(const VylPoint3US& other)
{
    scale(other.x_, other.y_, other.z_);
}

void VylPoint3US::divide(uint32_t dx, uint32_t dy, uint32_t dz)
{
    divideX(dx);
    divideY(dy);
    divideZ(dz);
}

void VylPoint3US::divide(uint32_t v)
{
    divideX(v);
    divideY(v);
    divideZ(v);
}

void VylPoint3US::divide(const VylPoint3US* other)
{
    if (other) {
        divide(*other);
    }
}

void VylPoint3US::divide(const VylPoint3US& other)
{
    // Each per-axis divisor is the matching component, so a zero component in other reaches
    // divUnsigned as a zero divisor.
    divide(other.x_, other.y_, other.z_);
}
