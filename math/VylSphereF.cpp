/*
 * Sphere construction, copying and the sphere and point overlap tests. Both tests compare squared
 * distances against a squared reach, so they take no square root. Only radiusVector calls sqrt.
 */
#include "math/VylSphereF.h"

#include <cmath>

VylSphereF::VylSphereF() = default;

// Delegates to assign, so a null source resets the sphere instead of leaving it undefined.
VylSphereF::VylSphereF(const VylSphereF* other)
{
    assign(other);
}

VylSphereF::VylSphereF(const VylPoint3F* center, float radius) : center_(center), radius_(radius)
{
}

VylSphereF::VylSphereF(float x, float y, float z, float radius) : center_(x, y, z), radius_(radius)
{
}

void VylSphereF::setRadius(float radius)
{
    radius_ = radius;
}

void VylSphereF::setCenter(const VylPoint3F* center)
{
    if (center) {
        center_ = *center;
    }
}

void VylSphereF::setCenter(float x, float y, float z)
{
    center_.set(x, y, z);
}

void VylSphereF::setCenterX(float x)
{
    center_.setX(x);
}

void VylSphereF::setCenterY(float y)
{
    center_.setY(y);
}

void VylSphereF::setCenterZ(float z)
{
    center_.setZ(z);
}

void VylSphereF::getCenter(float* x, float* y, float* z) const
{
    if (x) {
        *x = center_.x();
    }
    if (y) {
        *y = center_.y();
    }
    if (z) {
        *z = center_.z();
    }
}

void VylSphereF::assign(const VylSphereF* other)
{
    if (!other) {
        center_.set(0.0f, 0.0f, 0.0f);
        radius_ = 0.0f;
        return;
    }
    center_ = other->center_;
    radius_ = other->radius_;
}

bool VylSphereF::intersects(const VylSphereF* other) const
{
    // The negated comparison also rejects a NaN radius, not just zero and negative ones.
    if (!other || !(radius_ > 0.0f) || !(other->radius_ > 0.0f)) {
        return false;
    }
    const float dx = other->center_.x() - center_.x();
    const float dy = other->center_.y() - center_.y();
    const float dz = other->center_.z() - center_.z();
    const float reach = radius_ + other->radius_;
    // Example: radii 1 and 2 with centres 3 apart give reach² = 9 and distance² = 9, so touching
    // spheres pass.
    return reach * reach >= dx * dx + dy * dy + dz * dz;
}

bool VylSphereF::containsPoint(const VylPoint3F* point) const
{
    // As in intersects, a radius that is not above 0 (NaN included) contains nothing.
    if (!point || !(radius_ > 0.0f)) {
        return false;
    }
    const float dx = point->x() - center_.x();
    const float dy = point->y() - center_.y();
    const float dz = point->z() - center_.z();
    return radiusSquared() >= dx * dx + dy * dy + dz * dz;
}

VylPoint3F VylSphereF::radiusVector(const VylPoint3F& direction) const
{
    const float x = direction.x();
    const float y = direction.y();
    const float z = direction.z();
    const float length = std::sqrt(x * x + y * y + z * z);
    // A zero-length direction is scaled without dividing, so it returns the zero vector rather
    // than NaNs.
    if (length == 0.0f) {
        return VylPoint3F(x * radius_, y * radius_, z * radius_);
    }
    // Example: direction (3, 0, 4) has length 5, so radius 10 gives (6, 0, 8).
    return VylPoint3F(x / length * radius_, y / length * radius_, z / length * radius_);
}
