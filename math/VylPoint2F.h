/*
 * Declares a two-float point used both as a position and as a vector. Most operations change it in
 * place, and the setters and the pointer assign return this so that calls can be chained.
 */
#pragma once

#include <cstdint>

class VylPoint3F;

// A 2D position or vector of two floats. Plain value: no virtual operations,
// copied freely; pointer arguments treat null as "nothing to do".
class VylPoint2F {
public:
    VylPoint2F() = default;
    // y stays 0.
    explicit VylPoint2F(float x) : x_(x) {}
    VylPoint2F(float x, float y) : x_(x), y_(y) {}
    // A null other leaves (0, 0).
    explicit VylPoint2F(const VylPoint2F* other);
    VylPoint2F(const VylPoint2F&) = default;
    VylPoint2F& operator=(const VylPoint2F&) = default;

    VylPoint2F* setX(float x) { x_ = x; return this; }
    VylPoint2F* setY(float y) { y_ = y; return this; }
    VylPoint2F* set(float x, float y) { x_ = x; y_ = y; return this; }
    VylPoint2F* setAll(float v) { x_ = v; y_ = v; return this; }
    void setZero() { x_ = 0.0f; y_ = 0.0f; }
    VylPoint2F* assign(const VylPoint2F* other);
    // The reference form needs no null check.
    void assign(const VylPoint2F& other) { *this = other; }
    // Takes x and y of a 3D point.
    VylPoint2F* assign(const VylPoint3F* other);
    // Needs at least two floats; null is ignored.
    void setFromArray(const float* values);

    float x() const { return x_; }
    float y() const { return y_; }
    void copyTo(VylPoint2F* out) const;
    // Writes (x, y, 0).
    void copyTo(VylPoint3F* out) const;

    void addX(float v) { x_ += v; }
    void addY(float v) { y_ += v; }
    void add(float dx, float dy) { x_ += dx; y_ += dy; }
    void add(float v) { x_ += v; y_ += v; }
    void add(const VylPoint2F* other);
    void add(const VylPoint2F& other) { x_ += other.x_; y_ += other.y_; }

    void subtractX(float v) { x_ -= v; }
    void subtractY(float v) { y_ -= v; }
    void subtract(float dx, float dy) { x_ -= dx; y_ -= dy; }
    void subtract(float v) { x_ -= v; y_ -= v; }
    void subtract(const VylPoint2F* other);
    void subtract(const VylPoint2F& other) { x_ -= other.x_; y_ -= other.y_; }

    void scaleX(float v) { x_ *= v; }
    void scaleY(float v) { y_ *= v; }
    void scale(float sx, float sy) { x_ *= sx; y_ *= sy; }
    void scale(float v) { x_ *= v; y_ *= v; }
    void scale(const VylPoint2F* other);
    void scale(const VylPoint2F& other) { x_ *= other.x_; y_ *= other.y_; }

    // This is float division, so a zero divisor gives infinity or NaN by IEEE rules; nothing is
    // checked.
    void divideX(float v) { x_ /= v; }
    void divideY(float v) { y_ /= v; }
    void divide(float dx, float dy) { x_ /= dx; y_ /= dy; }
    void divide(float v) { x_ /= v; y_ /= v; }
    void divide(const VylPoint2F* other);
    void divide(const VylPoint2F& other) { x_ /= other.x_; y_ /= other.y_; }

    int8_t equals(const VylPoint2F* other) const;
    // Exact float comparison, so values that differ only by rounding compare unequal.
    int8_t equals(const VylPoint2F& other) const { return x_ == other.x_ && y_ == other.y_; }
    int8_t equals(float x, float y) const { return x_ == x && y_ == y; }
    int8_t equalsFloored(const VylPoint2F* other) const;
    // The reference forms forward to the pointer forms, whose null check then never triggers.
    int8_t equalsFloored(const VylPoint2F& other) const { return equalsFloored(&other); }
    int8_t equalsRounded(const VylPoint2F* other) const;
    int8_t equalsRounded(const VylPoint2F& other) const { return equalsRounded(&other); }
    int8_t equalsWithin(const VylPoint2F* other, float tolerance) const;
    int8_t equalsWithin(const VylPoint2F& other, float tolerance) const { return equalsWithin(&other, tolerance); }
    // Exact tests against 0 and 1.
    int8_t isZero() const { return x_ == 0.0f && y_ == 0.0f; }
    int8_t isOne() const { return x_ == 1.0f && y_ == 1.0f; }

    // A heap copy, or null when memory is exhausted.
    VylPoint2F* clone() const;
    // t is not clamped.
    void lerp(const VylPoint2F& a, const VylPoint2F& b, float t);
    // Moves part of total along the way; total must be nonzero.
    void interpolate(const VylPoint2F& a, const VylPoint2F& b, float total, float part);

    // Not normalised; the result is |a| |b| times the cosine of the angle between them.
    float dot(const VylPoint2F& other) const { return x_ * other.x_ + y_ * other.y_; }
    void setVector(const VylPoint2F* from, const VylPoint2F* to);
    float length() const;
    // Takes no square root, so it is cheaper than length when only comparing distances.
    float squaredLength() const { return x_ * x_ + y_ * y_; }
    static float squaredLength(float x, float y) { return x * x + y * y; }
    float distance(const VylPoint2F& other) const;
    float distance(float x, float y) const;
    float squaredDistance(const VylPoint2F& other) const;
    float squaredDistance(float x, float y) const;
    // Absolute difference along one axis only.
    float distanceX(const VylPoint2F& other) const;
    float distanceY(const VylPoint2F& other) const;
    void normalize();
    // A null pivot or an s of 1 leaves the point unchanged.
    void scaleAbout(const VylPoint2F* pivot, float s);

    // Degrees; a positive angle turns counterclockwise unless clockwise is true.
    void rotate(bool clockwise, float degrees);
    void rotateRadians(bool clockwise, float radians);
    // Sets a unit vector at that angle, with 0 degrees along +x.
    void setAngle(float degrees);
    void setPolar(float degrees, float length);
    // Direction in degrees, in [0, 360).
    float angle() const;
    // atan2 brought below 2 pi by fmod; negative angles stay negative.
    float angleRadians() const;
    // Angle in degrees to another unit vector.
    float angleTo(const VylPoint2F& other) const;
    // Both inputs are normalised copies, so their lengths need not be 1; the result lies in [0,
    // 180] degrees.
    static float angleBetween(const VylPoint2F* a, const VylPoint2F* b);
    static float angleBetweenRadians(const VylPoint2F* a, const VylPoint2F* b);

    // 1 when the point lies strictly right of the line a to b, 0 otherwise,
    // -1 when a required point is null.
    int8_t isRightOfLine(float ax, float ay, float bx, float by) const;
    // Returns -1 if a or b is null.
    int8_t isRightOfLine(const VylPoint2F* a, const VylPoint2F* b) const;
    static int8_t isRightOfLine(const VylPoint2F* p, const VylPoint2F* a, const VylPoint2F* b);
    static int8_t isRightOfLine(float px, float py, float ax, float ay, float bx, float by);

    // Returns 1 inside, 0 outside and -1 when a corner is null.
    int8_t isInTriangle(const VylPoint2F* a, const VylPoint2F* b, const VylPoint2F* c) const;
    int8_t isInTriangle(float ax, float ay, float bx, float by, float cx, float cy) const;
    static int8_t isInTriangle(const VylPoint2F* p, const VylPoint2F* a, const VylPoint2F* b, const VylPoint2F* c);
    static int8_t isInTriangle(float px, float py, float ax, float ay, float bx, float by, float cx, float cy);

private:
    // Both components default to 0.
    float x_ = 0.0f;
    float y_ = 0.0f;
};
