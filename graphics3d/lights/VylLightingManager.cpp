/*
 * Holds the scene's lights with one reference each. addLight retains only what the array accepts,
 * update passes the frame step to each light in order, and the destructor releases every one.
 */
#include "graphics3d/lights/VylLightingManager.h"

#include "core/VylUpdateResult.h"
#include "graphics3d/lights/VylLight.h"

VylLightingManager::~VylLightingManager()
{
    for (uint32_t i = 0; i < lights_.count(); ++i) {
        VylObject::releaseObject(lights_[i]);
    }
}

int32_t VylLightingManager::update(VylObject*, double dt)
{
    for (uint32_t i = 0; i < lights_.count(); ++i) {
        lights_[i]->update(this, dt);
    }
    return VylUpdateResult::GoOn;
}

void VylLightingManager::addLight(VylLight* light)
{
    if (light && lights_.append(light)) {
        light->retain();
    }
}
