/*
 * Implements the float rectangle's edits, tests and combinations. Every edge test compares against
 * x/y and maxX/maxY, which come from origin plus size, so all tests use closed edges. setUnion and
 * setIntersection first hand null inputs to VylRectCombine::takeNullSides, then compute four edges
 * and rebuild origin and size from them. The margin overloads treat null margins as no change.
 */
#include "math/VylRect2F.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "math/VylMargins4F.h"
#include "math/VylRectCombine.h"

VylRect2F::VylRect2F(const VylRect2F* other)
{
    assign(other);
}

VylRect2F::VylRect2F(const VylPoint2F* origin, const VylSize2F* size)
{
    set(origin, size);
}

void VylRect2F::set(float x, float y, float width, float height)
{
    origin_.set(x, y);
    size_.set(width, height);
}

void VylRect2F::set(const VylPoint2F* origin, const VylSize2F* size)
{
    origin_.assign(origin);
    size_.assign(size);
}

void VylRect2F::assign(const VylRect2F* other)
{
    if (other) {
        *this = *other;
    }
}

// Moving the origin back by left and top while widening by both sides pushes every edge outward;
// for example x 10, width 20 with left 2, right 3 gives x 8, width 25, so maxX goes from 30 to 33.
void VylRect2F::outset(float left, float right, float top, float bottom)
{
    origin_.add(-left, -top);
    size_.add(left + right, top + bottom);
}

void VylRect2F::outset(const VylMargins4F* margins)
{
    if (margins) {
        outset(margins->left(), margins->right(), margins->top(), margins->bottom());
    }
}

// The mirror of outset: the origin moves in by left and top, and the size loses both pairs, so the
// far edges move inward by right and bottom.
void VylRect2F::inset(float left, float right, float top, float bottom)
{
    origin_.add(left, top);
    size_.subtract(left + right, top + bottom);
}

void VylRect2F::inset(const VylMargins4F* margins)
{
    if (margins) {
        inset(margins->left(), margins->right(), margins->top(), margins->bottom());
    }
}

int8_t VylRect2F::equals(const VylRect2F* other) const
{
    return other && origin_.equals(other->origin_) && size_.equals(other->size_);
}

int8_t VylRect2F::equalsFloored(const VylRect2F* other) const
{
    return other && origin_.equalsFloored(other->origin_) && size_.equalsFloored(other->size_);
}

int8_t VylRect2F::equalsRounded(const VylRect2F* other) const
{
    return other && origin_.equalsRounded(other->origin_) && size_.equalsRounded(other->size_);
}

int8_t VylRect2F::containsPoint(float px, float py) const
{
    return x() <= px && px <= maxX() && y() <= py && py <= maxY();
}

int8_t VylRect2F::containsPoint(const VylPoint2F* point) const
{
    return point && containsPoint(point->x(), point->y());
}

int8_t VylRect2F::containsPoint(const VylPoint2F* point, const VylMargins4F* margins) const
{
    if (!margins) {
        return containsPoint(point);
    }
    if (!point) {
        return 0;
    }
    // Each edge is widened by its own margin inside the comparison, so the rectangle itself is
    // left unchanged.
    const float px = point->x();
    const float py = point->y();
    return x() - margins->left() <= px && px <= maxX() + margins->right() && y() - margins->top() <= py
        && py <= maxY() + margins->bottom();
}

int8_t VylRect2F::containsRect(const VylRect2F* other) const
{
    return other && x() <= other->x() && other->maxX() <= maxX() && y() <= other->y() && other->maxY() <= maxY();
}

int8_t VylRect2F::intersects(const VylRect2F* other) const
{
    if (!other) {
        return 0;
    }
    // The rectangles miss only when one starts strictly past the other's far edge, so shared edges
    // count as intersecting; any NaN makes every comparison false and the result 1.
    return !(other->y() > maxY() || y() > other->maxY() || other->x() > maxX() || x() > other->maxX());
}

int8_t VylRect2F::setUnion(const VylRect2F* a, const VylRect2F* b)
{
    if (const int8_t taken = VylRectCombine::takeNullSides(*this, a, b)) {
        return taken;
    }
    // For example, a (0, 0, 10, 10) and b (5, 5, 10, 10) give edges 0, 0, 15, 15, so the union is
    // (0, 0, 15, 15).
    const float left = std::min(a->x(), b->x());
    const float top = std::min(a->y(), b->y());
    const float right = std::max(a->maxX(), b->maxX());
    const float bottom = std::max(a->maxY(), b->maxY());
    set(left, top, right - left, bottom - top);
    return 0;
}

int8_t VylRect2F::setIntersection(const VylRect2F* a, const VylRect2F* b)
{
    if (const int8_t taken = VylRectCombine::takeNullSides(*this, a, b)) {
        return taken;
    }
    // Disjoint rectangles end as zero with 0; touching ones pass this test and end with a width or
    // height of 0.
    if (!a->intersects(b)) {
        setZero();
        return 0;
    }
    const float left = std::max(a->x(), b->x());
    const float top = std::max(a->y(), b->y());
    const float right = std::min(a->maxX(), b->maxX());
    const float bottom = std::min(a->maxY(), b->maxY());
    set(left, top, right - left, bottom - top);
    return 1;
}

int8_t VylRect2F::includePoint(float px, float py)
{
    int8_t changed = 0;
    // On the low side the width grows by the gap before the origin moves, so maxX stays put; for
    // example x 10, width 5, px 4 gives width 11, x 4, maxX still 15. On the high side only the
    // width is reset.
    if (px < x()) {
        size_.addWidth(x() - px);
        origin_.setX(px);
        changed = 1;
    } else if (maxX() < px) {
        size_.setWidth(px - x());
        changed = 1;
    }
    // The y axis follows the same rules as x, independently, so a point outside on both axes grows
    // both.
    if (py < y()) {
        size_.addHeight(y() - py);
        origin_.setY(py);
        changed = 1;
    } else if (maxY() < py) {
        size_.setHeight(py - y());
        changed = 1;
    }
    return changed;
}

int8_t VylRect2F::includePoint(const VylPoint2F* point)
{
    // -1 marks a null point, distinct from 0, which means the point was already inside.
    return point ? includePoint(point->x(), point->y()) : -1;
}

void VylRect2F::centerIn(const VylRect2F* other)
{
    if (!other) {
        return;
    }
    // Starts from the other's origin and shifts by half the difference in extent; for example
    // width 4 inside width 10 moves x by 3, and a larger rectangle gets a negative shift.
    origin_ = other->origin_;
    if (width() != other->width()) {
        origin_.addX((other->width() - width()) * 0.5f);
    }
    if (height() != other->height()) {
        origin_.addY((other->height() - height()) * 0.5f);
    }
}

VylRect2F* VylRect2F::clone() const
{
    return new (std::nothrow) VylRect2F(*this);
}
