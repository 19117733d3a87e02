#pragma once

#include <cstdint>

class VylAngles2F;
class VylGLMatrix4x4;
class VylPoint2F;
class VylRandomizer;

// A 3D position, also the engine's 3D vector. Plain value: no virtual
// operations, copied freely; pointer arguments treat null as "nothing to do".
class VylPoint3F {
public:
    VylPoint3F() = default;
    explicit VylPoint3F(float x) : x_(x) {}
    VylPoint3F(float x, float y) : x_(x), y_(y) {}
    VylPoint3F(float x, float y, float z) : x_(x), y_(y), z_(z) {}
    explicit VylPoint3F(const VylPoint3F* other);
    // Three doubles, rounded to float.
    explicit VylPoint3F(const double* xyz);
    // A random unit direction (see setRandomDirection); (0, 0, 1) without a randomizer.
    explicit VylPoint3F(const VylRandomizer* randomizer);
    VylPoint3F(const VylPoint3F&) = default;
    VylPoint3F& operator=(const VylPoint3F&) = default;

    VylPoint3F* setX(float x) { x_ = x; return this; }
    VylPoint3F* setY(float y) { y_ = y; return this; }
    VylPoint3F* setZ(float z) { z_ = z; return this; }
    VylPoint3F* set(float x, float y, float z) { x_ = x; y_ = y; z_ = z; return this; }
    VylPoint3F* setXY(float x, float y) { x_ = x; y_ = y; return this; }
    VylPoint3F* setAll(float v) { x_ = v; y_ = v; z_ = v; return this; }
    void setZero() { x_ = 0.0f; y_ = 0.0f; z_ = 0.0f; }
    void setUnitX() { set(1.0f, 0.0f, 0.0f); }
    void setUnitY() { set(0.0f, 1.0f, 0.0f); }
    void setUnitZ() { set(0.0f, 0.0f, 1.0f); }
    // (0, 0, 1) turned about x and then y by random angles in [0, 2 pi] drawn
    // while a shared randomizer exists. Unit length, not uniform over the sphere.
    void setRandomDirection();
    VylPoint3F* assign(const VylPoint3F* other);
    void assign(const VylPoint3F& other) { *this = other; }
    // x and y from another point; z is kept.
    void assignXY(const VylPoint3F* other);
    void assignXY(const VylPoint2F* other);

    float x() const { return x_; }
    float y() const { return y_; }
    float z() const { return z_; }
    void copyTo(VylPoint3F* out) const;
    void copyToXY(VylPoint2F* out) const;

    void addX(float v) { x_ += v; }
    void addY(float v) { y_ += v; }
    void addZ(float v) { z_ += v; }
    void add(float dx, float dy) { x_ += dx; y_ += dy; }
    void add(float dx, float dy, float dz) { x_ += dx; y_ += dy; z_ += dz; }
    void add(float v) { x_ += v; y_ += v; z_ += v; }
    void add(const VylPoint3F* other);
    void add(const VylPoint3F& other) { x_ += other.x_; y_ += other.y_; z_ += other.z_; }

    void subtractX(float v) { x_ -= v; }
    void subtractY(float v) { y_ -= v; }
    void subtractZ(float v) { z_ -= v; }
    void subtract(float dx, float dy) { x_ -= dx; y_ -= dy; }
    void subtract(float dx, float dy, float dz) { x_ -= dx; y_ -= dy; z_ -= dz; }
    void subtract(float v) { x_ -= v; y_ -= v; z_ -= v; }
    void subtract(const VylPoint3F* other);
    void subtract(const VylPoint3F& other) { x_ -= other.x_; y_ -= other.y_; z_ -= other.z_; }

    void scaleX(float v) { x_ *= v; }
    void scaleY(float v) { y_ *= v; }
    void scaleZ(float v) { z_ *= v; }
    void scale(float sx, float sy) { x_ *= sx; y_ *= sy; }
    void scale(float sx, float sy, float sz) { x_ *= sx; y_ *= sy; z_ *= sz; }
    void scale(float v) { x_ *= v; y_ *= v; z_ *= v; }
    void scale(const VylPoint3F* other);
    void scale(const VylPoint3F& other) { x_ *= other.x_; y_ *= other.y_; z_ *= other.z_; }

    void divideX(float v) { x_ /= v; }
    void divideY(float v) { y_ /= v; }
    void divideZ(float v) { z_ /= v; }
    void divide(float dx, float dy) { x_ /= dx; y_ /= dy; }
    void divide(float dx, float dy, float dz) { x_ /= dx; y_ /= dy; z_ /= dz; }
    void divide(float v) { x_ /= v; y_ /= v; z_ /= v; }
    void divide(const VylPoint3F* other);
    void divide(const VylPoint3F& other) { x_ /= other.x_; y_ /= other.y_; z_ /= other.z_; }

    int8_t equals(const VylPoint3F& other) const { return x_ == other.x_ && y_ == other.y_ && z_ == other.z_; }
    int8_t isZero() const { return x_ == 0.0f && y_ == 0.0f && z_ == 0.0f; }

    // A heap copy, or null when memory is exhausted.
    VylPoint3F* clone() const;
    void lerp(const VylPoint3F& a, const VylPoint3F& b, float t);
    void interpolate(const VylPoint3F& a, const VylPoint3F& b, float total, float part);

    float maxComponent() const;
    // The direction as azimuth and elevation in degrees.
    VylAngles2F angles() const;
    // this = M * (x, y, z, 1), computed in double.
    void transform(const VylGLMatrix4x4& matrix);
    // True when the other vector is this one or its exact negation.
    int8_t isParallel(const VylPoint3F& other) const;
    void cross(const VylPoint3F& a, const VylPoint3F& b);
    // (a - b) x (b - c), normalised.
    void triangleNormal(const VylPoint3F& a, const VylPoint3F& b, const VylPoint3F& c);
    void setTriangleCross(const VylPoint3F& a, const VylPoint3F& b, const VylPoint3F& c);
    static VylPoint3F triangleCross(const VylPoint3F& a, const VylPoint3F& b, const VylPoint3F& c);
    float dot(const VylPoint3F& other) const { return x_ * other.x_ + y_ * other.y_ + z_ * other.z_; }
    void setVector(const VylPoint3F* from, const VylPoint3F* to);
    float length() const;
    float squaredLength() const { return x_ * x_ + y_ * y_ + z_ * z_; }
    void normalize();

    float distance(const VylPoint3F& other) const;
    // The two-value forms measure to (x, y, 0).
    float distance(float x, float y) const;
    float distance(float x, float y, float z) const;
    float squaredDistance(const VylPoint3F& other) const;
    float squaredDistance(float x, float y) const;
    float squaredDistance(float x, float y, float z) const;
    float distanceX(const VylPoint3F& other) const;
    float distanceY(const VylPoint3F& other) const;
    float distanceZ(const VylPoint3F& other) const;

    void rotateX(float radians);
    void rotateY(float radians);
    void rotateZ(float radians);

    // Pitch and yaw of the direction: out[0] pitch, out[1] yaw, out[2] 0.
    // Degrees in [0, 360) for toAngles, plain radians for toAnglesRadians.
    void toAngles(float* out) const;
    void toAnglesRadians(float* out) const;
    // Angle to another unit vector.
    float angleTo(const VylPoint3F& other) const;
    float angleToRadians(const VylPoint3F& other) const;
    static float angleBetween(const VylPoint3F* a, const VylPoint3F* b);
    static float angleBetweenRadians(const VylPoint3F* a, const VylPoint3F* b);
    // This value holds three angles in radians; writes the columns of Rx * Ry * Rz.
    void axesFromEulerAngles(VylPoint3F* first, VylPoint3F* second, VylPoint3F* third) const;

    VylPoint3F operator-() const { return VylPoint3F(-x_, -y_, -z_); }
    VylPoint3F operator+(const VylPoint3F& o) const { return VylPoint3F(x_ + o.x_, y_ + o.y_, z_ + o.z_); }
    VylPoint3F operator-(const VylPoint3F& o) const { return VylPoint3F(x_ - o.x_, y_ - o.y_, z_ - o.z_); }
    VylPoint3F operator*(const VylPoint3F& o) const { return VylPoint3F(x_ * o.x_, y_ * o.y_, z_ * o.z_); }
    VylPoint3F operator/(const VylPoint3F& o) const { return VylPoint3F(x_ / o.x_, y_ / o.y_, z_ / o.z_); }
    VylPoint3F operator+(float s) const { return VylPoint3F(x_ + s, y_ + s, z_ + s); }
    VylPoint3F operator-(float s) const { return VylPoint3F(x_ - s, y_ - s, z_ - s); }
    VylPoint3F operator*(float s) const { return VylPoint3F(x_ * s, y_ * s, z_ * s); }
    VylPoint3F operator/(float s) const { return VylPoint3F(x_ / s, y_ / s, z_ / s); }
    VylPoint3F& operator+=(const VylPoint3F& o) { add(o); return *this; }
    VylPoint3F& operator-=(const VylPoint3F& o) { subtract(o); return *this; }
    VylPoint3F& operator*=(const VylPoint3F& o) { scale(o); return *this; }
    VylPoint3F& operator/=(const VylPoint3F& o) { divide(o); return *this; }

private:
    float x_ = 0.0f;
    float y_ = 0.0f;
    float z_ = 0.0f;
};
