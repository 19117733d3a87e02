/*
 * Both line tests return false for a null segment and otherwise pass the segment and this sphere
 * to VylMathUtils.
 */
#include "math/VylMathUtilsSpheres.h"
#include "math/VylSphereF.h"

bool VylSphereF::intersectsLine(const VylSegment3F* segment) const
{
    return segment && VylMathUtils::lineTouchesSphere(segment, this);
}

bool VylSphereF::intersectsSegment(const VylSegment3F* segment) const
{
    return segment && VylMathUtils::segmentTouchesSphere(segment, this);
}
