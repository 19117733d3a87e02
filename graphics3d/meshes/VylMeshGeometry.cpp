/*
 * Builds geometry answers from a mesh's vertex, triangle and face-normal arrays: single triangles,
 * bounding and collision spheres, boxes and face normals, plus in-place transforms. The helper
 * corners validates a triangle's three vertex indices, and every triangle reader goes through it,
 * so malformed indices yield an error or a skipped triangle rather than a read past the array. The
 * two spheres are built on first request and cached in the mesh. vertexBounds feeds both the
 * bounding sphere and the bounding box.
 */
#include <cmath>
#include <new>

#include "core/VylPropertyDictionary.h"
#include "core/VylPropertyValue.h"
#include "graphics3d/meshes/VylMesh.h"
#include "math/VylBox3F.h"
#include "math/VylPoint3F.h"
#include "math/VylPoint3I.h"
#include "math/VylSphereF.h"
#include "math/VylTriangle3F.h"

namespace {

// The three corners of a triangle, or false when it is missing or one of
// its indices lies outside the vertices.
bool corners(const VylMesh& mesh, uint32_t index, const VylPoint3F* out[3])
{
    const VylPoint3I* triangles = mesh.triangles();
    const VylPoint3F* vertices = mesh.vertices();
    if (!triangles || !vertices || index >= mesh.triangleCount() || mesh.vertexCount() == 0) {
        return false;
    }
    // Each index is checked against vertexCount, so a triangle naming vertex 7 in a five-vertex
    // mesh gives false; the outputs point into the mesh's own vertex array and are only valid
    // while that array is.
    for (int corner = 0; corner < 3; ++corner) {
        int32_t vertex = triangles[index].component(corner);
        if (vertex < 0 || uint32_t(vertex) >= mesh.vertexCount()) {
            return false;
        }
        out[corner] = vertices + vertex;
    }
    return true;
}

const VylPoint3F* faceNormal(const VylMesh& mesh, uint32_t index)
{
    const VylPoint3F* normals = mesh.faceNormals();
    // A mesh with fewer face normals than triangles answers null for the later triangles, which
    // are then handled as having no normal.
    return normals && index < mesh.faceNormalCount() ? normals + index : nullptr;
}

}  // namespace

int32_t VylMesh::newTriangle(uint32_t index, VylTriangle3F** out)
{
    const VylPoint3F* points[3];
    if (!out || !corners(*this, index, points)) {
        return -1;
    }
    // The result is -1 for a null out or bad corners, -2 when allocating with a normal fails, and
    // -3 when allocating without one fails.
    const VylPoint3F* normal = faceNormal(*this, index);
    *out = normal ? new (std::nothrow) VylTriangle3F(points[0], points[1], points[2], normal)
                  : new (std::nothrow) VylTriangle3F(points[0], points[1], points[2]);
    if (!*out) {
        return normal ? -2 : -3;
    }
    return 0;
}

int32_t VylMesh::getTriangle(uint32_t index, VylTriangle3F* out)
{
    const VylPoint3F* points[3];
    if (!out || !corners(*this, index, points)) {
        return -1;
    }
    out->setVertices(points[0], points[1], points[2]);
    // The normal is only set when the mesh has one for this index; otherwise out keeps whatever
    // normal it had.
    if (const VylPoint3F* normal = faceNormal(*this, index)) {
        out->setNormal(normal);
    }
    return 0;
}

VylSphereF* VylMesh::boundingSphere(bool create)
{
    // The cached sphere is answered as is; with create false nothing is computed, and a failed
    // allocation leaves it null so a later call tries again.
    if (boundingSphere_ || !create) {
        return boundingSphere_;
    }
    VylPoint3F min;
    VylPoint3F max;
    if (!vertices() || vertexCount() == 0) {
        return nullptr;
    }
    vertexBounds(&min, &max);
    // For vertices (0,0,0) and (2,4,-2) the box is (0,0,-2) to (2,4,0), so half is (1,2,1), the
    // center is (1,2,-1) and the radius is sqrt(6), about 2.449.
    VylPoint3F half = (max - min) * 0.5f;
    VylPoint3F center = min + half;
    boundingSphere_ = new (std::nothrow) VylSphereF(&center, half.length());
    return boundingSphere_;
}

VylSphereF* VylMesh::collisionSphere(bool create)
{
    if (collisionSphere_ || !create) {
        return collisionSphere_;
    }
    const VylPoint3F* points = vertices();
    if (!points || vertexCount() == 0) {
        return nullptr;
    }
    // The radius is the largest distance of any vertex from the origin; for (3,4,0) and (1,0,0) it
    // is 5, and a collision_sphere_scale of 1.2 makes it 6.
    float largest = 0.0f;
    for (uint32_t i = 0; i < vertexCount(); ++i) {
        largest = std::fmax(largest, points[i].squaredLength());
    }
    float radius = std::sqrt(largest);
    if (const VylPropertyValue* scale = VylPropertyDictionary::find(properties(), "collision_sphere_scale")) {
        radius *= scale->floatValue();
    }
    // The center is the origin, because the radius was measured from there.
    collisionSphere_ = new (std::nothrow) VylSphereF(0.0f, 0.0f, 0.0f, radius);
    return collisionSphere_;
}

void VylMesh::scaleVertices(float sx, float sy, float sz)
{
    VylPoint3F* points = vertices();
    for (uint32_t i = 0; points && i < vertexCount(); ++i) {
        points[i].scale(sx, sy, sz);
    }
}

void VylMesh::translateVertices(float dx, float dy, float dz)
{
    VylPoint3F* points = vertices();
    for (uint32_t i = 0; points && i < vertexCount(); ++i) {
        points[i].add(dx, dy, dz);
    }
}

void VylMesh::flipTriangles()
{
    VylPoint3I* all = triangles();
    for (uint32_t i = 0; all && i < triangleCount(); ++i) {
        // Swapping the first two indices reverses the winding, so (0,1,2) becomes (1,0,2).
        all[i].set(all[i].y(), all[i].x(), all[i].z());
    }
}

int32_t VylMesh::computeFaceNormals()
{
    // The result is 1 when there is nothing to compute, -1 when the normal array cannot be made,
    // and 0 otherwise.
    if (triangleCount() == 0 || vertexCount() == 0) {
        return 1;
    }
    if (!faceNormals() && allocFaceNormals(triangleCount()) < 0) {
        return -1;
    }
    VylPoint3F* normals = faceNormals();
    const VylPoint3F* points[3];
    // An existing normal array of another size limits the loop to the smaller count; a triangle
    // with bad corners keeps its previous normal.
    for (uint32_t i = 0; normals && i < triangleCount() && i < faceNormalCount(); ++i) {
        if (corners(*this, i, points)) {
            normals[i].triangleNormal(*points[0], *points[1], *points[2]);
        }
    }
    return 0;
}

void VylMesh::vertexBounds(VylPoint3F* min, VylPoint3F* max)
{
    const VylPoint3F* points = vertices();
    if (!points || vertexCount() == 0) {
        return;
    }
    // Seeding with the first vertex rather than zero keeps a mesh lying wholly at positive
    // coordinates from getting a minimum of 0; with no vertices the outputs are left untouched.
    VylPoint3F low = points[0];
    VylPoint3F high = points[0];
    for (uint32_t i = 1; i < vertexCount(); ++i) {
        const VylPoint3F& p = points[i];
        low.set(std::fmin(low.x(), p.x()), std::fmin(low.y(), p.y()), std::fmin(low.z(), p.z()));
        high.set(std::fmax(high.x(), p.x()), std::fmax(high.y(), p.y()), std::fmax(high.z(), p.z()));
    }
    if (min) {
        *min = low;
    }
    if (max) {
        *max = high;
    }
}

void VylMesh::boundingBox(VylBox3F* box)
{
    if (!box) {
        return;
    }
    VylPoint3F min;
    VylPoint3F max;
    if (!vertices() || vertexCount() == 0) {
        // A mesh without vertices gives a zero box rather than leaving the caller's old values.
        box->setZero();
        return;
    }
    vertexBounds(&min, &max);
    box->set(&min, &max);
}
