#pragma once

#include <cstdint>

#include "graphics3d/meshes/VylMutableMesh.h"

// A mutable mesh laid over a retained source mesh: it holds copies of the
// parts its mask names and answers every other part from the source, so
// many objects can show variants of one loaded mesh without copying all of
// it. Its own parts are copied when the source is set or updateParts runs.
class VylModifiableMesh : public VylMutableMesh {
public:
    VylModifiableMesh() = default;
    explicit VylModifiableMesh(uint16_t partsMask) : VylMutableMesh(partsMask) {}
    ~VylModifiableMesh() override;

    // The texture scroll sets the layer from the source layer plus the
    // offset, so the offset is absolute.
    void handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data) override;

    int32_t meshKind() const override { return KindModifiable; }
    VylColor4F* diffuseColor() const override;
    // Without a sphere of its own, the source's (built there on request).
    VylSphereF* boundingSphere(bool create) override;
    VylSphereF* collisionSphere(bool create) override;
    // The source's flags whenever there is a source.
    uint8_t flags() const override;
    VylPoint3F* vertices() const override;
    uint32_t vertexCount() const override;
    VylPoint3I* triangles() const override;
    uint32_t triangleCount() const override;
    VylPoint3F* vertexNormals() const override;
    uint32_t vertexNormalCount() const override;
    VylPoint3F* faceNormals() const override;
    uint32_t faceNormalCount() const override;
    uint16_t textureLayerCount() const override;
    VylMeshTextureLayer** textureLayers() const override;
    // The own slot with an own array, else the source's slot.
    int32_t setTexture(uint32_t index, VylTexture* texture) override;
    VylTexture** textures() const override;
    uint16_t textureCount() const override;
    uint16_t vertexColorsLayerCount() const override;
    VylMeshVertexColorsLayer** vertexColorsLayers() const override;
    uint16_t shapeCount() const override;
    VylMeshShape** shapes() const override;
    VylPropertyDictionary* properties() const override;

    // Sets the modified bit, then copies the masked parts from the source.
    void updateParts(uint16_t mask) override;
    // 0 for the current source; else the old one released, the new one
    // (null allowed) retained, the parts of the mask copied, and 1.
    virtual int32_t setSource(VylMesh* mesh);

    VylMesh* source() const { return source_; }
    void releaseSource();
    // The masked parts from the source, leaving the modified bit.
    void copyPartsFromSource(uint16_t mask);

private:
    // The own value when it is set, else the source's.
    template <class T>
    T ownOrSource(T own, T (VylMesh::*get)() const) const
    {
        return own || !source_ ? own : (source_->*get)();
    }
    // The own count when the own array exists, else the source's.
    template <class Count>
    Count countOf(bool ownArray, Count own, Count (VylMesh::*get)() const) const
    {
        return ownArray || !source_ ? own : (source_->*get)();
    }

    VylMesh* source_ = nullptr;
};
