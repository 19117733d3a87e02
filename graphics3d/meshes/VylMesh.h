#pragma once

#include <cjson/cJSON.h>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/VylObject.h"
#include "core/VylPointerArray.h"
#include "core/VylSharedContainer.h"
#include "graphics3d/meshes/VylOptionalName.h"

class VylBox3F;
class VylColor4F;
class VylMeshShape;
class VylMeshTextureLayer;
class VylMeshVertexColorsLayer;
class VylPoint3F;
class VylPoint3I;
class VylPropertyDictionary;
class VylSphereF;
class VylTexture;
class VylTriangle3F;

// The triangle mesh every 3D object draws: vertices, index triangles,
// optional vertex and face normals, vertex-colour and texture layers with
// the textures they show, blend shapes, a diffuse colour, cached spheres,
// sub-meshes and properties. Meshes loaded from files are shared by path
// through one process-wide container. Everything, the mesh's own
// algorithms included, reads the parts through the virtual accessors, since
// the mutable meshes may answer them from another mesh.
class VylMesh : public VylObject {
public:
    enum : uint8_t { FlagShareable = 1, FlagHidden = 2, FlagDiffuseOff = 4 };
    // The parts mask of copies, clones and the mutable meshes.
    enum : uint16_t {
        PartVertices = 0x1,
        PartTriangles = 0x2,
        PartVertexNormals = 0x4,
        PartFaceNormals = 0x8,
        PartVertexColors = 0x10,
        PartTextureLayers = 0x20,
        PartTextures = 0x40,
        PartName = 0x80,
        PartSpheres = 0x100,
        PartProperties = 0x200,
        PartDiffuseColor = 0x800,
        PartFlags = 0x1000,
        PartsAll = 0x1FFF,
    };
    // meshKind answers a bit set; the bit of value 8 marks a mesh that blends shapes.
    enum : int32_t { KindMesh = 1, KindMutable = 3, KindModifiable = 7, KindShaped = 15, KindBlendsShapes = 8 };
    // Results of the layer and shape allocations.
    enum : int32_t { AllocMade = 0, AllocReleased = 1, AllocKept = 2, AllocOtherCount = -1,
                     AllocNoArray = -2, AllocNoElement = -3 };
    // Result of a reader whose document is missing or fails the checks.
    static constexpr int32_t kBadDocument = -4;

    // Empty, listed in the mesh container.
    VylMesh();
    // Empty, then loaded from the file; cleared when that fails.
    explicit VylMesh(const char* path);
    // Clears and leaves the container.
    ~VylMesh() override;

    // Texture-coordinate scroll: 53 adds a float to every u of the layer the
    // parameter names, 54 to every v, 52 a VylPoint2F to both.
    void handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data) override;

    virtual int32_t meshKind() const { return KindMesh; }
    virtual VylColor4F* diffuseColor() const { return diffuseColor_; }
    // A new triangle (the caller's) of the index: 0; -1 bad index or no
    // vertices (out untouched); -2 / -3 no memory with / without face normal.
    virtual int32_t newTriangle(uint32_t index, VylTriangle3F** out);
    // 0; -1 bad index, no vertices or null out.
    virtual int32_t getTriangle(uint32_t index, VylTriangle3F* out);
    virtual VylPoint3F* vertex(uint32_t index);
    // The cached sphere around the vertices, built on the first request that
    // asks to create it; null without vertices.
    virtual VylSphereF* boundingSphere(bool create);
    // The cached sphere about the origin through the farthest vertex, scaled
    // by the property "collision_sphere_scale".
    virtual VylSphereF* collisionSphere(bool create);
    virtual uint8_t flags() const { return flags_; }
    virtual VylPoint3F* vertices() const { return vertices_; }
    virtual uint32_t vertexCount() const { return vertexCount_; }
    virtual VylPoint3I* triangles() const { return triangles_; }
    virtual uint32_t triangleCount() const { return triangleCount_; }
    virtual VylPoint3F* vertexNormals() const { return vertexNormals_; }
    virtual uint32_t vertexNormalCount() const { return vertexNormalCount_; }
    virtual VylPoint3F* faceNormals() const { return faceNormals_; }
    virtual uint32_t faceNormalCount() const { return faceNormalCount_; }
    virtual uint16_t textureLayerCount() const { return textureLayerCount_; }
    virtual VylMeshTextureLayer* textureLayer(uint32_t index) const;
    virtual VylMeshTextureLayer** textureLayers() const { return textureLayers_; }
    // 1 changed (the old texture released, the new one retained); 0 the
    // slot holds it already; -1 no array or a bad index.
    virtual int32_t setTexture(uint32_t index, VylTexture* texture);
    virtual VylTexture* texture(uint32_t index) const;
    virtual VylTexture** textures() const { return textures_; }
    virtual uint16_t textureCount() const { return textureCount_; }
    virtual uint16_t vertexColorsLayerCount() const { return vertexColorsLayerCount_; }
    virtual VylMeshVertexColorsLayer* vertexColorsLayer(uint32_t index) const;
    virtual VylMeshVertexColorsLayer** vertexColorsLayers() const { return vertexColorsLayers_; }
    virtual uint16_t shapeCount() const { return shapeCount_; }
    // The first shape with that exact name or name hash; -2 for none.
    virtual int32_t shapeIndexByName(const char* name) const;
    virtual int32_t shapeIndexByHash(uint32_t hash) const;
    virtual VylMeshShape* shape(uint32_t index) const;
    virtual VylMeshShape* shapeByName(const char* name) const;
    virtual VylMeshShape* shapeByHash(uint32_t hash) const;
    virtual VylMeshShape** shapes() const { return shapes_; }
    virtual VylPropertyDictionary* properties() const { return properties_; }
    virtual int32_t isMutable() const { return 0; }

    // Identity and flags.
    void setName(const char* text) { name_.set(text); }
    const char* name() const { return name_.get(); }
    void setHash(uint32_t hash) { hash_ = hash; }
    uint32_t hash() const { return hash_; }
    VylMesh* retain() { VylObject::retain(); return this; }
    // The mesh's own flags byte, as the container reads it.
    void setFlags(uint8_t flags) { flags_ = flags; }
    bool isShareable() const { return (flags_ & FlagShareable) != 0; }
    void setVisible(bool visible);
    bool isVisible() const { return (flags() & FlagHidden) == 0; }
    void setDiffuseColorEnabled(bool enabled);
    bool isDiffuseColorEnabled() const { return (flags() & FlagDiffuseOff) == 0; }

    // The diffuse colour unless switched off: the colour drawing uses.
    VylColor4F* activeDiffuseColor() const;
    // A copy of the colour; null deletes it.
    void setDiffuseColor(const VylColor4F* color);
    void setDiffuseColorRGBA(float r, float g, float b, float a);
    // A copy of the sphere; null deletes the cached one.
    void setBoundingSphere(const VylSphereF* sphere);
    void setCollisionSphere(const VylSphereF* sphere);

    // The point arrays: n zero points (0), or -1 without memory (part empty).
    int32_t allocVertices(uint32_t n);
    int32_t allocTriangles(uint32_t n);
    int32_t allocVertexNormals(uint32_t n);
    int32_t allocFaceNormals(uint32_t n);
    void freeVertices();
    void freeTriangles();
    void freeVertexNormals();
    void freeFaceNormals();

    // n new default layers or shapes: the Alloc results above.
    int32_t allocTextureLayers(uint16_t n);
    int32_t allocVertexColorsLayers(uint16_t n);
    int32_t allocShapes(uint16_t n);
    void clearTextureLayers();
    void clearVertexColorsLayers();
    void clearShapes();
    // Releases the textures, then makes n empty slots: 0.
    int32_t allocTextures(uint16_t n);
    void clearTextures();

    // Sub-meshes, retained; the list is made on the first addition.
    void addSubMesh(VylMesh* mesh);
    void insertSubMesh(VylMesh* mesh, uint32_t index);
    uint32_t subMeshCount() const;
    VylMesh* subMesh(uint32_t index) const;
    const VylPointerArray<VylMesh>* subMeshes() const { return subMeshes_; }
    VylMesh* lastSubMesh() const;
    // -1 for null, -2 when absent.
    int32_t subMeshIndex(const VylMesh* mesh) const;
    void removeSubMeshAt(uint32_t index);
    void removeSubMesh(VylMesh* mesh);
    void clearSubMeshes();

    // Geometry over all vertices and triangles.
    void scaleVertices(float sx, float sy, float sz);
    void scaleVertices(float s) { scaleVertices(s, s, s); }
    void translateVertices(float dx, float dy, float dz);
    void flipTriangles();
    // 0; 1 nothing to do; -1 no memory.
    int32_t computeFaceNormals();
    void vertexBounds(VylPoint3F* min, VylPoint3F* max);
    void boundingBox(VylBox3F* box);

    // 0 made, 1 present, -1 no memory.
    int32_t createProperties();
    void deleteProperties();

    // -1 no layers or no name, -2 no layer of that name.
    int32_t vertexColorsLayerIndexByName(const char* name) const;
    int32_t vertexColorsLayerIndexByName(const std::string& name) const;
    // "gray" 1, "alpha" 1, "gray_alpha" 2, "rgb" 3, "rgba" 4, else 0; and back
    // (null for other counts).
    static uint8_t componentsFromName(const char* name);
    static const char* componentsName(uint32_t components);

    // Frees every part; flags and hash stay.
    void clear();
    // This mesh's own parts of the mask into the target: 0; -1 null target.
    // Blend shapes go with the vertices.
    int32_t copyPartsTo(uint16_t mask, VylMesh* target) const;
    // A new unshareable mesh with this mesh's hash and the masked parts, the
    // caller's only reference; null without memory.
    VylMesh* copy(uint16_t mask) const;

    // The mesh file: -4 for a null document or one that fails the checks
    // (the mesh is then left empty), else 0.
    int32_t fromJSON(const cJSON* document, const char* texturesDir);
    // -1 null path, -2 not read, -3 no text, -4 does not parse or fails the
    // checks, else 0. The mesh takes the path's hash and, without a name,
    // the file name.
    int32_t loadFile(const char* path);
    // A new document (the caller deletes it), with the "vyl_info" header.
    cJSON* toJSON() const;
    // -1 null path, -2 not opened, -3 not written, else 0.
    int32_t saveFile(const char* path, bool formatted);

    // The container: 1 shared, 0 new, -1 no memory, -2 bad arguments, -3
    // the new mesh did not load (and was destroyed).
    static VylSharedContainer<VylMesh>& container();
    static VylMesh* find(uint32_t hash, uint8_t shareMode);
    static int32_t getOrCreate(uint32_t hash, VylMesh** out, uint8_t shareMode, uint8_t flags);
    static int32_t createFromFile(const char* path, VylMesh** out, uint8_t shareMode, uint8_t flags);
    // Share mode 1, flags 1.
    static int32_t createFromFileDefault(const char* path, VylMesh** out);
    static void printAll(FILE* out = stdout);
    // The first shape with the name hash among the meshes the mode admits.
    static VylMeshShape* findShape(uint32_t nameHash, uint8_t shareMode);

protected:
    // The checks of a read mesh: triangle indices within the vertices, and
    // every per-vertex and per-face part with the count it goes with.
    bool partsFit() const;
    // The textures of a read "textures" array, from texturesDir.
    void loadTextures(const cJSON* items, const char* texturesDir);
    // The texture's file name as a mesh file names it (no extension); empty for none.
    static std::string textureFileName(const VylTexture* texture);

    VylOptionalName name_;
    uint32_t hash_ = 0;
    uint8_t flags_ = 0;
    VylPoint3F* vertices_ = nullptr;
    uint32_t vertexCount_ = 0;
    VylPoint3I* triangles_ = nullptr;
    uint32_t triangleCount_ = 0;
    VylPoint3F* vertexNormals_ = nullptr;
    uint32_t vertexNormalCount_ = 0;
    VylPoint3F* faceNormals_ = nullptr;
    uint32_t faceNormalCount_ = 0;
    VylMeshVertexColorsLayer** vertexColorsLayers_ = nullptr;
    uint16_t vertexColorsLayerCount_ = 0;
    VylMeshTextureLayer** textureLayers_ = nullptr;
    uint16_t textureLayerCount_ = 0;
    VylMeshShape** shapes_ = nullptr;
    uint16_t shapeCount_ = 0;
    VylTexture** textures_ = nullptr;
    uint16_t textureCount_ = 0;
    VylColor4F* diffuseColor_ = nullptr;
    VylSphereF* boundingSphere_ = nullptr;
    VylSphereF* collisionSphere_ = nullptr;
    VylPointerArray<VylMesh>* subMeshes_ = nullptr;
    VylPropertyDictionary* properties_ = nullptr;
};
