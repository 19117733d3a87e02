#pragma once

#include "graphics3d/meshes/VylMesh.h"

// A mesh with its sub-meshes, their sub-meshes and so on, as drawing and
// resource preparation go through them.
namespace VylMeshTree {

// The meshes a walk is inside, innermost first, kept on the walk's stack.
struct Path {
    const VylMesh* mesh;
    const Path* outer;

    bool contains(const VylMesh* other) const
    {
        for (const Path* step = this; step; step = step->outer) {
            if (step->mesh == other) {
                return true;
            }
        }
        return false;
    }
};

// `visit` of the mesh, then of each sub-mesh's tree in list order. A
// sub-mesh that is already on the way down to it (a mesh that lists itself
// or one of the meshes that list it) is skipped, so a cycle ends the walk
// instead of recursing for ever.
template <class Visit>
void walk(VylMesh* mesh, Visit&& visit, const Path* outer = nullptr)
{
    if (!mesh) {
        return;
    }
    const Path path{mesh, outer};
    visit(mesh);
    for (uint32_t i = 0; i < mesh->subMeshCount(); ++i) {
        VylMesh* sub = mesh->subMesh(i);
        if (!path.contains(sub)) {
            walk(sub, visit, &path);
        }
    }
}

}  // namespace VylMeshTree
