#pragma once

#include "math/VylPoint3F.h"

class VylSegment3F;

// A centre and a radius with intersection, containment and line tests.
// A sphere whose radius is not above 0 has no volume and is never hit.
class VylSphereF {
public:
    // Centre (0, 0, 0), radius 0.
    VylSphereF();
    // A null other gives centre (0, 0, 0) and radius 0.
    explicit VylSphereF(const VylSphereF* other);
    // A null centre counts as (0, 0, 0).
    VylSphereF(const VylPoint3F* center, float radius);
    VylSphereF(float x, float y, float z, float radius);
    VylSphereF(const VylSphereF&) = default;
    VylSphereF& operator=(const VylSphereF&) = default;
    virtual ~VylSphereF() = default;

    virtual void setRadius(float radius);
    float radius() const { return radius_; }
    float radiusSquared() const { return radius_ * radius_; }

    // A null centre changes nothing.
    void setCenter(const VylPoint3F* center);
    void setCenter(float x, float y, float z);
    void setCenterX(float x);
    void setCenterY(float y);
    void setCenterZ(float z);
    VylPoint3F* center() { return &center_; }
    const VylPoint3F* center() const { return &center_; }
    // Null outs are skipped.
    void getCenter(float* x, float* y, float* z) const;
    float centerX() const { return center_.x(); }
    float centerY() const { return center_.y(); }
    float centerZ() const { return center_.z(); }

    // Null gives centre (0, 0, 0) and radius 0.
    void assign(const VylSphereF* other);

    // Touching spheres intersect.
    bool intersects(const VylSphereF* other) const;
    // A point on the surface is inside.
    bool containsPoint(const VylPoint3F* point) const;
    // Whether the infinite line through the segment's ends passes within the radius.
    bool intersectsLine(const VylSegment3F* segment) const;
    // Whether the segment itself comes within the radius.
    bool intersectsSegment(const VylSegment3F* segment) const;
    // The direction scaled to the radius (the centre is not added).
    VylPoint3F radiusVector(const VylPoint3F& direction) const;

    // Wire sphere at the centre.
    void draw() const;

private:
    VylPoint3F center_;
    float radius_ = 0.0f;
};
