/*
 * Copies the parts a mask selects from one mesh into another, and builds a new container mesh
 * holding such a copy. The copy reads the source's own fields, not the virtual accessors, so a
 * mutable mesh copies only what it itself holds. Point arrays go through copyPoints, layer
 * families through copyLayers, and the remaining parts through the target's setters, so the target
 * owns its copies. Textures are handed over through setTexture rather than duplicated.
 */
#include <algorithm>
#include <cstdio>

#include "core/VylPropertyDictionary.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/meshes/VylMeshShape.h"
#include "graphics3d/meshes/VylMeshTextureLayer.h"
#include "graphics3d/meshes/VylMeshVertexColorsLayer.h"
#include "math/VylPoint3F.h"
#include "math/VylPoint3I.h"

namespace {

// One point part into the target: a copy when the source has it, else freed.
template <class T>
void copyPoints(const T* points, uint32_t count, VylMesh* target, int32_t (VylMesh::*alloc)(uint32_t),
                T* (VylMesh::*array)() const)
{
    // A source without an array counts as empty, so the target's part is allocated with 0. Data is
    // copied only when the allocation answered 0 and there is something to copy.
    const uint32_t n = points ? count : 0;
    if ((target->*alloc)(n) == 0 && n > 0) {
        std::copy_n(points, n, (target->*array)());
    }
}

// One layer family into the target's layers of the same index; a target
// with another number of layers keeps its own.
template <class Layer>
void copyLayers(Layer* const* layers, uint16_t count, VylMesh* target, int32_t (VylMesh::*alloc)(uint16_t),
                Layer* (VylMesh::*layerAt)(uint32_t) const)
{
    // A null layer array counts as zero layers. Copying runs only when alloc made or kept the
    // right number of layers; with AllocKept, copyTo overwrites the target's existing layers.
    const uint16_t n = layers ? count : 0;
    int32_t result = (target->*alloc)(n);
    if (n == 0 || (result != VylMesh::AllocMade && result != VylMesh::AllocKept)) {
        return;
    }
    for (uint16_t i = 0; i < n; ++i) {
        layers[i]->copyTo((target->*layerAt)(i));
    }
}

}  // namespace

int32_t VylMesh::copyPartsTo(uint16_t mask, VylMesh* target) const
{
    if (!target) {
        return -1;
    }
    // Copying onto itself is a no-op that answers 0, so no part is reallocated while it is being
    // read.
    if (target == this) {
        return 0;
    }
    if (mask & PartVertices) {
        copyPoints(vertices_, vertexCount_, target, &VylMesh::allocVertices, &VylMesh::vertices);
        // Shapes travel with the vertices. The target's shapes are always cleared, then each is
        // rebuilt against this mesh's vertex, vertex-normal and face-normal counts. A failed
        // allocation leaves the target with no shapes.
        target->clearShapes();
        if (shapes_ && target->allocShapes(shapeCount_) == AllocMade) {
            for (uint16_t i = 0; i < shapeCount_; ++i) {
                target->shapes_[i]->copyFrom(*shapes_[i], vertexCount_, vertexNormalCount_, faceNormalCount_);
            }
        }
    }
    if (mask & PartTriangles) {
        copyPoints(triangles_, triangleCount_, target, &VylMesh::allocTriangles, &VylMesh::triangles);
    }
    if (mask & PartVertexNormals) {
        copyPoints(vertexNormals_, vertexNormalCount_, target, &VylMesh::allocVertexNormals,
                   &VylMesh::vertexNormals);
    }
    if (mask & PartFaceNormals) {
        copyPoints(faceNormals_, faceNormalCount_, target, &VylMesh::allocFaceNormals, &VylMesh::faceNormals);
    }
    if (mask & PartVertexColors) {
        copyLayers(vertexColorsLayers_, vertexColorsLayerCount_, target, &VylMesh::allocVertexColorsLayers,
                   &VylMesh::vertexColorsLayer);
    }
    if (mask & PartTextureLayers) {
        copyLayers(textureLayers_, textureLayerCount_, target, &VylMesh::allocTextureLayers,
                   &VylMesh::textureLayer);
    }
    if (mask & PartTextures) {
        const uint16_t n = textures_ ? textureCount_ : 0;
        // allocTextures releases the target's old textures first, then each source slot is set by
        // index.
        target->allocTextures(n);
        for (uint16_t i = 0; i < n; ++i) {
            target->setTexture(i, textures_[i]);
        }
    }
    if (mask & PartName) {
        target->setName(name());
    }
    if (mask & PartSpheres) {
        target->setBoundingSphere(boundingSphere_);
        target->setCollisionSphere(collisionSphere_);
    }
    if (mask & PartProperties) {
        VylPropertyDictionary::copy(properties_, &target->properties_);
    }
    if (mask & PartDiffuseColor) {
        target->setDiffuseColor(diffuseColor_);
    }
    if (mask & PartFlags) {
        // Flags are copied with the shareable bit cleared, so a copy never carries FlagShareable.
        target->flags_ = uint8_t(flags_ & ~FlagShareable);
    }
    return 0;
}

VylMesh* VylMesh::copy(uint16_t mask) const
{
    VylMesh* mesh = nullptr;
    // Share mode 0 and flags 0 ask the container for a new unshareable mesh under this hash. Any
    // negative result gives null.
    if (getOrCreate(hash_, &mesh, 0, 0) < 0) {
        return nullptr;
    }
    copyPartsTo(mask, mesh);
    char name[255];
    // Set after copyPartsTo, this name overrides any PartName copy. A source named "rock" gives
    // "rock-copy_" followed by the new mesh's pointer, and an unnamed source gives "-copy_" plus
    // the pointer. snprintf truncates the name to 254 characters.
    std::snprintf(name, sizeof name, "%s-copy_%p", this->name() ? this->name() : "", static_cast<void*>(mesh));
    mesh->setName(name);
    return mesh;
}
