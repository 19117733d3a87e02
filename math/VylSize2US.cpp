/*
 * Writes both sides as decimal integers into a zeroed stack buffer and returns a string copy of
 * it.
 */
#include "math/VylSize2US.h"

#include <cstdio>

std::string VylSize2US::toString(const char* separator) const
{
    char buffer[32] = {};
    std::snprintf(buffer, sizeof buffer, "%d%s%d", static_cast<int>(width_), separator ? separator : "",
        static_cast<int>(height_));
    return std::string(buffer);
}
