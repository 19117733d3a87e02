/*
 * Mesh updaters report the Mesh property whatever id they are given, and the base answers no mesh.
 * The morphed variant creates its morph mesh in the constructor, advances it on each step and
 * releases it on destruction.
 */
#include "graphics3d/animation/VylMeshUpdater.h"

#include <new>

#include "core/VylHeld.h"
#include "core/VylMessageIds.h"
#include "graphics3d/animation/VylMeshMorphSrcDst.h"

VylMeshUpdater::VylMeshUpdater() : VylUpdater(VylMessageId::Mesh) {}

VylMeshUpdater::VylMeshUpdater(uint16_t) : VylUpdater(VylMessageId::Mesh) {}

void* VylMeshUpdater::value()
{
    return mesh();
}

VylMesh* VylMeshUpdater::mesh() const
{
    return nullptr;
}

void VylMeshUpdater::releaseMesh() {}

VylMorphedMeshUpdater::VylMorphedMeshUpdater()
{
    createMorph(0);
}

VylMorphedMeshUpdater::~VylMorphedMeshUpdater()
{
    releaseMesh();
}

int8_t VylMorphedMeshUpdater::advance(float dt)
{
    if (!morph_) {
        return VylStep::Finished;
    }
    // The morph's answer counts what this step changed; a finished morph outranks a change, so the
    // last step reports Finished.
    const int32_t changed = morph_->updateMesh(dt);
    if (morph_->isFinished()) {
        return VylStep::Finished;
    }
    return changed > 0 ? VylStep::Running : VylStep::None;
}

VylMesh* VylMorphedMeshUpdater::mesh() const
{
    return morph_;
}

void VylMorphedMeshUpdater::releaseMesh()
{
    VylHeld::clear(morph_);
}

int32_t VylMorphedMeshUpdater::createMorph(uint16_t partsMask)
{
    // An existing morph is kept as it is, whatever `partsMask` is given.
    if (morph_) {
        return MorphPresent;
    }
    // Without memory `morph_` stays null, and advance then reports Finished at once.
    morph_ = new (std::nothrow) VylMeshMorphSrcDst(partsMask);
    return morph_ ? MorphCreated : MorphNoMemory;
}
