/*
 * Stores a 2D polyline's points beside the inherited distance and angle tables, plus an optional
 * bounding rectangle. addPoint appends a point and extends every present table from the previous
 * point, so the tables stay current while points are only appended. setPoint, translate and scale
 * move points without touching the tables; recompute rebuilds a chosen range afterwards.
 * positionAt reads a locator's distance and segment index and interpolates along that segment.
 */
#include "math/paths/VylPolyline2F.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "math/paths/VylPathLocator.h"

VylPolyline2F::VylPolyline2F()
{
    // The base constructor leaves capacity 200 and no tables. This allocate makes both tables and
    // the points with 200 entries.
    allocate(DefaultGrowBy);
}

VylPolyline2F::VylPolyline2F(uint32_t n, uint8_t flags) : VylPolyline(n, flags)
{
    if (allocate(n) < 0) {
        freePoints();
        return;
    }
    if (flags & BoundsRect) {
        bounds_ = new (std::nothrow) VylRect2F();
        if (!bounds_) {
            freePoints();
        }
    }
}

VylPolyline2F::~VylPolyline2F()
{
    freePoints();
    deleteBounds();
}

int32_t VylPolyline2F::init(uint32_t n, uint8_t flags)
{
    // allocate then makes both tables and the points with n entries, so after it succeeds the
    // lengths and angles tables exist for any n above 0.
    VylPolyline::init(n, flags);
    if (allocate(n) < 0) {
        freePoints();
        deleteBounds();
        return -1;
    }
    deleteBounds();
    if (flags & BoundsRect) {
        bounds_ = new (std::nothrow) VylRect2F();
        if (!bounds_) {
            freePoints();
            return -2;
        }
    }
    return 0;
}

int32_t VylPolyline2F::numDimensions() const
{
    return 2;
}

int32_t VylPolyline2F::allocate(uint32_t n)
{
    if (VylPolyline::allocate(n) < 0) {
        clear();
        return -1;
    }
    freePoints();
    // count_ resets here because the points it counted have been freed.
    count_ = 0;
    if (n > 0) {
        points_ = new (std::nothrow) VylPoint2F[n]();
        if (!points_) {
            clear();
            return -2;
        }
        pointCapacity_ = n;
    }
    return 0;
}

int32_t VylPolyline2F::grow()
{
    // Tables cleared under points in use grow back past them.
    do {
        if (VylPolyline::grow() < 0) {
            return -1;
        }
    } while (capacity_ <= count_);
    // The points array takes the tables' new capacity. The copy stops at the smaller of the old
    // point room and the new capacity.
    VylPoint2F* grown = new (std::nothrow) VylPoint2F[capacity_]();
    if (!grown) {
        clear();
        return -2;
    }
    if (points_) {
        std::copy(points_, points_ + std::min(pointCapacity_, capacity_), grown);
    }
    delete[] points_;
    points_ = grown;
    pointCapacity_ = capacity_;
    return 0;
}

void VylPolyline2F::clear()
{
    VylPolyline::clear();
    freePoints();
    count_ = 0;
    deleteBounds();
}

void VylPolyline2F::freePoints()
{
    delete[] points_;
    points_ = nullptr;
    pointCapacity_ = 0;
}

void VylPolyline2F::deleteBounds()
{
    delete bounds_;
    bounds_ = nullptr;
}

int32_t VylPolyline2F::segmentVector(uint32_t i, VylPoint2F* out) const
{
    if (!points_ || !out || i >= segmentCount()) {
        return -1;
    }
    out->set(points_[i + 1].x() - points_[i].x(), points_[i + 1].y() - points_[i].y());
    return 0;
}

int32_t VylPolyline2F::addPoint(const VylPoint2F* point)
{
    return point ? addPoint(point->x(), point->y()) : -1;
}

int32_t VylPolyline2F::addPoint(float x, float y)
{
    // Every add checks the room again: a capacity or growBy of 0, or tables
    // cleared under the points, must never let a write pass an array.
    while (count_ >= capacity_ || count_ >= pointCapacity_) {
        if (grow() < 0) {
            return -2;
        }
    }
    points_[count_].set(x, y);
    if (bounds_) {
        // The first point starts the rectangle at zero size; later points widen it.
        if (count_ == 0) {
            bounds_->set(x, y, 0.0f, 0.0f);
        } else {
            bounds_->includePoint(x, y);
        }
    }
    if (count_ == 0) {
        if (lengths_) {
            lengths_[0] = 0.0f;
        }
    } else {
        VylPoint2F d;
        // Example: points (0,0) then (3,4) give d = (3,4), so entry 1 of the distance table
        // becomes 0 + 5 and angle entry 0 takes d's angle.
        d.setVector(&points_[count_ - 1], &points_[count_]);
        if (lengths_) {
            lengths_[count_] = lengths_[count_ - 1] + d.length();
        }
        if (angles_) {
            angles_[count_ - 1] = d.angle();
        }
    }
    ++count_;
    return 0;
}

void VylPolyline2F::setPoint(uint32_t i, const VylPoint2F* point)
{
    if (point) {
        setPoint(i, point->x(), point->y());
    }
}

void VylPolyline2F::setPoint(uint32_t i, float x, float y)
{
    if (i < count_) {
        points_[i].set(x, y);
    }
}

void VylPolyline2F::translate(const VylPoint2F* vector)
{
    if (!vector) {
        return;
    }
    for (uint32_t i = 0; i < count_; ++i) {
        points_[i].set(points_[i].x() + vector->x(), points_[i].y() + vector->y());
    }
}

void VylPolyline2F::scale(const VylPoint2F* factors)
{
    if (!factors) {
        return;
    }
    for (uint32_t i = 0; i < count_; ++i) {
        points_[i].set(points_[i].x() * factors->x(), points_[i].y() * factors->y());
    }
}

uint8_t VylPolyline2F::tableMask() const
{
    return static_cast<uint8_t>((bounds_ ? BoundsRect : 0) | (angles_ ? AnglesTable : 0) |
                                (lengths_ ? LengthsTable : 0));
}

int32_t VylPolyline2F::recompute(uint8_t mask, uint32_t first, uint32_t n)
{
    // first must name an existing point and n must be positive; otherwise the call answers -1 and
    // nothing is rebuilt.
    if (first >= count_ || !points_ || n == 0) {
        return -1;
    }
    const uint64_t end = static_cast<uint64_t>(first) + n;
    VylPoint2F v;
    if ((mask & AnglesTable) && angles_ && segmentCount() > 0) {
        const uint64_t lastSegment = std::min<uint64_t>(end - 1, segmentCount() - 1);
        // Angles start one segment early, because moving point first also changes segment first -
        // 1. For example, first 3 and n 2 rebuild segments 2 to 4, capped at the last segment.
        for (uint32_t s = first > 0 ? first - 1 : 0; s <= lastSegment; ++s) {
            segmentVector(s, &v);
            angles_[s] = v.angle();
        }
    }
    if ((mask & LengthsTable) && lengths_) {
        // last is entry first + n, capped at the last point. The entries after it keep their own
        // segments, so they only shift by however much entry last changed.
        const uint32_t last = end < count_ ? static_cast<uint32_t>(end) : count_ - 1;
        const float old = lengths_[last];
        for (uint32_t i = first; i <= last; ++i) {
            if (i == 0) {
                lengths_[0] = 0.0f;
            } else {
                segmentVector(i - 1, &v);
                lengths_[i] = lengths_[i - 1] + v.length();
            }
        }
        // Example: entry last was 10 and is now 12, so every later entry gains 2.
        const float change = lengths_[last] - old;
        for (uint32_t i = last + 1; i < count_; ++i) {
            lengths_[i] += change;
        }
    }
    if ((mask & BoundsRect) && bounds_) {
        // The rectangle is rebuilt from all points whatever the range, as x, y, width and height.
        float minX = points_[0].x();
        float maxX = minX;
        float minY = points_[0].y();
        float maxY = minY;
        for (uint32_t i = 1; i < count_; ++i) {
            minX = std::min(minX, points_[i].x());
            maxX = std::max(maxX, points_[i].x());
            minY = std::min(minY, points_[i].y());
            maxY = std::max(maxY, points_[i].y());
        }
        bounds_->set(minX, minY, maxX - minX, maxY - minY);
    }
    return 0;
}

int32_t VylPolyline2F::positionAt(const VylPathLocator* locator, VylPoint2F* out) const
{
    if (!locator || !out) {
        return -1;
    }
    if (count_ == 0) {
        return -2;
    }
    const float d = locator->position();
    // Distances at or past the total give the last point. Without a distance table the total is 0,
    // so every non-negative position lands there.
    if (d >= totalLength()) {
        *out = points_[count_ - 1];
        return 0;
    }
    if (d == 0.0f) {
        *out = points_[0];
        return 0;
    }
    // The locator's stored index is taken as the segment holding d; a distance before that
    // segment's start answers -2.
    const uint32_t i = locator->segmentIndex();
    const float local = d - segmentStart(i);
    VylPoint2F v;
    if (local < 0.0f || segmentVector(i, &v) < 0) {
        return -2;
    }
    // A segment of length 0 holds no distance: its start is the place.
    const float length = segmentLength(i);
    if (length <= 0.0f) {
        *out = points_[i];
        return 0;
    }
    // Example: a segment from (0,0) to (6,8) has length 10, and local 5 gives (3,4).
    out->set(points_[i].x() + local * v.x() / length, points_[i].y() + local * v.y() / length);
    return 0;
}
