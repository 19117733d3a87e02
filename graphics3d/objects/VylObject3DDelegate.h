#pragma once

class VylLightingManager;
class VylObject3D;
class VylObjectRenderingManager;

// Optional hooks of a 3D object's passes; the object does not own its delegate.
class VylObject3DDelegate {
public:
    virtual ~VylObject3DDelegate() = default;
    virtual void objectWillDraw(VylObject3D* object) = 0;
    virtual void objectWillUpdate(VylObject3D* object, VylLightingManager* lightingManager,
                                  VylObjectRenderingManager* renderingManager, double time) = 0;
};
