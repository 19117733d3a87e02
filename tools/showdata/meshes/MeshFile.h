#pragma once

#include <cstdint>
#include <string>

#include "tools/showdata/meshes/Shape.h"

namespace showdata::meshes {

// How a shape is dressed in its mesh file: the texture it shows through
// texture layer 0 (a file name in data/textures/ without extension; empty
// for none) with its wrap modes, and whether its vertex colours go in.
struct MeshLook {
    std::string texture;
    uint8_t wrapS = 0;
    uint8_t wrapT = 0;
    bool vertexColors = true;
};

// Writes the shape through the engine's mesh writer: vertices, triangles,
// vertex normals, an RGB vertex-colour layer and one texture layer. False
// for an empty shape, parts of mismatched sizes, or a failed write.
bool writeMesh(const Shape& shape, const MeshLook& look, const std::string& path);

}  // namespace showdata::meshes
