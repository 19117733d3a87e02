/*
 * Prepares loaded resources once by walking each object down to its textures and uploading every
 * texture found. prepareResource picks the helper from the entry's kind and then marks the entry
 * prepared. The static helpers recurse from scenes to objects, from objects to meshes and child
 * objects, and from meshes to their textures. They answer -1 for a null argument and 0 otherwise.
 */
#include "core/VylObject.h"
#include "graphics3d/animation/VylMeshAnimFramer.h"
#include "graphics3d/animation/VylTextureAnimFrame.h"
#include "graphics3d/animation/VylTextureAnimFramer.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/meshes/VylMeshTree.h"
#include "graphics3d/objects/VylObject3D.h"
#include "graphics3d/particles/VylParticlesPool.h"
#include "graphics3d/resources/VylResourceEntry.h"
#include "graphics3d/resources/VylResourceKind.h"
#include "graphics3d/resources/VylResourceManager.h"
#include "graphics3d/scenes/VylScene3D.h"
#include "graphics3d/textures/VylTexture.h"
#include "ui/text/VylFont.h"

namespace {

constexpr int32_t kNull = -1;

// Uploads a texture when there is one.
int32_t uploadIfAny(VylTexture* texture)
{
    if (texture) {
        texture->upload();
    }
    // The upload's own result is not looked at, so callers always see 0.
    return 0;
}

// Each present frame of the list: -1 for no list, else 0.
template <class Framer, class Prepare>
int32_t forEachFrame(Framer* frames, Prepare prepare)
{
    // Slots that return null from frame() are skipped, not counted as failures.
    if (!frames) {
        return kNull;
    }
    for (uint32_t i = 0; i < frames->count(); ++i) {
        if (auto* frame = frames->frame(i)) {
            prepare(frame);
        }
    }
    return 0;
}

}  // namespace

int8_t VylResourceManager::prepareResource(uint32_t, VylResourceEntry* entry)
{
    // The weak reference decides: an object that no holder keeps alive any more has nothing to
    // prepare.
    VylObject* object = entry ? entry->object() : nullptr;
    if (!object) {
        return NothingToPrepare;
    }
    if (entry->isPrepared()) {
        return AlreadyPrepared;
    }
    // The kind says what the object is: the loaders made it so.
    switch (entry->kind()) {
    case VylResourceKind::Mesh: {
        const int32_t result = prepareMesh(static_cast<VylMesh*>(object));
        // Only the mesh branch can return early; a negative result returns before the flag is set,
        // so the entry stays unprepared and a later call tries again.
        if (result < 0) {
            return static_cast<int8_t>(result);
        }
        break;
    }
    case VylResourceKind::Texture:
        prepareTexture(static_cast<VylTexture*>(object));
        break;
    case VylResourceKind::Scene:
        prepareScene(static_cast<VylScene3D*>(object));
        break;
    case VylResourceKind::Particles:
        prepareParticles(static_cast<VylParticlesPool*>(object));
        break;
    case VylResourceKind::Font:
        prepareFont(static_cast<VylFont*>(object));
        break;
    // Sounds, timelines, frame sets and the other kinds upload nothing here but are still marked
    // prepared.
    default:
        break;
    }
    entry->setPrepared(true);
    return Prepared;
}

int32_t VylResourceManager::prepareTexture(VylTexture* texture)
{
    return texture ? uploadIfAny(texture) : kNull;
}

int32_t VylResourceManager::prepareMesh(VylMesh* mesh)
{
    if (!mesh) {
        return kNull;
    }
    // The callback is run for each mesh of the tree, and each of its texture slots goes through
    // uploadIfAny, which skips null slots.
    VylMeshTree::walk(mesh, [](VylMesh* part) {
        for (uint16_t i = 0; i < part->textureCount(); ++i) {
            uploadIfAny(part->texture(i));
        }
    });
    return 0;
}

int32_t VylResourceManager::prepareObject3D(VylObject3D* object)
{
    if (!object) {
        return kNull;
    }
    if (object->mesh()) {
        prepareMesh(object->mesh());
    }
    // Children are prepared depth-first, one recursion level per level of the object hierarchy.
    for (uint32_t i = 0; i < object->childCount(); ++i) {
        prepareObject3D(object->childAt(i));
    }
    return 0;
}

int32_t VylResourceManager::prepareScene(VylScene3D* scene)
{
    if (!scene) {
        return kNull;
    }
    for (uint32_t i = 0; i < scene->objectCount(); ++i) {
        prepareObject3D(scene->objectAt(i));
    }
    return 0;
}

int32_t VylResourceManager::prepareParticles(VylParticlesPool* pool)
{
    return pool ? uploadIfAny(pool->texture()) : kNull;
}

int32_t VylResourceManager::prepareFont(VylFont* font)
{
    return font ? uploadIfAny(font->texture()) : kNull;
}

int32_t VylResourceManager::prepareMeshAnimFrames(VylMeshAnimFramer* frames)
{
    // A frame whose mesh is null reaches prepareMesh, which answers -1 and uploads nothing;
    // forEachFrame ignores that answer.
    return forEachFrame(frames, [](VylMeshAnimFrame* frame) { prepareMesh(frame->mesh()); });
}

int32_t VylResourceManager::prepareTextureAnimFrames(VylTextureAnimFramer* frames)
{
    return forEachFrame(frames, [](VylTextureAnimFrame* frame) { uploadIfAny(frame->texture()); });
}
