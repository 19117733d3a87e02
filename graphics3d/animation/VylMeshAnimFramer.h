#pragma once

#include <cjson/cJSON.h>
#include <cstdint>

#include "graphics3d/animation/VylAnimFramer.h"

class VylMesh;

// A frame of a mesh flip-book: one shared mesh, or none.
class VylMeshAnimFrame : public VylAnimFrame {
public:
    VylMeshAnimFrame() = default;
    ~VylMeshAnimFrame() override;

    VylMesh* mesh() const { return mesh_; }
    // The old mesh is released, the new one (null allowed) retained.
    void setMesh(VylMesh* mesh);
    // -1 for a null path; otherwise the old mesh is released and the file
    // loaded or shared through the mesh container (flags 0): -2 when that
    // fails (the frame then has no mesh), else 0.
    int32_t loadMesh(const char* path, uint8_t shareMode);

private:
    VylMesh* mesh_ = nullptr;
};

// The frame list of a mesh flip-book, read from a mesh-frame file
// ("VYLMFR"): each element names a frame id and a mesh file in
// data/meshes/. Ids above kMaxFrameId are skipped.
class VylMeshAnimFramer : public VylAnimFramer {
public:
    // createFromFile answers.
    enum : int32_t { Created = 0, BadArguments = -1, OutputInUse = -2, NoMemory = -3, LoadFailed = -4 };
    // fromJSON's answer for a null document.
    static constexpr int32_t kNoDocument = -1;

    VylMeshAnimFramer() = default;
    explicit VylMeshAnimFramer(uint32_t count) : VylAnimFramer(count) {}

    int32_t createFrame(VylAnimFrame** out) override;
    VylMeshAnimFrame* frame(uint32_t index) const override;

    // createFrameAt's answer when it is not 0; else a new frame in the
    // slot: 0, or -2 without memory (the slot stays empty).
    int32_t createMeshFrameAt(uint32_t index);
    // Null outside the list, for an empty slot or a frame without mesh.
    VylMesh* meshAt(uint32_t index) const;

    // A new document with the header; every filled slot is written with its
    // index and its mesh's name without the "vms" extension ("-" without a
    // mesh or name), so the file reads back to the same meshes.
    cJSON* toJSON(bool header) const;
    // -1 null path, -2 not opened, -3 write failure, else 0.
    int32_t saveFile(const char* path, bool formatted) const;
    // -1 for a null document; else 0. Missing members, bad ids and meshes
    // that do not load leave empty slots or frames without a mesh.
    int32_t fromJSON(const cJSON* document);
    // -1 null path, -2 not read, -3 no text, -4 does not parse; else fromJSON's answer.
    int32_t loadFile(const char* path);
    // A new list loaded from the file in `*out`; on LoadFailed the new list is released.
    static int32_t createFromFile(const char* path, VylMeshAnimFramer** out);
};
