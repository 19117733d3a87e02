/*
 * Looks up a resource by id in the shared manager and installs it as the object's mesh. It returns
 * -1 when the manager, the entry or the prepared object is missing, or when the entry is not a
 * mesh.
 */
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/objects/VylObject3D.h"
#include "graphics3d/resources/VylResourceEntry.h"
#include "graphics3d/resources/VylResourceKind.h"
#include "graphics3d/resources/VylResourceManager.h"

int32_t VylObject3D::setMeshFromResource(uint32_t id)
{
    VylResourceManager* manager = VylResourceManager::shared();
    const VylResourceEntry* entry = manager ? manager->entry(id) : nullptr;
    // Any other kind would be taken for a mesh by the cast below.
    if (!entry || entry->kind() != VylResourceKind::Mesh) {
        return -1;
    }
    VylRef<VylObject> resource(manager->getPrepared(id));
    if (!resource) {
        return -1;
    }
    return setMesh(static_cast<VylMesh*>(resource.get()));
}
