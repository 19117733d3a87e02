/*
 * Turns a mesh into a JSON document and writes that document to a file. toJSON builds the document
 * section by section: name, material colour, geometry as flat float or int arrays, vertex colour
 * and texture layers, texture file names, shapes and properties. Each key is added only when there
 * is data for it. saveFile writes and then deletes the document, and on success fills in a missing
 * name and hash from the path. The helpers in the anonymous namespace each turn one member into
 * cJSON items.
 */
#include <vector>

#include "core/VylDataFile.h"
#include "core/VylFileUtils.h"
#include "core/VylParseUtils.h"
#include "core/VylPropertyDictionary.h"
#include "core/VylUtils.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/meshes/VylMeshShape.h"
#include "graphics3d/meshes/VylMeshTextureLayer.h"
#include "graphics3d/meshes/VylMeshVertexColorsLayer.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/VylColor4F.h"
#include "math/VylPoint2F.h"
#include "math/VylPoint3F.h"
#include "math/VylPoint3I.h"

namespace {

void addPoints(cJSON* object, const char* key, const VylPoint3F* points, uint32_t count)
{
    // Empty arrays are left out instead of being written as empty lists, so a missing key means no
    // data.
    if (!points || count == 0) {
        return;
    }
    std::vector<float> values;
    values.reserve(size_t(count) * 3);
    for (uint32_t i = 0; i < count; ++i) {
        // Flattens each point into x, y and z, so n points become 3n floats.
        values.insert(values.end(), {points[i].x(), points[i].y(), points[i].z()});
    }
    cJSON_AddItemToObject(object, key, cJSON_CreateFloatArray(values.data(), int(values.size())));
}

void addMeshName(cJSON* object, const char* name)
{
    // An empty name is left out, just as a null one is.
    if (name && name[0]) {
        cJSON_AddStringToObject(object, "name", name);
    }
}

const char* wrapWord(uint8_t code)
{
    const char* word = VylTexture::wrapModeName(code);
    // An unknown wrap code falls back to the repeat word, so the file always holds a word that
    // wrapModeName produces.
    return word ? word : VylTexture::wrapModeName(VylTexture::WrapRepeat);
}

cJSON* colorLayerJSON(const VylMeshVertexColorsLayer* layer)
{
    cJSON* object = cJSON_CreateObject();
    addMeshName(object, layer->name());
    const char* components = VylMesh::componentsName(layer->components());
    // Values are written only when componentsName knows the component count; otherwise the entry
    // carries just the name.
    if (layer->values() && layer->count() > 0 && components) {
        const uint64_t count = uint64_t(layer->count()) * layer->components();
        cJSON_AddItemToObject(object, "values", cJSON_CreateFloatArray(layer->values(), int(count)));
        cJSON_AddStringToObject(object, "format", "float");
        cJSON_AddStringToObject(object, "components", components);
    }
    return object;
}

cJSON* textureLayerJSON(const VylMeshTextureLayer* layer)
{
    cJSON* object = cJSON_CreateObject();
    addMeshName(object, layer->name());
    if (layer->texCoords() && layer->texCoordCount() > 0) {
        std::vector<float> values;
        values.reserve(size_t(layer->texCoordCount()) * 2);
        for (uint32_t i = 0; i < layer->texCoordCount(); ++i) {
            values.insert(values.end(), {layer->texCoords()[i].x(), layer->texCoords()[i].y()});
        }
        cJSON_AddItemToObject(object, "tex_coords_uv", cJSON_CreateFloatArray(values.data(), int(values.size())));
    }
    if (layer->texIndices() && layer->texIndexCount() > 0) {
        // Widens each int16 entry to int, because cJSON_CreateIntArray takes ints.
        std::vector<int> values(layer->texIndices(), layer->texIndices() + layer->texIndexCount());
        cJSON_AddItemToObject(object, "tex_indices", cJSON_CreateIntArray(values.data(), int(values.size())));
    } else if (layer->texIndex() >= 0) {
        cJSON_AddNumberToObject(object, "tex_index", layer->texIndex());
    }
    // The wrap key is left out when both axes hold code 0, the repeat code.
    if (layer->wrap(0) != 0 || layer->wrap(1) != 0) {
        const char* words[2] = {wrapWord(layer->wrap(0)), wrapWord(layer->wrap(1))};
        cJSON_AddItemToObject(object, "wrap", cJSON_CreateStringArray(words, 2));
    }
    return object;
}

}  // namespace

cJSON* VylMesh::toJSON() const
{
    cJSON* document = VylParseUtils::newDocument("VYLMSH", "2.0");
    if (!document) {
        return nullptr;
    }
    addMeshName(document, name());
    if (diffuseColor_) {
        cJSON* color = cJSON_CreateArray();
        VylParseUtils::writeColor(color, diffuseColor_);
        cJSON_AddItemToObject(cJSON_AddObjectToObject(document, "material"), "diffuse_color_rgba", color);
    }
    addPoints(document, "vertices_xyz", vertices_, vertexCount_);
    if (triangles_ && triangleCount_ > 0) {
        std::vector<int> values;
        values.reserve(size_t(triangleCount_) * 3);
        for (uint32_t i = 0; i < triangleCount_; ++i) {
            values.insert(values.end(), {triangles_[i].x(), triangles_[i].y(), triangles_[i].z()});
        }
        cJSON_AddItemToObject(document, "triangles", cJSON_CreateIntArray(values.data(), int(values.size())));
    }
    addPoints(document, "vertex_normals_xyz", vertexNormals_, vertexNormalCount_);
    addPoints(document, "face_normals_xyz", faceNormals_, faceNormalCount_);
    if (vertexColorsLayerCount_ > 0) {
        cJSON* array = cJSON_AddArrayToObject(document, "vertex_colors");
        for (uint16_t i = 0; i < vertexColorsLayerCount_; ++i) {
            cJSON_AddItemToArray(array, colorLayerJSON(vertexColorsLayers_[i]));
        }
    }
    if (textureLayerCount_ > 0) {
        cJSON* array = cJSON_AddArrayToObject(document, "texture_layers");
        for (uint16_t i = 0; i < textureLayerCount_; ++i) {
            cJSON_AddItemToArray(array, textureLayerJSON(textureLayers_[i]));
        }
    }
    if (textureCount_ > 0) {
        // An empty slot is an entry without a name, which reads back empty.
        cJSON* array = cJSON_AddArrayToObject(document, "textures");
        for (uint16_t i = 0; i < textureCount_; ++i) {
            cJSON* entry = cJSON_CreateObject();
            addMeshName(entry, textureFileName(textures_[i]).c_str());
            cJSON_AddItemToArray(array, entry);
        }
    }
    if (shapeCount_ > 0) {
        cJSON* array = cJSON_AddArrayToObject(document, "shapes");
        for (uint16_t i = 0; i < shapeCount_; ++i) {
            const VylMeshShape* shape = shapes_[i];
            cJSON* entry = cJSON_CreateObject();
            addMeshName(entry, shape->name());
            // Each shape's arrays are written with the mesh's own counts, so a shape holds one
            // point per mesh vertex or normal.
            addPoints(entry, "vertices_xyz", shape->vertices(), vertexCount());
            addPoints(entry, "vertex_normals_xyz", shape->vertexNormals(), vertexNormalCount());
            addPoints(entry, "face_normals_xyz", shape->faceNormals(), faceNormalCount());
            cJSON_AddItemToArray(array, entry);
        }
    }
    if (VylPropertyDictionary::count(properties_) > 0) {
        cJSON_AddItemToObject(document, "properties", VylPropertyDictionary::toJSON(properties_));
    }
    return document;
}

int32_t VylMesh::saveFile(const char* path, bool formatted)
{
    if (!path) {
        return -1;
    }
    cJSON* document = toJSON();
    if (!document) {
        return -3;
    }
    const int32_t result = VylDataFile::writeDocument(path, document, formatted, {-2, -3});
    // The document is deleted before the result is checked, so it is freed on the failure path
    // too; negative results are passed back unchanged.
    cJSON_Delete(document);
    if (result < 0) {
        return result;
    }
    // The name and hash are filled in only when absent, with a zero hash counting as unset, so a
    // mesh that already has them keeps them; an unnamed mesh takes the file name part of the path.
    if (!name() || !name()[0]) {
        setName(VylFileUtils::fileName(path).c_str());
    }
    if (hash_ == 0) {
        hash_ = VylUtils::hashString(path);
    }
    return 0;
}
