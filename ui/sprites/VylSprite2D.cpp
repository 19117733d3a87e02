/*
 * Places the base sprite's quad on the screen. draw turns the y-down position into the GL frame,
 * turns the quad about its anchor and leaves the scale and the drawing to the base class. The edge
 * and hit-test methods work on the scaled but unrotated box. handleMessage lets the base class
 * take the colour, texture and hide messages first, then maps the position, size, rotation,
 * pixel-position and scale ids onto the setters.
 */
#include "ui/sprites/VylSprite2D.h"

#include <GL/gl.h>

#include "core/VylDeviceInfo.h"
#include "core/VylMessageIds.h"
#include "graphics3d/VylCamera.h"
#include "math/VylMargins4F.h"

VylSprite2D::VylSprite2D() = default;

VylSprite2D::~VylSprite2D() = default;

void VylSprite2D::setPositionFrom(const VylPoint2F* position)
{
    if (position) {
        position_ = *position;
    }
}

float VylSprite2D::left() const
{
    // The anchor is scaled along with the size: x 100, width 16, scale 2 and anchor 0.5 give left
    // 84 and right 116.
    return position_.x() - scaledWidth() * anchorX();
}

float VylSprite2D::top() const
{
    return position_.y() - scaledHeight() * anchorY();
}

int32_t VylSprite2D::containsPoint(float x, float y) const
{
    return containsPointWithMargins(nullptr, x, y);
}

int32_t VylSprite2D::containsPointWithMargins(const VylMargins4F* margins, float x, float y) const
{
    const VylMargins4F grow = margins ? *margins : VylMargins4F();
    // The comparisons are strict, so a point on an edge counts as outside.
    const bool inside = left() - grow.left() < x && x < right() + grow.right() && top() - grow.top() < y &&
                        y < bottom() + grow.bottom();
    return inside ? 1 : 0;
}

void VylSprite2D::draw()
{
    if (isHidden()) {
        return;
    }
    // The corners must be current before drawQuad points the vertex array at them.
    updateCorners();
    prepareDraw();
    VylCamera* camera = VylCamera::current();
    float screenY = 0.0f;
    if (camera) {
        screenY = camera->flipY(position_.y());
    } else {
        VylDeviceInfo* info = VylDeviceInfo::instance();
        // Without a camera the flip uses the device's screen height: height 480 and y 100 put the
        // anchor at 380, and with no device info it becomes -y.
        screenY = (info ? info->screenHeight() : 0.0f) - position_.y();
    }
    glPushMatrix();
    glTranslatef(position_.x(), screenY, 0.0f);
    // Rotating after translating turns the quad about its anchor, because the corners are relative
    // to it.
    if (rotation_ != 0.0f) {
        glRotatef(rotation_, 0.0f, 0.0f, 1.0f);
    }
    drawQuad();
    glPopMatrix();
}

void VylSprite2D::handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data)
{
    VylSprite::handleMessage(sender, message, param, data);
    if (!data) {
        return;
    }
    // Read only by the ids that carry a float.
    const auto value = [data] { return *static_cast<const float*>(data); };
    switch (VylMessageId::canonical(message)) {
    case VylMessageId::Position2D:
        setPositionFrom(static_cast<const VylPoint2F*>(data));
        break;
    case VylMessageId::Size2D:
        // Size messages go through resize, which marks the geometry only when a value changes.
        resizeFrom(static_cast<const VylSize2F*>(data));
        break;
    case VylMessageId::Width:
        resizeWidth(value());
        break;
    case VylMessageId::Height:
        resizeHeight(value());
        break;
    case VylMessageId::X:
        setX(value());
        break;
    case VylMessageId::Y:
        setY(value());
        break;
    case VylMessageId::RotationZ:
        setRotation(value());
        break;
    case VylMessageId::PixelX:
    case VylMessageId::PixelY:
    case VylMessageId::PixelPosition:
        // Fractions of the current camera's viewport.
        if (VylCamera* camera = VylCamera::current()) {
            if (message == VylMessageId::PixelPosition) {
                const auto* fraction = static_cast<const VylPoint2F*>(data);
                setPosition(fraction->x() * camera->width(), fraction->y() * camera->height());
            } else if (message == VylMessageId::PixelX) {
                setX(value() * camera->width());
            } else {
                setY(value() * camera->height());
            }
        }
        break;
    default:
        applyScaleMessage(message, data);
        break;
    }
}
