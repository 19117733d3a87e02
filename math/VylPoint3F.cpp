/*
 * Defines the out-of-line parts of a float 3D vector: pointer overloads that ignore null and
 * forward to the reference forms, construction from doubles or a random direction, interpolation,
 * cross products and triangle normals, lengths, distances, rotations and angle conversions. Random
 * directions start at +z and are turned by draws from the shared randomizer. The angle helpers
 * pass their cosine through clampUnit before calling acos. Cross products and rotations compute
 * every new component into locals before storing, so old values are still read unchanged.
 */
#include "math/VylPoint3F.h"

#include <cmath>
#include <new>

#include "math/VylAngles2F.h"
#include "math/VylGLMatrix4x4.h"
#include "math/VylMathUtils.h"
#include "math/VylPoint2F.h"
#include "math/VylRandomizer.h"
#include "math/VylValueArith.h"

VylPoint3F::VylPoint3F(const VylPoint3F* other)
{
    if (other) {
        *this = *other;
    }
}

VylPoint3F::VylPoint3F(const double* xyz)
{
    // Only the first three elements are read; on null the point stays (0, 0, 0).
    if (xyz) {
        x_ = static_cast<float>(xyz[0]);
        y_ = static_cast<float>(xyz[1]);
        z_ = static_cast<float>(xyz[2]);
    }
}

namespace {

// Turning (0, 0, 1) about x and then y keeps unit length, because both steps are rotations. Each
// angle is a fresh VylRandomizer::random() draw scaled by 2 pi.
void turnRandomly(VylPoint3F& p)
{
    const float twoPi = 6.2831855f;
    p.setUnitZ();
    p.rotateX(VylRandomizer::random() * twoPi);
    p.rotateY(VylRandomizer::random() * twoPi);
}

} // namespace

VylPoint3F::VylPoint3F(const VylRandomizer* randomizer)
    : z_(1.0f)
{
    if (randomizer) {
        turnRandomly(*this);
    }
}

void VylPoint3F::setRandomDirection()
{
    // Reset first so that, with no shared randomizer, the result is (0, 0, 1) rather than the
    // previous value.
    setUnitZ();
    if (VylRandomizer::shared()) {
        turnRandomly(*this);
    }
}

VylPoint3F* VylPoint3F::assign(const VylPoint3F* other)
{
    if (other) {
        *this = *other;
    }
    return this;
}

void VylPoint3F::assignXY(const VylPoint3F* other)
{
    if (other) {
        x_ = other->x_;
        y_ = other->y_;
    }
}

void VylPoint3F::assignXY(const VylPoint2F* other)
{
    if (other) {
        x_ = other->x();
        y_ = other->y();
    }
}

void VylPoint3F::copyTo(VylPoint3F* out) const
{
    if (out) {
        *out = *this;
    }
}

void VylPoint3F::copyToXY(VylPoint2F* out) const
{
    if (out) {
        out->set(x_, y_);
    }
}

void VylPoint3F::add(const VylPoint3F* other)
{
    if (other) {
        add(*other);
    }
}

void VylPoint3F::subtract(const VylPoint3F* other)
{
    if (other) {
        subtract(*other);
    }
}

void VylPoint3F::scale(const VylPoint3F* other)
{
    if (other) {
        scale(*other);
    }
}

void VylPoint3F::divide(const VylPoint3F* other)
{
    if (other) {
        divide(*other);
    }
}

VylPoint3F* VylPoint3F::clone() const
{
    return new (std::nothrow) VylPoint3F(*this);
}

void VylPoint3F::lerp(const VylPoint3F& a, const VylPoint3F& b, float t)
{
    // Example: a.x = 2, b.x = 6, t = 0.25 gives (6 - 2) * 0.25 + 2 = 3; a t outside [0, 1]
    // extrapolates.
    x_ = (b.x_ - a.x_) * t + a.x_;
    y_ = (b.y_ - a.y_) * t + a.y_;
    z_ = (b.z_ - a.z_) * t + a.z_;
}

void VylPoint3F::interpolate(const VylPoint3F& a, const VylPoint3F& b, float total, float part)
{
    lerp(a, b, part / total);
}

float VylPoint3F::maxComponent() const
{
    float m = x_ > y_ ? x_ : y_;
    return m > z_ ? m : z_;
}

VylAngles2F VylPoint3F::angles() const
{
    VylAngles2F result;
    VylMathUtils::anglesFromDirection(*this, &result);
    return result;
}

void VylPoint3F::transform(const VylGLMatrix4x4& matrix)
{
    *this = matrix.transformPoint(*this);
}

int8_t VylPoint3F::isParallel(const VylPoint3F& other) const
{
    // Compares exactly, so (2, 0, 0) against (1, 0, 0) gives false even though both point along x.
    return equals(other) || equals(-other);
}

void VylPoint3F::cross(const VylPoint3F& a, const VylPoint3F& b)
{
    // All three components are computed before set, so a or b may be this same point.
    const float x = a.y_ * b.z_ - a.z_ * b.y_;
    const float y = a.z_ * b.x_ - a.x_ * b.z_;
    const float z = a.x_ * b.y_ - a.y_ * b.x_;
    set(x, y, z);
}

void VylPoint3F::setTriangleCross(const VylPoint3F& a, const VylPoint3F& b, const VylPoint3F& c)
{
    // Example: a = (1, 0, 0), b = (0, 0, 0), c = (0, 1, 0) gives (1, 0, 0) x (0, -1, 0) = (0, 0,
    // -1).
    cross(a - b, b - c);
}

VylPoint3F VylPoint3F::triangleCross(const VylPoint3F& a, const VylPoint3F& b, const VylPoint3F& c)
{
    VylPoint3F result;
    result.setTriangleCross(a, b, c);
    return result;
}

void VylPoint3F::triangleNormal(const VylPoint3F& a, const VylPoint3F& b, const VylPoint3F& c)
{
    setTriangleCross(a, b, c);
    normalize();
}

void VylPoint3F::setVector(const VylPoint3F* from, const VylPoint3F* to)
{
    if (!from || !to) {
        setZero();
        return;
    }
    *this = *to - *from;
}

float VylPoint3F::length() const
{
    return std::sqrt(squaredLength());
}

void VylPoint3F::normalize()
{
    const float len = length();
    // A zero vector is left as zero rather than divided by zero.
    if (len != 0.0f) {
        x_ /= len;
        y_ /= len;
        z_ /= len;
    }
}

float VylPoint3F::distance(const VylPoint3F& other) const
{
    return std::sqrt(squaredDistance(other));
}

float VylPoint3F::distance(float x, float y) const
{
    return std::sqrt(squaredDistance(x, y));
}

float VylPoint3F::distance(float x, float y, float z) const
{
    return std::sqrt(squaredDistance(x, y, z));
}

float VylPoint3F::squaredDistance(const VylPoint3F& other) const
{
    return (*this - other).squaredLength();
}

float VylPoint3F::squaredDistance(float x, float y) const
{
    return squaredDistance(x, y, 0.0f);
}

float VylPoint3F::squaredDistance(float x, float y, float z) const
{
    return (*this - VylPoint3F(x, y, z)).squaredLength();
}

float VylPoint3F::distanceX(const VylPoint3F& other) const
{
    return std::fabs(x_ - other.x_);
}

float VylPoint3F::distanceY(const VylPoint3F& other) const
{
    return std::fabs(y_ - other.y_);
}

float VylPoint3F::distanceZ(const VylPoint3F& other) const
{
    return std::fabs(z_ - other.z_);
}

void VylPoint3F::rotateX(float radians)
{
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Both old y_ and z_ are needed, so the results go to locals first. Example: (0, 1, 0) turned
    // by pi/2 becomes (0, 0, 1).
    const float y = y_ * c - z_ * s;
    const float z = y_ * s + z_ * c;
    y_ = y;
    z_ = z;
}

void VylPoint3F::rotateY(float radians)
{
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const float x = x_ * c + z_ * s;
    const float z = z_ * c - x_ * s;
    x_ = x;
    z_ = z;
}

void VylPoint3F::rotateZ(float radians)
{
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const float x = x_ * c - y_ * s;
    const float y = x_ * s + y_ * c;
    x_ = x;
    y_ = y;
}

void VylPoint3F::toAnglesRadians(float* out) const
{
    if (!out) {
        return;
    }
    const float tiny = 1.0000000116860974e-07f;
    // Yaw runs from +z toward +x; for near-vertical directions it is forced to 0.
    const float yaw = (std::fabs(x_) < tiny && std::fabs(z_) < tiny) ? 0.0f : std::atan2(x_, z_);
    // Pitch is the negated elevation, so (0, 1, 0) gives -pi/2 and horizontal directions give 0.
    out[0] = -std::atan2(y_, std::hypot(x_, z_));
    out[1] = yaw;
    out[2] = 0.0f;
}

void VylPoint3F::toAngles(float* out) const
{
    if (!out) {
        return;
    }
    toAnglesRadians(out);
    out[0] = vylarith::normalizeDegrees360(vylarith::radToDeg(out[0]));
    out[1] = vylarith::normalizeDegrees360(vylarith::radToDeg(out[1]));
}

float VylPoint3F::angleToRadians(const VylPoint3F& other) const
{
    // acos accepts only [-1, 1], so the dot product goes through vylarith::clampUnit first.
    // Nothing here normalises, so non-unit inputs give a dot that is not a cosine.
    return std::acos(vylarith::clampUnit(dot(other)));
}

float VylPoint3F::angleTo(const VylPoint3F& other) const
{
    return vylarith::radToDeg(angleToRadians(other));
}

float VylPoint3F::angleBetweenRadians(const VylPoint3F* a, const VylPoint3F* b)
{
    // Copying through the pointer constructor turns a null argument into the zero vector, which
    // normalize leaves unchanged.
    VylPoint3F u(a);
    VylPoint3F v(b);
    u.normalize();
    v.normalize();
    return std::acos(vylarith::clampUnit(u.dot(v)));
}

float VylPoint3F::angleBetween(const VylPoint3F* a, const VylPoint3F* b)
{
    return vylarith::radToDeg(angleBetweenRadians(a, b));
}

void VylPoint3F::axesFromEulerAngles(VylPoint3F* first, VylPoint3F* second, VylPoint3F* third) const
{
    // The components are read as radians about x, y and z, and each output pointer is optional.
    // Example: all zero gives (1, 0, 0), (0, 1, 0) and (0, 0, 1).
    const float sx = std::sin(x_);
    const float cx = std::cos(x_);
    const float sy = std::sin(y_);
    const float cy = std::cos(y_);
    const float sz = std::sin(z_);
    const float cz = std::cos(z_);
    if (first) {
        first->set(cy * cz, cx * sz + sx * sy * cz, sx * sz - cx * sy * cz);
    }
    if (second) {
        second->set(-cy * sz, cx * cz - sx * sy * sz, sx * cz + cx * sy * sz);
    }
    if (third) {
        third->set(sy, -sx * cy, cx * cy);
    }
}
