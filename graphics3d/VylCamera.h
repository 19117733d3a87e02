#pragma once

#include <cstdint>

#include "core/VylObject.h"
#include "math/VylRect2F.h"
#include "math/VylSize2F.h"

// The base camera: a viewport in window pixels (origin top left), optionally
// letterboxed to a forced aspect ratio. One camera is current for the whole
// program, held with one reference.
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

    VylCamera() { init(0); }
    explicit VylCamera(uint16_t flags) { init(flags); }

    int32_t typeId() const override;
    virtual bool is3D();
    virtual void makeCurrent();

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

    // The current camera. Making one current retains it and, when it
    // follows the display, applies its viewport to the device.
    static void setCurrent(VylCamera* camera);
    static VylCamera* current();
    static void releaseCurrent();
    // 1 when a current camera's last projection was a 2D one, else 0.
    static int8_t currentIs2D();

protected:
    void init(uint16_t flags);

    VylRect2F viewport_;
    float diagonal_ = 0.0f;
    float aspectRatio_ = -1.0f;
    float aspect_ = 0.0f;
    float inverseAspect_ = 0.0f;
    uint8_t projectionMode_ = ProjectionNone;
    uint16_t flags_ = 0;
};
