#include "demo/fog/FogConfig.h"

FogConfig::FogConfig(float distanceMin, float distanceMax, float fogMin, float fogMax)
    : distance_(distanceMin, distanceMax), fog_(fogMin, fogMax)
{
}

float FogConfig::fogFactor(float distance) const
{
    const float d0 = distance_.min();
    const float d1 = distance_.max();
    if (!(d1 > distance)) {
        return fog_.max();
    }
    const float clamped = distance_.clamp(distance);
    // An empty distance range would divide 0 by 0: nearer than its one
    // distance there is no fog yet.
    if (clamped == d0) {
        return fog_.min();
    }
    return fog_.min() + (fog_.max() - fog_.min()) * (clamped - d0) / (d1 - d0);
}
