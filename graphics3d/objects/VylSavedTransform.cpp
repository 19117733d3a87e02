/*
 * Owns up to three heap copies of points, picked by the Position, Rotation and Scale bits. slot
 * maps a bit to its pointer, and setPart creates, overwrites or deletes the copy through it.
 */
#include "graphics3d/objects/VylSavedTransform.h"

#include <initializer_list>
#include <new>

VylSavedTransform::VylSavedTransform(const VylSavedTransform& other)
{
    // Deep-copies each part, so the two objects never share a point.
    for (uint8_t bit : {Position, Rotation, Scale}) {
        setPart(bit, other.part(bit));
    }
}

VylSavedTransform::~VylSavedTransform()
{
    delete position_;
    delete rotation_;
    delete scale_;
}

VylPoint3F* VylSavedTransform::part(uint8_t bit) const
{
    // Any value that is not a single known bit, 3 for example, answers null.
    return bit == Position ? position_ : bit == Rotation ? rotation_ : bit == Scale ? scale_ : nullptr;
}

VylPoint3F** VylSavedTransform::slot(uint8_t bit)
{
    return bit == Position ? &position_ : bit == Rotation ? &rotation_ : bit == Scale ? &scale_ : nullptr;
}

void VylSavedTransform::setPart(uint8_t bit, const VylPoint3F* point)
{
    VylPoint3F** own = slot(bit);
    // An unknown bit has no slot, so nothing changes.
    if (!own) {
        return;
    }
    if (!point) {
        delete *own;
        *own = nullptr;
    } else if (*own) {
        **own = *point;
    } else {
        *own = new (std::nothrow) VylPoint3F(*point);
    }
}
