#pragma once

#include "graphics3d/meshes/VylMesh.h"

class VylColor4F;
class VylMeshVertexColorsLayer;

// How a 3D object has its mesh drawn: its vertex colours, its colour and
// alpha, and the object flags that switch parts of the drawing off.
struct VylMeshDrawOptions {
    // The object's vertex-colour layer; drawn as the colour array when enabled.
    const VylMeshVertexColorsLayer* colors = nullptr;
    // The object's colour; without it the mesh's active diffuse colour.
    const VylColor4F* color = nullptr;
    float alpha = 1.0f;
    // False when the object ignores colour: no current colour is sent.
    bool sendColor = true;
    // False when the object draws its mesh without textures.
    bool textured = true;
    // False when the object draws its mesh without normals.
    bool normals = true;
};

// Draws a mesh with client arrays, one pass per enabled texture layer (the
// passes after the first blend over it without writing depth), then its
// sub-meshes (one that is already being drawn, in a cycle of meshes that
// list each other, is skipped). The GL state around it (blending, culling, depth) is the
// caller's; under alpha blending, a pass whose every alpha is 1 over an
// opaque texture (or none) is drawn with blending off for that draw, which
// gives the same pixels. Arrays are handed to GL only when they hold one
// entry per vertex, and a texture that cannot be bound draws untextured.
namespace VylMeshRenderer {

void render(VylMesh* mesh, const VylMeshDrawOptions& options);

}  // namespace VylMeshRenderer
