#pragma once

#include <cstdint>

#include "core/VylUpdater.h"

class VylMesh;
class VylMeshMorphSrcDst;

// The base of updaters that deliver a mesh (property 16): their value is
// the mesh they answer, which a 3D object takes as its mesh.
class VylMeshUpdater : public VylUpdater {
public:
    VylMeshUpdater();
    // The property id is 16 whatever is given: the value is always a mesh.
    explicit VylMeshUpdater(uint16_t propertyId);

    void* value() override;
    // The mesh to deliver; null in the base.
    virtual VylMesh* mesh() const;
    virtual void releaseMesh();
};

// Owns a morph mesh and drives it every frame. The source, destination and
// progress are set on the morph through mesh(). Each step that changed the
// morph delivers it, so a target object shows it; the updater finishes when
// the morph's progress has run to its end.
class VylMorphedMeshUpdater : public VylMeshUpdater {
public:
    enum : int32_t { MorphCreated = 0, MorphPresent = 1, MorphNoMemory = -1 };

    // With a morph mesh of parts mask 0 (the reference switches at one half).
    VylMorphedMeshUpdater();
    ~VylMorphedMeshUpdater() override;

    // Finished without a morph mesh or once its progress ended; Running when
    // the morph changed; None otherwise.
    int8_t advance(float dt) override;
    VylMesh* mesh() const override;
    void releaseMesh() override;
    VylMeshMorphSrcDst* morph() const { return morph_; }
    int32_t createMorph(uint16_t partsMask);

private:
    VylMeshMorphSrcDst* morph_ = nullptr;
};
