#pragma once

#include <cstdint>
#include <vector>

class VylMesh;

// Which parts a mesh holds, as presence bytes (1 present, 0 absent), read
// through the mesh's accessors when it is made. A point part counts only
// when both its array and its count are there.
struct VylMeshContents {
    explicit VylMeshContents(VylMesh* mesh);

    VylMesh* mesh;
    uint8_t name = 0;
    uint8_t vertices = 0;
    uint8_t triangles = 0;
    uint8_t vertexNormals = 0;
    uint8_t faceNormals = 0;
    // Per vertex-colour layer, a 1 for each of its components; then the
    // layers' own presence, a 1 per layer.
    uint8_t vertexColors = 0;
    std::vector<std::vector<uint8_t>> vertexColorComponents;
    uint8_t vertexColorLayers = 0;
    std::vector<uint8_t> vertexColorLayerPresent;
    // Per texture layer, 1 when it has a name, coordinates or indices; and
    // whether some layer has a name, indices, coordinates.
    std::vector<uint8_t> textureLayers;
    uint8_t someTextureLayerNamed = 0;
    uint8_t someTextureLayerIndexed = 0;
    uint8_t someTextureLayerMapped = 0;
    // Per texture slot, 1 when it holds a texture.
    std::vector<uint8_t> textures;
    uint8_t properties = 0;
};
