/*
 * Heap copying for the grey-alpha float colour, where nothrow new yields null on failure.
 */
#include "math/VylColor2F.h"

#include <new>

VylColor2F* VylColor2F::clone() const
{
    return new (std::nothrow) VylColor2F(*this);
}
