#pragma once

#include <cstdint>
#include <vector>

#include "graphics3d/meshes/VylModifiableMesh.h"

class VylMeshShape;

// A mesh whose vertices and normals blend named shapes of a source mesh by
// weight: source + sum of weight x (shape - source) over the positive
// weights. The blend runs lazily, when the mesh is updated or its vertex
// or normal arrays are read after a change.
class VylShapedMesh : public VylModifiableMesh {
public:
    struct WeightEntry {
        VylMeshShape* shape;
        float weight;
    };

    VylShapedMesh() = default;
    explicit VylShapedMesh(uint16_t partsMask) : VylModifiableMesh(partsMask) {}

    int32_t meshKind() const override { return KindShaped; }
    VylPoint3F* vertices() const override;
    VylPoint3F* vertexNormals() const override;
    VylPoint3F* faceNormals() const override;
    void rebuild(float value) override;
    // Copies the vertices (bit of the given mask) and the vertex and face
    // normals (bits of the mesh's own mask) from the source; every other
    // part as the modifiable mesh does.
    void updateParts(uint16_t mask) override;
    // 0 for the current source; else the weights are emptied, the source
    // replaced and its parts copied: 1.
    int32_t setSource(VylMesh* mesh) override;

    VylShapedMesh* retain() { VylObject::retain(); return this; }

    // The entry's index; -1 without source (or a null name), -2 when the
    // source has no such shape.
    int32_t setShapeWeightByHash(uint32_t hash, float weight);
    int32_t setShapeWeightByName(const char* name, float weight);
    void setWeightAt(uint32_t index, float weight);
    // Empties the list without marking the mesh.
    void clearWeights() { weights_.clear(); }

    uint32_t weightCount() const { return uint32_t(weights_.size()); }
    const WeightEntry* weightEntryAt(uint32_t index) const;
    const WeightEntry* weightEntryByName(const char* name) const;
    const WeightEntry* weightEntryByHash(uint32_t hash) const;
    int32_t weightIndexByName(const char* name) const;

private:
    int32_t indexByHash(uint32_t hash) const;
    // Stores the weight at the index when it differs: the index.
    int32_t storeWeight(int32_t index, float weight);
    // Appends the shape with its weight: the new index, or -2 for no shape.
    int32_t appendWeight(VylMeshShape* shape, float weight);
    void rebuildIfModified() const;

    std::vector<WeightEntry> weights_;
};
