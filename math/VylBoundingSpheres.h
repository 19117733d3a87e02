#pragma once

#include <cstdint>

#include "math/VylPoint3F.h"
#include "math/VylSegment3F.h"
#include "math/VylSphereF.h"

class VylGLMatrix4x4;
class VylMesh;

// The world-space spheres a 3D object keeps: a bounding sphere (flag bit 2)
// and a collision sphere (flag bit 1), each present only while its bit is
// set. Tests use the first present sphere: the bounding one, else the
// collision one.
class VylBoundingSpheres {
public:
    static constexpr uint8_t kCollision = 1;
    static constexpr uint8_t kBounding = 2;

    // No spheres, flags 0.
    VylBoundingSpheres();
    // No spheres yet.
    explicit VylBoundingSpheres(uint8_t flags);
    // Empty, then a copy of the other's spheres and flags (null: stays empty).
    explicit VylBoundingSpheres(const VylBoundingSpheres* other);
    VylBoundingSpheres(const VylBoundingSpheres&) = delete;
    VylBoundingSpheres& operator=(const VylBoundingSpheres&) = delete;
    ~VylBoundingSpheres();

    uint8_t flags() const { return flags_; }
    bool hasCollisionSphere() const { return (flags_ & kCollision) != 0; }
    bool hasBoundingSphere() const { return (flags_ & kBounding) != 0; }
    VylSphereF* boundingSphere() const { return bounding_; }
    VylSphereF* collisionSphere() const { return collision_; }
    // The bounding sphere, else the collision sphere, else null.
    VylSphereF* sphere() const { return bounding_ ? bounding_ : collision_; }

    // Bits 1 and 2 come from f, the higher bits stay; a sphere whose bit is
    // now clear is destroyed.
    void setFlags(uint8_t f);
    void deleteBoundingSphere();
    // Null other: no spheres, flags 0.
    void assign(const VylBoundingSpheres* other);

    // Places the held spheres from the mesh's spheres (built on request) in
    // world space: a 3D object passes its world matrix and largest scale.
    // A null mesh removes the spheres whose flag is set.
    void update(VylMesh* mesh, const VylGLMatrix4x4* matrix, float scale);
    // Places the held spheres from source spheres in model space: radius
    // times scale, centre through the matrix (or copied without one). A null
    // source removes its sphere; a sphere whose flag is clear is left alone.
    void updateFromSpheres(const VylSphereF* collision, const VylSphereF* bounding,
                           const VylGLMatrix4x4* matrix, float scale);

    // False when either side is null or has no sphere.
    bool intersects(const VylBoundingSpheres* other) const;
    bool intersects(const VylSphereF* sphere) const;
    bool intersectsLine(const VylSegment3F* segment) const;
    bool intersectsSegment(const VylSegment3F* segment) const;
    bool containsPoint(const VylPoint3F* point) const;

private:
    static void destroy(VylSphereF** sphere);
    static void copyInto(VylSphereF** own, const VylSphereF* source);
    static void place(VylSphereF** own, const VylSphereF* source, const VylGLMatrix4x4* matrix,
                      float scale);

    VylSphereF* bounding_ = nullptr;
    VylSphereF* collision_ = nullptr;
    uint8_t flags_ = 0;
};
