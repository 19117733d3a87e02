#pragma once

#include <cstdint>

#include "math/VylPoint3F.h"
#include "math/VylQuaternion4F.h"

// A rotation about an arbitrary axis, kept beside a 3D object's Euler
// angles: an axis and an angle, or a quaternion given directly. The
// quaternion and the GL matrix are computed only when asked and cached
// until the next change. A plain structure held by pointer.
class VylAxisRotation {
public:
    enum : uint8_t { QuaternionStale = 1, MatrixStale = 2 };

    // No axis, angle 0, quaternion (0, 0, 0, 0), matrix stale.
    VylAxisRotation();
    // The axis copied (null is the zero axis) and the quaternion computed at once.
    VylAxisRotation(const VylPoint3F& axis, float radians);
    VylAxisRotation(const VylPoint3F* axis, float radians);
    VylAxisRotation(const VylAxisRotation& other);
    VylAxisRotation& operator=(const VylAxisRotation&) = delete;
    ~VylAxisRotation();

    // The axis is kept as given, not normalised.
    VylPoint3F* setAxis(const VylPoint3F& axis);
    VylAxisRotation* setAngle(float radians);
    void setAxisAngle(const VylPoint3F& axis, float radians);
    // Null changes nothing; otherwise the axis goes and the quaternion is
    // used as it is until an axis is set again.
    const VylQuaternion4F* setQuaternion(const VylQuaternion4F* quaternion);

    const VylPoint3F* axis() const { return axis_; }
    float angle() const { return angle_; }
    uint8_t flags() const { return flags_; }
    const VylQuaternion4F* quaternion();
    // 16 doubles in GL element order.
    const double* matrix();
    // Brings the other's cache up to date, then copies everything; null
    // changes nothing.
    void copyFrom(VylAxisRotation* other);

private:
    VylPoint3F* axis_ = nullptr;
    float angle_ = 0.0f;
    VylQuaternion4F quaternion_;
    double matrix_[16] = {};
    uint8_t flags_ = MatrixStale;
};
