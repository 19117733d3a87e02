#pragma once

#include <cstdint>

class FogConfig;
class VylScene3D;

// What the fogged parts share: the hook that gives every fog object of a
// prepared scene one fog configuration, and the walk that switches off the
// objects the camera has passed.
namespace FogParts {

// A new configuration (the caller's reference) given to every fog object
// of the scene, in list order; null without memory, and then the objects
// keep skipping their fog step.
FogConfig* shareConfig(VylScene3D* scene, float distanceMin, float distanceMax, float fogMin, float fogMax);

// Switches off the scene's objects from the tag on whose z lies beyond the
// current camera's, behind it (the cameras fly toward -z).
void disablePassedObjects(VylScene3D* scene, uint32_t firstTag);

}  // namespace FogParts
