#pragma once

#include <cstdint>

#include "math/VylPoint2F.h"
#include "math/VylRect2F.h"

class VylDrawTextStyle;

// Where text views anchor their text in the content rectangle: left, right
// or centre and top, bottom or middle by the alignment bits (left and top
// when none is given). `*bits` receives the two bits that won, so that the
// font aligns the text around the anchor the same way.
VylPoint2F vylTextAnchor(const VylRect2F& content, uint8_t alignment, uint8_t* bits);

// The text style's style for the control state when that is a text style,
// else the style itself (null stays null).
VylDrawTextStyle* vylStateTextStyle(VylDrawTextStyle* style, uint8_t state);
