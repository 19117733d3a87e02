#pragma once

#include <cstdint>

#include "core/VylObject.h"
#include "graphics3d/meshes/VylOptionalName.h"

class VylColor3F;
class VylColor4F;
class VylGLMatrix4x4;
class VylLight;
class VylMesh;
class VylPoint3F;

// One colour value group per vertex of a mesh: grey, grey and alpha, RGB or
// RGBA floats, handed to GL as the colour array. Lighting is done here in
// software, on the values; repeated operations accumulate, so a 3D object
// refreshes its working copy from the mesh's layer before it colours it.
class VylMeshVertexColorsLayer : public VylObject {
public:
    enum : uint8_t { FlagDisabled = 1 };
    // Modes of applyColor.
    enum : uint8_t { ColorSet = 0, ColorBlendOver = 2, ColorAdd = 3, ColorMultiply = 4 };
    // Bits of applyLightDirection's normalsFlags.
    enum : uint8_t { NormalsPerVertex = 4, NormalsPerFace = 8 };

    VylMeshVertexColorsLayer() = default;
    ~VylMeshVertexColorsLayer() override;

    // -4 components above 4 (nothing changes); -1 a zero argument (values
    // freed); 2 same count and components already held (values kept); -3 no
    // memory (layer empty); 0 allocated, not cleared.
    int32_t alloc(uint32_t count, uint8_t components);
    int32_t free();

    float* values() const { return values_; }
    uint32_t count() const { return count_; }
    uint8_t components() const { return components_; }
    // Null or empty text deletes the name.
    void setName(const char* text) { name_.setNonEmpty(text); }
    const char* name() const { return name_.get(); }
    uint8_t flags() const { return flags_; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return (flags_ & FlagDisabled) == 0; }
    VylMeshVertexColorsLayer* retain() { VylObject::retain(); return this; }

    // 1 when other has the same count and components, else 0.
    int32_t sameLayout(const VylMeshVertexColorsLayer* other) const;
    // A new layer with the values only (unnamed, enabled), or with the name
    // and flags too; null without memory.
    VylMeshVertexColorsLayer* clone() const;
    VylMeshVertexColorsLayer* duplicate() const;
    // The target takes the name (when this layer has one), the values and
    // the flags: 0; -1 for a null target.
    int32_t copyTo(VylMeshVertexColorsLayer* target) const;

    // -1 without values, else 0.
    int32_t fillOnes();
    int32_t resetBlack();
    int32_t fill(const float* value);
    // The first three values of every vertex; layers of 3 or 4 components only.
    void setGrey(float grey);
    void setRGB(const VylColor3F* color);
    // RGBA layers only; multiplyAlpha only for factors below 1.
    void setAlpha(float alpha);
    void multiplyAlpha(float factor);
    // Tints RGB and RGBA layers with a colour in one of the modes above;
    // other modes, other layers and a null colour change nothing.
    void applyColor(const VylColor4F* color, uint8_t mode);

    // Lights the values with the light's direction (brought into the mesh's
    // space through the matrix's inverse rotation when one is given), per
    // vertex normal or else per face normal. 0; -1 no light or mesh; -2 no
    // direction or an empty layer; -3 no normals.
    int32_t applyLight(const VylLight* light, VylMesh* mesh, const VylGLMatrix4x4* matrix);
    // The older variant with the direction as given. 0; 1 ambient of 1 or
    // more; -1 null or zero direction or null mesh; -2 no values; -3 no
    // normals of the asked kind.
    int32_t applyLightDirection(const VylPoint3F* direction, VylMesh* mesh, uint8_t normalsFlags,
                                float ambient);

private:
    bool hasValues() const { return values_ && count_ > 0 && components_ > 0; }
    // Colour values per vertex: all but an RGBA layer's alpha.
    uint8_t colorComponents() const { return components_ == 4 ? 3 : components_; }
    void scaleVertex(uint32_t vertex, float factor);
    // Per-vertex lighting of the first `count` vertices.
    void lightVertices(const VylPoint3F& direction, const VylPoint3F* normals, uint32_t count,
                       float ambient);

    VylOptionalName name_;
    uint8_t flags_ = 0;
    float* values_ = nullptr;
    uint32_t count_ = 0;
    uint8_t components_ = 0;
};
