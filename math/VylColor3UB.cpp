/*
 * Heap copying for the red-green-blue byte colour, where nothrow new yields null on failure.
 */
#include "math/VylColor3UB.h"

#include <new>

VylColor3UB* VylColor3UB::clone() const
{
    return new (std::nothrow) VylColor3UB(*this);
}
