/*
 * Keeps an object's optional RGBA colour and the values that shape its vertex colours: that
 * colour, a separate alpha, a colour mode and a vertex-colour layer index. Every setter that can
 * change the result ends in markColorsDirty, which the update pass reads to rebuild colours, and
 * setters that see no change return before it. The recursive setters walk children down to a given
 * depth.
 */
#include <new>

#include "graphics3d/objects/VylObject3D.h"
#include "math/VylColor3F.h"
#include "math/VylColor4F.h"

// A null colour removes the colour, and an equal colour returns without marking dirty. An existing
// colour is overwritten in place, otherwise the argument is cloned, so the caller keeps its own
// object.
void VylObject3D::setColor(const VylColor4F* color)
{
    if (!color) {
        removeColor();
        return;
    }
    if (color_ && color_->equals(color)) {
        return;
    }
    if (color_) {
        color_->assign(color);
    } else {
        color_ = color->clone();
    }
    markColorsDirty();
}

void VylObject3D::setColorRGBA(float r, float g, float b, float a)
{
    const VylColor4F color(r, g, b, a);
    setColor(&color);
}

// Compares RGB only, so a grey call on a matching colour keeps the current alpha instead of
// resetting it to 1.
void VylObject3D::setColorGrey(float grey)
{
    if (color_ && color_->equalsRGB(grey, grey, grey)) {
        return;
    }
    setColorRGBA(grey, grey, grey, 1.0f);
}

void VylObject3D::setColor3F(const VylColor3F* color)
{
    if (!color) {
        removeColor();
        return;
    }
    setColorRGBA(color->red(), color->green(), color->blue(), 1.0f);
}

// Reads four floats, rgba[0] to rgba[3]. An absent colour is first created with VylColor4F's
// default values and then overwritten.
void VylObject3D::setColorFromArray(const float* rgba)
{
    if (!rgba) {
        removeColor();
        return;
    }
    if (!color_) {
        color_ = new (std::nothrow) VylColor4F();
    }
    if (color_) {
        color_->set(rgba[0], rgba[1], rgba[2], rgba[3]);
    }
    markColorsDirty();
}

// Changes only the colour's alpha, not alpha_. With no colour yet, one is created with default
// values first.
void VylObject3D::setColorAlpha(float alpha)
{
    if (!color_) {
        color_ = new (std::nothrow) VylColor4F();
    }
    if (color_) {
        color_->setAlpha(alpha);
    }
    markColorsDirty();
}

void VylObject3D::removeColor()
{
    delete color_;
    color_ = nullptr;
    markColorsDirty();
}

// Null while ObjectColorOff is set, even if a colour exists; the colour itself is kept.
VylColor4F* VylObject3D::effectiveColor() const
{
    return (flags_ & ObjectColorOff) ? nullptr : color();
}

float VylObject3D::colorAlpha() const
{
    return color_ ? color_->alpha() : 1.0f;
}

void VylObject3D::setAlpha(float alpha)
{
    if (alpha_ != alpha) {
        alpha_ = alpha;
        markColorsDirty();
    }
}

// The mode only affects how a colour is applied, so without a colour nothing needs rebuilding.
void VylObject3D::setColorMode(uint8_t mode)
{
    if (colorMode_ == mode) {
        return;
    }
    colorMode_ = mode;
    if (color_) {
        markColorsDirty();
    }
}

void VylObject3D::setVertexColorsLayerIndex(uint16_t index)
{
    if (vertexColorsLayerIndex_ != index) {
        vertexColorsLayerIndex_ = index;
        markColorsDirty();
    }
}

// Depth 0 colours this object only, depth 1 also its children, and depth 2 reaches grandchildren.
void VylObject3D::setColorGreyRecursive(uint16_t depth, float grey)
{
    setColorGrey(grey);
    if (depth == 0) {
        return;
    }
    for (uint32_t i = 0; i < childCount(); ++i) {
        childAt(i)->setColorGreyRecursive(uint16_t(depth - 1), grey);
    }
}

void VylObject3D::setColor3FRecursive(const VylColor3F* color, uint16_t depth)
{
    setColor3F(color);
    if (depth == 0) {
        return;
    }
    for (uint32_t i = 0; i < childCount(); ++i) {
        childAt(i)->setColor3FRecursive(color, uint16_t(depth - 1));
    }
}
