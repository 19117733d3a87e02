#pragma once

#include <cstdint>

class VylDrawTextStyle;

// What word wrap needs of a font: the advance of one character, with the
// text style's horizontal scale when a style is given, and with the font's
// own scale only when `applyScale` is set.
class VylCharMeasurer {
public:
    virtual ~VylCharMeasurer() = default;
    virtual float charWidth(uint16_t code, const VylDrawTextStyle* style, bool applyScale) const = 0;
};
