#pragma once

#include <cstdint>

#include "graphics3d/meshes/VylMesh.h"

// A mesh whose content changes while it is shown: a modified bit, the
// parts it holds of its own, and the protocol that applies changes
// (updateMesh runs the rebuild hook once per change).
class VylMutableMesh : public VylMesh {
public:
    enum : uint8_t { Modified = 1 };

    VylMutableMesh() = default;
    explicit VylMutableMesh(uint16_t partsMask) : partsMask_(partsMask) {}

    int32_t meshKind() const override { return KindMutable; }
    int32_t isMutable() const override { return 1; }

    // 0 when nothing changed; else the rebuild with the value, and 1.
    virtual int32_t updateMesh(float value);
    // Applies the pending changes: clears the modified bit.
    virtual void rebuild(float value);
    // Takes note that the parts of the mask changed: sets the modified bit.
    virtual void updateParts(uint16_t mask);

    VylMutableMesh* setModified(bool modified);
    bool isModified() const { return (modified_ & Modified) != 0; }
    uint16_t partsMask() const { return partsMask_; }
    // Stores the mask and marks the mesh modified; copies nothing.
    void setPartsMask(uint16_t mask);
    // The mask gains or loses the bits, which go to updateParts.
    void addParts(uint16_t bits);
    void removeParts(uint16_t bits);

private:
    uint8_t modified_ = Modified;
    uint16_t partsMask_ = 0;
};
