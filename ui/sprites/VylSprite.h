#pragma once

#include <cstdint>

#include "core/VylObject.h"
#include "math/VylBaseColor4F.h"
#include "math/VylPoint2F.h"
#include "math/VylSize2F.h"

class VylColor3F;
class VylColor4F;
class VylRect2F;
class VylTexture;
class VylTextureAnimFrame;

// A textured, coloured quad drawn with client vertex arrays in one call:
// size, anchor, optional scale, texture, texture coordinates, colours and
// visibility, animated through the message channel. It draws nothing
// itself (the 2D and 3D sprites place the quad) and sets no blending,
// depth or culling state: its owner does.
class VylSprite : public VylObject {
public:
    enum Flags : uint8_t {
        Hidden = 1,
        GeometryDirty = 2,
        SizeLocked = 4,
        AnchorLocked = 8,
        TextureLocked = 16,
    };
    enum Kind : uint8_t {
        KindSprite = 0,
        Kind2D = 1,
        Kind3D = 2,
    };
    // Wrap codes of the texture axes.
    enum Wrap : uint8_t {
        WrapRepeat = 0,
        WrapClamp = 1,
        WrapRepeatAlt = 2,
        WrapClampAlt = 3,
    };
    // Corners, in the sprite's frame with y up.
    enum Corner : uint8_t {
        TopLeft = 0,
        TopRight = 1,
        BottomRight = 2,
        BottomLeft = 3,
    };
    static constexpr int kCorners = 4;
    static constexpr float kDefaultSide = 16.0f;

    VylSprite();
    ~VylSprite() override;

    // Colours (9/13, 10, 11, 14), texture (38), texture frame (39) and hide
    // (41, which without data takes its mode from the parameter).
    void handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data) override;

    virtual uint8_t kind() const { return KindSprite; }
    // Store the size as given (the 3D sprite converts pixels); none marks
    // the geometry dirty.
    virtual void setSize(float width, float height);
    virtual void setSizeFrom(const VylSize2F* size);
    virtual void setWidth(float width);
    virtual void setHeight(float height);
    virtual void draw();

    // Visibility: 0 shows, above 0 hides, below 0 toggles.
    void setHidden(int8_t mode);
    bool isHidden() const { return (flags_ & Hidden) != 0; }
    uint8_t flags() const { return flags_; }
    bool isGeometryDirty() const { return (flags_ & GeometryDirty) != 0; }
    void markGeometryDirty() { flags_ = static_cast<uint8_t>(flags_ | GeometryDirty); }

    // Size; each marks the geometry only when a value changes.
    void resize(float width, float height);
    void resizeFrom(const VylSize2F* size);
    void resizeWidth(float width);
    void resizeHeight(float height);
    float width() const { return size_.width(); }
    float height() const { return size_.height(); }
    VylSize2F scaledSize() const { return VylSize2F(scaledWidth(), scaledHeight()); }
    float scaledWidth() const { return size_.width() * scaleX(); }
    float scaledHeight() const { return size_.height() * scaleY(); }

    // Anchor: the point at the position, as fractions of the size from the
    // left and top edges.
    void setAnchor(float x, float y);
    void setAnchorFrom(const VylPoint2F* anchor);
    void setAnchorX(float x);
    void setAnchorY(float y);
    float anchorX() const { return anchor_.x(); }
    float anchorY() const { return anchor_.y(); }

    // What a texture frame may change.
    void setSizeLocked(bool locked);
    void setAnchorLocked(bool locked);
    void setTextureLocked(bool locked);
    bool isSizeLocked() const { return (flags_ & SizeLocked) != 0; }
    bool isAnchorLocked() const { return (flags_ & AnchorLocked) != 0; }
    bool isTextureLocked() const { return (flags_ & TextureLocked) != 0; }

    // Scale, applied when drawing; none means (1, 1).
    void setScale(float scale) { setScaleXY(scale, scale); }
    void setScaleXY(float x, float y);
    // Null removes the scale.
    void setScaleFrom(const VylPoint2F* scale);
    void setScaleX(float x);
    void setScaleY(float y);
    const VylPoint2F* scale() const { return hasScale_ ? &scale_ : nullptr; }
    float scaleX() const { return hasScale_ ? scale_.x() : 1.0f; }
    float scaleY() const { return hasScale_ ? scale_.y() : 1.0f; }

    // Texture coordinates, one (u, v) per corner; the quad is textured only
    // with a texture and a table. Null frees the table.
    void setTexCoords(const VylPoint2F* corners);
    void setTexCoord(uint8_t corner, float u, float v);
    void setTexCoordU(uint8_t corner, float u);
    void setTexCoordV(uint8_t corner, float v);
    // The whole texture upright, or upside down.
    void resetTexCoords();
    void resetTexCoordsFlipped();
    // A rectangle of the texture in pixels: -1 without rectangle or texture,
    // else 0. With `resize` the sprite takes the rectangle's size.
    int32_t setTexCoordsFromRect(const VylRect2F* rect, bool flipped, bool resize);
    void flipTexCoords(bool horizontal, bool vertical);
    const VylPoint2F* texCoords() const { return hasTexCoords_ ? texCoords_ : nullptr; }
    VylPoint2F texCoord(uint8_t corner) const;
    float texCoordU(uint8_t corner) const { return texCoord(corner).x(); }
    float texCoordV(uint8_t corner) const { return texCoord(corner).y(); }

    // Wrap codes of s and t; codes above 3 clamp.
    void setWrapModes(uint8_t s, uint8_t t);
    uint8_t wrapMode(uint8_t axis) const { return axis == 0 ? wrap_[0] : wrap_[1]; }
    // The GL wrap mode of a code.
    static int32_t glWrapMode(uint8_t code);

    // Colour: none (white), one, or one per corner. The single-colour
    // setters turn any other record into opaque white first.
    void setColor(float r, float g, float b, float a);
    void setWhite() { setColor(1.0f, 1.0f, 1.0f, 1.0f); }
    // Null removes the colour record.
    void setColorFrom(const VylColor4F* color);
    void setRgbFrom(const VylColor3F* color);
    void setGrey(float grey);
    void setAlpha(float alpha);
    void setCornerColorsWhite();
    void removeColor() { colorCount_ = 0; }
    int8_t colorCount() const { return colorCount_; }
    // Colour i below the count, else the first; null without colours.
    VylBaseColor4F* colorAt(int32_t index);

    // One reference held; null lets it go.
    void setTexture(VylTexture* texture);
    VylTexture* texture() const { return texture_; }

    // The corners at the last draw, top-left first.
    const VylPoint2F* corners() const { return corners_; }

protected:
    // The quad's edges in its own frame (y up) from the size and anchor.
    void edges(float* left, float* right, float* top, float* bottom) const;
    // Rebuilds the corners when the geometry is dirty.
    void updateCorners();
    // Client arrays, texture and colour of the quad.
    void prepareDraw();
    // The quad at the current transform, with the scale.
    void drawQuad();
    // What the quad does to the pixels beneath it under the blending in force.
    uint8_t coverage() const;
    void applyTextureFrame(const VylTextureAnimFrame* frame);
    // The scale messages of the 2D and 3D sprites (29, 30, 32, 34); false
    // for any other id.
    bool applyScaleMessage(uint16_t message, const void* data);

private:
    // The one-colour record, made opaque white when there is none or four.
    VylBaseColor4F& singleColor();
    VylPoint2F* texCoordTable();

    VylPoint2F corners_[kCorners];
    VylBaseColor4F colors_[kCorners];
    int8_t colorCount_ = 0;
    VylPoint2F anchor_;
    VylPoint2F scale_{1.0f, 1.0f};
    bool hasScale_ = false;
    VylSize2F size_{kDefaultSide, kDefaultSide};
    uint8_t flags_ = GeometryDirty;
    VylTexture* texture_ = nullptr;
    VylPoint2F texCoords_[kCorners];
    bool hasTexCoords_ = false;
    uint8_t wrap_[2] = {WrapClampAlt, WrapClampAlt};
};
