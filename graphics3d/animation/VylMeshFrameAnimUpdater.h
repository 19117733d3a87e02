#pragma once

#include <cstdint>

#include "graphics3d/animation/VylFrameIdAnimUpdater.h"

class VylMesh;
class VylMeshAnimFramer;

// Plays a mesh flip-book: the keys of its key-frame animation carry frame
// ids, and whenever the controller reaches a new key the mesh of that frame
// in the list is delivered to the targets (property 16, mesh), which take it
// as their mesh. Inside a key nothing is delivered. A missing frame, a frame
// without mesh or an id beyond the list deliver null, which targets ignore.
class VylMeshFrameAnimUpdater : public VylFrameIdAnimUpdater {
public:
    VylMeshFrameAnimUpdater();
    explicit VylMeshFrameAnimUpdater(uint16_t propertyId);
    ~VylMeshFrameAnimUpdater() override;

    // The current mesh (the message data is the VylMesh itself).
    void* value() override;
    // The mesh of key `keyIndex`'s frame becomes the current one; without a
    // list or controller the current mesh is cleared.
    void applyKey(uint32_t keyIndex) override;
    virtual VylMesh* mesh() const { return mesh_; }
    virtual void releaseMesh();

    // 1 when it is the list already; else the old list is released and the
    // new one (null allowed) retained: 0. Only stores the list.
    int32_t setFramer(VylMeshAnimFramer* list);
    VylMeshAnimFramer* framer() const { return framer_; }
    // A new empty list replaces the current one: 0, or -1 (no list) without memory.
    int32_t createFramer();
    void releaseFramer();
    void releaseAll();

protected:
    bool hasFrameList() const override { return framer_ != nullptr; }
    // The mesh of the frame `frameId` becomes the current mesh.
    void selectFrame(uint32_t frameId) override;

private:
    void replaceMesh(VylMesh* mesh);

    VylMeshAnimFramer* framer_ = nullptr;
    VylMesh* mesh_ = nullptr;
};
