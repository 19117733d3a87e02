#pragma once

#include <cstdint>

#include "math/VylPoint2F.h"

// Three 2D points. Plain value; pointer arguments treat null as zero.
class VylTriangle2F {
public:
    VylTriangle2F() = default;
    VylTriangle2F(float ax, float ay, float bx, float by, float cx, float cy) : a_(ax, ay), b_(bx, by), c_(cx, cy) {}
    VylTriangle2F(const VylPoint2F* a, const VylPoint2F* b, const VylPoint2F* c);

    void setZero();
    const VylPoint2F& a() const { return a_; }
    const VylPoint2F& b() const { return b_; }
    const VylPoint2F& c() const { return c_; }

    // 1 when the point lies inside or on an edge, 0 outside (and for NaN),
    // -1 for a null point. A degenerate triangle holds only points on its line
    // where both barycentric terms are 0.
    int8_t containsPoint(const VylPoint2F* point) const;
    int8_t containsPoint(const VylPoint2F& point) const { return containsPoint(&point); }

private:
    VylPoint2F a_;
    VylPoint2F b_;
    VylPoint2F c_;
};
