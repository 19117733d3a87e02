/*
 * Implements the integer rectangle's tests and combinations. Right and bottom are computed in 64
 * bits, so edge comparisons never overflow near the int32_t limits. Null inputs to union and
 * intersection go through VylRectCombine::takeNullSides first.
 */
#include "math/VylRect2I.h"

#include <algorithm>

#include "math/VylRectCombine.h"

void VylRect2I::set(int32_t x, int32_t y, int32_t width, int32_t height)
{
    origin_.set(x, y);
    size_.set(width, height);
}

// The edges arrive in 64 bits; width and height are taken as 64-bit differences before
// vylarith::wrap32 brings each back to int32_t.
void VylRect2I::setEdges(int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    set(vylarith::wrap32(left), vylarith::wrap32(top), vylarith::wrap32(right - left), vylarith::wrap32(bottom - top));
}

int8_t VylRect2I::equals(const VylRect2I* other) const
{
    return other && origin_.equals(other->origin_) && size_.equals(other->size_);
}

int8_t VylRect2I::containsPoint(const VylPoint2I* point) const
{
    return point && x() <= point->x() && point->x() <= right() && y() <= point->y() && point->y() <= bottom();
}

int8_t VylRect2I::containsRect(const VylRect2I* other) const
{
    return other && x() <= other->x() && other->right() <= right() && y() <= other->y()
        && other->bottom() <= bottom();
}

int8_t VylRect2I::intersects(const VylRect2I* other) const
{
    if (!other) {
        return 0;
    }
    return !(other->y() > bottom() || y() > other->bottom() || other->x() > right() || x() > other->right());
}

int8_t VylRect2I::setUnion(const VylRect2I* a, const VylRect2I* b)
{
    if (const int8_t taken = VylRectCombine::takeNullSides(*this, a, b)) {
        return taken;
    }
    // For example, (0, 0, 4, 4) and (2, 2, 4, 4) give edges 0, 0, 6, 6, so the union is (0, 0, 6,
    // 6).
    setEdges(std::min(a->x(), b->x()), std::min(a->y(), b->y()), std::max(a->right(), b->right()),
        std::max(a->bottom(), b->bottom()));
    return 0;
}

int8_t VylRect2I::setIntersection(const VylRect2I* a, const VylRect2I* b)
{
    if (const int8_t taken = VylRectCombine::takeNullSides(*this, a, b)) {
        return taken;
    }
    // Touching rectangles pass this test and give a width or height of 0 with result 1.
    if (!a->intersects(b)) {
        setZero();
        return 0;
    }
    setEdges(std::max(a->x(), b->x()), std::max(a->y(), b->y()), std::min(a->right(), b->right()),
        std::min(a->bottom(), b->bottom()));
    return 1;
}
