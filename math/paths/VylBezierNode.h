#pragma once

#include "math/VylPoint3F.h"

// A node of a 3D Bezier path: the point the path passes through, the control
// point of the segment arriving at it and that of the segment leaving it.
struct VylBezierNode {
    VylPoint3F point;
    VylPoint3F control1;
    VylPoint3F control2;
};
