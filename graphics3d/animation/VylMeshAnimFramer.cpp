/*
 * Holds one retained mesh per frame and a list of such frames for a mesh flip-book. A frame
 * retains the mesh it is given and releases it when replaced or destroyed. The list builds frames
 * through the base framer's templates and casts them back to mesh frames. `createFromFile` builds
 * a list, fills it from a file and hands it out only when loading succeeded.
 */
#include "graphics3d/animation/VylMeshAnimFramer.h"

#include <new>

#include "graphics3d/meshes/VylMesh.h"

VylMeshAnimFrame::~VylMeshAnimFrame()
{
    VylObject::releaseObject(mesh_);
}

void VylMeshAnimFrame::setMesh(VylMesh* mesh)
{
    // The new mesh is retained before the old one is released, so setting the mesh a frame already
    // holds cannot free it in between.
    if (mesh) {
        mesh->retain();
    }
    VylMesh* old = mesh_;
    mesh_ = mesh;
    VylObject::releaseObject(old);
}

int32_t VylMeshAnimFrame::loadMesh(const char* path, uint8_t shareMode)
{
    if (!path) {
        return -1;
    }
    // The old mesh is released and `mesh_` nulled first, because the mesh container writes the
    // loaded or shared mesh straight into `mesh_`.
    setMesh(nullptr);
    return VylMesh::createFromFile(path, &mesh_, shareMode, 0) < 0 ? -2 : 0;
}

int32_t VylMeshAnimFramer::createFrame(VylAnimFrame** out)
{
    return createFrameOf<VylMeshAnimFrame>(out);
}

VylMeshAnimFrame* VylMeshAnimFramer::frame(uint32_t index) const
{
    return static_cast<VylMeshAnimFrame*>(VylAnimFramer::frame(index));
}

int32_t VylMeshAnimFramer::createMeshFrameAt(uint32_t index)
{
    return createFrameOfAt<VylMeshAnimFrame>(index);
}

VylMesh* VylMeshAnimFramer::meshAt(uint32_t index) const
{
    const VylMeshAnimFrame* found = frame(index);
    return found ? found->mesh() : nullptr;
}

int32_t VylMeshAnimFramer::createFromFile(const char* path, VylMeshAnimFramer** out)
{
    if (!path || !out) {
        return BadArguments;
    }
    // A non-null `*out` is refused rather than overwritten, so an existing list is never lost.
    if (*out) {
        return OutputInUse;
    }
    // The local reference releases the new list on every early return; `take()` hands its
    // reference to the caller only on success.
    VylRef<VylMeshAnimFramer> list(new (std::nothrow) VylMeshAnimFramer());
    if (!list) {
        return NoMemory;
    }
    if (list->loadFile(path) < 0) {
        return LoadFailed;
    }
    *out = list.take();
    return Created;
}
