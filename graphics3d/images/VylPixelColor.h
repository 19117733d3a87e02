#pragma once

#include <cstdint>

#include "math/VylColor4F.h"

// One pixel of 1 to 4 bytes (grey, grey and alpha, RGB, RGBA) read into or
// written from a colour; shared by images and textures.
namespace vylpixel {

// A grey pixel leaves the colour's alpha as it was; other sizes change nothing.
inline void toColor(const uint8_t* p, int32_t bytesPerPixel, VylColor4F* color)
{
    switch (bytesPerPixel) {
    case 1:
        color->setGreyUB(p[0]);
        break;
    case 2:
        color->setGreyAlphaUB(p[0], p[1]);
        break;
    case 3:
        color->setUB(p[0], p[1], p[2], 255);
        break;
    case 4:
        color->setUB(p[0], p[1], p[2], p[3]);
        break;
    default:
        break;
    }
}

inline void fromColor(const VylColor4F* color, int32_t bytesPerPixel, uint8_t* p)
{
    switch (bytesPerPixel) {
    case 1:
        p[0] = color->greyUB();
        break;
    case 2:
        p[0] = color->greyUB();
        p[1] = color->alphaUB();
        break;
    case 3:
    case 4:
        p[0] = color->redUB();
        p[1] = color->greenUB();
        p[2] = color->blueUB();
        if (bytesPerPixel == 4) {
            p[3] = color->alphaUB();
        }
        break;
    default:
        break;
    }
}

}  // namespace vylpixel
