#pragma once

#include <cjson/cJSON.h>
#include <cstdint>

#include "graphics3d/animation/VylAnimFramer.h"
#include "graphics3d/animation/VylTextureAnimFrame.h"


// The frames of a sprite sheet, read from a texture-frame file ("VYLTFR"):
// each element gives a frame id, a texture beside the file (or in
// data/textures/), the corners as fractions or in pixels and the pivot as
// a fraction or in pixels. Ids above kMaxFrameId are skipped.
class VylTextureAnimFramer : public VylAnimFramer {
public:
    // applyFrameTexCoords answers.
    enum : int32_t { Applied = 0, NoFrameSlot = -1, EmptyFrameSlot = -2 };
    // fromJSON's answer for a null document.
    static constexpr int32_t kNoDocument = -1;

    VylTextureAnimFramer() = default;
    explicit VylTextureAnimFramer(uint32_t count) : VylAnimFramer(count) {}
    ~VylTextureAnimFramer() override;

    // A new frame in an empty slot: 0, -2 without memory; -1 outside the
    // list, 1 when the slot holds a frame.
    int32_t createFrameAt(uint32_t index) override;
    int32_t ensureFrame(uint32_t index) { return createFrameAt(index); }
    int32_t createFrame(VylAnimFrame** out) override;
    VylTextureAnimFrame* frame(uint32_t index) const override;

    // The frame's corners after binding its texture; null for an empty slot
    // or an index outside the list.
    const VylPoint2F* bindFrame(uint32_t index);
    // -1 outside the list, -2 for an empty slot, else the frame's applyTexCoords: 0.
    int32_t applyFrameTexCoords(uint32_t index);

    // Forward to the frame of the slot; nothing for an empty slot.
    void setFramePivot(uint32_t index, float x, float y);
    void setFramePivot(uint32_t index, const VylPoint2F* pivot);
    void setFramePivotX(uint32_t index, float x);
    void setFramePivotY(uint32_t index, float y);
    void setFramePixelPivot(uint32_t index, int32_t x, int32_t y);
    void setFramePixelPivot(uint32_t index, const VylPoint2S* pivot);
    void setFramePixelPivotX(uint32_t index, int32_t x);
    void setFramePixelPivotY(uint32_t index, int32_t y);
    void setFrameCornerU(uint32_t index, int8_t corner, float u);
    void setFrameCornerV(uint32_t index, int8_t corner, float v);
    void resetFrameCorners(uint32_t index);

    // -1 null path, -2 not read, -3 no text, -4 does not parse; else fromJSON's answer.
    int8_t load(const char* path);
    // -1 for a null document; else 0. Textures are looked for beside `path`.
    int32_t fromJSON(const cJSON* document, const char* path);
    // A new document with the header; the texture names lose their "tga"
    // extension so that the file reads back to the same textures.
    cJSON* toJSON() const;
    // -1 null path, -2 not opened, -3 write failure, else 0.
    int8_t save(const char* path, bool formatted) const;

    VylTextureAnimFramer* retain()
    {
        VylObject::retain();
        return this;
    }
};
