/*
 * Two scene walks for the fogged parts. One hands a new fog configuration to every fog-capable
 * object, and the other disables the objects behind the camera. Both go over the objects by index
 * and filter them by tag.
 */
#include "demo/parts/FogParts.h"

#include <new>

#include "demo/fog/FogConfig.h"
#include "demo/fog/FoggableObject3D.h"
#include "demo/fog/TwilightObject3D.h"
#include "demo/parts/SceneDelegates.h"
#include "graphics3d/VylCamera.h"
#include "graphics3d/scenes/VylScene3D.h"

namespace FogParts {

FogConfig* shareConfig(VylScene3D* scene, float distanceMin, float distanceMax, float fogMin, float fogMax)
{
    FogConfig* config = new (std::nothrow) FogConfig(distanceMin, distanceMax, fogMin, fogMax);
    if (!config || !scene) {
        // Without a scene the new configuration is still returned, and the caller owns it.
        return config;
    }
    for (uint32_t i = 0; i < scene->objectCount(); ++i) {
        VylObject3D* object = scene->objectAt(i);
        // Objects tagged below TagFirstFogged are skipped; every object from that tag up may take
        // the configuration.
        if (!object || object->tag() < SceneDelegates::TagFirstFogged) {
            continue;
        }
        // The foggable type is tried first; an object that is neither type is left as it is.
        if (FoggableObject3D* fogged = dynamic_cast<FoggableObject3D*>(object)) {
            fogged->setFogConfig(config);
        } else if (TwilightObject3D* twilight = TwilightObject3D::cast(object)) {
            twilight->setFogConfig(config);
        }
    }
    return config;
}

void disablePassedObjects(VylScene3D* scene, uint32_t firstTag)
{
    const VylCamera* camera = VylCamera::current();
    if (!scene || !camera) {
        return;
    }
    const float cameraZ = camera->positionZ();
    for (uint32_t i = 0; i < scene->objectCount(); ++i) {
        VylObject3D* object = scene->objectAt(i);
        // A z greater than the camera's counts as passed. Objects already disabled are skipped, so
        // each one is disabled once. A firstTag of 0 takes in every object.
        if (object && !object->isDisabled() && object->tag() >= firstTag && object->positionZ() > cameraZ) {
            object->disable();
        }
    }
}

}  // namespace FogParts
