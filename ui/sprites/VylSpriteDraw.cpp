/*
 * Holds the drawing and message code that every sprite kind shares. updateCorners caches the
 * quad's corners from the size and anchor, and prepareDraw sets the client arrays, texture and
 * colour. drawQuad is called by a subclass after it has pushed and set its transform; it scales
 * and draws the fan. Texture animation frames and the colour, texture and hide messages change the
 * sprite's state between draws.
 */
#include <GL/gl.h>

#include "core/VylMessageIds.h"
#include "core/VylHeld.h"
#include "graphics3d/animation/VylTextureAnimFrame.h"
#include "graphics3d/styles/VylCoverage.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/VylColor3F.h"
#include "math/VylColor4F.h"
#include "ui/sprites/VylSprite.h"

void VylSprite::edges(float* left, float* right, float* top, float* bottom) const
{
    const float w = size_.width();
    const float h = size_.height();
    *left = -w * anchor_.x();
    *right = w - w * anchor_.x();
    *top = h * anchor_.y();
    *bottom = h * anchor_.y() - h;
}

void VylSprite::updateCorners()
{
    // Any change to the size or anchor must set the dirty flag, or the quad keeps its old corners.
    if (!isGeometryDirty()) {
        return;
    }
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    edges(&left, &right, &top, &bottom);
    corners_[TopLeft] = VylPoint2F(left, top);
    corners_[TopRight] = VylPoint2F(right, top);
    corners_[BottomRight] = VylPoint2F(right, bottom);
    corners_[BottomLeft] = VylPoint2F(left, bottom);
    flags_ = static_cast<uint8_t>(flags_ & ~GeometryDirty);
}

void VylSprite::prepareDraw()
{
    glEnableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    // Texturing needs both a texture and a coordinate table. The wrap modes are set on the bound
    // texture at every draw.
    if (texture_ && hasTexCoords_) {
        glEnable(GL_TEXTURE_2D);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        texture_->bind();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, glWrapMode(wrap_[0]));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, glWrapMode(wrap_[1]));
        glTexCoordPointer(2, GL_FLOAT, 0, texCoords_);
    } else {
        glDisable(GL_TEXTURE_2D);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    // Four colours go as a per-vertex array and one becomes the current colour. Any other count
    // draws opaque white.
    if (colorCount_ == kCorners) {
        glEnableClientState(GL_COLOR_ARRAY);
        glColorPointer(4, GL_FLOAT, 0, colors_);
    } else {
        glDisableClientState(GL_COLOR_ARRAY);
        if (colorCount_ == 1) {
            glColor4fv(colors_[0].data());
        } else {
            glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        }
    }
}

uint8_t VylSprite::coverage() const
{
    float minAlpha = 1.0f;
    float maxAlpha = 1.0f;
    // Without colours the quad counts as fully opaque. The bound on kCorners keeps the loop inside
    // the array.
    if (colorCount_ > 0) {
        minAlpha = maxAlpha = colors_[0].alpha();
        for (int i = 1; i < colorCount_ && i < kCorners; ++i) {
            minAlpha = colors_[i].alpha() < minAlpha ? colors_[i].alpha() : minAlpha;
            maxAlpha = colors_[i].alpha() > maxAlpha ? colors_[i].alpha() : maxAlpha;
        }
    }
    // The texture is passed only when prepareDraw would actually use it.
    return VylCoverage::of(VylCoverage::blendingInForce(), minAlpha, maxAlpha,
                           texture_ && hasTexCoords_ ? texture_ : nullptr);
}

void VylSprite::drawQuad()
{
    // Scaling after the subclass's translation and rotation scales the quad about its anchor, and
    // the subclass's matrix push undoes it.
    if (hasScale_ && (scale_.x() != 1.0f || scale_.y() != 1.0f)) {
        glScalef(scale_.x(), scale_.y(), 1.0f);
    }
    glVertexPointer(2, GL_FLOAT, 0, corners_);
    // A fan over the corners in top-left, top-right, bottom-right, bottom-left order makes the
    // quad's two triangles.
    VylCoverage::drawArrays(coverage(), GL_TRIANGLE_FAN, 0, kCorners);
    // The colours live in the sprite: no colour array stays enabled on them.
    if (colorCount_ == kCorners) {
        glDisableClientState(GL_COLOR_ARRAY);
    }
}

void VylSprite::applyTextureFrame(const VylTextureAnimFrame* frame)
{
    if (!isSizeLocked()) {
        const float width = frame->pixelWidth();
        const float height = frame->pixelHeight();
        if (width != size_.width() || height != size_.height()) {
            // The geometry is marked here because setSize leaves the flag alone.
            markGeometryDirty();
        }
        setSize(width, height);
    }
    if (!isAnchorLocked()) {
        if (frame->pivotX() != anchor_.x() || frame->pivotY() != anchor_.y()) {
            anchor_ = VylPoint2F(frame->pivotX(), frame->pivotY());
            markGeometryDirty();
        }
    }
    if (!isTextureLocked()) {
        if (frame->texture() != texture_) {
            // The held reference to the old texture is dropped before the frame's texture is
            // taken.
            VylHeld::clear(texture_);
        }
        if (!frame->texture()) {
            // A frame without a texture leaves the sprite untextured and its coordinates
            // unchanged.
            return;
        }
        setTexture(frame->texture());
    }
    // With the texture locked, the frame still supplies the coordinates as long as the sprite has
    // a texture.
    if (texture_) {
        setTexCoords(frame->texCoords());
    }
}

void VylSprite::handleMessage(VylObject*, uint16_t message, uint32_t param, void* data)
{
    if (message == VylMessageId::Hide) {
        // An updater's completion event carries no data: its mode is the parameter.
        const int32_t mode = data ? *static_cast<const int8_t*>(data) : static_cast<int32_t>(param);
        // Any mode is cut to -1, 0 or 1, so a parameter of 5 hides.
        setHidden(static_cast<int8_t>(mode > 0 ? 1 : (mode < 0 ? -1 : 0)));
        return;
    }
    // Every other message reads its data, so none of them is acted on without data.
    if (!data) {
        return;
    }
    switch (VylMessageId::canonical(message)) {
    case VylMessageId::Grey:
        setGrey(*static_cast<const float*>(data));
        break;
    case VylMessageId::ColorRGB:
        setRgbFrom(static_cast<const VylColor3F*>(data));
        break;
    case VylMessageId::ColorRGBA:
        setColorFrom(static_cast<const VylColor4F*>(data));
        break;
    case VylMessageId::Alpha:
        setAlpha(*static_cast<const float*>(data));
        break;
    case VylMessageId::Texture:
        // The data pointer is the texture itself.
        setTexture(static_cast<VylTexture*>(data));
        break;
    case VylMessageId::TextureFrame:
        applyTextureFrame(static_cast<const VylTextureAnimFrame*>(data));
        break;
    default:
        break;
    }
}

bool VylSprite::applyScaleMessage(uint16_t message, const void* data)
{
    // The raw id is tested, and data must not be null; both callers check it first. The result
    // tells whether the message was taken.
    switch (message) {
    case VylMessageId::ScaleX:
        setScaleX(*static_cast<const float*>(data));
        return true;
    case VylMessageId::ScaleY:
        setScaleY(*static_cast<const float*>(data));
        return true;
    case VylMessageId::ScaleXY:
        setScaleFrom(static_cast<const VylPoint2F*>(data));
        return true;
    case VylMessageId::ScaleXEqualsY:
        setScale(*static_cast<const float*>(data));
        return true;
    default:
        return false;
    }
}
