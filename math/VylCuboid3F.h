#pragma once

#include "math/VylPoint3F.h"
#include "math/VylSize3F.h"

// An axis-aligned box given by its centre and its half-size; the full
// extents are twice the half-size.
class VylCuboid3F {
public:
    // Centre (0, 0, 0), half-size (0.5, 0.5, 0.5).
    VylCuboid3F();
    // A null centre or half-size counts as zero.
    VylCuboid3F(const VylPoint3F* center, const VylSize3F* halfSize);
    VylCuboid3F(float x, float y, float z, float halfWidth, float halfHeight, float halfDepth);

    void setCenter(const VylPoint3F* center);
    void setCenter(float x, float y, float z);
    void setCenterX(float x);
    void setCenterY(float y);
    void setCenterZ(float z);
    VylPoint3F center() const { return center_; }
    float centerX() const { return center_.x(); }
    float centerY() const { return center_.y(); }
    float centerZ() const { return center_.z(); }

    void setHalfSize(const VylSize3F* halfSize);
    void setHalfSize(float halfWidth, float halfHeight, float halfDepth);
    void setHalfWidth(float halfWidth);
    void setHalfHeight(float halfHeight);
    void setHalfDepth(float halfDepth);
    VylSize3F halfSize() const { return halfSize_; }
    float halfWidth() const { return halfSize_.width(); }
    float halfHeight() const { return halfSize_.height(); }
    float halfDepth() const { return halfSize_.depth(); }

    // The full extents; stored as halves.
    void setSize(const VylSize3F* size);
    void setSize(float width, float height, float depth);
    void setWidth(float width);
    void setHeight(float height);
    void setDepth(float depth);
    VylSize3F size() const;
    float width() const { return halfSize_.width() * 2.0f; }
    float height() const { return halfSize_.height() * 2.0f; }
    float depth() const { return halfSize_.depth() * 2.0f; }

    // Wireframe around the current origin (the caller translates to the
    // centre); leaves the vertex array enabled.
    void draw() const;

private:
    VylPoint3F center_;
    VylSize3F halfSize_;
};
