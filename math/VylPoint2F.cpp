/*
 * Implements VylPoint2F's out-of-line operations: pointer overloads that check for null and
 * forward to the reference forms, tolerant comparisons, interpolation, lengths and distances,
 * rotation and angles, and line and triangle side tests. Degree arguments go through vylarith
 * conversions. The triangle test is built on the strict right-of-line test, and the pointer forms
 * of both return -1 for a null argument.
 */
#include "math/VylPoint2F.h"

#include <cmath>
#include <new>

#include "math/VylPoint3F.h"
#include "math/VylValueArith.h"

// A null other leaves the default (0, 0).
VylPoint2F::VylPoint2F(const VylPoint2F* other)
{
    if (other) {
        *this = *other;
    }
}

VylPoint2F* VylPoint2F::assign(const VylPoint2F* other)
{
    if (other) {
        *this = *other;
    }
    return this;
}

// Drops the third coordinate; a null other leaves the point unchanged.
VylPoint2F* VylPoint2F::assign(const VylPoint3F* other)
{
    if (other) {
        x_ = other->x();
        y_ = other->y();
    }
    return this;
}

// Reads values[0] and values[1], so the array must hold at least two floats.
void VylPoint2F::setFromArray(const float* values)
{
    if (values) {
        x_ = values[0];
        y_ = values[1];
    }
}

void VylPoint2F::copyTo(VylPoint2F* out) const
{
    if (out) {
        *out = *this;
    }
}

void VylPoint2F::copyTo(VylPoint3F* out) const
{
    if (out) {
        out->set(x_, y_, 0.0f);
    }
}

void VylPoint2F::add(const VylPoint2F* other)
{
    if (other) {
        add(*other);
    }
}

void VylPoint2F::subtract(const VylPoint2F* other)
{
    if (other) {
        subtract(*other);
    }
}

void VylPoint2F::scale(const VylPoint2F* other)
{
    if (other) {
        scale(*other);
    }
}

void VylPoint2F::divide(const VylPoint2F* other)
{
    if (other) {
        divide(*other);
    }
}

int8_t VylPoint2F::equals(const VylPoint2F* other) const
{
    return other && equals(*other);
}

// Compares by floor: 1.2 and 1.9 match, but -0.1 and 0.1 do not, since their floors are -1 and 0.
int8_t VylPoint2F::equalsFloored(const VylPoint2F* other) const
{
    return other && std::floor(x_) == std::floor(other->x_) && std::floor(y_) == std::floor(other->y_);
}

// std::round sends halves away from zero, so 2.4 and 1.6 both give 2 and match, while 2.5 gives 3.
int8_t VylPoint2F::equalsRounded(const VylPoint2F* other) const
{
    return other && std::round(x_) == std::round(other->x_) && std::round(y_) == std::round(other->y_);
}

// The bounds are strict, so a tolerance of 0 or below never matches, even for equal points. With
// tolerance 0.5, x 1.0 matches 1.4 but not 1.5.
int8_t VylPoint2F::equalsWithin(const VylPoint2F* other, float tolerance) const
{
    return other && x_ > other->x_ - tolerance && x_ < other->x_ + tolerance && y_ > other->y_ - tolerance
        && y_ < other->y_ + tolerance;
}

VylPoint2F* VylPoint2F::clone() const
{
    return new (std::nothrow) VylPoint2F(*this);
}

// Computes a + (b - a) * t without clamping t, so t outside [0, 1] extrapolates. For a (0, 0), b
// (10, 4) and t 0.25 the result is (2.5, 1).
void VylPoint2F::lerp(const VylPoint2F& a, const VylPoint2F& b, float t)
{
    x_ = (b.x_ - a.x_) * t + a.x_;
    y_ = (b.y_ - a.y_) * t + a.y_;
}

// The fraction is part / total; a total of 0 makes it infinite or NaN.
void VylPoint2F::interpolate(const VylPoint2F& a, const VylPoint2F& b, float total, float part)
{
    lerp(a, b, part / total);
}

void VylPoint2F::setVector(const VylPoint2F* from, const VylPoint2F* to)
{
    if (!from || !to) {
        // A null end gives the zero vector.
        setZero();
        return;
    }
    x_ = to->x_ - from->x_;
    y_ = to->y_ - from->y_;
}

float VylPoint2F::length() const
{
    // std::hypot does not overflow in the intermediate squares that x * x + y * y would compute.
    return std::hypot(x_, y_);
}

float VylPoint2F::distance(const VylPoint2F& other) const
{
    return std::hypot(x_ - other.x_, y_ - other.y_);
}

float VylPoint2F::distance(float x, float y) const
{
    return std::hypot(x_ - x, y_ - y);
}

float VylPoint2F::squaredDistance(const VylPoint2F& other) const
{
    return squaredLength(x_ - other.x_, y_ - other.y_);
}

float VylPoint2F::squaredDistance(float x, float y) const
{
    return squaredLength(x_ - x, y_ - y);
}

float VylPoint2F::distanceX(const VylPoint2F& other) const
{
    return std::fabs(x_ - other.x_);
}

float VylPoint2F::distanceY(const VylPoint2F& other) const
{
    return std::fabs(y_ - other.y_);
}

void VylPoint2F::normalize()
{
    const float len = length();
    // A zero vector stays (0, 0) instead of being divided by zero.
    if (len != 0.0f) {
        x_ /= len;
        y_ /= len;
    }
}

void VylPoint2F::scaleAbout(const VylPoint2F* pivot, float s)
{
    // Moves the point along its line from the pivot: pivot (1, 1), point (3, 1) and s 2 give (5,
    // 1).
    if (!pivot || s == 1.0f) {
        return;
    }
    x_ = pivot->x_ + (x_ - pivot->x_) * s;
    y_ = pivot->y_ + (y_ - pivot->y_) * s;
}

void VylPoint2F::rotate(bool clockwise, float degrees)
{
    rotateRadians(clockwise, vylarith::degToRad(degrees));
}

void VylPoint2F::rotateRadians(bool clockwise, float radians)
{
    // Positive angles turn counterclockwise in y-up axes, and clockwise negates the angle: (1, 0)
    // turned 90 degrees counterclockwise becomes about (0, 1). The temporaries keep the old x for
    // computing y.
    const float a = clockwise ? -radians : radians;
    const float c = std::cos(a);
    const float s = std::sin(a);
    const float x = x_ * c - y_ * s;
    const float y = x_ * s + y_ * c;
    x_ = x;
    y_ = y;
}

void VylPoint2F::setAngle(float degrees)
{
    const float a = vylarith::degToRad(degrees);
    x_ = std::cos(a);
    y_ = std::sin(a);
}

void VylPoint2F::setPolar(float degrees, float length)
{
    // This is the unit-circle point scaled by length, with 0 degrees along +x.
    const float a = vylarith::degToRad(degrees);
    x_ = length * std::cos(a);
    y_ = length * std::sin(a);
}

float VylPoint2F::angle() const
{
    return vylarith::normalizeDegrees360(vylarith::radToDeg(std::atan2(y_, x_)));
}

float VylPoint2F::angleRadians() const
{
    // atan2 already lies in [-pi, pi], so the fmod leaves it as is: (0, -1) gives about -pi/2.
    return static_cast<float>(std::fmod(static_cast<double>(std::atan2(y_, x_)), 6.283185307179586));
}

float VylPoint2F::angleTo(const VylPoint2F& other) const
{
    // Neither vector is normalised here. clampUnit keeps rounding error in the dot product from
    // putting acos outside its domain.
    return vylarith::radToDeg(std::acos(vylarith::clampUnit(dot(other))));
}

float VylPoint2F::angleBetweenRadians(const VylPoint2F* a, const VylPoint2F* b)
{
    // A null argument becomes (0, 0), which normalize leaves at zero, so the dot product is 0 and
    // the result is pi / 2.
    VylPoint2F u(a);
    VylPoint2F v(b);
    u.normalize();
    v.normalize();
    return std::acos(vylarith::clampUnit(u.dot(v)));
}

float VylPoint2F::angleBetween(const VylPoint2F* a, const VylPoint2F* b)
{
    return vylarith::radToDeg(angleBetweenRadians(a, b));
}

int8_t VylPoint2F::isRightOfLine(float px, float py, float ax, float ay, float bx, float by)
{
    // The sign of the cross product of (p - a) and (b - a): a (0, 0), b (0, 1) and p (1, 0) give
    // 1, so right is the clockwise side in y-up axes. Points on the line give 0.
    return (by - ay) * (px - ax) - (py - ay) * (bx - ax) > 0.0f;
}

int8_t VylPoint2F::isRightOfLine(float ax, float ay, float bx, float by) const
{
    return isRightOfLine(x_, y_, ax, ay, bx, by);
}

int8_t VylPoint2F::isRightOfLine(const VylPoint2F* a, const VylPoint2F* b) const
{
    if (!a || !b) {
        return -1;
    }
    return isRightOfLine(x_, y_, a->x_, a->y_, b->x_, b->y_);
}

int8_t VylPoint2F::isRightOfLine(const VylPoint2F* p, const VylPoint2F* a, const VylPoint2F* b)
{
    if (!p) {
        return -1;
    }
    return p->isRightOfLine(a, b);
}

int8_t VylPoint2F::isInTriangle(float px, float py, float ax, float ay, float bx, float by, float cx, float cy)
{
    // A point is inside when it is on the same side of all three edges, so either winding works.
    // For counterclockwise corners every test gives 0 inside; for clockwise corners every test
    // gives 1. A point on an edge gives 0 for that edge, so it counts as inside only with
    // counterclockwise corners.
    const int8_t ab = isRightOfLine(px, py, ax, ay, bx, by);
    const int8_t bc = isRightOfLine(px, py, bx, by, cx, cy);
    // Stops early once two edges disagree.
    if (ab != bc) {
        return 0;
    }
    return isRightOfLine(px, py, cx, cy, ax, ay) == ab;
}

int8_t VylPoint2F::isInTriangle(float ax, float ay, float bx, float by, float cx, float cy) const
{
    return isInTriangle(x_, y_, ax, ay, bx, by, cx, cy);
}

int8_t VylPoint2F::isInTriangle(const VylPoint2F* a, const VylPoint2F* b, const VylPoint2F* c) const
{
    if (!a || !b || !c) {
        return -1;
    }
    return isInTriangle(x_, y_, a->x_, a->y_, b->x_, b->y_, c->x_, c->y_);
}

int8_t VylPoint2F::isInTriangle(const VylPoint2F* p, const VylPoint2F* a, const VylPoint2F* b, const VylPoint2F* c)
{
    // Returns -1 for a null point; the member form handles null corners.
    if (!p) {
        return -1;
    }
    return p->isInTriangle(a, b, c);
}
