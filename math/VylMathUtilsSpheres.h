#pragma once

#include <cstdint>

#include "math/VylPoint3F.h"
#include "math/VylSegment3F.h"

class VylSphereF;

// The maths utilities that need spheres. A zero-length segment or a sphere
// whose radius is not above 0 never meets anything.
namespace VylMathUtils {

// The points where the infinite line through the segment's ends crosses the
// sphere: 0, 1 (touching) or 2. The outs may be null; t is not limited to
// the segment.
int32_t lineSphereIntersections(const VylSegment3F* segment, const VylSphereF* sphere, VylPoint3F* out1,
                                VylPoint3F* out2);
// Whether the point of the infinite line nearest to the centre lies in the sphere.
bool lineTouchesSphere(const VylSegment3F* segment, const VylSphereF* sphere);
// The same with the nearest point kept on the segment.
bool segmentTouchesSphere(const VylSegment3F* segment, const VylSphereF* sphere);

}  // namespace VylMathUtils
