/*
 * Morphs between a retained source and a retained destination mesh under a retained progress. Each
 * `updateMesh` advances the progress to a fraction t and picks the reference mesh from t. While
 * both meshes are present, it then blends the masked parts at t. Setting either mesh, resetting or
 * handing out the progress, or `updateParts` marks the mesh, so the next update blends even when
 * the progress has not moved.
 */
#include "graphics3d/animation/VylMeshMorphSrcDst.h"

#include <new>

#include "core/VylHeld.h"
#include "core/VylProgress.h"

VylMeshMorphSrcDst::VylMeshMorphSrcDst() : VylMeshMorphSrcDst(0) {}

// The progress may be null without memory; updates then blend at t = 0.
VylMeshMorphSrcDst::VylMeshMorphSrcDst(uint16_t partsMask)
    : VylModifiableMesh(partsMask), progress_(new (std::nothrow) VylProgress())
{
}

VylMeshMorphSrcDst::~VylMeshMorphSrcDst()
{
    releaseAll();
}

void VylMeshMorphSrcDst::handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data)
{
    // `VylMesh`'s handler is called directly, skipping the modifiable mesh's, so the reference's
    // layers are not touched.
    VylMesh::handleMessage(sender, message, param, data);
}

void VylMeshMorphSrcDst::updateParts(uint16_t)
{
    setModified(true);
}

void VylMeshMorphSrcDst::replace(VylMesh** slot, VylMesh* mesh)
{
    // The mesh is retained before the old one is released, so passing the mesh already in the slot
    // cannot free it.
    if (mesh) {
        mesh->retain();
    }
    VylMesh* old = *slot;
    *slot = mesh;
    VylObject::releaseObject(old);
}

int32_t VylMeshMorphSrcDst::setSource(VylMesh* mesh)
{
    // Passing the current source is a no-op that does not mark the mesh.
    if (mesh == source_) {
        return 0;
    }
    replace(&source_, mesh);
    setModified(true);
    return 1;
}

int32_t VylMeshMorphSrcDst::setDestination(VylMesh* mesh)
{
    if (mesh == destination_) {
        return 0;
    }
    replace(&destination_, mesh);
    setModified(true);
    return 1;
}

int32_t VylMeshMorphSrcDst::resetProgress()
{
    // The old progress is released before the new one is made, so on failure there is no progress
    // and t falls back to 0.
    VylObject::releaseObject(progress_);
    progress_ = new (std::nothrow) VylProgress();
    setModified(true);
    return progress_ ? 1 : -1;
}

VylProgress* VylMeshMorphSrcDst::progress()
{
    // The caller may change the progress through the pointer, so the mesh is marked for the next
    // update.
    setModified(true);
    return progress_;
}

bool VylMeshMorphSrcDst::isFinished() const
{
    return progress_ && progress_->isFinished();
}

void VylMeshMorphSrcDst::releaseAll()
{
    replace(&source_, nullptr);
    replace(&destination_, nullptr);
    // Drops the reference in the modifiable mesh's own source slot, which the morph does not
    // count.
    releaseSource();
    VylHeld::clear(progress_);
}

int32_t VylMeshMorphSrcDst::updateMesh(float elapsed)
{
    // With no progress the morph stays at t = 0, the source side.
    float t = 0.0f;
    if (progress_) {
        // A mesh changed after the progress ended is still applied: the
        // progress no longer moves, but the mark stands.
        if (progress_->advance(elapsed) > VylStep::None) {
            setModified(true);
        }
        t = progress_->fraction();
    }
    if (!isModified()) {
        return 0;
    }
    // The reference is chosen even when a mesh is missing, so a lone source or destination still
    // answers every part.
    chooseReference(t);
    setModified(false);
    // Without both meshes nothing is blended, but 1 is returned because the reference may have
    // changed.
    if (!source_ || !destination_) {
        return 1;
    }
    blendPoints(t);
    if (partsMask() & PartVertexColors) {
        blendVertexColors(t);
    }
    if (partsMask() & PartTextureLayers) {
        blendTextureLayers(t);
    }
    if (partsMask() & PartSpheres) {
        blendSpheres(t);
    }
    return 1;
}

void VylMeshMorphSrcDst::chooseReference(float t)
{
    // For example, t = 0.5 picks the destination. With t = 0.7 and no destination, `first` is null
    // and the source is used.
    VylMesh* first = t >= 0.5f ? destination_ : source_;
    VylMesh* second = t >= 0.5f ? source_ : destination_;
    VylModifiableMesh::setSource(first ? first : second);
}
