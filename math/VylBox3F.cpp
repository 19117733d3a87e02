/*
 * Keeps a box as two stored corners and works out its sizes and its wireframe from them. Nothing
 * is sorted, so a box with min above max gives negative sizes. Drawing lays out the eight corners
 * and hands them to the shared box wireframe.
 */
#include "math/VylBox3F.h"

#include "math/VylBoxWire.h"

VylBox3F::VylBox3F() : min_(-1.0f, -1.0f, -1.0f), max_(1.0f, 1.0f, 1.0f)
{
}

VylBox3F::VylBox3F(const VylPoint3F* min, const VylPoint3F* max) : min_(min), max_(max)
{
}

VylBox3F::VylBox3F(float minX, float minY, float minZ, float maxX, float maxY, float maxZ)
    : min_(minX, minY, minZ), max_(maxX, maxY, maxZ)
{
}

void VylBox3F::setZero()
{
    min_.set(0.0f, 0.0f, 0.0f);
    max_.set(0.0f, 0.0f, 0.0f);
}

void VylBox3F::set(const VylPoint3F* min, const VylPoint3F* max)
{
    min_ = VylPoint3F(min);
    max_ = VylPoint3F(max);
}

VylPoint2F VylBox3F::size2D() const
{
    return VylPoint2F(max_.x() - min_.x(), max_.y() - min_.y());
}

VylPoint3F VylBox3F::size() const
{
    return VylPoint3F(max_.x() - min_.x(), max_.y() - min_.y(), max_.z() - min_.z());
}

void VylBox3F::draw() const
{
    const float x0 = min_.x();
    const float y0 = min_.y();
    const float z0 = min_.z();
    const float x1 = max_.x();
    const float y1 = max_.y();
    const float z1 = max_.z();
    // Corner i + 4 is corner i with y raised from min to max, and the wireframe's index lists are
    // built on this pairing. For example, 0 (x0, y0, z1) sits under 4 (x0, y1, z1).
    const float corners[24] = {
        x0, y0, z1,  x1, y0, z1,  x1, y0, z0,  x0, y0, z0,
        x0, y1, z1,  x1, y1, z1,  x1, y1, z0,  x0, y1, z0,
    };
    VylBoxWire::draw(corners);
}
