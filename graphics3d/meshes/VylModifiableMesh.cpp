/*
 * Answers each mesh part from this mesh's own copy when it holds one, and otherwise from a
 * retained source mesh. The getters go through ownOrSource and countOf, which fall back to the
 * source only when the own pointer is empty (for counts, when the own array is absent) and a
 * source exists. setSource retains the new mesh, releases the old one, then copies the masked
 * parts through copyPartsFromSource, which asks the source to copy into this mesh. Texture scroll
 * messages rebuild an own layer from the matching source layer, so each offset applies to the
 * source's coordinates.
 */
#include "graphics3d/meshes/VylModifiableMesh.h"

#include "core/VylMessageIds.h"
#include "graphics3d/meshes/VylMeshTextureLayer.h"
#include "math/VylPoint2F.h"

VylModifiableMesh::~VylModifiableMesh()
{
    // Drops the reference that setSource took.
    releaseSource();
}

void VylModifiableMesh::handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data)
{
    const bool scroll = message == VylMessageId::TexCoordOffset || message == VylMessageId::TexCoordOffsetU
                        || message == VylMessageId::TexCoordOffsetV;
    // Only scroll messages that carry data, with a source set, are handled here; the low 16 bits
    // of param give the layer index, used in both this mesh and the source.
    VylMeshTextureLayer* layer = data && scroll && source_ ? textureLayer(param & 0xFFFF) : nullptr;
    VylMeshTextureLayer* sourceLayer = layer ? source_->textureLayer(param & 0xFFFF) : nullptr;
    // Any other message, or a scroll whose layer is missing in either mesh, goes to the base
    // handler.
    if (!sourceLayer) {
        VylMesh::handleMessage(sender, message, param, data);
        return;
    }
    // The new coordinates start from the source layer's coordinates, not the current ones, so
    // offsets do not accumulate: two messages of 0.1 leave the layer shifted by 0.1, not 0.2.
    const VylPoint2F* coords = sourceLayer->texCoords();
    if (message == VylMessageId::TexCoordOffset) {
        // For the combined offset, data points to a VylPoint2F holding the u and v shifts; the
        // single-axis messages pass one float.
        const VylPoint2F* offset = static_cast<const VylPoint2F*>(data);
        layer->setTexCoordsFrom(coords, offset->x(), offset->y());
    } else if (message == VylMessageId::TexCoordOffsetU) {
        layer->setTexCoordsFromU(coords, *static_cast<const float*>(data));
    } else {
        layer->setTexCoordsFromV(coords, *static_cast<const float*>(data));
    }
}

VylColor4F* VylModifiableMesh::diffuseColor() const { return ownOrSource(diffuseColor_, &VylMesh::diffuseColor); }

VylSphereF* VylModifiableMesh::boundingSphere(bool create)
{
    // An own sphere, or no source, uses the base implementation; otherwise the source returns its
    // sphere, building it when create asks.
    return boundingSphere_ || !source_ ? VylMesh::boundingSphere(create) : source_->boundingSphere(create);
}

VylSphereF* VylModifiableMesh::collisionSphere(bool create)
{
    return collisionSphere_ || !source_ ? VylMesh::collisionSphere(create) : source_->collisionSphere(create);
}

// Unlike the other getters, flags come from the source whenever one is set, even when own flags
// exist.
uint8_t VylModifiableMesh::flags() const { return source_ ? source_->flags() : flags_; }
VylPoint3F* VylModifiableMesh::vertices() const { return ownOrSource(vertices_, &VylMesh::vertices); }
VylPoint3I* VylModifiableMesh::triangles() const { return ownOrSource(triangles_, &VylMesh::triangles); }
VylPoint3F* VylModifiableMesh::vertexNormals() const { return ownOrSource(vertexNormals_, &VylMesh::vertexNormals); }
VylPoint3F* VylModifiableMesh::faceNormals() const { return ownOrSource(faceNormals_, &VylMesh::faceNormals); }
VylMeshTextureLayer** VylModifiableMesh::textureLayers() const
{
    return ownOrSource(textureLayers_, &VylMesh::textureLayers);
}
VylTexture** VylModifiableMesh::textures() const { return ownOrSource(textures_, &VylMesh::textures); }
VylMeshVertexColorsLayer** VylModifiableMesh::vertexColorsLayers() const
{
    return ownOrSource(vertexColorsLayers_, &VylMesh::vertexColorsLayers);
}
VylMeshShape** VylModifiableMesh::shapes() const { return ownOrSource(shapes_, &VylMesh::shapes); }
VylPropertyDictionary* VylModifiableMesh::properties() const
{
    return ownOrSource(properties_, &VylMesh::properties);
}

uint32_t VylModifiableMesh::vertexCount() const
{
    // The own count is used only while the own array exists, so a leftover own count is ignored
    // while the source supplies the data.
    return countOf(vertices_ != nullptr, vertexCount_, &VylMesh::vertexCount);
}
uint32_t VylModifiableMesh::triangleCount() const
{
    return countOf(triangles_ != nullptr, triangleCount_, &VylMesh::triangleCount);
}
uint32_t VylModifiableMesh::vertexNormalCount() const
{
    return countOf(vertexNormals_ != nullptr, vertexNormalCount_, &VylMesh::vertexNormalCount);
}
uint32_t VylModifiableMesh::faceNormalCount() const
{
    return countOf(faceNormals_ != nullptr, faceNormalCount_, &VylMesh::faceNormalCount);
}
uint16_t VylModifiableMesh::textureLayerCount() const
{
    return countOf(textureLayers_ != nullptr, textureLayerCount_, &VylMesh::textureLayerCount);
}
uint16_t VylModifiableMesh::textureCount() const
{
    return countOf(textures_ != nullptr, textureCount_, &VylMesh::textureCount);
}
uint16_t VylModifiableMesh::vertexColorsLayerCount() const
{
    return countOf(vertexColorsLayers_ != nullptr, vertexColorsLayerCount_, &VylMesh::vertexColorsLayerCount);
}
uint16_t VylModifiableMesh::shapeCount() const
{
    // Shapes decide by a nonzero own count rather than by the own array, unlike the other counts.
    return countOf(shapeCount_ != 0, shapeCount_, &VylMesh::shapeCount);
}

int32_t VylModifiableMesh::setTexture(uint32_t index, VylTexture* texture)
{
    // The texture goes into the own array when one exists or there is no source; otherwise it is
    // set on the source itself, so other meshes reading that source see it too.
    if (textures_ || !source_) {
        return VylMesh::setTexture(index, texture);
    }
    return source_->setTexture(index, texture);
}

void VylModifiableMesh::updateParts(uint16_t mask)
{
    setModified(true);
    copyPartsFromSource(mask);
}

int32_t VylModifiableMesh::setSource(VylMesh* mesh)
{
    // Setting the same source again returns 0 without copying parts or touching the modified bit.
    if (mesh == source_) {
        return 0;
    }
    if (mesh) {
        // The new mesh is retained before the old source is released.
        mesh->retain();
    }
    releaseSource();
    source_ = mesh;
    // With a null mesh, updateParts still marks the mesh modified but copies nothing.
    updateParts(partsMask());
    setModified(true);
    return 1;
}

void VylModifiableMesh::releaseSource()
{
    // The member is cleared before the release, so nothing reached from the release sees the old
    // pointer.
    VylMesh* source = source_;
    source_ = nullptr;
    VylObject::releaseObject(source);
}

void VylModifiableMesh::copyPartsFromSource(uint16_t mask)
{
    if (source_) {
        // The source writes the parts named by the mask into this mesh; the modified bit stays as
        // it was.
        source_->copyPartsTo(mask, this);
    }
}
