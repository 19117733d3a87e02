#pragma once

#include <cstdint>

#include "core/VylObject.h"
#include "math/VylBox3F.h"
#include "math/VylCuboid3F.h"
#include "math/VylPoint3F.h"
#include "math/VylSphereF.h"

// The six clipping planes of a view volume, taken from the GL projection and
// modelview matrices. Normals point into the volume: a point inside has a
// positive signed distance (a x + b y + c z + d) to every plane.
class VylFrustum : public VylObject {
public:
    enum Plane : uint8_t { kRight = 0, kLeft, kBottom, kTop, kNear, kFar };
    static constexpr uint32_t kPlaneCount = 6;
    // The failing-plane out value of a point or sphere inside.
    static constexpr uint8_t kInside = 255;

    // All 24 plane values 0.
    VylFrustum() = default;

    // Reads the current GL projection and modelview matrices.
    void updateFromGL();
    // The same from two matrices of 16 doubles in GL column order.
    void updateFromMatrices(const double projection[16], const double modelview[16]);

    // The four values (a, b, c, d) of a plane; null for an index above 5.
    const float* plane(uint32_t index) const { return index < kPlaneCount ? planes_[index] : nullptr; }

    // A distance that is not a number counts as in front.
    bool isInFrontOfPlane(const VylPoint3F* point, uint32_t plane) const;
    bool isInFrontOfPlane(float x, float y, float z, uint32_t plane) const;

    // A point on a plane is outside. The failing-plane forms write the index
    // of the first plane the point fails, or kInside.
    bool containsPoint(const VylPoint3F* point) const;
    bool containsPoint(float x, float y, float z) const;
    bool containsPoint(const VylPoint3F* point, uint8_t* failingPlane) const;
    bool containsPoint(float x, float y, float z, uint8_t* failingPlane) const;

    // False only when the sphere lies wholly behind a plane (a centre at
    // distance -radius counts as behind); a null centre or sphere answers false.
    bool intersectsSphere(const VylPoint3F* center, float radius) const;
    bool intersectsSphere(float x, float y, float z, float radius) const;
    bool intersectsSphere(const VylSphereF* sphere) const;
    bool intersectsSphere(const VylPoint3F* center, uint8_t* failingPlane, float radius) const;
    bool intersectsSphere(float x, float y, float z, uint8_t* failingPlane, float radius) const;
    bool intersectsSphere(const VylSphereF* sphere, uint8_t* failingPlane) const;

    // True when at least one corner lies strictly inside the volume, so a box
    // that crosses or encloses the volume without a corner inside answers false.
    bool intersectsBox(const VylPoint3F* min, const VylPoint3F* max) const;
    bool intersectsBox(const VylBox3F* box) const;
    // The box moved by the offset.
    bool intersectsBox(const VylPoint3F* offset, const VylBox3F* box) const;
    bool intersectsCuboid(const VylCuboid3F* cuboid) const;

    // The signed distance; 0 for a null point or an index above 5.
    float distanceToPlane(const VylPoint3F* point, uint32_t plane) const;
    float distanceToPlane(float x, float y, float z, uint32_t plane) const;

    // Copies the planes into the other (null does nothing).
    void copyTo(VylFrustum* other) const;

private:
    float distance(float x, float y, float z, uint32_t plane) const
    {
        const float* p = planes_[plane];
        return p[0] * x + p[1] * y + p[2] * z + p[3];
    }
    bool sphereTest(float x, float y, float z, float radius, uint8_t* failingPlane) const;
    bool boxTest(float x0, float y0, float z0, float x1, float y1, float z1) const;

    float planes_[kPlaneCount][4] = {};
};
