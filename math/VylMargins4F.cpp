/*
 * Stores left, right, top and bottom margins and can derive them as the gaps between an inner
 * rectangle and the outer one around it.
 */
#include "math/VylMargins4F.h"

#include <new>

#include "math/VylRect2F.h"

VylMargins4F::VylMargins4F(const VylMargins4F* other)
{
    assign(other);
}

void VylMargins4F::set(float left, float right, float top, float bottom)
{
    left_ = left;
    right_ = right;
    top_ = top;
    bottom_ = bottom;
}

void VylMargins4F::assign(const VylMargins4F* other)
{
    // A null source leaves the margins as they are.
    if (other) {
        *this = *other;
    }
}

VylMargins4F* VylMargins4F::clone() const
{
    // With nothrow, a failed allocation returns null instead of throwing.
    return new (std::nothrow) VylMargins4F(*this);
}

// Example: outer x from 0 to 100 and inner x from 10 to 90 give left 10 and right 10; an inner
// edge past the outer one gives a negative margin.
void VylMargins4F::marginsBetween(const VylRect2F* inner, const VylRect2F* outer)
{
    if (!inner || !outer) {
        set(0.0f, 0.0f, 0.0f, 0.0f);
        return;
    }
    set(inner->x() - outer->x(), outer->maxX() - inner->maxX(), inner->y() - outer->y(),
        outer->maxY() - inner->maxY());
}
