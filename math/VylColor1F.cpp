/*
 * Grey float colour whose per-index hooks only recognise index 255, meaning the colour itself,
 * with a copy on the heap that does not throw.
 */
#include "math/VylColor1F.h"

#include <new>

VylColor1F* VylColor1F::colorAt(uint8_t index) const
{
    return index == 255 ? const_cast<VylColor1F*>(this) : nullptr;
}

void VylColor1F::resetColor(uint8_t index)
{
    if (index == 255) {
        set(0.0f);
    }
}

VylColor1F* VylColor1F::clone() const
{
    return new (std::nothrow) VylColor1F(*this);
}
