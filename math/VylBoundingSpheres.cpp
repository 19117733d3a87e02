/*
 * Keeps up to two owned spheres, a bounding one and a collision one. The kBounding and kCollision
 * flags decide which of them exist. update and updateFromSpheres copy the source spheres into
 * place, moving each centre by an optional matrix and multiplying each radius by a scale. The
 * intersection and containment tests use the sphere that sphere() chooses, and they answer false
 * when it or the argument is null.
 */
#include "math/VylBoundingSpheres.h"

#include <new>

#include "graphics3d/meshes/VylMesh.h"
#include "math/VylGLMatrix4x4.h"

VylBoundingSpheres::VylBoundingSpheres() = default;

VylBoundingSpheres::VylBoundingSpheres(uint8_t flags) : flags_(flags)
{
}

VylBoundingSpheres::VylBoundingSpheres(const VylBoundingSpheres* other)
{
    if (other) {
        assign(other);
    }
}

VylBoundingSpheres::~VylBoundingSpheres()
{
    // Both spheres are owned and deleted here.
    destroy(&bounding_);
    destroy(&collision_);
}

void VylBoundingSpheres::destroy(VylSphereF** sphere)
{
    delete *sphere;
    *sphere = nullptr;
}

void VylBoundingSpheres::setFlags(uint8_t f)
{
    // Keeps the old bits other than kCollision and kBounding and adds all of f's bits. Those two
    // bits come from f alone, and a sphere whose bit ends up clear is destroyed.
    flags_ = static_cast<uint8_t>(f | (flags_ & ~(kCollision | kBounding)));
    if (!(flags_ & kCollision)) {
        destroy(&collision_);
    }
    if (!(flags_ & kBounding)) {
        destroy(&bounding_);
    }
}

void VylBoundingSpheres::deleteBoundingSphere()
{
    destroy(&bounding_);
}

void VylBoundingSpheres::copyInto(VylSphereF** own, const VylSphereF* source)
{
    // A null source removes this object's sphere. An existing sphere is overwritten in place
    // rather than reallocated, and a failed nothrow allocation leaves it absent.
    if (!source) {
        destroy(own);
    } else if (!*own) {
        *own = new (std::nothrow) VylSphereF(source);
    } else {
        (*own)->assign(source);
    }
}

void VylBoundingSpheres::assign(const VylBoundingSpheres* other)
{
    // Assigning to itself changes nothing.
    if (other == this) {
        return;
    }
    // A null source empties both spheres and clears every flag.
    if (!other) {
        destroy(&bounding_);
        destroy(&collision_);
        flags_ = 0;
        return;
    }
    copyInto(&bounding_, other->bounding_);
    copyInto(&collision_, other->collision_);
    flags_ = other->flags_;
}

void VylBoundingSpheres::place(VylSphereF** own, const VylSphereF* source, const VylGLMatrix4x4* matrix,
                               float scale)
{
    if (!source) {
        destroy(own);
        return;
    }
    // If the allocation fails, the sphere stays absent without any error.
    if (!*own) {
        *own = new (std::nothrow) VylSphereF();
        if (!*own) {
            return;
        }
    }
    (*own)->setRadius(source->radius() * scale);
    if (matrix) {
        const VylPoint3F center = matrix->transformPoint(*source->center());
        (*own)->setCenter(&center);
    } else {
        (*own)->setCenter(source->center());
    }
}

void VylBoundingSpheres::update(VylMesh* mesh, const VylGLMatrix4x4* matrix, float scale)
{
    // Asks the mesh only for the sphere kinds this object keeps; without a mesh, the flagged
    // spheres are removed.
    const VylSphereF* collision = mesh && hasCollisionSphere() ? mesh->collisionSphere(true) : nullptr;
    const VylSphereF* bounding = mesh && hasBoundingSphere() ? mesh->boundingSphere(true) : nullptr;
    updateFromSpheres(collision, bounding, matrix, scale);
}

void VylBoundingSpheres::updateFromSpheres(const VylSphereF* collision, const VylSphereF* bounding,
                                           const VylGLMatrix4x4* matrix, float scale)
{
    // Sphere kinds whose flag is clear are left untouched.
    if (flags_ & kCollision) {
        place(&collision_, collision, matrix, scale);
    }
    if (flags_ & kBounding) {
        place(&bounding_, bounding, matrix, scale);
    }
}

bool VylBoundingSpheres::intersects(const VylBoundingSpheres* other) const
{
    if (!other) {
        return false;
    }
    const VylSphereF* own = sphere();
    const VylSphereF* theirs = other->sphere();
    // Both objects must have a sphere before the test runs.
    return own && theirs && own->intersects(theirs);
}

bool VylBoundingSpheres::intersects(const VylSphereF* other) const
{
    const VylSphereF* own = sphere();
    return other && own && other->intersects(own);
}

bool VylBoundingSpheres::intersectsLine(const VylSegment3F* segment) const
{
    const VylSphereF* own = sphere();
    return segment && own && own->intersectsLine(segment);
}

bool VylBoundingSpheres::intersectsSegment(const VylSegment3F* segment) const
{
    const VylSphereF* own = sphere();
    return segment && own && own->intersectsSegment(segment);
}

bool VylBoundingSpheres::containsPoint(const VylPoint3F* point) const
{
    const VylSphereF* own = sphere();
    return point && own && own->containsPoint(point);
}
