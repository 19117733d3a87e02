/*
 * Heap copying for the grey byte colour, where nothrow new yields null on failure.
 */
#include "math/VylColor1UB.h"

#include <new>

VylColor1UB* VylColor1UB::clone() const
{
    return new (std::nothrow) VylColor1UB(*this);
}
