/*
 * Default answers for the abstract string: the kind Abstract, and no line table of its own.
 */
#include "ui/text/VylString.h"

VylString::~VylString() = default;

uint8_t VylString::kind() const
{
    return VylStringKind::Abstract;
}

uint8_t VylString::isSplit() const
{
    return 0;
}
