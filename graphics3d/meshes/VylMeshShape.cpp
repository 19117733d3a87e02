/*
 * Keeps a shape's name and its three owned point arrays. replace deletes the old array whenever a
 * different pointer is installed. copyFrom duplicates another shape's arrays with counts the
 * caller supplies, since the shape stores no counts of its own.
 */
#include "graphics3d/meshes/VylMeshShape.h"

#include <algorithm>
#include <new>

#include "math/VylPoint3F.h"

namespace {

VylPoint3F* copyPoints(const VylPoint3F* points, uint32_t count)
{
    if (!points || count == 0) {
        return nullptr;
    }
    VylPoint3F* copy = new (std::nothrow) VylPoint3F[count];
    if (copy) {
        std::copy_n(points, count, copy);
    }
    return copy;
}

void replace(VylPoint3F** own, VylPoint3F* points)
{
    // Passing the pointer the shape already holds does nothing, so an array is never deleted while
    // it is being kept.
    if (*own != points) {
        delete[] *own;
        *own = points;
    }
}

}  // namespace

void VylMeshShape::setName(const char* text)
{
    VylHashedString::setOptional(&name_, text);
}

uint32_t VylMeshShape::nameHash() const
{
    return name_ ? name_->hash() : 0;
}

void VylMeshShape::setVertices(VylPoint3F* points) { replace(&vertices_, points); }
void VylMeshShape::setVertexNormals(VylPoint3F* points) { replace(&vertexNormals_, points); }
void VylMeshShape::setFaceNormals(VylPoint3F* points) { replace(&faceNormals_, points); }

void VylMeshShape::clear()
{
    setName(nullptr);
    replace(&vertices_, nullptr);
    replace(&vertexNormals_, nullptr);
    replace(&faceNormals_, nullptr);
}

void VylMeshShape::copyFrom(const VylMeshShape& other, uint32_t vertexCount, uint32_t vertexNormalCount,
                            uint32_t faceNormalCount)
{
    // Copying a shape onto itself does nothing. A count of 0 or a missing source array gives null,
    // which frees this shape's own array.
    if (&other == this) {
        return;
    }
    setName(other.name());
    setVertices(copyPoints(other.vertices_, vertexCount));
    setVertexNormals(copyPoints(other.vertexNormals_, vertexNormalCount));
    setFaceNormals(copyPoints(other.faceNormals_, faceNormalCount));
}
