/*
 * Draws vertex-array data scaled into the image rectangle. The natural size is taken from the
 * upper corner of the data's bounds, and layout and size-to-fit run through VylUIImage with that
 * size. Drawing pushes a matrix, moves to the image rectangle's origin and scales by the
 * rectangle's size over the natural size, mirroring y under a 2D camera. Without per-vertex
 * colours, the colour comes from the image style's look for the state, or is white. Texturing
 * stays off, and blending comes from the image style or is Alpha.
 */
#include "ui/views/VylUIVectorImage.h"

#include <GL/gl.h>

#include "core/VylHeld.h"
#include "graphics3d/VylCamera.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "graphics3d/vertexarrays/VylVertexArrayData.h"
#include "math/VylColor4F.h"
#include "math/VylMatrixStack.h"

VylUIVectorImage::VylUIVectorImage(uint8_t imageFlags, uint32_t viewFlags) : VylUIImage(imageFlags, viewFlags)
{
}

VylUIVectorImage::VylUIVectorImage(const VylRect2F& frame, uint32_t viewFlags) : VylUIImage(frame, viewFlags)
{
}

VylUIVectorImage::VylUIVectorImage(const VylRect2F& frame, uint8_t imageFlags, uint32_t viewFlags)
    : VylUIImage(frame, imageFlags, viewFlags)
{
}

VylUIVectorImage::~VylUIVectorImage()
{
    VylObject::releaseObject(data_);
}

void VylUIVectorImage::setVectorData(VylVertexArrayData* data)
{
    // Setting the same data again returns early, without measuring it or marking the view.
    if (!VylHeld::replace(data_, data)) {
        return;
    }
    if (data) {
        VylPoint2F max;
        // Only the upper bound is used, since the coordinates start at (0, 0). Data reaching (64,
        // 32) gets a natural size of 64x32. If bounds returns a negative result, the previous
        // natural size is kept.
        if (data->bounds(nullptr, &max) >= 0) {
            naturalSize_ = VylSize2F(max.x(), max.y());
        }
    }
    setNeedsUpdate(true);
}

void VylUIVectorImage::layoutSubviews()
{
    if (data_) {
        layoutImage(naturalSize_.width(), naturalSize_.height());
    }
}

bool VylUIVectorImage::sizeToFit()
{
    return data_ ? fitToNaturalSize(naturalSize_.width(), naturalSize_.height()) : false;
}

void VylUIVectorImage::drawContent(uint8_t state)
{
    // A picture without extent has no scale to draw it at.
    if (!data_ || naturalSize_.width() <= 0.0f || naturalSize_.height() <= 0.0f) {
        return;
    }
    VylMatrixStack::pushCurrent();
    // Example: an image rectangle of 128x64 with a natural size of 64x32 gives sx = sy = 2.
    float sx = imageRect().width() / naturalSize_.width();
    float sy = imageRect().height() / naturalSize_.height();
    // The image rectangle's origin, so aspect-kept pictures centre as bitmaps do.
    float px = imageRect().x();
    float py = imageRect().y();
    // Under a 2D camera the origin's y is flipped through the camera and the y scale is negated.
    // This makes y run downward as the data expects.
    if (VylCamera::currentIs2D()) {
        VylCamera* camera = VylCamera::current();
        py = camera ? camera->flipY(py) : py;
        sy = -sy;
    }
    glTranslatef(px, py, 0.0f);
    if (sx != 1.0f || sy != 1.0f) {
        glScalef(sx, sy, 1.0f);
    }
    // Per-vertex colours win. Without them, the whole picture takes the style's main colour or
    // white.
    if (!data_->layer(VylVertexArrayData::SlotColors)) {
        const VylDrawStyle* style = imageStyle() ? imageStyle()->stateStyle(state) : nullptr;
        const VylColor4F* color = style ? style->colorAt(VylDrawStyle::ColorMain) : nullptr;
        if (color) {
            color->setGLColor();
        } else {
            glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        }
    }
    // The data sets every client array; no texture is bound for its
    // coordinates, so texturing stays off.
    data_->bind();
    glDisable(GL_TEXTURE_2D);
    VylDrawStyle::applyBlending(imageStyle() ? imageStyle()->blending() : VylBlending::Alpha);
    data_->draw();
    // The colour and texture-coordinate arrays are disabled again, so later drawing does not
    // inherit them.
    data_->disableArrays(VylVertexArrayData::MaskColors | VylVertexArrayData::MaskTexCoords);
    // This pop matches the push at the start, so the translation and scale stay local to this
    // picture.
    VylMatrixStack::popCurrent();
}
