#pragma once

#include "core/VylObject.h"

// Fields that hold one reference on an object (a style, a texture, a theme).
namespace VylHeld {

// Makes `slot` hold `value`: the new object is retained before the old one
// is released, so passing what the slot already holds is safe. True when
// the slot changed.
template <class T>
bool replace(T*& slot, T* value)
{
    if (value == slot) {
        return false;
    }
    if (value) {
        value->retain();
    }
    T* old = slot;
    slot = value;
    VylObject::releaseObject(old);
    return true;
}

// Lets go of what `slot` holds and leaves it empty. The slot is emptied
// first, so code the release runs never sees the object it is losing.
template <class T>
void clear(T*& slot)
{
    T* old = slot;
    slot = nullptr;
    VylObject::releaseObject(old);
}

}  // namespace VylHeld
