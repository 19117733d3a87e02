/*
 * Reads a mesh from its JSON file form. loadFile reads the document, and fromJSON clears the mesh
 * and fills each part from its key. partsFit then checks counts and indices, and only a document
 * that passes gets its properties and textures. Helpers turn cJSON numbers into floats and ints,
 * with 0 for anything else, read flat number arrays as triples, and turn vertex-colour and
 * texture-layer objects into layers. A missing key leaves that part empty, while failing the
 * checks clears the mesh and answers kBadDocument.
 */
#include <algorithm>
#include <cfloat>
#include <cstring>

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

// Cap on list lengths: the largest value the uint16_t layer and shape counts can hold.
constexpr uint32_t kMaxListItems = 0xFFFF;

// Numbers beyond the float range are held at its ends, so that what is read
// can be written again as numbers.
float floatOf(const cJSON* item)
{
    // Non-numbers, including a null item, read as 0. A value of 1e300 reads as FLT_MAX.
    if (!cJSON_IsNumber(item)) {
        return 0.0f;
    }
    return static_cast<float>(std::clamp(item->valuedouble, -double(FLT_MAX), double(FLT_MAX)));
}

int32_t intOf(const cJSON* item)
{
    // Non-numbers and null read as 0.
    return cJSON_IsNumber(item) ? item->valueint : 0;
}

const cJSON* arrayMember(const cJSON* object, const char* key)
{
    const cJSON* item = cJSON_GetObjectItem(object, key);
    // Answers null unless the member exists and is an array, so callers test a single pointer.
    return cJSON_IsArray(item) ? item : nullptr;
}

uint32_t itemCount(const cJSON* array)
{
    const int32_t size = cJSON_GetArraySize(array);
    // A null array or a non-positive size counts as 0.
    return size > 0 ? uint32_t(size) : 0;
}

// The number of list items the 16-bit counts can hold.
uint16_t listCount(const cJSON* array)
{
    // For example, 70000 items give 65535 layers, and the items beyond that are ignored.
    return uint16_t(std::min(itemCount(array), kMaxListItems));
}

// Fills `count` triples (points or triangles) from the array's first
// numbers, each read by `value`.
template <class Triple, class Value>
void fillTriples(const cJSON* array, Triple* triples, uint32_t count, Value (*value)(const cJSON*))
{
    // Needs at least 3*count items, since item->next is followed without a check. Every caller
    // ensures this by passing itemCount/3, so 7 numbers give 2 triples and the last number is
    // ignored.
    const cJSON* item = array->child;
    for (uint32_t i = 0; i < count; ++i) {
        Value xyz[3];
        for (Value& v : xyz) {
            v = value(item);
            item = item->next;
        }
        triples[i].set(xyz[0], xyz[1], xyz[2]);
    }
}

void fillPoints(const cJSON* array, VylPoint3F* points, uint32_t count)
{
    fillTriples(array, points, count, &floatOf);
}

// A new array of the points of a shape's member, with their count; null
// when the member is missing or has fewer than three numbers.
VylPoint3F* readShapePoints(const cJSON* shape, const char* key, uint32_t* count)
{
    const cJSON* array = arrayMember(shape, key);
    *count = itemCount(array) / 3;
    if (*count == 0) {
        return nullptr;
    }
    VylPoint3F* points = new (std::nothrow) VylPoint3F[*count];
    if (points) {
        fillPoints(array, points, *count);
    }
    return points;
}

// Colour layers are held as RGB or RGBA, the only layouts GL draws: grey
// becomes RGB, grey with alpha and alpha alone become RGBA.
struct ColorLayout {
    uint8_t read;
    uint8_t held;
    bool alphaOnly;
};

ColorLayout colorLayout(const char* name)
{
    const uint8_t read = VylMesh::componentsFromName(name);
    const bool alphaOnly = name && std::strcmp(name, "alpha") == 0;
    // For example: "rgb" reads 3 and holds 3; "gray" reads 1 and holds 3; "gray_alpha" reads 2 and
    // holds 4; "alpha" reads 1 and holds 4 with alphaOnly. An unknown name reads 0 and holds 0.
    const uint8_t held = alphaOnly || read == 2 ? 4 : read == 1 ? 3 : read;
    return {read, held, alphaOnly};
}

void readColorLayer(const cJSON* object, VylMeshVertexColorsLayer* layer)
{
    const cJSON* name = cJSON_GetObjectItem(object, "name");
    if (cJSON_IsString(name)) {
        layer->setName(name->valuestring);
    }
    const cJSON* values = arrayMember(object, "values");
    if (!values) {
        return;
    }
    const cJSON* format = cJSON_GetObjectItem(object, "format");
    // Only the "float" and "ubyte" formats are read. A missing format becomes the empty string, so
    // strcmp never sees null.
    const char* formatName = cJSON_IsString(format) ? format->valuestring : "";
    const bool isFloat = std::strcmp(formatName, "float") == 0;
    const bool isByte = std::strcmp(formatName, "ubyte") == 0;
    const cJSON* components = cJSON_GetObjectItem(object, "components");
    const ColorLayout layout = colorLayout(cJSON_IsString(components) ? components->valuestring : nullptr);
    // An unknown format or component name leaves the layer with only its name.
    if ((!isFloat && !isByte) || layout.read == 0) {
        return;
    }
    // For example, 10 rgb numbers give 3 colours and the last number is ignored. The loop below
    // then takes exactly count*read items, which this division keeps within the array.
    const uint32_t count = itemCount(values) / layout.read;
    if (count == 0 || layer->alloc(count, layout.held) < 0) {
        return;
    }
    // ubyte values are scaled by 1/255, so 255 becomes 1.0 and 128 about 0.502. Values outside
    // 0..255 are not clamped.
    const float scale = isFloat ? 1.0f : 1.0f / 255.0f;
    const cJSON* item = values->child;
    float* out = layer->values();
    for (uint32_t i = 0; i < count; ++i) {
        float in[4];
        for (uint8_t k = 0; k < layout.read; ++k) {
            in[k] = isFloat ? floatOf(item) : float(intOf(item)) * scale;
            item = item->next;
        }
        // Alpha alone becomes white with that alpha. Grey fills R, G and B, and gray_alpha puts
        // its alpha in the fourth slot. RGB and RGBA are copied straight through.
        if (layout.alphaOnly) {
            out[0] = out[1] = out[2] = 1.0f;
            out[3] = in[0];
        } else if (layout.read < 3) {
            out[0] = out[1] = out[2] = in[0];
            if (layout.read == 2) {
                out[3] = in[1];
            }
        } else {
            std::copy_n(in, layout.read, out);
        }
        // Steps by the held width (3 or 4), not the read width.
        out += layout.held;
    }
}

uint8_t wrapOf(const cJSON* item)
{
    return uint8_t(VylTexture::wrapModeFromName(cJSON_IsString(item) ? item->valuestring : nullptr));
}

void readTextureLayer(const cJSON* object, VylMeshTextureLayer* layer)
{
    const cJSON* name = cJSON_GetObjectItem(object, "name");
    if (cJSON_IsString(name)) {
        layer->setName(name->valuestring);
    }
    const cJSON* coords = arrayMember(object, "tex_coords_uv");
    // Needs at least one whole u,v pair, and an odd trailing number is ignored. For example, 5
    // numbers give 2 coordinates.
    if (itemCount(coords) >= 2 && layer->allocTexCoords(itemCount(coords) / 2) >= 0) {
        const cJSON* item = coords->child;
        for (uint32_t i = 0; i < layer->texCoordCount(); ++i) {
            const float u = floatOf(item);
            item = item->next;
            layer->texCoords()[i].set(u, floatOf(item));
            item = item->next;
        }
    }
    const cJSON* indices = arrayMember(object, "tex_indices");
    if (itemCount(indices) >= 1) {
        // Reading stops at the first non-number, leaving the remaining allocated indices as
        // allocTexIndices made them. Each value is cut to int16_t.
        if (layer->allocTexIndices(itemCount(indices)) >= 0) {
            uint32_t i = 0;
            const cJSON* item = nullptr;
            cJSON_ArrayForEach(item, indices)
            {
                if (!cJSON_IsNumber(item)) {
                    break;
                }
                layer->setTexIndexAt(i++, int16_t(item->valueint));
            }
        }
    } else {
        // Without an index array, a single non-negative "tex_index" is used, capped at INT16_MAX.
        // A negative or missing value leaves the layer's index as it was.
        const cJSON* index = cJSON_GetObjectItem(object, "tex_index");
        if (cJSON_IsNumber(index) && index->valuedouble >= 0.0) {
            layer->setTexIndex(int16_t(std::min(index->valueint, int32_t(INT16_MAX))));
        }
    }
    const cJSON* wrap = cJSON_GetObjectItem(object, "wrap");
    // A single string sets both the u and v wrap. An array gives u from its first item and v from
    // its second, and a missing item reads as a null name.
    if (cJSON_IsString(wrap)) {
        layer->setWrap(wrapOf(wrap), wrapOf(wrap));
    } else if (cJSON_IsArray(wrap)) {
        layer->setWrap(wrapOf(cJSON_GetArrayItem(wrap, 0)), wrapOf(cJSON_GetArrayItem(wrap, 1)));
    }
}

}  // namespace

int32_t VylMesh::fromJSON(const cJSON* document, const char* texturesDir)
{
    // A null document answers before clear runs, so the mesh keeps its current parts.
    if (!document) {
        return kBadDocument;
    }
    // Everything is freed first, so a reused mesh keeps nothing of its old parts except flags and
    // hash.
    clear();
    const cJSON* name = cJSON_GetObjectItem(document, "name");
    if (cJSON_IsString(name)) {
        setName(name->valuestring);
    }
    const cJSON* material = cJSON_GetObjectItem(document, "material");
    const cJSON* diffuse = cJSON_GetObjectItem(material, "diffuse_color_rgba");
    // "diffuse_color_rgba" takes precedence over "diffuse_color_rgb". The colour starts as opaque
    // white, and one that readColor rejects sets no diffuse colour at all.
    if (!diffuse) {
        diffuse = cJSON_GetObjectItem(material, "diffuse_color_rgb");
    }
    VylColor4F color(1.0f, 1.0f, 1.0f, 1.0f);
    if (diffuse && VylParseUtils::readColor(diffuse, &color) >= 0) {
        setDiffuseColor(&color);
    }

    // The three point parts share one read path. Each entry's member pointer reaches the array
    // that its alloc function made.
    struct PointPart {
        const char* key;
        int32_t (VylMesh::*alloc)(uint32_t);
        VylPoint3F* VylMesh::*array;
    };
    static const PointPart kPointParts[] = {
        {"vertices_xyz", &VylMesh::allocVertices, &VylMesh::vertices_},
        {"vertex_normals_xyz", &VylMesh::allocVertexNormals, &VylMesh::vertexNormals_},
        {"face_normals_xyz", &VylMesh::allocFaceNormals, &VylMesh::faceNormals_},
    };
    for (const PointPart& part : kPointParts) {
        const cJSON* array = arrayMember(document, part.key);
        // A count of itemCount/3 drops any trailing partial point. The array check covers an alloc
        // that answers 0 without an array, such as for a member with fewer than three numbers.
        if (array && (this->*part.alloc)(itemCount(array) / 3) == 0 && this->*part.array) {
            fillPoints(array, this->*part.array, itemCount(array) / 3);
        }
    }
    const cJSON* triangles = arrayMember(document, "triangles");
    // Triangle indices are read as ints here and checked against the vertex count only later, in
    // partsFit.
    if (triangles && allocTriangles(itemCount(triangles) / 3) == 0 && triangles_) {
        fillTriples(triangles, triangles_, triangleCount_, &intOf);
    }

    const cJSON* colors = arrayMember(document, "vertex_colors");
    if (listCount(colors) > 0 && allocVertexColorsLayers(listCount(colors)) >= 0) {
        const cJSON* item = colors->child;
        // listCount keeps the loop within the array, so item never runs past its end. A non-object
        // item leaves its layer empty.
        for (uint16_t i = 0; i < vertexColorsLayerCount_; ++i, item = item->next) {
            readColorLayer(item, vertexColorsLayers_[i]);
        }
    }
    const cJSON* layers = arrayMember(document, "texture_layers");
    if (listCount(layers) > 0 && allocTextureLayers(listCount(layers)) >= 0) {
        const cJSON* item = layers->child;
        for (uint16_t i = 0; i < textureLayerCount_; ++i, item = item->next) {
            readTextureLayer(item, textureLayers_[i]);
        }
    }
    bool shapesFit = true;
    const cJSON* shapes = arrayMember(document, "shapes");
    // The vertices and normals must already be read, since each shape's point counts are compared
    // with the mesh's own.
    if (listCount(shapes) > 0 && allocShapes(listCount(shapes)) >= 0) {
        const cJSON* item = shapes->child;
        for (uint16_t i = 0; i < shapeCount_; ++i, item = item->next) {
            VylMeshShape* shape = shapes_[i];
            const cJSON* shapeName = cJSON_GetObjectItem(item, "name");
            if (cJSON_IsString(shapeName)) {
                shape->setName(shapeName->valuestring);
            }
            uint32_t count = 0;
            // A shape part that is absent passes. One that is present must match the mesh part's
            // count exactly, so 100 mesh vertices need 300 numbers.
            shape->setVertices(readShapePoints(item, "vertices_xyz", &count));
            shapesFit = shapesFit && (!shape->vertices() || count == vertexCount_);
            shape->setVertexNormals(readShapePoints(item, "vertex_normals_xyz", &count));
            shapesFit = shapesFit && (!shape->vertexNormals() || count == vertexNormalCount_);
            shape->setFaceNormals(readShapePoints(item, "face_normals_xyz", &count));
            shapesFit = shapesFit && (!shape->faceNormals() || count == faceNormalCount_);
        }
    }
    // Any mismatch clears the whole mesh, so a failed read does not leave a partial mesh behind.
    if (!shapesFit || !partsFit()) {
        clear();
        return kBadDocument;
    }

    const cJSON* properties = cJSON_GetObjectItem(document, "properties");
    // Properties are made only for a non-empty object, and a dictionary that fails to read from it
    // is deleted again.
    if (cJSON_IsObject(properties) && properties->child && createProperties() >= 0
        && VylPropertyDictionary::fromJSON(properties_, properties) < 0) {
        deleteProperties();
    }
    const cJSON* textures = arrayMember(document, "textures");
    // Textures come last and cannot change the result; from here fromJSON answers 0.
    if (textures) {
        loadTextures(textures, texturesDir);
    }
    return 0;
}

bool VylMesh::partsFit() const
{
    // Every corner of every triangle must index an existing vertex. With 4 vertices, an index of 4
    // or -1 fails.
    for (uint32_t i = 0; triangles_ && i < triangleCount_; ++i) {
        for (int corner = 0; corner < 3; ++corner) {
            const int32_t index = triangles_[i].component(corner);
            if (index < 0 || uint32_t(index) >= vertexCount_) {
                return false;
            }
        }
    }
    // A zero count means the part is absent and always passes. Face normals pair with triangles,
    // and vertex normals with vertices.
    if ((vertexNormalCount_ != 0 && vertexNormalCount_ != vertexCount_)
        || (faceNormalCount_ != 0 && faceNormalCount_ != triangleCount_)) {
        return false;
    }
    for (uint16_t i = 0; i < vertexColorsLayerCount_; ++i) {
        const uint32_t count = vertexColorsLayers_[i]->count();
        if (count != 0 && count != vertexCount_) {
            return false;
        }
    }
    for (uint16_t i = 0; i < textureLayerCount_; ++i) {
        const uint32_t count = textureLayers_[i]->texCoordCount();
        if (count != 0 && count != vertexCount_) {
            return false;
        }
    }
    return true;
}

int32_t VylMesh::loadFile(const char* path)
{
    cJSON* document = nullptr;
    int32_t result = VylDataFile::readDocument(path, &document);
    // kBadDocument from the reader does not return here, so the hash and name below are set even
    // when the document failed. Other errors return before the mesh is touched.
    if (result < 0 && result != kBadDocument) {
        return result;
    }
    if (document) {
        // Textures are looked up in data/textures/ under the data directory, wherever the mesh
        // file itself lies.
        const std::string texturesDir = VylFileUtils::joinDirectory(VylFileUtils::dataDirectory(), "data/textures/");
        result = fromJSON(document, texturesDir.c_str());
        cJSON_Delete(document);
    }
    // Set after fromJSON, so the path's hash replaces whatever hash the mesh had. An empty-string
    // name counts as no name.
    hash_ = VylUtils::hashString(path);
    if (!name() || !name()[0]) {
        setName(VylFileUtils::fileName(path).c_str());
    }
    return result;
}
