/*
 * Blends the named shapes of a source mesh into this mesh's own vertex, vertex-normal and
 * face-normal arrays. Weight entries are found by shape name or hash and appended when new, and
 * changing a weight marks the mesh modified. The overridden accessors then rebuild the blend the
 * first time they are read. rebuild copies the source arrays first and then adds each positive
 * weight's offset: a vertex at 1, with shapes at 3 and 0 weighted 0.5 each, gives 1 + 1 - 0.5 =
 * 1.5. updateParts sizes the own arrays to the source and copies them in, and setSource drops
 * every weight entry.
 */
#include "graphics3d/objects/VylShapedMesh.h"

#include <algorithm>
#include <cstring>

#include "graphics3d/meshes/VylMeshShape.h"
#include "math/VylPoint3F.h"

namespace {

// own[i] += (shape[i] - source[i]) x weight; a shape without the part adds nothing.
void addOffsets(VylPoint3F* own, const VylPoint3F* source, const VylPoint3F* shape, uint32_t count, float weight)
{
    // A missing array on any side, such as a shape without face normals, leaves own untouched.
    if (!own || !source || !shape) {
        return;
    }
    for (uint32_t i = 0; i < count; ++i) {
        own[i] += (shape[i] - source[i]) * weight;
    }
}

}  // namespace

VylPoint3F* VylShapedMesh::vertices() const
{
    rebuildIfModified();
    return VylModifiableMesh::vertices();
}

VylPoint3F* VylShapedMesh::vertexNormals() const
{
    rebuildIfModified();
    return VylModifiableMesh::vertexNormals();
}

VylPoint3F* VylShapedMesh::faceNormals() const
{
    rebuildIfModified();
    return VylModifiableMesh::faceNormals();
}

void VylShapedMesh::rebuildIfModified() const
{
    // Only a pending change triggers the blend; an unmarked mesh answers its arrays as they stand.
    if (isModified()) {
        // The blend is a cache of the arrays these accessors answer.
        const_cast<VylShapedMesh*>(this)->rebuild(0.0f);
    }
}

void VylShapedMesh::rebuild(float)
{
    VylMesh* from = source();
    // The flag is cleared before the early return, so without weights or a source the own arrays
    // keep what updateParts copied.
    setModified(false);
    if (weights_.empty() || !from) {
        return;
    }
    // The counts are bounded by the own arrays, which the source's change
    // of size may have left behind.
    const uint32_t nv = (partsMask() & PartVertices) && vertices_
                        ? std::min(from->vertexCount(), vertexCount_) : 0;
    const uint32_t nvn = (partsMask() & PartVertexNormals) && vertexNormals_
                         ? std::min(from->vertexNormalCount(), vertexNormalCount_) : 0;
    const uint32_t nfn = (partsMask() & PartFaceNormals) && faceNormals_
                         ? std::min(from->faceNormalCount(), faceNormalCount_) : 0;
    // A part with a zero count gets no source pointer, so both the copy and addOffsets skip it.
    const VylPoint3F* sv = nv ? from->vertices() : nullptr;
    const VylPoint3F* svn = nvn ? from->vertexNormals() : nullptr;
    const VylPoint3F* sfn = nfn ? from->faceNormals() : nullptr;
    // The own arrays are reset to the source before summing, so offsets never pile up across
    // rebuilds.
    if (sv) std::copy_n(sv, nv, vertices_);
    if (svn) std::copy_n(svn, nvn, vertexNormals_);
    if (sfn) std::copy_n(sfn, nfn, faceNormals_);
    for (const WeightEntry& entry : weights_) {
        // Skips zero, negative and NaN weights as well as entries without a shape.
        if (!(entry.weight > 0.0f) || !entry.shape) {
            continue;
        }
        // The shape's arrays are read over the same counts as the source's.
        addOffsets(vertices_, sv, entry.shape->vertices(), nv, entry.weight);
        addOffsets(vertexNormals_, svn, entry.shape->vertexNormals(), nvn, entry.weight);
        addOffsets(faceNormals_, sfn, entry.shape->faceNormals(), nfn, entry.weight);
    }
}

void VylShapedMesh::updateParts(uint16_t mask)
{
    // The three blended parts are taken out of the mask handed to the base, which updates every
    // other part; this method copies them itself below.
    const uint16_t blended = PartVertices | PartVertexNormals | PartFaceNormals;
    VylModifiableMesh::updateParts(uint16_t(mask & ~blended));
    VylMesh* from = source();
    struct Part {
        bool wanted;
        VylPoint3F* (VylMesh::*sourceArray)() const;
        uint32_t (VylMesh::*sourceCount)() const;
        int32_t (VylMesh::*alloc)(uint32_t);
        VylPoint3F** own;
        uint32_t* ownCount;
    };
    // Vertices follow the given mask, and the two normal parts follow the mesh's own parts mask.
    const Part parts[] = {
        {(mask & PartVertices) != 0, &VylMesh::vertices, &VylMesh::vertexCount, &VylMesh::allocVertices,
         &vertices_, &vertexCount_},
        {(partsMask() & PartVertexNormals) != 0, &VylMesh::vertexNormals, &VylMesh::vertexNormalCount,
         &VylMesh::allocVertexNormals, &vertexNormals_, &vertexNormalCount_},
        {(partsMask() & PartFaceNormals) != 0, &VylMesh::faceNormals, &VylMesh::faceNormalCount,
         &VylMesh::allocFaceNormals, &faceNormals_, &faceNormalCount_},
    };
    for (const Part& part : parts) {
        if (!part.wanted) {
            continue;
        }
        const VylPoint3F* values = from ? (from->*part.sourceArray)() : nullptr;
        const uint32_t count = values ? (from->*part.sourceCount)() : 0;
        // Reallocates only when the size differs or the own array is missing; a source without the
        // array gives a count of 0.
        if (count != *part.ownCount || !*part.own) {
            (this->*part.alloc)(count);
        }
        // A failed allocation leaves the own array null, and the copy is skipped.
        if (count > 0 && *part.own) {
            std::copy_n(values, count, *part.own);
        }
    }
}

int32_t VylShapedMesh::setSource(VylMesh* mesh)
{
    if (mesh == source()) {
        return 0;
    }
    // The entries point at shapes of the old source, so they are dropped before it is replaced.
    weights_.clear();
    VylModifiableMesh::setSource(mesh);
    return 1;
}

int32_t VylShapedMesh::indexByHash(uint32_t hash) const
{
    for (size_t i = 0; i < weights_.size(); ++i) {
        // The first matching entry wins.
        if (weights_[i].shape && weights_[i].shape->nameHash() == hash) {
            return int32_t(i);
        }
    }
    return -1;
}

int32_t VylShapedMesh::storeWeight(int32_t index, float weight)
{
    WeightEntry& entry = weights_[size_t(index)];
    // An equal weight leaves the flag alone, so no rebuild is triggered.
    if (entry.weight != weight) {
        entry.weight = weight;
        setModified(true);
    }
    return index;
}

int32_t VylShapedMesh::appendWeight(VylMeshShape* shape, float weight)
{
    if (!shape) {
        return -2;
    }
    // Duplicates are not checked here; both callers search the entries first.
    weights_.push_back({shape, weight});
    setModified(true);
    return int32_t(weights_.size() - 1);
}

int32_t VylShapedMesh::setShapeWeightByHash(uint32_t hash, float weight)
{
    if (!source()) {
        return -1;
    }
    const int32_t index = indexByHash(hash);
    // An existing entry is updated. Otherwise the source is asked for the shape by hash, and
    // appendWeight answers -2 if it has none.
    return index >= 0 ? storeWeight(index, weight) : appendWeight(source()->shapeByHash(hash), weight);
}

int32_t VylShapedMesh::setShapeWeightByName(const char* name, float weight)
{
    if (!source() || !name) {
        return -1;
    }
    const int32_t index = weightIndexByName(name);
    return index >= 0 ? storeWeight(index, weight) : appendWeight(source()->shapeByName(name), weight);
}

void VylShapedMesh::setWeightAt(uint32_t index, float weight)
{
    // An index past the entries is ignored. Unlike storeWeight, this marks the mesh even when the
    // weight is unchanged.
    if (index < weights_.size()) {
        weights_[index].weight = weight;
        setModified(true);
    }
}

const VylShapedMesh::WeightEntry* VylShapedMesh::weightEntryAt(uint32_t index) const
{
    return index < weights_.size() ? &weights_[index] : nullptr;
}

const VylShapedMesh::WeightEntry* VylShapedMesh::weightEntryByName(const char* name) const
{
    const int32_t index = weightIndexByName(name);
    // The pointer into the vector stays valid only until weights_ grows or is cleared.
    return index >= 0 ? &weights_[size_t(index)] : nullptr;
}

const VylShapedMesh::WeightEntry* VylShapedMesh::weightEntryByHash(uint32_t hash) const
{
    const int32_t index = indexByHash(hash);
    return index >= 0 ? &weights_[size_t(index)] : nullptr;
}

int32_t VylShapedMesh::weightIndexByName(const char* name) const
{
    if (!name) {
        return -1;
    }
    for (size_t i = 0; i < weights_.size(); ++i) {
        const char* shapeName = weights_[i].shape ? weights_[i].shape->name() : nullptr;
        // Entries whose shape has no name are skipped; names are compared exactly with strcmp.
        if (shapeName && std::strcmp(shapeName, name) == 0) {
            return int32_t(i);
        }
    }
    return -1;
}
