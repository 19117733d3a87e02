/*
 * Places the base sprite's quad in world space. Sizes arrive in pixels and are stored in world
 * units by dividing them by the pixels-per-unit factor. draw translates to the 3D position,
 * applies the optional rotations and hands the quad to the base class. The base setSize does not
 * mark the geometry dirty, so the message handler and setPixelsPerUnit mark it after each size
 * change. quadTriangles gives the same quad as geometry for use outside drawing.
 */
#include "ui/sprites/VylSprite3D.h"

#include <GL/gl.h>

#include "core/VylMessageIds.h"
#include "math/VylTriangle3F.h"

VylSprite3D::VylSprite3D() = default;

VylSprite3D::VylSprite3D(float pixelsPerUnit)
{
    if (pixelsPerUnit > 0.0f) {
        pixelsPerUnit_ = pixelsPerUnit;
    }
}

VylSprite3D::~VylSprite3D() = default;

void VylSprite3D::setSize(float width, float height)
{
    // At the default 256 per unit, 512 by 256 pixels becomes 2 by 1 units.
    VylSprite::setSize(width / pixelsPerUnit_, height / pixelsPerUnit_);
}

void VylSprite3D::setSizeFrom(const VylSize2F* size)
{
    if (size) {
        setSize(size->width(), size->height());
    }
}

void VylSprite3D::setWidth(float width)
{
    VylSprite::setWidth(width / pixelsPerUnit_);
}

void VylSprite3D::setHeight(float height)
{
    VylSprite::setHeight(height / pixelsPerUnit_);
}

void VylSprite3D::setPixelsPerUnit(float pixelsPerUnit)
{
    // Sizes are divided by the factor: only a positive one is taken.
    if (pixelsPerUnit == pixelsPerUnit_ || !(pixelsPerUnit > 0.0f)) {
        return;
    }
    // The old factor is kept to turn the stored units back into pixels.
    const float old = pixelsPerUnit_;
    pixelsPerUnit_ = pixelsPerUnit;
    // A locked size keeps its units, so its size in pixels changes with the factor.
    if (isSizeLocked()) {
        return;
    }
    // For example, 2 units at an old factor of 256 is 512 pixels, which at a new factor of 128
    // becomes 4 units.
    const VylSize2F pixels(width() * old, height() * old);
    setSizeFrom(&pixels);
    // This is needed because the size setters leave the dirty flag alone.
    markGeometryDirty();
}

void VylSprite3D::setPositionFrom(const VylPoint3F* position)
{
    if (position) {
        position_ = *position;
    }
}

void VylSprite3D::setRotationXYZ(float x, float y, float z)
{
    rotation_ = VylPoint3F(x, y, z);
    hasRotation_ = true;
}

void VylSprite3D::setRotationFrom(const VylPoint3F* rotation)
{
    if (rotation) {
        setRotationXYZ(rotation->x(), rotation->y(), rotation->z());
    } else {
        hasRotation_ = false;
    }
}

void VylSprite3D::setRotationX(float x)
{
    // Without a rotation the other two axes read as 0, so setting one axis starts a rotation about
    // that axis alone.
    setRotationXYZ(x, rotationY(), rotationZ());
}

void VylSprite3D::setRotationY(float y)
{
    setRotationXYZ(rotationX(), y, rotationZ());
}

void VylSprite3D::setRotationZ(float z)
{
    setRotationXYZ(rotationX(), rotationY(), z);
}

int8_t VylSprite3D::quadTriangles(VylTriangle3F* triangles[2]) const
{
    if (!triangles || !triangles[0] || !triangles[1]) {
        return -1;
    }
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    // The edges are used directly, so the result does not depend on the cached corners and ignores
    // the scale.
    edges(&left, &right, &top, &bottom);
    // Both triangles share the top-left to bottom-right diagonal and keep the top-left, top-right,
    // bottom-right, bottom-left order of the drawn fan.
    triangles[0]->setVertices(left, top, 0.0f, right, top, 0.0f, right, bottom, 0.0f);
    triangles[1]->setVertices(left, top, 0.0f, right, bottom, 0.0f, left, bottom, 0.0f);
    return 0;
}

void VylSprite3D::draw()
{
    if (isHidden()) {
        return;
    }
    updateCorners();
    prepareDraw();
    glPushMatrix();
    glTranslatef(position_.x(), position_.y(), position_.z());
    // The rotation calls are skipped when all three angles are 0. With GL's matrix order the
    // vertices are turned about z first, then y, then x.
    if (hasRotation_ && (rotation_.x() != 0.0f || rotation_.y() != 0.0f || rotation_.z() != 0.0f)) {
        glRotatef(rotation_.x(), 1.0f, 0.0f, 0.0f);
        glRotatef(rotation_.y(), 0.0f, 1.0f, 0.0f);
        glRotatef(rotation_.z(), 0.0f, 0.0f, 1.0f);
    }
    drawQuad();
    glPopMatrix();
}

void VylSprite3D::handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data)
{
    VylSprite::handleMessage(sender, message, param, data);
    if (!data) {
        return;
    }
    // Read only by the ids that carry a float.
    const auto value = [data] { return *static_cast<const float*>(data); };
    switch (VylMessageId::canonical(message)) {
    case VylMessageId::Position3D:
        setPositionFrom(static_cast<const VylPoint3F*>(data));
        break;
    case VylMessageId::Size2D:
        setSizeFrom(static_cast<const VylSize2F*>(data));
        // The geometry is marked here on every size message, because setSizeFrom does not mark it.
        markGeometryDirty();
        break;
    case VylMessageId::Width:
        setWidth(value());
        markGeometryDirty();
        break;
    case VylMessageId::Height:
        setHeight(value());
        markGeometryDirty();
        break;
    case VylMessageId::X:
        setX(value());
        break;
    case VylMessageId::Y:
        setY(value());
        break;
    case VylMessageId::Z:
        setZ(value());
        break;
    case VylMessageId::RotationX:
        setRotationX(value());
        break;
    case VylMessageId::RotationY:
        setRotationY(value());
        break;
    case VylMessageId::RotationZ:
        setRotationZ(value());
        break;
    case VylMessageId::Rotation:
        setRotationFrom(static_cast<const VylPoint3F*>(data));
        break;
    default:
        applyScaleMessage(message, data);
        break;
    }
}
