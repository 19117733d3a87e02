/*
 * Core of the mesh. Each constructor lists the mesh in the process-wide container, and the
 * destructor frees its parts and then removes it. The remaining functions are bounds-checked
 * element getters over the virtual part accessors, shape and vertex-colour-layer lookups by name
 * or hash, flag setters, and owned copies of the diffuse colour and the two spheres. A table maps
 * colour component names to their counts and back. The lookups go through the virtual getters, so
 * a subclass that answers them from another mesh changes every lookup here too.
 */
#include "graphics3d/meshes/VylMesh.h"

#include <cstring>
#include <new>

#include "core/VylMessageIds.h"
#include "core/VylPropertyDictionary.h"
#include "graphics3d/meshes/VylMeshShape.h"
#include "graphics3d/meshes/VylMeshTextureLayer.h"
#include "graphics3d/meshes/VylMeshVertexColorsLayer.h"
#include "math/VylColor4F.h"
#include "math/VylPoint2F.h"
#include "math/VylPoint3F.h"
#include "math/VylPoint3I.h"
#include "math/VylSphereF.h"

namespace {

// Answers null for a null array or an index at or past the count, so the indexed getters below
// never read out of range. For example, a count of 3 with index 3 gives null.
template <class T>
T* elementAt(T** array, uint32_t count, uint32_t index)
{
    return array && index < count ? array[index] : nullptr;
}

// Keeps *own as an owned copy of value. The same pointer does nothing, so self-assignment cannot
// delete its own source. Null deletes, an existing object is assigned in place, and otherwise a
// new copy is made; without memory *own stays null.
template <class T>
void replaceOwned(T** own, const T* value)
{
    if (*own == value) {
        return;
    }
    if (!value) {
        delete *own;
        *own = nullptr;
    } else if (*own) {
        **own = *value;
    } else {
        *own = new (std::nothrow) T(*value);
    }
}

}  // namespace

VylMesh::VylMesh()
{
    container().add(this);
}

// Delegates to the default constructor first, so the mesh is already in the container before
// loading. A failed load empties it, but it stays listed.
VylMesh::VylMesh(const char* path) : VylMesh()
{
    if (loadFile(path) < 0) {
        clear();
    }
}

VylMesh::~VylMesh()
{
    clear();
    container().remove(this);
}

void VylMesh::handleMessage(VylObject*, uint16_t message, uint32_t param, void* data)
{
    // The low 16 bits of param pick the texture layer. Without data, or without a layer at that
    // index, nothing happens, which lets every case below dereference data.
    VylMeshTextureLayer* layer = data ? textureLayer(param & 0xFFFF) : nullptr;
    if (!layer) {
        return;
    }
    switch (message) {
    case VylMessageId::TexCoordOffset: {
        const VylPoint2F* offset = static_cast<const VylPoint2F*>(data);
        layer->offsetTexCoords(offset->x(), offset->y());
        break;
    }
    // The U and V messages each carry a single float rather than a point.
    case VylMessageId::TexCoordOffsetU: layer->offsetTexCoordsU(*static_cast<const float*>(data)); break;
    case VylMessageId::TexCoordOffsetV: layer->offsetTexCoordsV(*static_cast<const float*>(data)); break;
    default: break;
    }
}

VylMeshTextureLayer* VylMesh::textureLayer(uint32_t index) const
{
    return elementAt(textureLayers(), textureLayerCount(), index);
}

VylMeshVertexColorsLayer* VylMesh::vertexColorsLayer(uint32_t index) const
{
    return elementAt(vertexColorsLayers(), vertexColorsLayerCount(), index);
}

VylMeshShape* VylMesh::shape(uint32_t index) const
{
    return elementAt(shapes(), shapeCount(), index);
}

VylTexture* VylMesh::texture(uint32_t index) const
{
    return elementAt(textures(), textureCount(), index);
}

VylPoint3F* VylMesh::vertex(uint32_t index)
{
    VylPoint3F* points = vertices();
    // Answers a pointer into the vertex array, which is valid only while that array is not freed
    // or reallocated.
    return points && index < vertexCount() ? points + index : nullptr;
}

int32_t VylMesh::shapeIndexByName(const char* name) const
{
    VylMeshShape** all = shapes();
    // A null name or a missing shape array ends the search at once with -2. Shapes whose own name
    // is null are skipped.
    for (uint32_t i = 0; name && all && i < shapeCount(); ++i) {
        const char* own = all[i]->name();
        if (own && std::strcmp(own, name) == 0) {
            return int32_t(i);
        }
    }
    return -2;
}

int32_t VylMesh::shapeIndexByHash(uint32_t hash) const
{
    VylMeshShape** all = shapes();
    for (uint32_t i = 0; all && i < shapeCount(); ++i) {
        if (all[i]->nameHash() == hash) {
            return int32_t(i);
        }
    }
    return -2;
}

VylMeshShape* VylMesh::shapeByName(const char* name) const
{
    int32_t index = shapeIndexByName(name);
    // Any negative index, not only -2, gives null.
    return index < 0 ? nullptr : shape(uint32_t(index));
}

VylMeshShape* VylMesh::shapeByHash(uint32_t hash) const
{
    int32_t index = shapeIndexByHash(hash);
    return index < 0 ? nullptr : shape(uint32_t(index));
}

void VylMesh::setVisible(bool visible)
{
    // Visibility is stored inverted as the hidden bit, so a fresh mesh with flags 0 is visible and
    // has its diffuse colour enabled.
    flags_ = visible ? uint8_t(flags_ & ~FlagHidden) : uint8_t(flags_ | FlagHidden);
}

void VylMesh::setDiffuseColorEnabled(bool enabled)
{
    flags_ = enabled ? uint8_t(flags_ & ~FlagDiffuseOff) : uint8_t(flags_ | FlagDiffuseOff);
}

VylColor4F* VylMesh::activeDiffuseColor() const
{
    // The check reads the virtual flags(), so a subclass's flags decide whether the colour is
    // used.
    return isDiffuseColorEnabled() ? diffuseColor() : nullptr;
}

void VylMesh::setDiffuseColor(const VylColor4F* color)
{
    // A null colour deletes the held one. An existing colour is overwritten through assign, and
    // otherwise clone makes the mesh's own copy.
    if (!color) {
        delete diffuseColor_;
        diffuseColor_ = nullptr;
    } else if (diffuseColor_) {
        diffuseColor_->assign(color);
    } else {
        diffuseColor_ = color->clone();
    }
}

void VylMesh::setDiffuseColorRGBA(float r, float g, float b, float a)
{
    // Goes through a stack colour, so the stored colour is always a separate object the mesh owns.
    const VylColor4F color(r, g, b, a);
    setDiffuseColor(&color);
}

void VylMesh::setBoundingSphere(const VylSphereF* sphere)
{
    replaceOwned(&boundingSphere_, sphere);
}

void VylMesh::setCollisionSphere(const VylSphereF* sphere)
{
    replaceOwned(&collisionSphere_, sphere);
}

int32_t VylMesh::createProperties()
{
    // An existing dictionary is kept and answers 1, so repeated calls never replace the
    // properties.
    if (properties_) {
        return 1;
    }
    properties_ = new (std::nothrow) VylPropertyDictionary();
    return properties_ ? 0 : -1;
}

void VylMesh::deleteProperties()
{
    delete properties_;
    properties_ = nullptr;
}

int32_t VylMesh::vertexColorsLayerIndexByName(const char* name) const
{
    VylMeshVertexColorsLayer** layers = vertexColorsLayers();
    // Separates -1 (no name, no layer array or zero layers) from -2 (layers exist but none
    // matches). Layers with a null name never match.
    if (!name || !layers || vertexColorsLayerCount() == 0) {
        return -1;
    }
    for (uint32_t i = 0; i < vertexColorsLayerCount(); ++i) {
        const char* own = layers[i]->name();
        if (own && std::strcmp(own, name) == 0) {
            return int32_t(i);
        }
    }
    return -2;
}

int32_t VylMesh::vertexColorsLayerIndexByName(const std::string& name) const
{
    return vertexColorsLayerIndexByName(name.c_str());
}

namespace {

struct ComponentsName {
    const char* name;
    uint8_t components;
};

// The writer names a count by its first entry.
constexpr ComponentsName kComponentsNames[] = {
    {"gray", 1}, {"gray_alpha", 2}, {"rgb", 3}, {"rgba", 4}, {"alpha", 1},
};

}  // namespace

// Requires an exact, case-sensitive match; a null name gives 0.
uint8_t VylMesh::componentsFromName(const char* name)
{
    for (const ComponentsName& entry : kComponentsNames) {
        if (name && std::strcmp(name, entry.name) == 0) {
            return entry.components;
        }
    }
    return 0;
}

const char* VylMesh::componentsName(uint32_t components)
{
    // The first entry with that count wins, so 1 maps back to "gray", never "alpha". For example,
    // 2 gives "gray_alpha" and 5 gives null.
    for (const ComponentsName& entry : kComponentsNames) {
        if (entry.components == components) {
            return entry.name;
        }
    }
    return nullptr;
}

void VylMesh::clear()
{
    // Frees each part in turn, and the mesh stays listed in the container.
    setDiffuseColor(nullptr);
    name_.clear();
    freeVertices();
    freeTriangles();
    freeVertexNormals();
    freeFaceNormals();
    clearVertexColorsLayers();
    clearTextureLayers();
    clearTextures();
    clearShapes();
    clearSubMeshes();
    deleteProperties();
    setBoundingSphere(nullptr);
    setCollisionSphere(nullptr);
}

VylSharedContainer<VylMesh>& VylMesh::container()
{
    // A function-local static, built on first use, so every caller shares the one instance
    // whenever it is first reached.
    static VylSharedContainer<VylMesh> meshes;
    return meshes;
}
