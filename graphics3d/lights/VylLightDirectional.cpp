/*
 * A directional light that owns its direction and, once set, its colour on the heap. The setters
 * store the value and set the changed bit, which the base update clears.
 */
#include "graphics3d/lights/VylLightDirectional.h"

#include <new>

#include "math/VylColor3F.h"
#include "math/VylColor4F.h"
#include "math/VylPoint3F.h"

// The direction starts as (0, 1, 0); if that allocation fails it stays null, and setDirectionValue
// allocates it later.
VylLightDirectional::VylLightDirectional()
    : direction_(new (std::nothrow) VylPoint3F(0.0f, 1.0f, 0.0f))
{
    addFlags(FlagDirectional);
}

VylLightDirectional::~VylLightDirectional()
{
    delete color_;
    delete direction_;
}

void VylLightDirectional::setDirection(const VylPoint3F* direction)
{
    if (direction) {
        setDirectionValue(*direction);
    }
}

void VylLightDirectional::setDirectionValue(const VylPoint3F& direction)
{
    if (!direction_) {
        direction_ = new (std::nothrow) VylPoint3F(direction);
    } else {
        *direction_ = direction;
    }
    setChanged();
}

VylColor3F* VylLightDirectional::ownColor()
{
    if (!color_) {
        color_ = new (std::nothrow) VylColor3F();
    }
    return color_;
}

void VylLightDirectional::setColor(const VylColor3F* color)
{
    // Null deletes the colour; color_ stays null until a later setter calls ownColor.
    if (!color) {
        delete color_;
        color_ = nullptr;
    } else if (VylColor3F* own = ownColor()) {
        own->set(color->red(), color->green(), color->blue());
    }
    setChanged();
}

void VylLightDirectional::setColorFrom4F(const VylColor4F& color)
{
    if (VylColor3F* own = ownColor()) {
        own->set(color.red(), color.green(), color.blue());
    }
    setChanged();
}

void VylLightDirectional::setIntensity(float intensity)
{
    // An equal intensity leaves the changed bit alone.
    if (intensity != intensity_) {
        intensity_ = intensity;
        setChanged();
    }
}
