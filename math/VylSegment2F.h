#pragma once

#include "math/VylPoint2F.h"

// A 2D segment: a start and an end point. Plain value; pointer arguments
// treat null as "nothing to do".
class VylSegment2F {
public:
    VylSegment2F() = default;
    VylSegment2F(float x1, float y1, float x2, float y2) : start_(x1, y1), end_(x2, y2) {}
    // A null point gives zero.
    VylSegment2F(const VylPoint2F* start, const VylPoint2F* end);

    void set(float x1, float y1, float x2, float y2);
    // A null point leaves its end as it is.
    void set(const VylPoint2F* start, const VylPoint2F* end);

    void setStart(const VylPoint2F* point);
    void setStart(float x, float y) { start_.set(x, y); }
    void setStartX(float x) { start_.setX(x); }
    void setStartY(float y) { start_.setY(y); }
    float startX() const { return start_.x(); }
    float startY() const { return start_.y(); }
    VylPoint2F* start() { return &start_; }
    const VylPoint2F* start() const { return &start_; }

    void setEnd(const VylPoint2F* point);
    void setEnd(float x, float y) { end_.set(x, y); }
    void setEndX(float x) { end_.setX(x); }
    void setEndY(float y) { end_.setY(y); }
    float endX() const { return end_.x(); }
    float endY() const { return end_.y(); }
    VylPoint2F* end() { return &end_; }
    const VylPoint2F* end() const { return &end_; }

    float width() const;
    float height() const;
    float length() const;

    // The crossing of the two infinite lines; a vertical line counts with a
    // slope of 1e10, parallel lines give infinities or NaN. Null does nothing.
    void lineIntersection(const VylSegment2F* other, VylPoint2F* out) const;

private:
    VylPoint2F start_;
    VylPoint2F end_;
};
