#include "graphics3d/VylCamera.h"

#include <cmath>

#include "core/VylDeviceInfo.h"

namespace {

VylCamera* currentCamera = nullptr;

}  // namespace

void VylCamera::init(uint16_t flags)
{
    flags_ = flags;
    VylDeviceInfo* info = VylDeviceInfo::instance();
    viewport_ = VylRect2F(0.0f, 0.0f, info ? info->screenWidth() : 0.0f, info ? info->screenHeight() : 0.0f);
    diagonal_ = 0.0f;
    aspectRatio_ = -1.0f;
    updateAspect();
    projectionMode_ = ProjectionNone;
}

int32_t VylCamera::typeId() const
{
    return 3;
}

bool VylCamera::is3D()
{
    return false;
}

void VylCamera::makeCurrent()
{
    setCurrent(this);
}

void VylCamera::setViewport(float x, float y, float width, float height)
{
    if (width == viewport_.width() && height == viewport_.height()) {
        setViewportOrigin(x, y);
        return;
    }
    viewport_ = VylRect2F(x, y, width, height);
    diagonal_ = -1.0f;
    updateAspect();
}

void VylCamera::setSize(float width, float height)
{
    if (width == viewport_.width() && height == viewport_.height()) {
        return;
    }
    viewport_.setWidth(width);
    viewport_.setHeight(height);
    diagonal_ = -1.0f;
    updateAspect();
}

void VylCamera::setViewportOrigin(float x, float y)
{
    viewport_.setX(x);
    viewport_.setY(y);
}

void VylCamera::setViewportLetterboxed(float x, float y, float width, float height)
{
    float ratio = aspectRatio_;
    if (!(ratio > 0.0f)) {
        setViewport(x, y, width, height);
    } else if (ratio < width / height) {
        // Too wide: full height, centred horizontally.
        setViewport(x + (width - ratio * height) * 0.5f, y, ratio * height, height);
    } else {
        setViewport(x, y + (height - width / ratio) * 0.5f, width, width / ratio);
    }
}

void VylCamera::applyToDevice()
{
    VylDeviceInfo* info = VylDeviceInfo::instance();
    if (info) {
        setViewportLetterboxed(0.0f, 0.0f, info->screenWidth(), info->screenHeight());
    }
}

float VylCamera::diagonal()
{
    if (!(diagonal_ > 0.0f)) {
        diagonal_ = std::hypot(viewport_.width(), viewport_.height());
    }
    return diagonal_;
}

void VylCamera::updateAspect()
{
    // An empty viewport (no screen size known yet) has no aspect: 0, not a
    // division by zero.
    float width = viewport_.width();
    float height = viewport_.height();
    aspect_ = height != 0.0f ? width / height : 0.0f;
    inverseAspect_ = width != 0.0f ? height / width : 0.0f;
}

void VylCamera::setAutoApply(bool autoApply)
{
    if (autoApply) {
        flags_ |= AutoApply;
    } else {
        flags_ &= static_cast<uint16_t>(~AutoApply);
    }
}

void VylCamera::setCurrent(VylCamera* camera)
{
    if (camera == currentCamera) {
        return;
    }
    VylCamera* old = currentCamera;
    currentCamera = nullptr;
    VylObject::releaseObject(old);
    if (camera) {
        currentCamera = camera;
        camera->retain();
        if (camera->autoApply()) {
            camera->applyToDevice();
        }
    }
}

VylCamera* VylCamera::current()
{
    return currentCamera;
}

void VylCamera::releaseCurrent()
{
    VylCamera* old = currentCamera;
    currentCamera = nullptr;
    VylObject::releaseObject(old);
}

int8_t VylCamera::currentIs2D()
{
    return currentCamera && (currentCamera->projectionMode_ == ProjectionUnit ||
                             currentCamera->projectionMode_ == ProjectionPixel)
               ? 1
               : 0;
}
