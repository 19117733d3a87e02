#pragma once

#include <cstdint>

#include "math/paths/VylPath.h"

// A path of cubic Bezier segments with a distance table over its nodes, and
// the cubic evaluation of n floats that the key-frame animators share.
class VylBezier : public VylPath {
public:
    // Capacity and growBy 200, no table yet.
    VylBezier();
    // Capacity and growBy n when n > 1, else both 0.
    explicit VylBezier(uint32_t n);

    int32_t numDimensions() const override;
    int32_t pathType() const override;
    // A table of n entries, count 0: 0, or -2 without memory (the path cleared).
    int32_t allocate(uint32_t n) override;
    // Enlarges the table by growBy entries, at least one: 0, or -2 without
    // memory (the path cleared).
    int32_t grow() override;
    void clear() override;

    // On a fresh path: no table, then as the constructor; -1 when n <= 1.
    int32_t reset(uint32_t n);
    // Frees the table; capacity and growBy 0.
    void clearTable();
    uint32_t nodeCount() const { return count_; }

    // out[j] = (1-t)^3 p0[j] + 3(1-t)^2 t c1[j] + 3(1-t) t^2 c2[j] + t^3 p1[j]
    // for j below n, in single precision, t not clamped. -1 when n < 1 or p0
    // or out is null; a null p1 copies p0 (answer 1); a null c1 takes p0 and
    // a null c2 takes p1. Otherwise 0.
    static int32_t evaluate(int32_t n, const float* p0, const float* c1, const float* c2, const float* p1, float t,
                            float* out);
    static float cubic(float p0, float c1, float c2, float p1, float t);
};
