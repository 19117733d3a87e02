/*
 * Manages the storage a mesh owns: the point arrays (vertices, triangles, vertex and face
 * normals), the layer and shape element arrays, and the list of sub-meshes. The point arrays are
 * plain new[] arrays paired with a count, and they are always freed before being made again. The
 * element arrays hold one heap object per slot; layers are released through VylObject and shapes
 * are deleted. Sub-meshes are retained on insertion and released on removal. The list holding them
 * is created on the first insertion and deleted when it empties through removeSubMesh or
 * clearSubMeshes.
 */
#include <new>

#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/meshes/VylMeshShape.h"
#include "graphics3d/meshes/VylMeshTextureLayer.h"
#include "graphics3d/meshes/VylMeshVertexColorsLayer.h"
#include "math/VylPoint3F.h"
#include "math/VylPoint3I.h"

namespace {

template <class T>
void freePoints(T** array, uint32_t* count)
{
    delete[] *array;
    *array = nullptr;
    *count = 0;
}

template <class T>
int32_t allocPoints(T** array, uint32_t* count, uint32_t n)
{
    // Freeing comes first, so the old contents are lost even when n is 0 or the allocation fails;
    // the array is then null and the count 0.
    freePoints(array, count);
    if (n == 0) {
        return 0;
    }
    *array = new (std::nothrow) T[n];
    if (!*array) {
        return -1;
    }
    *count = n;
    return 0;
}

// Layers are released; shapes are plain records, deleted.
template <class T>
void dispose(T* element)
{
    VylObject::releaseObject(element);
}

template <>
void dispose(VylMeshShape* element)
{
    delete element;
}

template <class T>
void clearElements(T*** array, uint16_t* count)
{
    for (uint16_t i = 0; *array && i < *count; ++i) {
        dispose((*array)[i]);
    }
    delete[] *array;
    *array = nullptr;
    *count = 0;
}

template <class T>
int32_t allocElements(T*** array, uint16_t* count, uint16_t n)
{
    // A count of 0 releases every element and answers AllocReleased.
    if (n == 0) {
        clearElements(array, count);
        return VylMesh::AllocReleased;
    }
    // An existing array is never reallocated: the same count answers AllocKept, and a different
    // count answers AllocOtherCount with the old elements untouched.
    if (*array) {
        return *count == n ? VylMesh::AllocKept : VylMesh::AllocOtherCount;
    }
    *array = new (std::nothrow) T*[n]();
    if (!*array) {
        return VylMesh::AllocNoArray;
    }
    *count = n;
    for (uint16_t i = 0; i < n; ++i) {
        (*array)[i] = new (std::nothrow) T();
        if (!(*array)[i]) {
            // One failed element disposes of all that were made, leaving no array and a count of
            // 0.
            clearElements(array, count);
            return VylMesh::AllocNoElement;
        }
    }
    return VylMesh::AllocMade;
}

}  // namespace

int32_t VylMesh::allocVertices(uint32_t n) { return allocPoints(&vertices_, &vertexCount_, n); }
int32_t VylMesh::allocTriangles(uint32_t n) { return allocPoints(&triangles_, &triangleCount_, n); }
int32_t VylMesh::allocVertexNormals(uint32_t n) { return allocPoints(&vertexNormals_, &vertexNormalCount_, n); }
int32_t VylMesh::allocFaceNormals(uint32_t n) { return allocPoints(&faceNormals_, &faceNormalCount_, n); }
void VylMesh::freeVertices() { freePoints(&vertices_, &vertexCount_); }
void VylMesh::freeTriangles() { freePoints(&triangles_, &triangleCount_); }
void VylMesh::freeVertexNormals() { freePoints(&vertexNormals_, &vertexNormalCount_); }
void VylMesh::freeFaceNormals() { freePoints(&faceNormals_, &faceNormalCount_); }

int32_t VylMesh::allocTextureLayers(uint16_t n) { return allocElements(&textureLayers_, &textureLayerCount_, n); }
int32_t VylMesh::allocVertexColorsLayers(uint16_t n)
{
    return allocElements(&vertexColorsLayers_, &vertexColorsLayerCount_, n);
}
int32_t VylMesh::allocShapes(uint16_t n) { return allocElements(&shapes_, &shapeCount_, n); }
void VylMesh::clearTextureLayers() { clearElements(&textureLayers_, &textureLayerCount_); }
void VylMesh::clearVertexColorsLayers() { clearElements(&vertexColorsLayers_, &vertexColorsLayerCount_); }
void VylMesh::clearShapes() { clearElements(&shapes_, &shapeCount_); }

void VylMesh::addSubMesh(VylMesh* mesh)
{
    insertSubMesh(mesh, subMeshCount());
}

void VylMesh::insertSubMesh(VylMesh* mesh, uint32_t index)
{
    if (!mesh) {
        return;
    }
    if (!subMeshes_) {
        subMeshes_ = new (std::nothrow) VylPointerArray<VylMesh>();
    }
    // The mesh is retained only when the insert succeeds, so each entry holds exactly one
    // reference.
    if (subMeshes_ && subMeshes_->insert(index, mesh)) {
        mesh->retain();
    }
}

uint32_t VylMesh::subMeshCount() const
{
    return subMeshes_ ? subMeshes_->count() : 0;
}

VylMesh* VylMesh::subMesh(uint32_t index) const
{
    return subMeshes_ ? subMeshes_->at(index) : nullptr;
}

VylMesh* VylMesh::lastSubMesh() const
{
    return subMeshCount() ? subMesh(subMeshCount() - 1) : nullptr;
}

int32_t VylMesh::subMeshIndex(const VylMesh* mesh) const
{
    if (!mesh) {
        return -1;
    }
    int32_t index = subMeshes_ ? subMeshes_->indexOf(mesh) : -1;
    // The result is -1 for a null mesh and -2 for a mesh that is not listed, including when there
    // is no list.
    return index < 0 ? -2 : index;
}

void VylMesh::removeSubMeshAt(uint32_t index)
{
    if (index < subMeshCount()) {
        // The removed mesh is released, but the list is kept even when it becomes empty; only
        // removeSubMesh deletes it then.
        VylObject::releaseObject(subMeshes_->removeAt(index));
    }
}

void VylMesh::removeSubMesh(VylMesh* mesh)
{
    int32_t index = subMeshIndex(mesh);
    if (index < 0) {
        return;
    }
    removeSubMeshAt(uint32_t(index));
    if (subMeshes_->isEmpty()) {
        clearSubMeshes();
    }
}

void VylMesh::clearSubMeshes()
{
    if (!subMeshes_) {
        return;
    }
    VylPointerArray<VylMesh>* list = subMeshes_;
    // The list is detached before releasing, so any call on this mesh made during a release finds
    // no sub-meshes.
    subMeshes_ = nullptr;
    for (uint32_t i = 0; i < list->count(); ++i) {
        VylObject::releaseObject((*list)[i]);
    }
    delete list;
}
