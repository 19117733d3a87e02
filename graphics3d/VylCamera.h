#pragma once

#include <cstdint>

#include "core/VylObject.h"
#include "math/VylPoint2F.h"
#include "math/VylPoint2I.h"
#include "math/VylPoint3F.h"
#include "math/VylRect2F.h"
#include "math/VylSize2F.h"

class VylFrustum;
class VylPropertyDictionary;

// The base camera: a viewport in window pixels (origin top left), optionally
// letterboxed to a forced aspect ratio, with two orthographic projections for
// 2D drawing (a unit one 0..1 wide and a pixel one). It carries the 3D
// camera's operations with harmless defaults, so they can be called on
// whatever camera is current. One camera is current for the whole program,
// held with one reference.
class VylCamera : public VylObject {
public:
    enum Flags : uint16_t {
        ViewOff = 0x20,
        AutoApply = 0x40,
    };
    // The last projection applied.
    enum ProjectionMode : uint8_t {
        ProjectionNone = 0,
        ProjectionUnit = 1,
        ProjectionPixel = 2,
        ProjectionPerspective = 3,
    };
    // Kinds of default camera.
    enum Kind : int8_t {
        KindNone = -1,
        Kind2D = 0,
        Kind3D = 1,
    };

    VylCamera() { init(0); }
    explicit VylCamera(uint16_t flags) { init(flags); }
    ~VylCamera() override;

    int32_t typeId() const override;
    virtual bool is3D();
    virtual void makeCurrent();

    // The 3D camera's operations; the 2D camera does nothing and answers
    // nothing (null, 0, or -1 for the animated sources).
    virtual void projectionChanged() {}
    virtual void viewChanged() {}
    virtual void setPositionXYZ(float, float, float) {}
    virtual void setPositionArray(const float*) {}
    virtual void setPositionX(float) {}
    virtual void setPositionY(float) {}
    virtual void setPositionZ(float) {}
    virtual void setPositionXY(float, float) {}
    virtual void setPosition(const VylPoint3F&) {}
    virtual void addPositionX(float) {}
    virtual void addPositionY(float) {}
    virtual void addPositionZ(float) {}
    virtual void addPositionXY(float, float) {}
    virtual void addPosition(const VylPoint3F&) {}
    virtual const VylPoint3F* position() const { return nullptr; }
    virtual float positionX() const { return 0.0f; }
    virtual float positionY() const { return 0.0f; }
    virtual float positionZ() const { return 0.0f; }
    virtual VylPoint2F positionXZ() const { return VylPoint2F(); }
    virtual void setRotationXYZ(float, float, float) {}
    virtual void setRotationArray(const float*) {}
    virtual void setRotationX(float) {}
    virtual void setRotationY(float) {}
    virtual void setRotationZ(float) {}
    virtual void setRotation(const VylPoint3F&) {}
    virtual void addRotationX(float) {}
    virtual void addRotationY(float) {}
    virtual void addRotationZ(float) {}
    virtual void addRotation(const VylPoint3F&) {}
    virtual const VylPoint3F* rotation() const { return nullptr; }
    virtual float rotationX() const { return 0.0f; }
    virtual float rotationY() const { return 0.0f; }
    virtual float rotationZ() const { return 0.0f; }
    virtual void setTargetXYZ(float, float, float) {}
    virtual void setTarget(const VylPoint3F&) {}
    virtual const VylPoint3F* target() const { return nullptr; }
    virtual void setUpXYZ(float, float, float) {}
    virtual void setUp(const VylPoint3F&) {}
    virtual const VylPoint3F* up() const { return nullptr; }
    virtual void setFov(float) {}
    virtual float fov() const { return 0.0f; }
    virtual float fovOther() const { return 0.0f; }
    virtual void setNearFar(float, float) {}
    virtual void setNear(float) {}
    virtual float nearPlane() const { return 0.0f; }
    virtual void setFar(float) {}
    virtual float farPlane() const { return 0.0f; }
    virtual VylFrustum* projectionFrustum() const { return nullptr; }
    virtual VylFrustum* viewFrustum() const { return nullptr; }
    virtual void drawAxes() {}
    virtual void multiplyViewMatrix() {}
    virtual void applyProjection() {}

    // Viewport (from the top), projection box 0..1 wide and inverseAspect
    // high, identity modelview, no culling.
    virtual void applyUnitProjection();
    // The same with a box of the viewport's size in pixels.
    virtual void applyPixelProjection();

    virtual void setPositionSourceRange(const VylPoint3F*, const VylPoint3F*) {}
    virtual int8_t advancePositionSource(int8_t, float) { return -1; }
    virtual int8_t setPositionSourceTime(int8_t, float) { return -1; }
    virtual void setRotationSourceRange(const VylPoint3F*, const VylPoint3F*) {}
    virtual int8_t advanceRotationSource(int8_t, float) { return -1; }
    virtual int8_t setRotationSourceTime(int8_t, float) { return -1; }
    virtual int8_t animationsFinished() { return 1; }

    // Viewport, forced aspect ratio, projection mode, name (kept, or with
    // " copy" appended), flags and a copy of the properties. Null does nothing.
    virtual void copyTo(int8_t keepName, VylCamera* target) const;

    VylCamera* retain()
    {
        VylObject::retain();
        return this;
    }

    // Viewport.
    const VylRect2F& viewport() const { return viewport_; }
    VylSize2F size() const { return VylSize2F(viewport_.width(), viewport_.height()); }
    float width() const { return viewport_.width(); }
    float height() const { return viewport_.height(); }
    float x() const { return viewport_.x(); }
    float y() const { return viewport_.y(); }
    // A new size forgets the diagonal and recomputes the aspect caches; the
    // same size moves only the origin.
    void setViewport(float x, float y, float width, float height);
    void setSize(float width, float height);
    void setViewportOrigin(float x, float y);
    // The area, shrunk and centred to the forced aspect ratio when there is one.
    void setViewportLetterboxed(float x, float y, float width, float height);
    // The letterboxed viewport over the whole device screen.
    void applyToDevice();
    float diagonal();
    float aspect() const { return aspect_; }
    float inverseAspect() const { return inverseAspect_; }
    void updateAspect();

    // Forced aspect ratio; a value not above 0 means none.
    void setAspectRatio(float ratio) { aspectRatio_ = ratio; }
    float aspectRatio() const { return aspectRatio_; }
    void clearAspectRatio() { aspectRatio_ = -1.0f; }

    void setAutoApply(bool autoApply);
    bool autoApply() const { return (flags_ & AutoApply) != 0; }
    void disableView() { flags_ |= ViewOff; }
    void enableView() { flags_ &= static_cast<uint16_t>(~ViewOff); }
    uint16_t flags() const { return flags_; }
    uint8_t projectionMode() const { return projectionMode_; }

    // Null keeps the name; otherwise the text is copied.
    void setName(const char* name);
    const char* name() const { return name_; }
    // 1 when present, 0 when made, -1 when out of memory.
    int32_t createProperties();
    VylPropertyDictionary* properties() const { return properties_; }
    void deleteProperties();

    // Measured from the top of the last projection: inverseAspect - y in
    // unit mode, viewport height - y in pixel mode, y otherwise.
    float flipY(float y) const;
    // Window coordinates to and from the viewport's (integer forms truncate).
    VylPoint2F toViewport(const VylPoint2F& point) const;
    VylPoint2F fromViewport(const VylPoint2F& point) const;
    VylPoint2I toViewport(const VylPoint2I& point) const;
    VylPoint2I fromViewport(const VylPoint2I& point) const;
    // The same through the current camera; unchanged without one.
    static VylPoint2F toCurrentViewport(const VylPoint2F& point);
    static VylPoint2F fromCurrentViewport(const VylPoint2F& point);
    static VylPoint2I toCurrentViewport(const VylPoint2I& point);
    static VylPoint2I fromCurrentViewport(const VylPoint2I& point);

    // The current camera. Making one current retains it and, when it
    // follows the display, applies its viewport to the device.
    static void setCurrent(VylCamera* camera);
    // The current camera; without one, a new default camera (none until a
    // default kind was given to createDefault).
    static VylCamera* current();
    // Stores the default kind and flags and makes a camera of that kind
    // current (held by the current pointer alone), replacing any current one.
    static VylCamera* createDefault(int8_t kind, uint16_t flags);
    static void releaseCurrent();
    // 1 when a current camera's last projection was a 2D one, else 0.
    static int8_t currentIs2D();

protected:
    void init(uint16_t flags);
    // glViewport of the viewport, counted from the bottom of the device
    // screen as the GL counts rows; each value truncated and saturated.
    void applyViewport() const;
    // After the viewport's size changed (its aspect is already new): what
    // derives from the size follows it.
    virtual void viewportSizeChanged() {}

    VylRect2F viewport_;
    float diagonal_ = 0.0f;
    float aspectRatio_ = -1.0f;
    float aspect_ = 0.0f;
    float inverseAspect_ = 0.0f;
    uint8_t projectionMode_ = ProjectionNone;
    char* name_ = nullptr;
    uint16_t flags_ = 0;
    VylPropertyDictionary* properties_ = nullptr;

private:
    // Sets the viewport from the top of the device screen and loads the box.
    void applyOrtho(double right, double top, uint8_t mode);
};
