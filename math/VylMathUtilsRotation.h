#pragma once

#include "math/VylPoint3F.h"
#include "math/VylQuaternion4F.h"

// The maths utilities that convert between quaternions, Euler angles and
// matrices (radians throughout).
namespace VylMathUtils {

// (asin of -2(xz + wy) clamped, atan2(2(yz - wx), 1 - 2(x² + y²)),
// atan2(2(xy - wz), 1 - 2(y² + z²))), in double precision.
void quaternionToEuler(const VylQuaternion4F& q, VylPoint3F* out);
// From the half angles of x, y and z, as VylQuaternion4F::setEulerAngles.
void eulerToQuaternion(const VylPoint3F& angles, VylQuaternion4F* out);
// The rotation matrix of a unit quaternion in GL column order.
void quaternionToMatrix(const VylQuaternion4F& q, double out[16]);
// The shortest rotation turning direction a toward b. Both directions are
// normalised in place; nearly opposite ones turn half a circle about an
// axis perpendicular to a.
void rotationBetween(VylQuaternion4F* q, VylPoint3F* a, VylPoint3F* b);

}  // namespace VylMathUtils
