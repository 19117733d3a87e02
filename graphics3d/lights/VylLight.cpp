/*
 * The base update clears the changed bit and answers GoOn on every call.
 */
#include "graphics3d/lights/VylLight.h"

#include "core/VylUpdateResult.h"

int32_t VylLight::update(VylObject*, double)
{
    clearChanged();
    return VylUpdateResult::GoOn;
}
