/*
 * Implements the character filters. Each accept tests one 16-bit unit against fixed ASCII ranges
 * and a few punctuation marks, so every filter except the base refuses a unit of 128 or above.
 */
#include "ui/text/VylCharFilter.h"

namespace {

bool isDigit(uint16_t c)
{
    return c >= '0' && c <= '9';
}

// Only unaccented ASCII letters count; letters of other alphabets are refused.
bool isLetter(uint16_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

VylCharFilter::~VylCharFilter() = default;

bool VylCharFilter::accept(uint16_t) const
{
    return true;
}

bool VylCharFilterEMailAddress::accept(uint16_t c) const
{
    return isLetter(c) || isDigit(c) || c == '@' || c == '_' || c == '-' || c == '.';
}

bool VylCharFilterFloatNumbers::accept(uint16_t c) const
{
    return isDigit(c) || c == '-' || c == '.';
}

bool VylCharFilterNumbers::accept(uint16_t c) const
{
    return isDigit(c) || c == '-';
}

bool VylCharFilterUnsignedFloatNumbers::accept(uint16_t c) const
{
    return isDigit(c) || c == '.';
}

bool VylCharFilterUnsignedNumbers::accept(uint16_t c) const
{
    return isDigit(c);
}
