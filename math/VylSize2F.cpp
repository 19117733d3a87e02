/*
 * Out-of-line members of the float size. Pointer-taking copies, scaling and comparisons do nothing
 * or compare unequal when given null. scaleToFit uses the smaller of the two per-axis ratios.
 */
#include "math/VylSize2F.h"

#include <cmath>
#include <new>

VylSize2F::VylSize2F(const VylSize2F* other)
{
    if (other) {
        *this = *other;
    }
}

VylSize2F* VylSize2F::assign(const VylSize2F* other)
{
    if (other) {
        *this = *other;
    }
    return this;
}

void VylSize2F::scale(const VylSize2F* other)
{
    if (other) {
        scale(other->width_, other->height_);
    }
}

int8_t VylSize2F::equals(const VylSize2F* other) const
{
    return other && width_ == other->width_ && height_ == other->height_;
}

int8_t VylSize2F::equalsFloored(const VylSize2F* other) const
{
    // Compares whole parts only, so 1.9 and 1.2 match. equalsRounded uses std::round, which rounds
    // halves away from zero, so 0.6 and 1.4 both become 1.
    return other && std::floor(width_) == std::floor(other->width_)
        && std::floor(height_) == std::floor(other->height_);
}

int8_t VylSize2F::equalsRounded(const VylSize2F* other) const
{
    return other && std::round(width_) == std::round(other->width_)
        && std::round(height_) == std::round(other->height_);
}

VylSize2F* VylSize2F::clone() const
{
    return new (std::nothrow) VylSize2F(*this);
}

float VylSize2F::diagonal() const
{
    return std::hypot(width_, height_);
}

void VylSize2F::scaleToFit(const VylSize2F* box)
{
    // A size equal to the box keeps its exact values and skips the divisions. Otherwise the size
    // may grow as well as shrink.
    if (!box || (width_ == box->width_ && height_ == box->height_)) {
        return;
    }
    const float sx = box->width_ / width_;
    const float sy = box->height_ / height_;
    // Example: 4x2 in an 8x8 box gives sx = 2 and sy = 4, so s = 2 and the result is 8x4, filling
    // the box's width.
    const float s = sx < sy ? sx : sy;
    width_ *= s;
    height_ *= s;
}

void VylSize2F::clamp(float minWidth, float minHeight, float maxWidth, float maxHeight)
{
    // The else means a side raised to its minimum is never checked against the maximum, so when
    // min exceeds max the minimum wins.
    if (width_ < minWidth) {
        width_ = minWidth;
    } else if (width_ > maxWidth) {
        width_ = maxWidth;
    }
    if (height_ < minHeight) {
        height_ = minHeight;
    } else if (height_ > maxHeight) {
        height_ = maxHeight;
    }
}
