/*
 * Plays a mesh flip-book by holding a retained frame list and a retained current mesh. The
 * frame-id base calls `selectFrame` whenever the controller reaches a new key. `selectFrame` looks
 * the id up in the list and swaps the held mesh. `value` hands that mesh out as the message data,
 * and `releaseAll` drops both held objects.
 */
#include "graphics3d/animation/VylMeshFrameAnimUpdater.h"

#include <new>

#include "core/VylHeld.h"
#include "core/VylMessageIds.h"
#include "graphics3d/animation/VylMeshAnimFramer.h"
#include "graphics3d/meshes/VylMesh.h"

// By default the updater delivers on the mesh message id.
VylMeshFrameAnimUpdater::VylMeshFrameAnimUpdater() : VylFrameIdAnimUpdater(VylMessageId::Mesh) {}

VylMeshFrameAnimUpdater::VylMeshFrameAnimUpdater(uint16_t propertyId) : VylFrameIdAnimUpdater(propertyId) {}

VylMeshFrameAnimUpdater::~VylMeshFrameAnimUpdater()
{
    releaseAll();
}

void* VylMeshFrameAnimUpdater::value()
{
    return mesh();
}

void VylMeshFrameAnimUpdater::applyKey(uint32_t keyIndex)
{
    // Without a controller or list, the mesh is cleared so no stale mesh is delivered.
    if (!controller() || !framer_) {
        replaceMesh(nullptr);
        return;
    }
    selectFrame(controller()->frameIdAt(keyIndex));
}

void VylMeshFrameAnimUpdater::releaseMesh()
{
    replaceMesh(nullptr);
}

int32_t VylMeshFrameAnimUpdater::setFramer(VylMeshAnimFramer* list)
{
    // `VylHeld::replace` reports false when the list is already the held one, which maps to 1.
    return VylHeld::replace(framer_, list) ? 0 : 1;
}

int32_t VylMeshFrameAnimUpdater::createFramer()
{
    // Without memory, `list` is null and `setFramer(nullptr)` still releases the old list before
    // -1 is returned.
    VylRef<VylMeshAnimFramer> list(new (std::nothrow) VylMeshAnimFramer());
    setFramer(list.get());
    return list ? 0 : -1;
}

void VylMeshFrameAnimUpdater::releaseFramer()
{
    setFramer(nullptr);
}

void VylMeshFrameAnimUpdater::releaseAll()
{
    releaseMesh();
    releaseFramer();
}

void VylMeshFrameAnimUpdater::selectFrame(uint32_t frameId)
{
    // A missing list, an empty slot, an id outside the list or a frame without a mesh all set the
    // current mesh to null.
    replaceMesh(framer_ ? framer_->meshAt(frameId) : nullptr);
}

void VylMeshFrameAnimUpdater::replaceMesh(VylMesh* mesh)
{
    VylHeld::replace(mesh_, mesh);
}
