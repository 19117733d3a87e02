/*
 * Implements the two lighting entry points, which scale a vertex colour layer's colour values by
 * how far each normal faces the light. With vertex normals the work goes through lightVertices;
 * with face normals it goes triangle by triangle, scaling each corner vertex. applyLight takes its
 * direction and ambient from a light and an optional model matrix, while applyLightDirection takes
 * them as given and lets the caller pick the kind of normals. Factors multiply into the existing
 * values, so each further call scales them again.
 */
#include <algorithm>
#include <vector>

#include "graphics3d/lights/VylLight.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/meshes/VylMeshVertexColorsLayer.h"
#include "math/VylGLMatrix4x4.h"
#include "math/VylPoint3F.h"
#include "math/VylPoint3I.h"

namespace {

// The vertex at one corner of a triangle, or -1 when it lies outside the layer.
int64_t cornerVertex(const VylPoint3I& triangle, int corner, uint32_t count)
{
    int32_t index = triangle.component(corner);
    // Negative or out-of-range corner indices yield -1, so the caller skips them instead of
    // writing outside the values.
    return index >= 0 && uint32_t(index) < count ? index : -1;
}

}  // namespace

int32_t VylMeshVertexColorsLayer::applyLight(const VylLight* light, VylMesh* mesh,
                                             const VylGLMatrix4x4* matrix)
{
    if (!light || !mesh) {
        return -1;
    }
    const VylPoint3F* direction = light->direction();
    if (!direction || !hasValues()) {
        return -2;
    }
    // Vertex normals are used whenever the mesh has any; face normals are only the fallback.
    const bool perVertex = mesh->vertexNormalCount() != 0;
    if (!perVertex && mesh->faceNormalCount() == 0) {
        return -3;
    }
    const VylPoint3F* normals = perVertex ? mesh->vertexNormals() : mesh->faceNormals();
    if (!normals) {
        return -3;
    }
    VylPoint3F l = *direction;
    if (matrix) {
        VylGLMatrix4x4 inverse(*matrix);
        // The inverted rotation brings the direction into the mesh's space; normalize restores
        // unit length, so the dot products stay between -1 and 1.
        inverse.invertRotation(true);
        l = inverse.transformPoint(*direction);
        l.normalize();
    }
    // The light's intensity serves as the ambient floor of every factor.
    const float a = light->intensity();
    if (perVertex) {
        lightVertices(l, normals, mesh->vertexNormalCount(), a);
        return 0;
    }
    const VylPoint3I* triangles = mesh->triangles();
    // Limited to the smaller of the face-normal and triangle counts, and to zero without
    // triangles.
    const uint32_t faces = triangles ? std::min(mesh->faceNormalCount(), mesh->triangleCount()) : 0;
    for (uint32_t i = 0; i < faces; ++i) {
        const float d = l.dot(normals[i]);
        // A face turned toward the light (d negative) gets the ambient plus the rest scaled by -d,
        // so a = 0.3 and d = -0.5 give 0.3 + 0.7 × 0.5 = 0.65; a face turned away gives 0. A
        // vertex shared by several faces is scaled once per face.
        const float f = d < 0.0f ? a + (1.0f - a) * -d : 0.0f;
        for (int corner = 0; corner < 3; ++corner) {
            int64_t vertex = cornerVertex(triangles[i], corner, count_);
            if (vertex >= 0) {
                scaleVertex(uint32_t(vertex), f);
            }
        }
    }
    return 0;
}

int32_t VylMeshVertexColorsLayer::applyLightDirection(const VylPoint3F* direction, VylMesh* mesh,
                                                      uint8_t normalsFlags, float ambient)
{
    if (!direction || direction->isZero() || !mesh) {
        return -1;
    }
    if (!hasValues()) {
        return -2;
    }
    // With an ambient of 1, every factor below would be 1, so the method answers 1 and leaves the
    // values untouched.
    if (ambient >= 1.0f) {
        return 1;
    }
    // When both bits are set, the per-vertex path wins.
    if (normalsFlags & NormalsPerVertex) {
        const VylPoint3F* normals = mesh->vertexNormals();
        if (!normals) {
            return -3;
        }
        lightVertices(*direction, normals, mesh->vertexNormalCount(), ambient);
        return 0;
    }
    if (!(normalsFlags & NormalsPerFace)) {
        return -3;
    }
    const VylPoint3F* normals = mesh->faceNormals();
    if (!normals) {
        return -3;
    }
    const VylPoint3I* triangles = mesh->triangles();
    const uint32_t faces = triangles ? std::min(mesh->faceNormalCount(), mesh->triangleCount()) : 0;
    // lit marks the vertices already scaled, so each vertex takes only the factor of the first
    // face that reaches it, unlike applyLight, which scales once per face.
    std::vector<bool> lit(count_, false);
    for (uint32_t i = 0; i < faces; ++i) {
        const float d = direction->dot(normals[i]);
        const float f = ambient + (1.0f - ambient) * (1.0f - d) / 2.0f;
        for (int corner = 0; corner < 3; ++corner) {
            int64_t vertex = cornerVertex(triangles[i], corner, count_);
            if (vertex >= 0 && !lit[size_t(vertex)]) {
                lit[size_t(vertex)] = true;
                scaleVertex(uint32_t(vertex), f);
            }
        }
    }
    return 0;
}
