/*
 * Turns a Shape into an engine mesh file. writeMesh first checks that the shape's arrays agree. It
 * then allocates the engine mesh's vertices, normals and triangles and copies them over. A
 * vertex-colour layer and a texture layer are added only when the look asks for them, and then the
 * mesh is saved. Any failed check or allocation returns false before anything is saved.
 */
#include "tools/showdata/meshes/MeshFile.h"

#include <new>

#include "core/VylObject.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/meshes/VylMeshTextureLayer.h"
#include "graphics3d/meshes/VylMeshVertexColorsLayer.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/VylPoint2F.h"
#include "math/VylPoint3F.h"
#include "math/VylPoint3I.h"

namespace showdata::meshes {

namespace {

// True only when every per-vertex array matches the position count, uvs holding two floats per
// vertex. The triangles must come in whole triples and no index may reach past the last vertex;
// e.g. 4 positions with an index of 4 fails.
bool consistent(const Shape& shape)
{
    const size_t n = shape.positions.size();
    if (n == 0 || shape.triangles.empty() || shape.triangles.size() % 3 != 0 || shape.normals.size() != n ||
        shape.uvs.size() != 2 * n || shape.colors.size() != n) {
        return false;
    }
    for (uint32_t index : shape.triangles) {
        if (index >= n) {
            return false;
        }
    }
    return true;
}

bool fillColors(VylMesh* mesh, const Shape& shape)
{
    if (mesh->allocVertexColorsLayers(1) != VylMesh::AllocMade) {
        return false;
    }
    VylMeshVertexColorsLayer* layer = mesh->vertexColorsLayer(0);
    if (!layer || layer->alloc(shape.vertexCount(), 3) != 0) {
        return false;
    }
    // Written three floats per vertex, in r, g, b order, following the shape's colours.
    float* values = layer->values();
    for (const Rgb& c : shape.colors) {
        *values++ = c.r;
        *values++ = c.g;
        *values++ = c.b;
    }
    return true;
}

bool fillTexture(VylMesh* mesh, const Shape& shape, const MeshLook& look)
{
    // One texture layer and one texture slot; the layer's texture index is set to slot 0 below.
    if (mesh->allocTextureLayers(1) != VylMesh::AllocMade || mesh->allocTextures(1) != 0) {
        return false;
    }
    VylMeshTextureLayer* layer = mesh->textureLayer(0);
    if (!layer || layer->allocTexCoords(shape.vertexCount()) != 0) {
        return false;
    }
    for (uint32_t i = 0; i < shape.vertexCount(); ++i) {
        layer->setTexCoord(i, shape.uvs[2 * i], shape.uvs[2 * i + 1]);
    }
    layer->setTexIndex(0);
    layer->setWrap(look.wrapS, look.wrapT);
    VylRef<VylTexture> texture(new (std::nothrow) VylTexture());
    if (!texture) {
        return false;
    }
    // Only the texture's name is set here, taken from the look.
    texture->setName(look.texture.c_str());
    return mesh->setTexture(0, texture.get()) >= 0;
}

}  // namespace

bool writeMesh(const Shape& shape, const MeshLook& look, const std::string& path)
{
    if (!consistent(shape)) {
        return false;
    }
    // A nothrow new yields null on failure, which the !mesh test catches.
    VylRef<VylMesh> mesh(new (std::nothrow) VylMesh());
    const uint32_t n = shape.vertexCount();
    if (!mesh || mesh->allocVertices(n) != 0 || mesh->allocVertexNormals(n) != 0 ||
        mesh->allocTriangles(shape.triangleCount()) != 0) {
        return false;
    }
    for (uint32_t i = 0; i < n; ++i) {
        const Vec3& p = shape.positions[i];
        const Vec3& q = shape.normals[i];
        mesh->vertices()[i] = VylPoint3F(p.x, p.y, p.z);
        mesh->vertexNormals()[i] = VylPoint3F(q.x, q.y, q.z);
    }
    for (uint32_t i = 0; i < shape.triangleCount(); ++i) {
        // Indices are cast to signed 32-bit; consistent() has already bounded them by the vertex
        // count.
        mesh->triangles()[i] = VylPoint3I(int32_t(shape.triangles[3 * i]), int32_t(shape.triangles[3 * i + 1]),
                                          int32_t(shape.triangles[3 * i + 2]));
    }
    // Both layers are optional: vertexColors false skips the colour layer and an empty texture
    // name skips the texture layer.
    if (look.vertexColors && !fillColors(mesh.get(), shape)) {
        return false;
    }
    if (!look.texture.empty() && !fillTexture(mesh.get(), shape, look)) {
        return false;
    }
    // Only a zero return from saveFile counts as written.
    return mesh->saveFile(path.c_str(), false) == 0;
}

}  // namespace showdata::meshes
