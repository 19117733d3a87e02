/*
 * Keeps the modified bit that tells updateMesh whether to run rebuild, which clears it. Part-mask
 * changes and updateParts set the bit again, so each change leads to one rebuild on the next
 * update.
 */
#include "graphics3d/meshes/VylMutableMesh.h"

int32_t VylMutableMesh::updateMesh(float value)
{
    if (!isModified()) {
        return 0;
    }
    rebuild(value);
    return 1;
}

void VylMutableMesh::rebuild(float)
{
    setModified(false);
}

void VylMutableMesh::updateParts(uint16_t)
{
    setModified(true);
}

VylMutableMesh* VylMutableMesh::setModified(bool modified)
{
    modified_ = modified ? uint8_t(modified_ | Modified) : uint8_t(modified_ & ~Modified);
    return this;
}

void VylMutableMesh::setPartsMask(uint16_t mask)
{
    partsMask_ = mask;
    modified_ = Modified;
}

void VylMutableMesh::addParts(uint16_t bits)
{
    partsMask_ = uint16_t(partsMask_ | bits);
    // updateParts receives only the added or removed bits, not the whole mask.
    updateParts(bits);
    setModified(true);
}

void VylMutableMesh::removeParts(uint16_t bits)
{
    partsMask_ = uint16_t(partsMask_ & ~bits);
    updateParts(bits);
    setModified(true);
}
