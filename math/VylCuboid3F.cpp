/*
 * Implements an axis-aligned box stored as a centre and a half-size. The full-size setters halve
 * their input, and the full-size getters double the stored value. Pointer setters ignore null and
 * keep the old value. draw builds the eight corners from the half-size alone and hands them to
 * VylBoxWire.
 */
#include "math/VylCuboid3F.h"

#include "math/VylBoxWire.h"

VylCuboid3F::VylCuboid3F() : center_(0.0f, 0.0f, 0.0f), halfSize_(0.5f, 0.5f, 0.5f)
{
}

VylCuboid3F::VylCuboid3F(const VylPoint3F* center, const VylSize3F* halfSize)
    : center_(center), halfSize_(halfSize)
{
}

VylCuboid3F::VylCuboid3F(float x, float y, float z, float halfWidth, float halfHeight, float halfDepth)
    : center_(x, y, z), halfSize_(halfWidth, halfHeight, halfDepth)
{
}

void VylCuboid3F::setCenter(const VylPoint3F* center)
{
    if (center) {
        center_ = *center;
    }
}

void VylCuboid3F::setCenter(float x, float y, float z)
{
    center_.set(x, y, z);
}

void VylCuboid3F::setCenterX(float x)
{
    center_.setX(x);
}

void VylCuboid3F::setCenterY(float y)
{
    center_.setY(y);
}

void VylCuboid3F::setCenterZ(float z)
{
    center_.setZ(z);
}

void VylCuboid3F::setHalfSize(const VylSize3F* halfSize)
{
    if (halfSize) {
        halfSize_ = *halfSize;
    }
}

void VylCuboid3F::setHalfSize(float halfWidth, float halfHeight, float halfDepth)
{
    halfSize_.set(halfWidth, halfHeight, halfDepth);
}

void VylCuboid3F::setHalfWidth(float halfWidth)
{
    halfSize_.setWidth(halfWidth);
}

void VylCuboid3F::setHalfHeight(float halfHeight)
{
    halfSize_.setHeight(halfHeight);
}

void VylCuboid3F::setHalfDepth(float halfDepth)
{
    halfSize_.setDepth(halfDepth);
}

void VylCuboid3F::setSize(const VylSize3F* size)
{
    if (size) {
        setSize(size->width(), size->height(), size->depth());
    }
}

void VylCuboid3F::setSize(float width, float height, float depth)
{
    // A width of 3 stores a half-width of 1.5, which width() doubles back to 3.
    halfSize_.set(width * 0.5f, height * 0.5f, depth * 0.5f);
}

void VylCuboid3F::setWidth(float width)
{
    halfSize_.setWidth(width * 0.5f);
}

void VylCuboid3F::setHeight(float height)
{
    halfSize_.setHeight(height * 0.5f);
}

void VylCuboid3F::setDepth(float depth)
{
    halfSize_.setDepth(depth * 0.5f);
}

VylSize3F VylCuboid3F::size() const
{
    // Built from the doubled halves, so it always matches width(), height() and depth().
    return VylSize3F(width(), height(), depth());
}

void VylCuboid3F::draw() const
{
    const float w = halfSize_.width();
    const float h = halfSize_.height();
    const float d = halfSize_.depth();
    // There are three floats per corner. Corners 0-3 go round the bottom face at y = -h and
    // corners 4-7 round the top face at y = h in the same order, so corners i and i + 4 share x
    // and z. center_ is not used.
    const float corners[24] = {
        -w, -h, -d,  w, -h, -d,  w, -h, d,  -w, -h, d,
        -w, h, -d,   w, h, -d,   w, h, d,   -w, h, d,
    };
    VylBoxWire::draw(corners);
}
