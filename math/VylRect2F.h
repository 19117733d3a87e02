#pragma once

#include <cstdint>

#include "math/VylPoint2F.h"
#include "math/VylSize2F.h"

class VylMargins4F;

// An axis-aligned rectangle: origin and size. Edges: left x, right x + width,
// top y, bottom y + height, whatever the direction of the y axis. Every test
// uses closed edges, and a NaN coordinate fails containment.
class VylRect2F {
public:
    VylRect2F() = default;
    // Null gives zero.
    explicit VylRect2F(const VylRect2F* other);
    // A null part is zero.
    VylRect2F(const VylPoint2F* origin, const VylSize2F* size);
    VylRect2F(float x, float y, float width, float height) : origin_(x, y), size_(width, height) {}
    VylRect2F(const VylRect2F&) = default;
    VylRect2F& operator=(const VylRect2F&) = default;

    static VylRect2F make(float x, float y, float width, float height) { return VylRect2F(x, y, width, height); }
    static VylRect2F zeroRect() { return VylRect2F(); }

    void setZero() { origin_.setZero(); size_.setZero(); }
    void set(float x, float y, float width, float height);
    // A null part is left unchanged.
    void set(const VylPoint2F* origin, const VylSize2F* size);
    // Null changes nothing.
    void assign(const VylRect2F* other);
    void assign(const VylRect2F& other) { *this = other; }
    void setX(float x) { origin_.setX(x); }
    void setY(float y) { origin_.setY(y); }
    void setOrigin(float x, float y) { origin_.set(x, y); }
    void setWidth(float w) { size_.setWidth(w); }
    void setHeight(float h) { size_.setHeight(h); }
    // Null changes nothing.
    void setSize(const VylSize2F* size) { size_.assign(size); }
    void setSize(float width, float height) { size_.set(width, height); }

    float x() const { return origin_.x(); }
    float y() const { return origin_.y(); }
    float width() const { return size_.width(); }
    float height() const { return size_.height(); }
    VylPoint2F* origin() { return &origin_; }
    const VylPoint2F* origin() const { return &origin_; }
    VylSize2F* size() { return &size_; }
    const VylSize2F* size() const { return &size_; }

    float minX() const { return x(); }
    // The centre, or the origin when the extent is not above 0.
    float midX() const { return width() > 0.0f ? x() + width() * 0.5f : x(); }
    float maxX() const { return x() + width(); }
    float minY() const { return y(); }
    float midY() const { return height() > 0.0f ? y() + height() * 0.5f : y(); }
    float maxY() const { return y() + height(); }

    void outset(float left, float right, float top, float bottom);
    // Null changes nothing.
    void outset(const VylMargins4F* margins);
    void inset(float left, float right, float top, float bottom);
    void inset(const VylMargins4F* margins);

    // Origin (0, 0) and an empty size.
    int8_t isZero() const { return origin_.isZero() && size_.isEmpty(); }
    int8_t equals(const VylRect2F* other) const;
    int8_t equalsFloored(const VylRect2F* other) const;
    int8_t equalsRounded(const VylRect2F* other) const;
    int8_t containsPoint(const VylPoint2F* point) const;
    int8_t containsPoint(float px, float py) const;
    // The rectangle grown by the margins (null margins: the plain test).
    int8_t containsPoint(const VylPoint2F* point, const VylMargins4F* margins) const;
    int8_t containsRect(const VylRect2F* other) const;
    // Overlapping or touching.
    int8_t intersects(const VylRect2F* other) const;

    // 1 when one side is null (this becomes the other), -1 when both are
    // (this becomes zero), 0 otherwise.
    int8_t setUnion(const VylRect2F* a, const VylRect2F* b);
    // 1 with a result (one null: a copy of the other; touching rectangles give
    // a zero extent), 0 when they do not meet (zero), -1 when both are null.
    int8_t setIntersection(const VylRect2F* a, const VylRect2F* b);
    // Grows just enough to hold the point; 1 when anything changed.
    int8_t includePoint(float px, float py);
    int8_t includePoint(const VylPoint2F* point);
    // Moves the rectangle, keeping its size, to the centre of the other.
    void centerIn(const VylRect2F* other);

    // A heap copy, or null when memory is exhausted.
    VylRect2F* clone() const;

private:
    VylPoint2F origin_;
    VylSize2F size_;
};
