#pragma once

#include "math/VylPoint3F.h"

// A 3D segment: a start and an end point. Plain value; pointer arguments
// treat null as "nothing to do".
class VylSegment3F {
public:
    VylSegment3F() = default;
    VylSegment3F(float x1, float y1, float z1, float x2, float y2, float z2) : start_(x1, y1, z1), end_(x2, y2, z2) {}
    VylSegment3F(const VylPoint3F& start, const VylPoint3F& end) : start_(start), end_(end) {}
    // A null point gives zero.
    VylSegment3F(const VylPoint3F* start, const VylPoint3F* end);

    void set(float x1, float y1, float z1, float x2, float y2, float z2);
    // A null point leaves its end as it is.
    void set(const VylPoint3F* start, const VylPoint3F* end);

    void setStart(const VylPoint3F* point);
    void setStart(float x, float y, float z) { start_.set(x, y, z); }
    void setStartX(float x) { start_.setX(x); }
    void setStartY(float y) { start_.setY(y); }
    void setStartZ(float z) { start_.setZ(z); }
    float startX() const { return start_.x(); }
    float startY() const { return start_.y(); }
    float startZ() const { return start_.z(); }
    VylPoint3F* start() { return &start_; }
    const VylPoint3F* start() const { return &start_; }

    void setEnd(const VylPoint3F* point);
    void setEnd(float x, float y, float z) { end_.set(x, y, z); }
    void setEndX(float x) { end_.setX(x); }
    void setEndY(float y) { end_.setY(y); }
    void setEndZ(float z) { end_.setZ(z); }
    float endX() const { return end_.x(); }
    float endY() const { return end_.y(); }
    float endZ() const { return end_.z(); }
    VylPoint3F* end() { return &end_; }
    const VylPoint3F* end() const { return &end_; }

    // End minus start.
    VylPoint3F direction() const { return end_ - start_; }
    float width() const;
    float height() const;
    float depth() const;
    float length() const;
    float squaredLength() const { return direction().squaredLength(); }

private:
    VylPoint3F start_;
    VylPoint3F end_;
};
