/*
 * Implements VylQuaternion4F's math: the length, inverse, axis-angle and Euler conversions, the
 * Hamilton product, a rotation matrix and spherical interpolation. The product, inverse, rotation
 * and slerp read every input into locals before writing, which lets their arguments alias this
 * value or each other. rotate and toMatrix build the same nine rotation terms, in float and double
 * respectively.
 */
#include "math/VylQuaternion4F.h"

#include <algorithm>
#include <cmath>

#include "math/VylMathUtils.h"
#include "math/VylValueArith.h"

namespace {

// Cosine between the two quaternions above which slerp blends linearly, because sin(omega) is then
// too small to divide by.
constexpr float kSlerpLinearAbove = 0.9999f;

}  // namespace

void VylQuaternion4F::assign(const VylQuaternion4F* other)
{
    if (other) {
        *this = *other;
    }
}

void VylQuaternion4F::normalize()
{
    const float inv = 1.0f / length();
    x_ *= inv;
    y_ *= inv;
    z_ *= inv;
    w_ *= inv;
}

float VylQuaternion4F::length() const
{
    return std::sqrt(x_ * x_ + y_ * y_ + z_ * z_ + w_ * w_);
}

float VylQuaternion4F::dot(const VylQuaternion4F& o) const
{
    return x_ * o.x_ + y_ * o.y_ + z_ * o.z_ + w_ * o.w_;
}

void VylQuaternion4F::negate()
{
    set(-x_, -y_, -z_, -w_);
}

void VylQuaternion4F::conjugate()
{
    x_ = -x_;
    y_ = -y_;
    z_ = -z_;
}

void VylQuaternion4F::inverse(VylQuaternion4F* out) const
{
    const float inv = 1.0f / length();
    // All arguments are computed before set runs, so q.inverse(&q) works in place.
    out->set(-x_ * inv, -y_ * inv, -z_ * inv, w_ * inv);
}

void VylQuaternion4F::setAxisAngle(const VylPoint3F* axis, float radians)
{
    const VylPoint3F a(axis);
    const float h = radians * 0.5f;
    const float s = std::sin(h);
    set(a.x() * s, a.y() * s, a.z() * s, std::cos(h));
}

void VylQuaternion4F::setAxisAngleDegrees(const VylPoint3F* axis, float degrees)
{
    // Half the angle in double with the engine's degree constant, then to float.
    const float h = static_cast<float>(degrees * vylarith::kDegToRad * 0.5);
    // setAxisAngle halves its angle again, so h is doubled here; 90 degrees gives h = 45 *
    // kDegToRad and passes 90 * kDegToRad on.
    setAxisAngle(axis, h * 2.0f);
}

void VylQuaternion4F::axis(VylPoint3F* out) const
{
    // For a unit quaternion this is the squared sine of half the angle; it is zero at w = 1 or -1,
    // where no axis exists.
    const float s = 1.0f - w_ * w_;
    if (s <= 0.0f) {
        out->setZero();
        return;
    }
    const float r = std::sqrt(s);
    out->set(x_ / r, y_ / r, z_ / r);
}

float VylQuaternion4F::angle() const
{
    return 2.0f * VylMathUtils::safeAcos(w_);
}

void VylQuaternion4F::setProduct(const VylQuaternion4F& a, const VylQuaternion4F& b)
{
    const float x = a.w_ * b.x_ + b.w_ * a.x_ + a.y_ * b.z_ - a.z_ * b.y_;
    const float y = a.w_ * b.y_ + b.w_ * a.y_ + a.z_ * b.x_ - a.x_ * b.z_;
    const float z = a.w_ * b.z_ + b.w_ * a.z_ + a.x_ * b.y_ - a.y_ * b.x_;
    const float w = a.w_ * b.w_ - a.x_ * b.x_ - a.y_ * b.y_ - a.z_ * b.z_;
    set(x, y, z, w);
}

void VylQuaternion4F::setDifference(const VylQuaternion4F& a, const VylQuaternion4F& b)
{
    VylQuaternion4F inv;
    a.inverse(&inv);
    // For a unit a, multiplying a by this result gives back b.
    setProduct(inv, b);
}

void VylQuaternion4F::toMatrix(double m[16]) const
{
    const double x = x_;
    const double y = y_;
    const double z = z_;
    const double w = w_;
    // The identity (0, 0, 0, 1) gives the 4x4 identity matrix; entries 3, 7, 11 and 12 to 14 are
    // always 0, so there is no translation.
    m[0] = 1.0 - 2.0 * (y * y + z * z);
    m[1] = 2.0 * (x * y + z * w);
    m[2] = 2.0 * (x * z - y * w);
    m[3] = 0.0;
    m[4] = 2.0 * (x * y - z * w);
    m[5] = 1.0 - 2.0 * (x * x + z * z);
    m[6] = 2.0 * (y * z + x * w);
    m[7] = 0.0;
    m[8] = 2.0 * (x * z + y * w);
    m[9] = 2.0 * (y * z - x * w);
    m[10] = 1.0 - 2.0 * (x * x + y * y);
    m[11] = 0.0;
    m[12] = 0.0;
    m[13] = 0.0;
    m[14] = 0.0;
    m[15] = 1.0;
}

void VylQuaternion4F::rotate(const VylPoint3F* in, VylPoint3F* out) const
{
    const float x = x_;
    const float y = y_;
    const float z = z_;
    const float w = w_;
    const float m0 = 1.0f - 2.0f * (y * y + z * z);
    const float m1 = 2.0f * (x * y + z * w);
    const float m2 = 2.0f * (x * z - y * w);
    const float m4 = 2.0f * (x * y - z * w);
    const float m5 = 1.0f - 2.0f * (x * x + z * z);
    const float m6 = 2.0f * (y * z + x * w);
    const float m8 = 2.0f * (x * z + y * w);
    const float m9 = 2.0f * (y * z - x * w);
    const float m10 = 1.0f - 2.0f * (x * x + y * y);
    const float vx = in->x();
    const float vy = in->y();
    const float vz = in->z();
    // out is written only after in has been read into vx, vy and vz, so the two may be the same
    // point; each output is one matrix row times the vector.
    out->set(m0 * vx + m4 * vy + m8 * vz, m1 * vx + m5 * vy + m9 * vz, m2 * vx + m6 * vy + m10 * vz);
}

void VylQuaternion4F::slerp(const VylQuaternion4F& a, const VylQuaternion4F& b, float t)
{
    const VylQuaternion4F start = a;
    // a and b are copied first, so either may be this while set overwrites it.
    VylQuaternion4F end = b;
    float c = start.dot(end);
    if (c < 0.0f) {
        // q and -q are the same rotation; flipping end when the dot is negative keeps the path on
        // the shorter arc.
        end.negate();
        c = -c;
    }
    float s0;
    float s1;
    if (c > kSlerpLinearAbove) {
        s0 = 1.0f - t;
        s1 = t;
    } else {
        const float sn = std::sqrt(1.0f - c * c);
        // With c >= 0, omega lies in [0, pi/2]; at t = 0, s0 = sin(omega)/sn = 1 and s1 = 0, so
        // the result is start.
        const float omega = std::atan2(sn, c);
        s0 = std::sin((1.0f - t) * omega) / sn;
        s1 = std::sin(t * omega) / sn;
    }
    set(s0 * start.x_ + s1 * end.x_, s0 * start.y_ + s1 * end.y_, s0 * start.z_ + s1 * end.z_,
        s0 * start.w_ + s1 * end.w_);
}

void VylQuaternion4F::setEulerAngles(const VylPoint3F* angles)
{
    const VylPoint3F v(angles);
    // The half-angles are formed in float, and their sines and cosines are kept in double;
    // all-zero angles give (0, 0, 0, 1).
    const double ca = std::cos(v.x() * 0.5f);
    const double sa = std::sin(v.x() * 0.5f);
    const double cb = std::cos(v.y() * 0.5f);
    const double sb = std::sin(v.y() * 0.5f);
    const double cc = std::cos(v.z() * 0.5f);
    const double sc = std::sin(v.z() * 0.5f);
    set(static_cast<float>(cb * sc * ca - sb * cc * sa),
        static_cast<float>(cb * cc * sa + sb * sc * ca),
        static_cast<float>(sb * cc * ca - cb * sc * sa),
        static_cast<float>(cb * cc * ca + sb * sc * sa));
}

void VylQuaternion4F::eulerAngles(VylPoint3F* out) const
{
    const double x = x_;
    const double y = y_;
    const double z = z_;
    const double w = w_;
    // Clamping keeps asin defined when rounding pushes the term slightly past plus or minus 1.
    const double s = std::clamp(-2.0 * (x * z + y * w), -1.0, 1.0);
    out->set(static_cast<float>(std::asin(s)),
             static_cast<float>(std::atan2(2.0 * (y * z - x * w), 1.0 - 2.0 * (x * x + y * y))),
             static_cast<float>(std::atan2(2.0 * (x * y - z * w), 1.0 - 2.0 * (y * y + z * z))));
}
