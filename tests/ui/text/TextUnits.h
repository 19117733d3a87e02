#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/text/VylStringU16.h"

// Units written as 8-bit text (each byte the unit of its value) and back,
// so cases read as the texts they stand for.
namespace textunits {

inline std::vector<uint16_t> units(const std::string& text)
{
    std::vector<uint16_t> result;
    for (unsigned char byte : text) {
        result.push_back(byte);
    }
    return result;
}

inline std::vector<uint16_t> unitsOf(const VylStringU16& string)
{
    return string.isEmpty() ? std::vector<uint16_t>()
                            : std::vector<uint16_t>(string.units(), string.units() + string.unitCount());
}

inline std::vector<uint16_t> unitsOf(const uint16_t* units, uint32_t count)
{
    return units ? std::vector<uint16_t>(units, units + count) : std::vector<uint16_t>();
}

}  // namespace textunits
