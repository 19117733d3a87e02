#pragma once

#include "graphics3d/objects/VylObject3D.h"

class FogConfig;

// A 3D object that darkens with its distance from the camera: white near
// it, black at the fog's end. Its alpha stays 1.
class TwilightObject3D : public VylObject3D {
public:
    // Retains the configuration (null: none yet).
    explicit TwilightObject3D(FogConfig* config);
    ~TwilightObject3D() override;

    // The object as a twilight object, or null for any other kind, so a
    // scene loaded without its delegate is never misread.
    static TwilightObject3D* cast(VylObject3D* object);

    int32_t updateTree(VylObject* context, VylLightingManager* lightingManager,
                       VylObjectRenderingManager* renderingManager, double time) override;

    void setFogConfig(FogConfig* config);
    FogConfig* fogConfig() const { return config_; }
    // The factor last applied; -1 before the first.
    float fogFactor() const { return fogFactor_; }
    // Clamped into [0, 1]; the object's grey becomes 1 minus it.
    void setFogFactor(float factor);

private:
    FogConfig* config_ = nullptr;
    float fogFactor_ = -1.0f;
};
