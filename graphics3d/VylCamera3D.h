#pragma once

#include <cstdint>

#include "graphics3d/VylCamera.h"
#include "math/VylFrustum.h"
#include "math/VylGLMatrix4x4.h"
#include "math/VylPoint2F.h"
#include "math/VylPoint3F.h"

class VylPoint3FTrans;

// The perspective camera of the 3D scenes: a position with an Euler rotation
// (or a look-at target with an up vector), a field of view with near and far
// planes, the view matrix captured when the projection is applied, optional
// view frustums for culling and optional animated position and rotation.
class VylCamera3D : public VylCamera {
public:
    // Features and state bits of `flags` (0x20 and 0x40 belong to VylCamera).
    enum Features : uint16_t {
        ProjectionFrustum = 0x01,
        ViewFrustum = 0x02,
        RotationSource = 0x04,
        PositionSource = 0x08,
        LookAt = 0x10,
        AllFeatures = 0x1F,
        ProjectionFrustumStale = 0x80,
        ViewFrustumStale = 0x100,
    };

    VylCamera3D();
    explicit VylCamera3D(uint16_t flags);
    ~VylCamera3D() override;

    // Makes the features of the mask that are absent (frustums, sources, the
    // look-at target and up vector); a failed allocation leaves one absent.
    void enable(uint16_t mask);
    // Frees the features of the mask.
    void disable(uint16_t mask);
    // The field of view across the longer side, from the one across the shorter.
    void updateOtherFov();

    void handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data) override;
    bool is3D() override;

    void projectionChanged() override;
    void viewChanged() override;

    void setPositionXYZ(float x, float y, float z) override;
    void setPositionArray(const float* xyz) override;
    void setPositionX(float x) override;
    void setPositionY(float y) override;
    void setPositionZ(float z) override;
    void setPositionXY(float x, float y) override;
    void setPosition(const VylPoint3F& position) override;
    void addPositionX(float dx) override;
    void addPositionY(float dy) override;
    void addPositionZ(float dz) override;
    void addPositionXY(float dx, float dy) override;
    void addPosition(const VylPoint3F& delta) override;
    const VylPoint3F* position() const override;
    float positionX() const override;
    float positionY() const override;
    float positionZ() const override;
    VylPoint2F positionXZ() const override;

    void setRotationXYZ(float x, float y, float z) override;
    void setRotationArray(const float* xyz) override;
    void setRotationX(float x) override;
    void setRotationY(float y) override;
    void setRotationZ(float z) override;
    void setRotation(const VylPoint3F& rotation) override;
    void addRotationX(float dx) override;
    void addRotationY(float dy) override;
    void addRotationZ(float dz) override;
    void addRotation(const VylPoint3F& delta) override;
    const VylPoint3F* rotation() const override;
    float rotationX() const override;
    float rotationY() const override;
    float rotationZ() const override;

    // Write into the look-at target; without one they change nothing.
    void setTargetXYZ(float x, float y, float z) override;
    void setTarget(const VylPoint3F& target) override;
    const VylPoint3F* target() const override;
    // Make the up vector when there is none.
    void setUpXYZ(float x, float y, float z) override;
    void setUp(const VylPoint3F& up) override;
    const VylPoint3F* up() const override;

    void setFov(float fov) override;
    float fov() const override;
    float fovOther() const override;
    void setNearFar(float nearPlane, float farPlane) override;
    void setNear(float nearPlane) override;
    float nearPlane() const override;
    void setFar(float farPlane) override;
    float farPlane() const override;

    VylFrustum* projectionFrustum() const override;
    VylFrustum* viewFrustum() const override;

    void drawAxes() override;
    void multiplyViewMatrix() override;
    void applyProjection() override;

    void setPositionSourceRange(const VylPoint3F* from, const VylPoint3F* to) override;
    int8_t advancePositionSource(int8_t byFraction, float amount) override;
    int8_t setPositionSourceTime(int8_t asFraction, float value) override;
    void setRotationSourceRange(const VylPoint3F* from, const VylPoint3F* to) override;
    int8_t advanceRotationSource(int8_t byFraction, float amount) override;
    int8_t setRotationSourceTime(int8_t asFraction, float value) override;
    int8_t animationsFinished() override;

    // The view transform onto the current matrix: gluLookAt in look-at mode,
    // else the inverse of an object's rotation and translation.
    virtual void applyView();
    // Everything of VylCamera::copyTo, then the 3D state through the target's
    // setters; sources and frustums here replace the target's with copies.
    virtual void copyTo3D(int8_t keepName, VylCamera3D* target) const;

    VylGLMatrix4x4* viewMatrix() const { return viewMatrix_; }
    VylPoint3FTrans* positionSource() const { return positionSource_; }
    VylPoint3FTrans* rotationSource() const { return rotationSource_; }

protected:
    // The other field of view and both frustums depend on the aspect, so a
    // resize or a switch to full screen culls with the new one.
    void viewportSizeChanged() override;

private:
    void init(uint16_t flags);
    // Advances a source or sets its time (by fraction or not) and hands a
    // changed value to the setter (through the table); -1 without a source.
    int8_t driveSource(VylPoint3FTrans* source, bool setTime, int8_t asFraction, float amount,
                       void (VylCamera3D::*apply)(const VylPoint3F&));
    static void replaceFrustum(VylFrustum** own, const VylFrustum* source);
    static void replaceSource(VylPoint3FTrans** own, const VylPoint3FTrans* source);

    float fov_ = 0.0f;
    float fovOther_ = 0.0f;
    VylPoint3F position_;
    VylPoint3F rotation_;
    VylPoint3F* target_ = nullptr;
    VylPoint3F* up_ = nullptr;
    float near_ = 1.0f;
    float far_ = 100.0f;
    VylPoint3FTrans* positionSource_ = nullptr;
    VylPoint3FTrans* rotationSource_ = nullptr;
    VylGLMatrix4x4* viewMatrix_ = nullptr;
    VylFrustum* viewFrustum_ = nullptr;
    VylFrustum* projectionFrustum_ = nullptr;
};
