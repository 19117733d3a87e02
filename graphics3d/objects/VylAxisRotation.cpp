/*
 * Keeps an axis and an angle, or a quaternion given directly, and derives the quaternion and then
 * the matrix from them only on demand. Setters only mark the caches stale. quaternion() recomputes
 * from the axis and angle and marks the matrix stale, and matrix() first brings the quaternion up
 * to date. The axis is heap-allocated and owned, and it is deleted once a quaternion is given.
 */
#include "graphics3d/objects/VylAxisRotation.h"

#include <algorithm>
#include <new>

VylAxisRotation::VylAxisRotation()
{
    // The default quaternion is all zero rather than the identity, and only the matrix is marked
    // stale.
    quaternion_.setZero();
}

VylAxisRotation::VylAxisRotation(const VylPoint3F& axis, float radians) : VylAxisRotation(&axis, radians) {}

VylAxisRotation::VylAxisRotation(const VylPoint3F* axis, float radians)
    : axis_(new (std::nothrow) VylPoint3F(axis)), angle_(radians), flags_(QuaternionStale | MatrixStale)
{
    quaternion();
}

VylAxisRotation::VylAxisRotation(const VylAxisRotation& other) : VylAxisRotation()
{
    copyFrom(const_cast<VylAxisRotation*>(&other));
}

VylAxisRotation::~VylAxisRotation()
{
    delete axis_;
}

VylPoint3F* VylAxisRotation::setAxis(const VylPoint3F& axis)
{
    // The axis is allocated again after a quaternion removed it; if that allocation fails, only
    // the flags change.
    if (!axis_) {
        axis_ = new (std::nothrow) VylPoint3F();
    }
    if (axis_) {
        *axis_ = axis;
    }
    flags_ |= QuaternionStale | MatrixStale;
    return axis_;
}

VylAxisRotation* VylAxisRotation::setAngle(float radians)
{
    angle_ = radians;
    flags_ |= QuaternionStale | MatrixStale;
    return this;
}

void VylAxisRotation::setAxisAngle(const VylPoint3F& axis, float radians)
{
    setAxis(axis);
    setAngle(radians);
}

const VylQuaternion4F* VylAxisRotation::setQuaternion(const VylQuaternion4F* quaternion)
{
    if (!quaternion) {
        return &quaternion_;
    }
    delete axis_;
    axis_ = nullptr;
    quaternion_ = *quaternion;
    // The given quaternion is current, so only the matrix becomes stale.
    flags_ = uint8_t((flags_ & ~QuaternionStale) | MatrixStale);
    return &quaternion_;
}

const VylQuaternion4F* VylAxisRotation::quaternion()
{
    if (flags_ & QuaternionStale) {
        // Without an axis (after a quaternion was given) a new angle turns
        // about no axis: the zero axis gives the identity rotation.
        const VylPoint3F none;
        quaternion_.setAxisAngle(axis_ ? axis_ : &none, angle_);
        flags_ = uint8_t((flags_ & ~QuaternionStale) | MatrixStale);
    }
    return &quaternion_;
}

const double* VylAxisRotation::matrix()
{
    quaternion();
    if (flags_ & MatrixStale) {
        quaternion_.toMatrix(matrix_);
        flags_ &= uint8_t(~MatrixStale);
    }
    return matrix_;
}

void VylAxisRotation::copyFrom(VylAxisRotation* other)
{
    if (!other || other == this) {
        return;
    }
    // Refreshing the other first makes the copied quaternion and matrix current, so the copied
    // flags have both stale bits clear.
    other->matrix();
    if (other->axis_) {
        setAxis(*other->axis_);
    } else {
        delete axis_;
        axis_ = nullptr;
    }
    angle_ = other->angle_;
    quaternion_ = other->quaternion_;
    std::copy_n(other->matrix_, 16, matrix_);
    flags_ = other->flags_;
}
