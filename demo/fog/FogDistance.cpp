#include "demo/fog/FogDistance.h"

#include <cmath>

#include "demo/fog/FogConfig.h"
#include "graphics3d/VylCamera.h"
#include "graphics3d/objects/VylObject3D.h"

namespace FogDistance {

bool objectFogFactor(const FogConfig* config, const VylObject3D& object, float* factor)
{
    if (!config) {
        return false;
    }
    // Only z counts, and the object's own position rather than its place in
    // the world: the fogged scenes fly the camera straight along z.
    const VylCamera* camera = VylCamera::current();
    const float cameraZ = camera ? camera->positionZ() : 0.0f;
    *factor = config->fogFactor(std::fabs(cameraZ - object.positionZ()));
    return true;
}

}  // namespace FogDistance
