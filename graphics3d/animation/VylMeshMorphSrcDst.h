#pragma once

#include <cstdint>

#include "graphics3d/meshes/VylModifiableMesh.h"

class VylProgress;

// A mesh that shows an interpolation between a source and a destination
// mesh of the same layout. As its progress runs from 0 to 1 each update
// blends, as its parts mask asks, the vertices, the vertex and face
// normals, the vertex colours, the texture coordinates and the spheres;
// every other part is answered from the reference: the source before the
// half-way point, the destination from it on. The modifiable mesh's source
// slot holds that reference, so every accessor answers the morph's own part
// when it has one and the reference's otherwise. It reports itself as a
// plain mutable mesh.
class VylMeshMorphSrcDst : public VylModifiableMesh {
public:
    VylMeshMorphSrcDst();
    explicit VylMeshMorphSrcDst(uint16_t partsMask);
    ~VylMeshMorphSrcDst() override;

    int32_t meshKind() const override { return KindMutable; }
    // The plain mesh's texture scroll, on the morph's own layers only: the
    // reference is another object's mesh.
    void handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data) override;
    // Advances the progress by the elapsed seconds and, when it moved or the
    // meshes changed, chooses the reference and blends: 1; else 0.
    int32_t updateMesh(float elapsed) override;
    // The parts are computed, never copied: only marks the mesh.
    void updateParts(uint16_t mask) override;

    // 0 when it is the source already; else the old source is released, the
    // new one (null allowed) retained and the mesh marked: 1.
    int32_t setSource(VylMesh* mesh) override;
    int32_t setDestination(VylMesh* mesh);
    VylMesh* source() const { return source_; }
    VylMesh* destination() const { return destination_; }
    // The mesh the last update chose to answer the parts not blended.
    VylMesh* reference() const { return VylModifiableMesh::source(); }

    // A new progress (length 1, one loop) replaces the old one and the mesh
    // is marked: 1, or -1 without memory.
    int32_t resetProgress();
    // Marks the mesh and answers the progress, for the caller to configure.
    VylProgress* progress();
    // Whether the progress has run to its end (false without one).
    bool isFinished() const;
    void releaseAll();

private:
    // The source below one half, the destination from it on (each standing
    // in for the other when missing).
    void chooseReference(float t);
    void blendPoints(float t);
    void blendVertexColors(float t);
    void blendTextureLayers(float t);
    void blendSpheres(float t);
    void replace(VylMesh** slot, VylMesh* mesh);

    VylMesh* source_ = nullptr;
    VylMesh* destination_ = nullptr;
    VylProgress* progress_ = nullptr;
};
