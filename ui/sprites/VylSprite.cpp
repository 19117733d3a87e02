/*
 * Holds the drawing state of a textured quad: size, anchor, scale, lock and hidden flags, texture
 * coordinates for four corners, one colour or four corner colours, wrap modes and a retained
 * texture. The resize and anchor setters and the size and anchor locks mark the geometry dirty
 * only when a value really changes, while setSize, setWidth and setHeight store without marking.
 * Texture coordinates and colours stay switched off until a setter first writes them, and draw
 * does nothing here.
 */
#include "ui/sprites/VylSprite.h"

#include <GL/gl.h>

#include "core/VylHeld.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/VylColor3F.h"
#include "math/VylColor4F.h"
#include "math/VylRect2F.h"

static_assert(sizeof(VylBaseColor4F) == 4 * sizeof(float), "colours are handed to GL as they are stored");
static_assert(sizeof(VylPoint2F) == 2 * sizeof(float), "corners are handed to GL as they are stored");

namespace {

// GL wrap mode by code; codes past the table clamp.
constexpr GLint kWrapModes[] = {GL_REPEAT, GL_CLAMP_TO_EDGE, GL_REPEAT, GL_CLAMP_TO_EDGE};
// Corners run top left, top right, bottom right, bottom left with v = 1 at the top, matching what
// setTexCoordsFromRect builds for a rect covering the whole texture; the flipped table swaps v.
const VylPoint2F kUpright[VylSprite::kCorners] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
const VylPoint2F kFlipped[VylSprite::kCorners] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

}  // namespace

VylSprite::VylSprite() = default;

VylSprite::~VylSprite()
{
    VylObject::releaseObject(texture_);
}

void VylSprite::setSize(float width, float height)
{
    size_ = VylSize2F(width, height);
}

void VylSprite::setSizeFrom(const VylSize2F* size)
{
    if (size) {
        setSize(size->width(), size->height());
    }
}

void VylSprite::setWidth(float width)
{
    size_.setWidth(width);
}

void VylSprite::setHeight(float height)
{
    size_.setHeight(height);
}

void VylSprite::draw()
{
}

void VylSprite::setHidden(int8_t mode)
{
    // A positive mode hides, 0 shows and a negative one toggles.
    const bool hide = mode > 0 || (mode < 0 && !isHidden());
    flags_ = hide ? static_cast<uint8_t>(flags_ | Hidden) : static_cast<uint8_t>(flags_ & ~Hidden);
}

void VylSprite::resize(float width, float height)
{
    resizeWidth(width);
    resizeHeight(height);
}

void VylSprite::resizeFrom(const VylSize2F* size)
{
    if (size) {
        resize(size->width(), size->height());
    }
}

void VylSprite::resizeWidth(float width)
{
    // An equal width changes nothing and marks nothing.
    if (width != size_.width()) {
        size_.setWidth(width);
        markGeometryDirty();
    }
}

void VylSprite::resizeHeight(float height)
{
    if (height != size_.height()) {
        size_.setHeight(height);
        markGeometryDirty();
    }
}

void VylSprite::setAnchor(float x, float y)
{
    setAnchorX(x);
    setAnchorY(y);
}

void VylSprite::setAnchorFrom(const VylPoint2F* anchor)
{
    if (anchor) {
        setAnchor(anchor->x(), anchor->y());
    }
}

void VylSprite::setAnchorX(float x)
{
    if (x != anchor_.x()) {
        anchor_.setX(x);
        markGeometryDirty();
    }
}

void VylSprite::setAnchorY(float y)
{
    if (y != anchor_.y()) {
        anchor_.setY(y);
        markGeometryDirty();
    }
}

namespace {

uint8_t withFlag(uint8_t flags, uint8_t bit, bool on)
{
    return on ? static_cast<uint8_t>(flags | bit) : static_cast<uint8_t>(flags & ~bit);
}

}  // namespace

void VylSprite::setSizeLocked(bool locked)
{
    if (locked != isSizeLocked()) {
        flags_ = withFlag(flags_, SizeLocked, locked);
        markGeometryDirty();
    }
}

void VylSprite::setAnchorLocked(bool locked)
{
    if (locked != isAnchorLocked()) {
        flags_ = withFlag(flags_, AnchorLocked, locked);
        markGeometryDirty();
    }
}

void VylSprite::setTextureLocked(bool locked)
{
    // The texture lock does not touch the geometry, so it marks nothing.
    flags_ = withFlag(flags_, TextureLocked, locked);
}

void VylSprite::setScaleXY(float x, float y)
{
    scale_ = VylPoint2F(x, y);
    hasScale_ = true;
}

void VylSprite::setScaleFrom(const VylPoint2F* scale)
{
    if (scale) {
        setScaleXY(scale->x(), scale->y());
    } else {
        // A null scale only drops the scale flag and keeps the stored values.
        hasScale_ = false;
    }
}

void VylSprite::setScaleX(float x)
{
    setScaleXY(x, scaleY());
}

void VylSprite::setScaleY(float y)
{
    setScaleXY(scaleX(), y);
}

VylPoint2F* VylSprite::texCoordTable()
{
    // The first write zeroes all four corners and switches the table on, so setting one corner of
    // a disabled table leaves the other three at (0, 0).
    if (!hasTexCoords_) {
        for (VylPoint2F& corner : texCoords_) {
            corner = VylPoint2F(0.0f, 0.0f);
        }
        hasTexCoords_ = true;
    }
    return texCoords_;
}

void VylSprite::setTexCoords(const VylPoint2F* corners)
{
    if (!corners) {
        // The old values stay stored but read as (0, 0) meanwhile and are zeroed on the next
        // write.
        hasTexCoords_ = false;
        return;
    }
    VylPoint2F* table = texCoordTable();
    for (int i = 0; i < kCorners; ++i) {
        table[i] = corners[i];
    }
}

void VylSprite::setTexCoord(uint8_t corner, float u, float v)
{
    if (corner < kCorners) {
        texCoordTable()[corner] = VylPoint2F(u, v);
    }
}

void VylSprite::setTexCoordU(uint8_t corner, float u)
{
    if (corner < kCorners) {
        texCoordTable()[corner].setX(u);
    }
}

void VylSprite::setTexCoordV(uint8_t corner, float v)
{
    if (corner < kCorners) {
        texCoordTable()[corner].setY(v);
    }
}

void VylSprite::resetTexCoords()
{
    setTexCoords(kUpright);
}

void VylSprite::resetTexCoordsFlipped()
{
    setTexCoords(kFlipped);
}

VylPoint2F VylSprite::texCoord(uint8_t corner) const
{
    return hasTexCoords_ && corner < kCorners ? texCoords_[corner] : VylPoint2F(0.0f, 0.0f);
}

int32_t VylSprite::setTexCoordsFromRect(const VylRect2F* rect, bool flipped, bool resize)
{
    if (!rect || !texture_) {
        return -1;
    }
    // A 256 by 128 texture and rect (64, 32, 32, 16) give u from 0.25 to 0.375, v 0.75 at the
    // upper corners and 0.625 at the lower ones; flipped swaps the two v values.
    const float w = static_cast<float>(texture_->width());
    const float h = static_cast<float>(texture_->height());
    const float left = rect->x() / w;
    const float right = (rect->x() + rect->width()) / w;
    const float top = 1.0f - rect->y() / h;
    const float bottom = 1.0f - (rect->y() + rect->height()) / h;
    const float upper = flipped ? bottom : top;
    const float lower = flipped ? top : bottom;
    const VylPoint2F corners[kCorners] = {{left, upper}, {right, upper}, {right, lower}, {left, lower}};
    setTexCoords(corners);
    // The rect's size is taken only when it differs, so an equal size does not mark the geometry
    // dirty.
    if (resize && (rect->width() != size_.width() || rect->height() != size_.height())) {
        size_ = VylSize2F(rect->width(), rect->height());
        markGeometryDirty();
    }
    return 0;
}

void VylSprite::flipTexCoords(bool horizontal, bool vertical)
{
    if (!hasTexCoords_) {
        return;
    }
    const VylPoint2F* old = texCoords_;
    // Reads come from the old table and writes go to this copy; swapping in place would read
    // corners already overwritten.
    VylPoint2F next[kCorners] = {old[0], old[1], old[2], old[3]};
    // Horizontal swaps u between corners 0 and 1 and between 3 and 2; vertical swaps v between 0
    // and 3 and between 1 and 2.
    if (horizontal) {
        next[0].setX(old[1].x());
        next[1].setX(old[0].x());
        next[2].setX(old[3].x());
        next[3].setX(old[2].x());
    }
    if (vertical) {
        next[0].setY(old[3].y());
        next[3].setY(old[0].y());
        next[1].setY(old[2].y());
        next[2].setY(old[1].y());
    }
    setTexCoords(next);
}

void VylSprite::setWrapModes(uint8_t s, uint8_t t)
{
    wrap_[0] = s;
    wrap_[1] = t;
}

int32_t VylSprite::glWrapMode(uint8_t code)
{
    // Code 2 gives GL_REPEAT and code 7 gives GL_CLAMP_TO_EDGE.
    return code < sizeof(kWrapModes) / sizeof(kWrapModes[0]) ? kWrapModes[code] : GL_CLAMP_TO_EDGE;
}

VylBaseColor4F& VylSprite::singleColor()
{
    // Switching from no colour or four corner colours to one starts from opaque white, so
    // setAlpha(0.5) there leaves (1, 1, 1, 0.5).
    if (colorCount_ != 1) {
        colors_[0].set(1.0f, 1.0f, 1.0f, 1.0f);
        colorCount_ = 1;
    }
    return colors_[0];
}

void VylSprite::setColor(float r, float g, float b, float a)
{
    singleColor().set(r, g, b, a);
}

void VylSprite::setColorFrom(const VylColor4F* color)
{
    if (!color) {
        removeColor();
        return;
    }
    setColor(color->red(), color->green(), color->blue(), color->alpha());
}

void VylSprite::setRgbFrom(const VylColor3F* color)
{
    if (!color) {
        removeColor();
        return;
    }
    singleColor().set(color->red(), color->green(), color->blue());
}

void VylSprite::setGrey(float grey)
{
    singleColor().set(grey, grey, grey);
}

void VylSprite::setAlpha(float alpha)
{
    singleColor().setAlpha(alpha);
}

void VylSprite::setCornerColorsWhite()
{
    for (VylBaseColor4F& color : colors_) {
        color.set(1.0f, 1.0f, 1.0f, 1.0f);
    }
    colorCount_ = kCorners;
}

VylBaseColor4F* VylSprite::colorAt(int32_t index)
{
    if (colorCount_ == 0) {
        return nullptr;
    }
    // An index out of range falls back to the first colour, so in single-colour mode index 2
    // returns that colour.
    return index >= 0 && index < colorCount_ ? &colors_[index] : &colors_[0];
}

void VylSprite::setTexture(VylTexture* texture)
{
    VylHeld::replace(texture_, texture);
}
