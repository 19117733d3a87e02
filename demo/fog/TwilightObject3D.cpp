/*
 * Darkens a 3D object with its distance from the camera. After each base update, updateTree gets
 * the factor for the held FogConfig through FogDistance, and setFogFactor turns it into a grey.
 */
#include "demo/fog/TwilightObject3D.h"

#include "demo/fog/FogConfigHolder.h"
#include "demo/fog/FogDistance.h"

TwilightObject3D::TwilightObject3D(FogConfig* config)
{
    // With a null configuration, updateTree skips the fog step.
    FogConfigHolder::assign(&config_, config);
}

TwilightObject3D::~TwilightObject3D()
{
    FogConfigHolder::assign(&config_, nullptr);
}

TwilightObject3D* TwilightObject3D::cast(VylObject3D* object)
{
    return dynamic_cast<TwilightObject3D*>(object);
}

int32_t TwilightObject3D::updateTree(VylObject* context, VylLightingManager* lightingManager,
                                     VylObjectRenderingManager* renderingManager, double time)
{
    const int32_t result = VylObject3D::updateTree(context, lightingManager, renderingManager, time);
    float factor = 0.0f;
    if (FogDistance::objectFogFactor(config_, *this, &factor)) {
        setFogFactor(factor);
    }
    return result;
}

void TwilightObject3D::setFogConfig(FogConfig* config)
{
    FogConfigHolder::assign(&config_, config);
}

void TwilightObject3D::setFogFactor(float factor)
{
    if (factor == fogFactor_) {
        return;
    }
    if (factor < 0.0f) {
        factor = 0.0f;
    } else if (factor > 1.0f) {
        factor = 1.0f;
    }
    fogFactor_ = factor;
    // A factor of 0.25 gives grey 0.75, and 1.5 is clamped to 1 and gives black.
    setColorGrey(1.0f - factor);
}
