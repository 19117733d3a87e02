/*
 * Implements the 3D segment's setters and extents; width, height and depth are absolute per-axis
 * differences, and length is the square root of squaredLength.
 */
#include "math/VylSegment3F.h"

#include <cmath>

VylSegment3F::VylSegment3F(const VylPoint3F* start, const VylPoint3F* end)
{
    set(start, end);
}

void VylSegment3F::set(float x1, float y1, float z1, float x2, float y2, float z2)
{
    start_.set(x1, y1, z1);
    end_.set(x2, y2, z2);
}

// Each end goes through its null-checking setter, so a null point keeps that end's current value.
void VylSegment3F::set(const VylPoint3F* start, const VylPoint3F* end)
{
    setStart(start);
    setEnd(end);
}

void VylSegment3F::setStart(const VylPoint3F* point)
{
    if (point) {
        start_ = *point;
    }
}

void VylSegment3F::setEnd(const VylPoint3F* point)
{
    if (point) {
        end_ = *point;
    }
}

float VylSegment3F::width() const
{
    return std::fabs(end_.x() - start_.x());
}

float VylSegment3F::height() const
{
    return std::fabs(end_.y() - start_.y());
}

float VylSegment3F::depth() const
{
    return std::fabs(end_.z() - start_.z());
}

float VylSegment3F::length() const
{
    return std::sqrt(squaredLength());
}
