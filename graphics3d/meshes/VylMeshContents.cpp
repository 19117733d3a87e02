/*
 * Takes a snapshot of which parts a mesh holds at construction, reading everything through the
 * virtual accessors so a mutable mesh reports what it answers. A null mesh leaves every byte at 0
 * and every list empty. Later changes to the mesh are not reflected.
 */
#include "graphics3d/meshes/VylMeshContents.h"

#include "core/VylPropertyDictionary.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/meshes/VylMeshTextureLayer.h"
#include "graphics3d/meshes/VylMeshVertexColorsLayer.h"

VylMeshContents::VylMeshContents(VylMesh* source) : mesh(source)
{
    if (!mesh) {
        return;
    }
    name = mesh->name() ? 1 : 0;
    vertices = mesh->vertices() && mesh->vertexCount() ? 1 : 0;
    triangles = mesh->triangles() && mesh->triangleCount() ? 1 : 0;
    vertexNormals = mesh->vertexNormals() && mesh->vertexNormalCount() ? 1 : 0;
    faceNormals = mesh->faceNormals() && mesh->faceNormalCount() ? 1 : 0;
    for (uint32_t i = 0; i < mesh->vertexColorsLayerCount(); ++i) {
        const VylMeshVertexColorsLayer* layer = mesh->vertexColorsLayer(i);
        // Each layer adds a vector of its component count filled with 1s; an RGBA layer gives
        // {1,1,1,1}. A null layer gives an empty vector but still a 1 in vertexColorLayerPresent.
        vertexColorComponents.emplace_back(layer ? layer->components() : 0, uint8_t(1));
        vertexColorLayerPresent.push_back(1);
    }
    // Both summary bytes are 1 exactly when the mesh reports at least one vertex-colour layer.
    vertexColors = vertexColorComponents.empty() ? 0 : 1;
    vertexColorLayers = vertexColors;
    for (uint32_t i = 0; i < mesh->textureLayerCount(); ++i) {
        const VylMeshTextureLayer* layer = mesh->textureLayer(i);
        const bool named = layer && layer->name();
        const bool indexed = layer && layer->texIndexCount();
        const bool mapped = layer && layer->texCoordCount();
        // A layer counts as present when it has any of a name, indices or coordinates. The three
        // someTextureLayer bytes OR these across all layers.
        textureLayers.push_back(named || indexed || mapped ? 1 : 0);
        someTextureLayerNamed |= named ? 1 : 0;
        someTextureLayerIndexed |= indexed ? 1 : 0;
        someTextureLayerMapped |= mapped ? 1 : 0;
    }
    for (uint32_t i = 0; i < mesh->textureCount(); ++i) {
        textures.push_back(mesh->texture(i) ? 1 : 0);
    }
    // Properties count only when the dictionary reports at least one entry.
    properties = VylPropertyDictionary::count(mesh->properties()) > 0 ? 1 : 0;
}
