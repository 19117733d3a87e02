/*
 * Computes the morph's blended parts from the source and destination at fraction t. Points and
 * normals come from one table-driven loop. Vertex colours and texture coordinates are blended
 * layer by layer, and the spheres are blended last. A part whose counts or layouts differ between
 * the two meshes is dropped from the morph, so the reference answers it instead. Each blend
 * reallocates the morph's own storage only when a count changed.
 */
#include "graphics3d/animation/VylMeshMorphSrcDst.h"
#include "graphics3d/meshes/VylMeshTextureLayer.h"
#include "graphics3d/meshes/VylMeshVertexColorsLayer.h"
#include "math/VylPoint2F.h"
#include "math/VylPoint3F.h"
#include "math/VylSphereF.h"

namespace {

// Linear blend: t = 0 gives `s` and t = 1 gives `d`; for example, s = 2, d = 6 and t = 0.25 give
// 3.
float lerp(float s, float d, float t)
{
    return s + (d - s) * t;
}

VylPoint3F lerp(const VylPoint3F& s, const VylPoint3F& d, float t)
{
    return VylPoint3F(lerp(s.x(), d.x(), t), lerp(s.y(), d.y(), t), lerp(s.z(), d.z(), t));
}

}  // namespace

void VylMeshMorphSrcDst::blendPoints(float t)
{
    // One row per point part: the mask bit, the readers of the two meshes,
    // the morph's own array and how it is made and dropped.
    struct PointPart {
        uint16_t bit;
        VylPoint3F* (VylMesh::*points)() const;
        uint32_t (VylMesh::*count)() const;
        VylPoint3F* VylMesh::*own;
        uint32_t VylMesh::*ownCount;
        int32_t (VylMesh::*alloc)(uint32_t);
        void (VylMesh::*release)();
        bool normalise;
    };
    static const PointPart kParts[] = {
        {PartVertices, &VylMesh::vertices, &VylMesh::vertexCount, &VylMeshMorphSrcDst::vertices_,
         &VylMeshMorphSrcDst::vertexCount_, &VylMesh::allocVertices, &VylMesh::freeVertices, false},
        {PartVertexNormals, &VylMesh::vertexNormals, &VylMesh::vertexNormalCount,
         &VylMeshMorphSrcDst::vertexNormals_, &VylMeshMorphSrcDst::vertexNormalCount_, &VylMesh::allocVertexNormals,
         &VylMesh::freeVertexNormals, true},
        {PartFaceNormals, &VylMesh::faceNormals, &VylMesh::faceNormalCount, &VylMeshMorphSrcDst::faceNormals_,
         &VylMeshMorphSrcDst::faceNormalCount_, &VylMesh::allocFaceNormals, &VylMesh::freeFaceNormals, true},
    };
    for (const PointPart& part : kParts) {
        if (!(partsMask() & part.bit)) {
            continue;
        }
        // The count comes from the source and must equal the destination's, so index `i` is valid
        // in both arrays.
        const uint32_t n = (source_->*part.count)();
        const VylPoint3F* from = (source_->*part.points)();
        const VylPoint3F* to = (destination_->*part.points)();
        const bool fits = n != 0 && n == (destination_->*part.count)() && from && to;
        // On a mismatch or a failed allocation the own array is released rather than left stale.
        // The array is reallocated only when its count differs from `n`.
        if (!fits || (this->*part.ownCount != n && (this->*part.alloc)(n) < 0)) {
            (this->*part.release)();
            continue;
        }
        VylPoint3F* own = this->*part.own;
        for (uint32_t i = 0; i < n; ++i) {
            own[i] = lerp(from[i], to[i], t);
            // Normals are renormalised after blending, because the blend of two unit vectors is
            // shorter. A zero-length result is left as is: (0,0,1) and (0,0,-1) at t = 0.5 give
            // (0,0,0), which cannot be normalised.
            if (part.normalise && own[i].length() != 0.0f) {
                own[i].normalize();
            }
        }
    }
}

void VylMeshMorphSrcDst::blendVertexColors(float t)
{
    const uint16_t layers = source_->vertexColorsLayerCount();
    // A missing or mismatched layer count drops all the morph's colour layers.
    if (layers == 0 || layers != destination_->vertexColorsLayerCount()) {
        clearVertexColorsLayers();
        return;
    }
    // The layer array is rebuilt only when the layer count changes; otherwise the existing layers
    // are reused.
    if (vertexColorsLayerCount_ != layers) {
        clearVertexColorsLayers();
        if (allocVertexColorsLayers(layers) < 0) {
            return;
        }
    }
    for (uint16_t i = 0; i < layers; ++i) {
        VylMeshVertexColorsLayer* own = vertexColorsLayers_[i];
        const VylMeshVertexColorsLayer* from = source_->vertexColorsLayer(i);
        const VylMeshVertexColorsLayer* to = destination_->vertexColorsLayer(i);
        // Each layer is checked separately: a disabled own layer, a missing side, an empty layer,
        // or differing counts or components skip it. The own layer is sized to count × components
        // before writing.
        if (!own->isEnabled() || !from || !to || !from->values() || !to->values() || from->count() == 0
            || from->components() == 0 || from->components() != to->components() || from->count() != to->count()
            || own->alloc(from->count(), from->components()) < 0) {
            continue;
        }
        // The product is taken in 64 bits so that a large count times components cannot wrap.
        const uint64_t values = uint64_t(from->count()) * from->components();
        for (uint64_t v = 0; v < values; ++v) {
            own->values()[v] = lerp(from->values()[v], to->values()[v], t);
        }
    }
}

void VylMeshMorphSrcDst::blendTextureLayers(float t)
{
    const uint16_t layers = source_->textureLayerCount();
    // As with colours, differing texture layer counts drop every own texture layer.
    if (layers == 0 || layers != destination_->textureLayerCount()) {
        clearTextureLayers();
        return;
    }
    if (textureLayerCount_ != layers) {
        clearTextureLayers();
        if (allocTextureLayers(layers) < 0) {
            return;
        }
    }
    for (uint16_t i = 0; i < layers; ++i) {
        VylMeshTextureLayer* own = textureLayers_[i];
        const VylMeshTextureLayer* from = source_->textureLayer(i);
        const VylMeshTextureLayer* to = destination_->textureLayer(i);
        // A missing source layer gives `n` = 0, which skips the layer before `from` is used.
        const uint32_t n = from ? from->texCoordCount() : 0;
        if (!own->isEnabled() || n == 0 || !to || to->texCoordCount() != n || !from->texCoords() || !to->texCoords()
            || own->allocTexCoords(n) < 0) {
            continue;
        }
        for (uint32_t c = 0; c < n; ++c) {
            const VylPoint2F& s = from->texCoords()[c];
            const VylPoint2F& d = to->texCoords()[c];
            own->texCoords()[c].set(lerp(s.x(), d.x(), t), lerp(s.y(), d.y(), t));
        }
    }
}

void VylMeshMorphSrcDst::blendSpheres(float t)
{
    const VylSphereF* fromCollision = source_->collisionSphere(false);
    const VylSphereF* toCollision = destination_->collisionSphere(false);
    if (fromCollision && toCollision) {
        // Only the collision radius is blended; the blended sphere is centred at the origin.
        const VylSphereF blended(0.0f, 0.0f, 0.0f, lerp(fromCollision->radius(), toCollision->radius(), t));
        setCollisionSphere(&blended);
    } else {
        // When either mesh lacks a collision sphere, the morph's own sphere is cleared.
        setCollisionSphere(nullptr);
    }
    const VylSphereF* fromBounds = source_->boundingSphere(false);
    const VylSphereF* toBounds = destination_->boundingSphere(false);
    if (fromBounds && toBounds) {
        // For the bounding sphere, both the centre and the radius are blended, component by
        // component.
        const VylPoint3F center = lerp(*fromBounds->center(), *toBounds->center(), t);
        const VylSphereF blended(&center, lerp(fromBounds->radius(), toBounds->radius(), t));
        setBoundingSphere(&blended);
    } else {
        setBoundingSphere(nullptr);
    }
}
