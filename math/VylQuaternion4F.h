#pragma once

#include "math/VylPoint3F.h"

// The engine's rotation value: x, y, z the vector part, w the scalar part.
// Plain value; the default is (0, 0, 0, 0), not the identity. Angles are in
// radians unless a name says degrees; axes are used as given, not normalised.
class VylQuaternion4F {
public:
    VylQuaternion4F() = default;
    VylQuaternion4F(float x, float y, float z, float w) : x_(x), y_(y), z_(z), w_(w) {}
    VylQuaternion4F(const VylQuaternion4F&) = default;
    VylQuaternion4F& operator=(const VylQuaternion4F&) = default;

    void set(float x, float y, float z, float w) { x_ = x; y_ = y; z_ = z; w_ = w; }
    void setX(float x) { x_ = x; }
    void setY(float y) { y_ = y; }
    void setZ(float z) { z_ = z; }
    void setW(float w) { w_ = w; }
    float x() const { return x_; }
    float y() const { return y_; }
    float z() const { return z_; }
    float w() const { return w_; }
    // Null leaves the value unchanged.
    void assign(const VylQuaternion4F* other);
    void assign(const VylQuaternion4F& other) { *this = other; }
    void setZero() { set(0.0f, 0.0f, 0.0f, 0.0f); }
    void setIdentity() { set(0.0f, 0.0f, 0.0f, 1.0f); }

    void normalize();
    float length() const;
    float dot(const VylQuaternion4F& other) const;
    void negate();
    void conjugate();
    // out = the conjugate divided by the length: the inverse of a unit quaternion.
    void inverse(VylQuaternion4F* out) const;

    // A null axis counts as the zero vector.
    void setAxisAngle(const VylPoint3F* axis, float radians);
    void setAxisAngleDegrees(const VylPoint3F* axis, float degrees);
    // The rotation axis, (0, 0, 0) when there is none.
    void axis(VylPoint3F* out) const;
    // 2 acos(w) in radians, w clamped to [-1, 1].
    float angle() const;

    // this = a * b (Hamilton product); a or b may be this value.
    void setProduct(const VylQuaternion4F& a, const VylQuaternion4F& b);
    // this = inverse(a) * b.
    void setDifference(const VylQuaternion4F& a, const VylQuaternion4F& b);
    // The rotation matrix of a unit quaternion, in GL column order.
    void toMatrix(double m[16]) const;
    // Rotates by the matrix above in float arithmetic; in and out may be one point.
    void rotate(const VylPoint3F* in, VylPoint3F* out) const;
    void rotate(VylPoint3F* point) const { rotate(point, point); }
    // Spherical interpolation along the shorter arc; the result is not normalised.
    void slerp(const VylQuaternion4F& a, const VylQuaternion4F& b, float t);
    // angles.z turns about x, angles.x about y and angles.y about z (radians).
    void setEulerAngles(const VylPoint3F* angles);
    // Not the inverse of setEulerAngles: x = asin, y and z = atan2 terms (radians).
    void eulerAngles(VylPoint3F* out) const;

private:
    float x_ = 0.0f;
    float y_ = 0.0f;
    float z_ = 0.0f;
    float w_ = 0.0f;
};
