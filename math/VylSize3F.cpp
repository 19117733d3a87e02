/*
 * Pointer-taking copy and compare for the three-sided float size. A null source leaves zeros in
 * the constructor and the current value in assign. A null comparand is unequal.
 */
#include "math/VylSize3F.h"

VylSize3F::VylSize3F(const VylSize3F* other)
{
    if (other) {
        *this = *other;
    }
}

VylSize3F* VylSize3F::assign(const VylSize3F* other)
{
    if (other) {
        *this = *other;
    }
    return this;
}

int8_t VylSize3F::equals(const VylSize3F* other) const
{
    return other && width_ == other->width_ && height_ == other->height_ && depth_ == other->depth_;
}
