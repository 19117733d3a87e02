/*
 * Heap copying for the grey-alpha byte colour, where nothrow new yields null on failure.
 */
#include "math/VylColor2UB.h"

#include <new>

VylColor2UB* VylColor2UB::clone() const
{
    return new (std::nothrow) VylColor2UB(*this);
}
