/*
 * Base of the Bezier paths: it keeps the capacity and growth step of a distance table alongside
 * VylPath's own storage. Every failing allocate or grow clears the whole path, and the static
 * evaluate is the cubic formula over n floats that the point paths and key-frame animators share.
 */
#include "math/paths/VylBezier.h"

VylBezier::VylBezier()
{
    capacity_ = DefaultGrowBy;
    growBy_ = DefaultGrowBy;
}

VylBezier::VylBezier(uint32_t n)
{
    // An n of 0 or 1 leaves both capacity and growBy at 0.
    capacity_ = n > 1 ? n : 0;
    growBy_ = capacity_;
}

int32_t VylBezier::numDimensions() const
{
    // The base path has no coordinates of its own; VylBezier3F answers 3.
    return 0;
}

int32_t VylBezier::pathType() const
{
    return TypeBezier;
}

int32_t VylBezier::allocate(uint32_t n)
{
    // -1 means the path storage failed and -2 the table; both leave the path cleared.
    if (VylPath::allocate(n) < 0) {
        clear();
        return -1;
    }
    if (allocateTable(n) < 0) {
        clear();
        return -2;
    }
    return 0;
}

int32_t VylBezier::grow()
{
    if (VylPath::grow() < 0) {
        clear();
        return -1;
    }
    // A grown capacity of 0 counts as a failure, just as a failed table does.
    const uint32_t grown = grownCapacity();
    if (grown == 0 || growTable(grown) < 0) {
        clear();
        return -2;
    }
    return 0;
}

void VylBezier::clear()
{
    VylPath::clear();
    freeTable();
    capacity_ = 0;
}

int32_t VylBezier::reset(uint32_t n)
{
    clearTableFields();
    // Capacity and growBy are reset even when n is too small; the answer is then -1.
    capacity_ = n > 1 ? n : 0;
    growBy_ = capacity_;
    return n > 1 ? 0 : -1;
}

void VylBezier::clearTable()
{
    freeTable();
    capacity_ = 0;
    growBy_ = 0;
}

float VylBezier::cubic(float p0, float c1, float c2, float p1, float t)
{
    // Bernstein weights: at t 0.5 they are 0.125, 0.375, 0.375, 0.125, and at t 0 and 1 the result
    // is exactly p0 and p1.
    const float u = 1.0f - t;
    const float b0 = u * u * u;
    const float b1 = 3.0f * u * u * t;
    const float b2 = 3.0f * u * t * t;
    const float b3 = t * t * t;
    return b0 * p0 + b1 * c1 + b2 * c2 + b3 * p1;
}

int32_t VylBezier::evaluate(int32_t n, const float* p0, const float* c1, const float* c2, const float* p1, float t,
                            float* out)
{
    if (n < 1 || !p0 || !out) {
        return -1;
    }
    if (!p1) {
        for (int32_t j = 0; j < n; ++j) {
            out[j] = p0[j];
        }
        return 1;
    }
    // With both controls null, the controls sit on the end points, so the curve stays on the
    // straight line from p0 to p1.
    if (!c1) {
        c1 = p0;
    }
    if (!c2) {
        c2 = p1;
    }
    for (int32_t j = 0; j < n; ++j) {
        out[j] = cubic(p0[j], c1[j], c2[j], p1[j], t);
    }
    return 0;
}
