#pragma once

#include <cstdint>

#include "graphics3d/animation/VylAnimFramer.h"
#include "math/VylPoint2F.h"
#include "math/VylPoint2S.h"
#include "math/VylSize2US.h"

class VylTexture;

// One picture of a sprite sheet: a texture, the four texture-coordinate
// corners of the picture on it (top-left, top-right, bottom-right,
// bottom-left; v = 1 at the top of the texture), its size in pixels and a
// pivot, both as a fraction of the size and in pixels.
//
// Every setter keeps the values consistent: with a texture the pixel size
// is the corners' extent times the texture size, rounded to the nearest
// pixel and held to 0 .. 65535; the pixel pivot is the size times the
// pivot, truncated toward zero and held to the signed 16-bit range; and the
// pivot is the pixel pivot over the size, nudged by the last bit where
// needed so that the pixel pivot computed back from it is the same (an
// explicitly set pixel pivot therefore survives). Along a side of size 0 the
// pixel pivot is 0 and the pivot keeps its fraction.
class VylTextureAnimFrame : public VylAnimFrame {
public:
    enum : int32_t { Unchanged = 0, Changed = 1, BadCorner = -1, NoTexture = -1 };
    // loadTexture answers.
    enum : int32_t { TextureLoaded = 0, NoPath = -1, TextureNotRead = -2 };

    VylTextureAnimFrame();
    ~VylTextureAnimFrame() override;

    VylTexture* texture() const { return texture_; }
    // The same texture changes nothing; otherwise the old one is released,
    // the new one retained and (with a texture) the pixel values recomputed.
    void setTexture(VylTexture* texture);
    // -1 for a null path. The current texture is released; the texture is
    // read from the path, else from the data folder's "data/textures/" with
    // the path's file name: -2 when neither reads, else 0.
    int32_t loadTexture(const char* path);

    // The four corners, laid out as GL texture coordinates.
    const VylPoint2F* texCoords() const { return corners_; }
    // Null, or 0, for an index outside 0 .. 3.
    const VylPoint2F* corner(int8_t index) const;
    float cornerU(int8_t index) const;
    float cornerV(int8_t index) const;
    // 0 for an unchanged value, -1 for a bad index, else 1 after the pixel
    // values are recomputed.
    int32_t setCorner(int8_t index, float u, float v);
    int32_t setCornerU(int8_t index, float u);
    int32_t setCornerV(int8_t index, float v);
    // In pixels of the texture (u = x / width, v = y / height): -1 without a
    // texture of a size above 0, else as setCorner.
    int32_t setCornerPixels(int8_t index, float x, float y);
    int32_t setCornerPixelU(int8_t index, float x);
    int32_t setCornerPixelV(int8_t index, float y);
    void resetCorners();
    bool isDefaultCorners() const;

    const VylSize2US& pixelSize() const { return pixelSize_; }
    uint16_t pixelWidth() const { return pixelSize_.width(); }
    uint16_t pixelHeight() const { return pixelSize_.height(); }
    // From the corners and the texture; nothing without a texture.
    void updatePixelSize();

    const VylPoint2F& pivot() const { return pivot_; }
    float pivotX() const { return pivot_.x(); }
    float pivotY() const { return pivot_.y(); }
    void setPivot(float x, float y);
    void setPivotX(float x);
    void setPivotY(float y);
    // Null changes nothing.
    void setPivot(const VylPoint2F* pivot);

    const VylPoint2S& pixelPivot() const { return pixelPivot_; }
    int16_t pixelPivotX() const { return pixelPivot_.x(); }
    int16_t pixelPivotY() const { return pixelPivot_.y(); }
    // Values beyond the signed 16-bit range are held to it.
    void setPixelPivot(int32_t x, int32_t y);
    void setPixelPivotX(int32_t x);
    void setPixelPivotY(int32_t y);
    void setPixelPivot(const VylPoint2S* pivot);

    // Binds the texture (uploading it when needed) when there is one; the corners.
    const VylPoint2F* bind();
    // The texture's bind answer, -1 without texture.
    int32_t bindTexture();
    // Binds the texture when there is one, then hands the corners to GL as
    // the texture-coordinate array: 0.
    int32_t applyTexCoords();
    // The same without binding.
    void setTexCoordPointer() const;

private:
    // The pixel pivot from the pivot along one side, then the pivot back
    // from it; `axis` 0 is x.
    void pivotFromFraction(int axis, float fraction);
    void pivotFromPixels(int axis, int32_t pixels);
    // After a change of the size: both sides from their fractions.
    void refreshPivot();
    void cornersChanged();
    uint16_t sideLength(int axis) const { return axis == 0 ? pixelSize_.width() : pixelSize_.height(); }

    VylPoint2F corners_[4];
    VylSize2US pixelSize_;
    VylPoint2F pivot_;
    VylPoint2S pixelPivot_;
    VylTexture* texture_ = nullptr;
};
