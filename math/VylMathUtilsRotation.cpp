#include "math/VylMathUtilsRotation.h"

#include <cmath>

namespace VylMathUtils {

void quaternionToEuler(const VylQuaternion4F& q, VylPoint3F* out)
{
    q.eulerAngles(out);
}

void eulerToQuaternion(const VylPoint3F& angles, VylQuaternion4F* out)
{
    out->setEulerAngles(&angles);
}

void quaternionToMatrix(const VylQuaternion4F& q, double out[16])
{
    q.toMatrix(out);
}

void rotationBetween(VylQuaternion4F* q, VylPoint3F* a, VylPoint3F* b)
{
    a->normalize();
    b->normalize();
    const float d = a->dot(*b);
    if (d < -0.999f) {
        VylPoint3F axis;
        axis.cross(VylPoint3F(0.0f, 0.0f, 1.0f), *a);
        if (axis.squaredLength() < 0.01f) {
            axis.cross(VylPoint3F(1.0f, 0.0f, 0.0f), *a);
        }
        axis.normalize();
        q->setAxisAngleDegrees(&axis, 180.0f);
        return;
    }
    // The half-way quaternion: vector part (a x b) / s, scalar part s / 2,
    // which has unit length for unit directions.
    const float s = std::sqrt(2.0f * (1.0f + d));
    VylPoint3F axis;
    axis.cross(*a, *b);
    q->set(axis.x() / s, axis.y() / s, axis.z() / s, s * 0.5f);
}

}  // namespace VylMathUtils
