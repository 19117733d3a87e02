#pragma once

#include <cstdint>

#include "core/VylObject.h"
#include "graphics3d/meshes/VylOptionalName.h"

class VylColor4F;
class VylPoint2F;

// One set of texture coordinates of a mesh with the mesh texture it shows
// (one index, or one per triangle), its wrap codes, whether it is drawn or
// sphere-mapped, and an optional tint.
class VylMeshTextureLayer : public VylObject {
public:
    enum : uint8_t { FlagDisabled = 1, FlagSphereMap = 2 };
    // Wrap codes, as the mesh file names them.
    enum : uint8_t { WrapRepeat = 0, WrapExtend = 1, WrapMirroredRepeat = 2, WrapClip = 3 };

    VylMeshTextureLayer() = default;
    ~VylMeshTextureLayer() override;

    void setEnabled(bool enabled);
    bool isEnabled() const { return (flags_ & FlagDisabled) == 0; }
    void setSphereMap(bool sphereMap);
    bool isSphereMap() const { return (flags_ & FlagSphereMap) != 0; }
    uint8_t flags() const { return flags_; }
    // Stored as given.
    void setWrap(uint8_t s, uint8_t t)
    {
        wrapS_ = s;
        wrapT_ = t;
    }
    // Axis 0 u, any other v.
    uint8_t wrap(int axis) const { return axis == 0 ? wrapS_ : wrapT_; }

    void setName(const char* text) { name_.setNonEmpty(text); }
    const char* name() const { return name_.get(); }

    // 0 made (zeroed); 2 already n pairs (kept); -1 n = 0 (freed); -3 no memory.
    int32_t allocTexCoords(uint32_t n);
    int32_t freeTexCoords();
    uint32_t texCoordCount() const { return texCoordCount_; }
    VylPoint2F* texCoords() const { return texCoords_; }
    // -1 for a bad index, else 0.
    int32_t setTexCoord(uint32_t index, float u, float v);
    void offsetTexCoords(float du, float dv);
    void offsetTexCoordsU(float du) { offsetTexCoords(du, 0.0f); }
    void offsetTexCoordsV(float dv) { offsetTexCoords(0.0f, dv); }
    void scaleTexCoords(float su, float sv);
    void scaleTexCoordsU(float su) { scaleTexCoords(su, 1.0f); }
    void scaleTexCoordsV(float sv) { scaleTexCoords(1.0f, sv); }
    // Pair i becomes the source's pair i plus the offset; the source holds
    // at least texCoordCount pairs. The one-axis forms leave the other axis.
    void setTexCoordsFrom(const VylPoint2F* source, float du, float dv);
    void setTexCoordsFromU(const VylPoint2F* source, float du);
    void setTexCoordsFromV(const VylPoint2F* source, float dv);

    int16_t texIndex() const { return texIndex_; }
    void setTexIndex(int16_t index) { texIndex_ = index; }
    // As allocTexCoords, with the entries zeroed.
    int32_t allocTexIndices(uint32_t n);
    int32_t freeTexIndices();
    uint32_t texIndexCount() const { return texIndexCount_; }
    int16_t* texIndices() const { return texIndices_; }
    // The entry, or -1 for a bad index.
    int16_t texIndexAt(uint32_t index) const;
    int32_t setTexIndexAt(uint32_t index, int16_t value);

    VylColor4F* color() const { return tint_; }
    // Copies into the tint (made when absent); answers the tint.
    VylColor4F* assignColor(const VylColor4F& color);
    // Null deletes the tint.
    VylColor4F* setColor(const VylColor4F* color);

    // The target takes everything (the name only when this layer has one):
    // 0; -1 for a null target.
    int32_t copyTo(VylMeshTextureLayer* target) const;
    VylMeshTextureLayer* retain() { VylObject::retain(); return this; }

private:
    VylOptionalName name_;
    uint8_t flags_ = 0;
    uint8_t wrapS_ = WrapRepeat;
    uint8_t wrapT_ = WrapRepeat;
    VylPoint2F* texCoords_ = nullptr;
    uint32_t texCoordCount_ = 0;
    int16_t* texIndices_ = nullptr;
    uint32_t texIndexCount_ = 0;
    VylColor4F* tint_ = nullptr;
    int16_t texIndex_ = -1;
};
