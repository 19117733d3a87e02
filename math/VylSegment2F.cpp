/*
 * Implements the 2D segment's setters, extents and line crossing. lineIntersection writes each
 * segment's line as y = m x + b through lineOf and solves the two equations together.
 */
#include "math/VylSegment2F.h"

#include <cmath>

namespace {

// Slope and intercept of the line through a segment.
void lineOf(const VylPoint2F& start, const VylPoint2F& end, float* slope, float* intercept)
{
    // A vertical segment (dx 0) takes slope 1e10, so its intercept is start.y minus 1e10 times
    // start.x.
    float dx = end.x() - start.x();
    *slope = dx == 0.0f ? 1e10f : (end.y() - start.y()) / dx;
    *intercept = start.y() - *slope * start.x();
}

}  // namespace

VylSegment2F::VylSegment2F(const VylPoint2F* start, const VylPoint2F* end)
{
    set(start, end);
}

void VylSegment2F::set(float x1, float y1, float x2, float y2)
{
    start_.set(x1, y1);
    end_.set(x2, y2);
}

void VylSegment2F::set(const VylPoint2F* start, const VylPoint2F* end)
{
    setStart(start);
    setEnd(end);
}

void VylSegment2F::setStart(const VylPoint2F* point)
{
    if (point) {
        start_ = *point;
    }
}

void VylSegment2F::setEnd(const VylPoint2F* point)
{
    if (point) {
        end_ = *point;
    }
}

float VylSegment2F::width() const
{
    return std::fabs(end_.x() - start_.x());
}

float VylSegment2F::height() const
{
    return std::fabs(end_.y() - start_.y());
}

float VylSegment2F::length() const
{
    // std::hypot gives the Euclidean length without overflow in squaring the differences.
    return std::hypot(end_.x() - start_.x(), end_.y() - start_.y());
}

void VylSegment2F::lineIntersection(const VylSegment2F* other, VylPoint2F* out) const
{
    if (!other || !out) {
        return;
    }
    float m1, b1, m2, b2;
    lineOf(start_, end_, &m1, &b1);
    lineOf(other->start_, other->end_, &m2, &b2);
    // Solving m1 x + b1 = m2 x + b2 gives x = (b1 - b2) k and y = (m2 b1 - m1 b2) k; for example y
    // = x and y = -x + 2 give k = -0.5 and the point (1, 1).
    float k = 1.0f / (m2 - m1);
    out->set((b1 - b2) * k, (m2 * b1 - m1 * b2) * k);
}
