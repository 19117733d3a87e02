#pragma once

class VylCamera;
class VylObject3D;

// Lets the owner of a scene replace each camera and object as the scene
// takes it. A replacement comes with one reference, which the scene takes
// over; null keeps the original.
class VylScene3DDelegate {
public:
    VylScene3DDelegate() = default;
    VylScene3DDelegate(const VylScene3DDelegate&) = delete;
    VylScene3DDelegate& operator=(const VylScene3DDelegate&) = delete;
    virtual ~VylScene3DDelegate() = default;

    virtual VylCamera* cameraForLoadedCamera(VylCamera* camera);
    virtual VylObject3D* objectForLoadedObject(VylObject3D* object);
};
