#pragma once

#include "math/VylPoint2F.h"
#include "math/VylPoint3F.h"

// An axis-aligned box given by its minimum and maximum corners. Nothing keeps
// min below max: every operation takes the corners as they are.
class VylBox3F {
public:
    // min (-1, -1, -1), max (1, 1, 1).
    VylBox3F();
    // A null corner counts as (0, 0, 0).
    VylBox3F(const VylPoint3F* min, const VylPoint3F* max);
    VylBox3F(float minX, float minY, float minZ, float maxX, float maxY, float maxZ);

    void setZero();
    // A null corner counts as (0, 0, 0).
    void set(const VylPoint3F* min, const VylPoint3F* max);

    VylPoint3F* min() { return &min_; }
    const VylPoint3F* min() const { return &min_; }
    VylPoint3F* max() { return &max_; }
    const VylPoint3F* max() const { return &max_; }

    // (max.x - min.x, max.y - min.y).
    VylPoint2F size2D() const;
    // max - min.
    VylPoint3F size() const;

    // Wireframe of the twelve edges; leaves the vertex array enabled.
    void draw() const;

private:
    VylPoint3F min_;
    VylPoint3F max_;
};
