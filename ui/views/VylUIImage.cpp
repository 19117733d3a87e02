/*
 * Holds what every image view shares: the image flags (KeepAspect unless a constructor passes
 * others), the image style and the image rectangle. A subclass calls layoutImage from its
 * layoutSubviews and fitToNaturalSize from its sizeToFit, passing the natural size of its picture.
 * The base class has no picture, answers null for texture and vector data, and refuses
 * size-to-fit. A theme sets the background style and the image style.
 */
#include "ui/views/VylUIImage.h"

#include "core/VylHeld.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "ui/theme/VylUITheme.h"

VylUIImage::VylUIImage()
{
}

VylUIImage::VylUIImage(uint8_t imageFlags, uint32_t viewFlags) : VylUIView(viewFlags), imageFlags_(imageFlags)
{
}

// This constructor takes no image flags, so imageFlags_ keeps its default KeepAspect.
VylUIImage::VylUIImage(const VylRect2F& frame, uint32_t viewFlags) : VylUIView(frame, viewFlags)
{
}

VylUIImage::VylUIImage(const VylRect2F& frame, uint8_t imageFlags, uint32_t viewFlags)
    : VylUIView(frame, viewFlags), imageFlags_(imageFlags)
{
}

VylUIImage::~VylUIImage()
{
    VylObject::releaseObject(imageStyle_);
}

bool VylUIImage::sizeToFit()
{
    // The base has no natural size to fit to.
    return false;
}

void VylUIImage::applyTheme(VylUITheme* theme, bool recursive)
{
    if (!theme) {
        return;
    }
    // Two separate theme slots are used: one for the view's background and one for the picture
    // itself.
    setDrawStyle(theme->style(VylUITheme::ImageBackground));
    setImageStyle(theme->style(VylUITheme::Image));
    if (recursive) {
        applyThemeToSubviews(theme);
    }
    setNeedsUpdate(true);
}

void VylUIImage::setTexture(VylTexture*)
{
}

VylTexture* VylUIImage::texture() const
{
    return nullptr;
}

void VylUIImage::setVectorData(VylVertexArrayData*)
{
}

VylVertexArrayData* VylUIImage::vectorData() const
{
    return nullptr;
}

void VylUIImage::setImageStyle(VylDrawStyle* style)
{
    if (VylHeld::replace(imageStyle_, style)) {
        setNeedsUpdate(true);
    }
}

VylDrawStyle* VylUIImage::imageStyleForChange()
{
    // The view is marked before the style is handed out, so the caller's edits get redrawn. The
    // style returned may be null.
    setNeedsUpdate(true);
    return imageStyle_;
}

void VylUIImage::setImageColor(const VylColor4F* color)
{
    recolorStyle(imageStyle_, color);
}

void VylUIImage::layoutImage(float width, float height)
{
    VylRect2F content = contentFrame();
    // Without KeepAspect the picture is stretched over the whole content rectangle.
    if (!keepsAspect()) {
        imageRect_ = content;
        return;
    }
    VylSize2F size(width, height);
    VylSize2F box(content.width(), content.height());
    // The natural size is fitted into the box with its aspect kept. For example, a 200x100 picture
    // in a 50x50 content area becomes 50x25, and centring leaves 12.5 above and below.
    size.scaleToFit(&box);
    imageRect_ = VylRect2F(0.0f, 0.0f, size.width(), size.height());
    imageRect_.centerIn(&content);
}

bool VylUIImage::fitToNaturalSize(float width, float height)
{
    // Neither the width-fit nor the height-fit flag is set.
    if (!hasAnyFlag(SizeToFitBits)) {
        return false;
    }
    VylRect2F content = contentFrame();
    VylRect2F fitted = content;
    if (hasAnyFlag(SizeWidthToFit)) {
        // Only the flagged dimensions take the natural size; the origin and any unflagged
        // dimension stay as they were.
        fitted.setWidth(width);
    }
    if (hasAnyFlag(SizeHeightToFit)) {
        fitted.setHeight(height);
    }
    // Comparing rounded values keeps sub-pixel differences from counting as a change.
    if (fitted.equalsRounded(&content)) {
        return false;
    }
    setContentFrame(&fitted);
    return true;
}
