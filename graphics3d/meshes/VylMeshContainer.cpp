/*
 * Static front ends to the one shared mesh container: lookups by hash and share mode, creation
 * from a path with loadFile as the loader, a listing for debugging, and a search for a blend shape
 * across the admitted meshes. Every function reads the same container() instance, so each one sees
 * every mesh constructed anywhere in the process.
 */
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/meshes/VylMeshShape.h"

namespace {

// Adapter that lets the container call loadFile through a plain function pointer.
int32_t loadMesh(VylMesh* mesh, const char* path)
{
    return mesh->loadFile(path);
}

}  // namespace

VylMesh* VylMesh::find(uint32_t hash, uint8_t shareMode)
{
    return container().find(hash, shareMode);
}

int32_t VylMesh::getOrCreate(uint32_t hash, VylMesh** out, uint8_t shareMode, uint8_t flags)
{
    return container().getOrCreate(hash, out, shareMode, flags);
}

int32_t VylMesh::createFromFile(const char* path, VylMesh** out, uint8_t shareMode, uint8_t flags)
{
    return container().createFromFile(path, out, shareMode, flags, &loadMesh);
}

int32_t VylMesh::createFromFileDefault(const char* path, VylMesh** out)
{
    // The default path uses the shareable share mode and sets FlagShareable on the mesh.
    return createFromFile(path, out, VylSharedContainer<VylMesh>::ShareShareable, FlagShareable);
}

void VylMesh::printAll(FILE* out)
{
    VylSharedContainer<VylMesh>& meshes = container();
    std::fprintf(out, "---------------- VylMesh Container ----------------\n");
    for (uint32_t i = 0; i < meshes.count(); ++i) {
        const VylMesh* mesh = meshes.at(i);
        // Null slots are printed rather than skipped, so the indices match the container's.
        if (!mesh) {
            std::fprintf(out, "%d: ptr=NULL\n", int(i));
            continue;
        }
        std::fprintf(out, "%d: ptr=%p, refs=%d, name=%s, hash=%ud\n", int(i), static_cast<const void*>(mesh),
                     int(mesh->refCount()), mesh->name() ? mesh->name() : "NULL", unsigned(mesh->hash()));
    }
    std::fprintf(out, "---------------------------------------------------\n");
}

VylMeshShape* VylMesh::findShape(uint32_t nameHash, uint8_t shareMode)
{
    VylSharedContainer<VylMesh>& meshes = container();
    // A zero name hash finds nothing. Meshes the share mode does not admit are skipped, and the
    // first match in container order wins.
    for (uint32_t i = 0; nameHash != 0 && i < meshes.count(); ++i) {
        VylMesh* mesh = meshes.at(i);
        if (!VylSharedContainer<VylMesh>::admits(mesh, shareMode)) {
            continue;
        }
        if (VylMeshShape* shape = mesh->shapeByHash(nameHash)) {
            return shape;
        }
    }
    return nullptr;
}
