/*
 * Draws a texture, or a part of it chosen by eight texture coordinates, inside the image rectangle
 * that VylUIImage lays out from the texture's pixel size. The view holds the texture until it is
 * replaced or the view is destroyed. Layout and size-to-fit do nothing without a texture. Drawing
 * uses the image style's look for the control state when there is one, and otherwise a plain
 * textured rectangle.
 */
#include "ui/views/VylUIBitmapImage.h"

#include <cstring>

#include "core/VylHeld.h"
#include "graphics3d/VylCamera.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "graphics3d/textures/VylTexture.h"
#include "ui/drawing/VylPrimitiveDraw.h"

VylUIBitmapImage::VylUIBitmapImage(uint8_t imageFlags, uint32_t viewFlags) : VylUIImage(imageFlags, viewFlags)
{
}

VylUIBitmapImage::VylUIBitmapImage(const VylRect2F& frame, uint32_t viewFlags) : VylUIImage(frame, viewFlags)
{
}

VylUIBitmapImage::~VylUIBitmapImage()
{
    VylObject::releaseObject(texture_);
}

void VylUIBitmapImage::setTexture(VylTexture* texture)
{
    // The view is marked for update only when the held texture actually changes, so setting the
    // same texture again costs nothing.
    if (VylHeld::replace(texture_, texture)) {
        setNeedsUpdate(true);
    }
}

void VylUIBitmapImage::setTexCoords(float left, float right, float top, float bottom)
{
    // The corners go counter-clockwise from bottom-left. For example, left 0, right 0.5, top 1 and
    // bottom 0 gives (0,0), (0.5,0), (0.5,1), (0,1).
    const float coords[8] = {left, bottom, right, bottom, right, top, left, top};
    setTexCoordArray(coords);
}

void VylUIBitmapImage::setTexCoordsFromRect(const VylRect2F* rect)
{
    if (!rect) {
        // The old values stay in the array, but texCoords() answers null from now on.
        hasTexCoords_ = false;
        return;
    }
    // The rectangle's minimum y is taken as top and its maximum y as bottom. So (0.25, 0.5) to
    // (0.75, 1) gives left 0.25, right 0.75, top 0.5 and bottom 1.
    setTexCoords(rect->minX(), rect->maxX(), rect->minY(), rect->maxY());
}

void VylUIBitmapImage::setTexCoordArray(const float* coords)
{
    hasTexCoords_ = coords != nullptr;
    if (coords) {
        // Exactly eight floats are copied, so a non-null array must hold at least that many.
        std::memcpy(texCoords_, coords, sizeof(texCoords_));
    }
}

void VylUIBitmapImage::layoutSubviews()
{
    if (texture_) {
        layoutImage(static_cast<float>(texture_->width()), static_cast<float>(texture_->height()));
    }
}

bool VylUIBitmapImage::sizeToFit()
{
    if (!texture_) {
        return false;
    }
    return fitToNaturalSize(static_cast<float>(texture_->width()), static_cast<float>(texture_->height()));
}

void VylUIBitmapImage::drawContent(uint8_t state)
{
    if (!texture_) {
        return;
    }
    // The rectangle is drawn flipped when the current camera is 2D.
    bool flip = VylCamera::currentIs2D() != 0;
    VylDrawStyle* style = imageStyle() ? imageStyle()->stateStyle(state) : nullptr;
    if (style) {
        // FillTexture is OR-ed into the style's own fill mode, so the texture is drawn together
        // with whatever fill the state style asks for.
        VylPrimitiveDraw::drawRect(&imageRect(), static_cast<uint8_t>(style->fillMode() | VylDrawStyle::FillTexture),
                                   style->colorAt(VylDrawStyle::ColorMain), style->colorAt(VylDrawStyle::ColorSecond),
                                   texture_, texCoords(), style->blending(), flip);
    } else {
        VylPrimitiveDraw::drawTexturedRectCoords(&imageRect(), texture_, texCoords(), flip);
    }
}
