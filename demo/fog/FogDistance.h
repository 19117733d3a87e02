#pragma once

class FogConfig;
class VylObject3D;

namespace FogDistance {

// The fog factor of an object by the distance along z between the current
// camera and the object's own position (0 without one). False without a
// configuration: the object then skips its fog step.
bool objectFogFactor(const FogConfig* config, const VylObject3D& object, float* factor);

}  // namespace FogDistance
