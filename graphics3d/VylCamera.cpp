/*
 * Implements the base camera: the viewport with its cached aspects and diagonal, letterboxing to a
 * forced ratio, two orthographic projections, copying, and the one current camera held in a
 * file-level pointer. setCurrent retains the camera it installs and releases the one it replaces.
 * createDefault stores a kind so that current() can build a camera again after releaseCurrent.
 * Size changes go through setViewport or setSize, which mark the diagonal stale and recompute the
 * aspects before viewportSizeChanged runs.
 */
#include "graphics3d/VylCamera.h"

#include <GL/gl.h>

#include <cmath>
#include <cstring>
#include <new>

#include "core/VylDeviceInfo.h"
#include "core/VylPropertyDictionary.h"
#include "core/VylTypeId.h"
#include "graphics3d/VylCamera3D.h"
#include "math/VylValueArith.h"

namespace {

// Holds one reference to the current camera, or is null.
VylCamera* currentCamera = nullptr;
// Stored by createDefault so current() can make the same kind again; with KindNone, current()
// returns null.
int8_t defaultKind = VylCamera::KindNone;
uint16_t defaultFlags = 0;

// Returns text with the suffix appended, in a new[] buffer, or null when out of memory; text must
// not be null.
char* copyText(const char* text, const char* suffix)
{
    const size_t length = std::strlen(text);
    const size_t extra = suffix ? std::strlen(suffix) : 0;
    char* copy = new (std::nothrow) char[length + extra + 1];
    if (copy) {
        std::memcpy(copy, text, length);
        if (extra) {
            std::memcpy(copy + length, suffix, extra);
        }
        copy[length + extra] = '\0';
    }
    return copy;
}

float screenHeight()
{
    VylDeviceInfo* info = VylDeviceInfo::instance();
    return info ? info->screenHeight() : 0.0f;
}

}  // namespace

VylCamera::~VylCamera()
{
    delete[] name_;
    delete properties_;
}

// Resets the camera: the viewport covers the device screen (0 by 0 without device info), and there
// is no forced ratio and no projection. A diagonal of 0 is worked out on the first diagonal()
// call.
void VylCamera::init(uint16_t flags)
{
    flags_ = flags;
    delete[] name_;
    name_ = nullptr;
    delete properties_;
    properties_ = nullptr;
    VylDeviceInfo* info = VylDeviceInfo::instance();
    viewport_ = VylRect2F(0.0f, 0.0f, info ? info->screenWidth() : 0.0f, info ? info->screenHeight() : 0.0f);
    diagonal_ = 0.0f;
    aspectRatio_ = -1.0f;
    updateAspect();
    projectionMode_ = ProjectionNone;
}

int32_t VylCamera::typeId() const
{
    return VylTypeId::Camera;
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
    // With the same size only the origin moves, and the caches and viewportSizeChanged are
    // skipped.
    if (width == viewport_.width() && height == viewport_.height()) {
        setViewportOrigin(x, y);
        return;
    }
    viewport_ = VylRect2F(x, y, width, height);
    // -1 marks the diagonal stale; diagonal() recomputes any value that is not above 0.
    diagonal_ = -1.0f;
    updateAspect();
    viewportSizeChanged();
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
    viewportSizeChanged();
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
        // This branch covers too tall or exact: full width, centred vertically. Ratio 2 in 800 by
        // 600 gives 800 by 400 at y + 100. In 1600 by 600 the wide branch gives 1200 by 600 at x +
        // 200.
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
    // A 3 by 4 viewport gives 5, which stays cached until a size change. An empty viewport gives 0
    // and is computed again on each call.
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
    // Without this check, making the current camera current again would release it, possibly
    // freeing it, before it is retained.
    if (camera == currentCamera) {
        return;
    }
    VylCamera* old = currentCamera;
    // Cleared before the release, so code run while the old camera is freed finds no current
    // camera.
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
    if (!currentCamera) {
        // Builds and installs a default camera whenever none is current; before any default kind
        // is given, this is null.
        return createDefault(defaultKind, defaultFlags);
    }
    return currentCamera;
}

VylCamera* VylCamera::createDefault(int8_t kind, uint16_t flags)
{
    defaultKind = kind;
    defaultFlags = flags;
    // Releasing (rather than forgetting) a camera that is still current
    // keeps a misplaced call from leaking it.
    releaseCurrent();
    VylCamera* camera = nullptr;
    if (kind == Kind2D) {
        camera = new (std::nothrow) VylCamera(flags);
    } else if (kind == Kind3D) {
        camera = new (std::nothrow) VylCamera3D(flags);
    }
    // The new camera's own reference becomes the current pointer's. Unlike setCurrent, it is not
    // retained again and auto-apply is not acted on.
    currentCamera = camera;
    return camera;
}

void VylCamera::releaseCurrent()
{
    VylCamera* old = currentCamera;
    currentCamera = nullptr;
    VylObject::releaseObject(old);
}

int8_t VylCamera::currentIs2D()
{
    // A perspective projection, or none yet, counts as not 2D.
    return currentCamera && (currentCamera->projectionMode_ == ProjectionUnit ||
                             currentCamera->projectionMode_ == ProjectionPixel)
               ? 1
               : 0;
}

void VylCamera::applyViewport() const
{
    // GL rows count from the bottom: a viewport 100 high at y 50 on a screen 600 high starts at
    // row 600 - 50 - 100 = 450.
    glViewport(vylarith::saturateToInt32(viewport_.x()),
               vylarith::saturateToInt32(screenHeight() - viewport_.y() - viewport_.height()),
               vylarith::saturateToInt32(viewport_.width()), vylarith::saturateToInt32(viewport_.height()));
}

void VylCamera::applyOrtho(double right, double top, uint8_t mode)
{
    applyViewport();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The box is 0..right by 0..top with depth -1..1; callers pass either 1 by inverseAspect or
    // the viewport's size in pixels.
    glOrtho(0.0, right, 0.0, top, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_CULL_FACE);
    projectionMode_ = mode;
}

void VylCamera::applyUnitProjection()
{
    // An 800 by 600 viewport gives a box 1 wide and 0.75 high.
    applyOrtho(1.0, inverseAspect_, ProjectionUnit);
}

void VylCamera::applyPixelProjection()
{
    applyOrtho(viewport_.width(), viewport_.height(), ProjectionPixel);
}

void VylCamera::copyTo(int8_t keepName, VylCamera* target) const
{
    if (!target || target == this) {
        return;
    }
    // Goes through setViewport, so the target's aspect caches and viewportSizeChanged follow a
    // change of size.
    target->setViewport(viewport_.x(), viewport_.y(), viewport_.width(), viewport_.height());
    target->aspectRatio_ = aspectRatio_;
    target->projectionMode_ = projectionMode_;
    if (name_) {
        // A camera named cam gives a copy named "cam copy" unless keepName is set. A source
        // without a name, or a failed allocation, leaves the target's name unchanged.
        char* name = copyText(name_, keepName ? nullptr : " copy");
        if (name) {
            delete[] target->name_;
            target->name_ = name;
        }
    }
    target->flags_ = flags_;
    // The target's properties are always dropped, then copied only when the source has some.
    target->deleteProperties();
    if (properties_) {
        VylPropertyDictionary::copy(properties_, &target->properties_);
    }
}

void VylCamera::setName(const char* name)
{
    if (!name) {
        return;
    }
    char* copy = copyText(name, nullptr);
    if (copy) {
        delete[] name_;
        name_ = copy;
    }
}

int32_t VylCamera::createProperties()
{
    if (properties_) {
        return 1;
    }
    properties_ = new (std::nothrow) VylPropertyDictionary();
    return properties_ ? 0 : -1;
}

void VylCamera::deleteProperties()
{
    delete properties_;
    properties_ = nullptr;
}

float VylCamera::flipY(float y) const
{
    switch (projectionMode_) {
    case ProjectionUnit:
        // In unit mode y is in box units: on an 800 by 600 viewport, 0.25 becomes 0.75 - 0.25 =
        // 0.5.
        return inverseAspect_ - y;
    case ProjectionPixel:
        return viewport_.height() - y;
    default:
        return y;
    }
}

VylPoint2F VylCamera::toViewport(const VylPoint2F& point) const
{
    return VylPoint2F(point.x() - viewport_.x(), point.y() - viewport_.y());
}

VylPoint2F VylCamera::fromViewport(const VylPoint2F& point) const
{
    return VylPoint2F(point.x() + viewport_.x(), point.y() + viewport_.y());
}

VylPoint2I VylCamera::toViewport(const VylPoint2I& point) const
{
    return VylPoint2I(vylarith::saturateToInt32(static_cast<float>(point.x()) - viewport_.x()),
                      vylarith::saturateToInt32(static_cast<float>(point.y()) - viewport_.y()));
}

VylPoint2I VylCamera::fromViewport(const VylPoint2I& point) const
{
    return VylPoint2I(vylarith::saturateToInt32(static_cast<float>(point.x()) + viewport_.x()),
                      vylarith::saturateToInt32(static_cast<float>(point.y()) + viewport_.y()));
}

VylPoint2F VylCamera::toCurrentViewport(const VylPoint2F& point)
{
    return currentCamera ? currentCamera->toViewport(point) : point;
}

VylPoint2F VylCamera::fromCurrentViewport(const VylPoint2F& point)
{
    return currentCamera ? currentCamera->fromViewport(point) : point;
}

VylPoint2I VylCamera::toCurrentViewport(const VylPoint2I& point)
{
    if (!currentCamera) {
        return point;
    }
    // The origin is truncated to int32 and the difference is taken in 64 bits before wrap32,
    // unlike the member forms, which saturate the float difference.
    const int64_t x = vylarith::saturateToInt32(currentCamera->viewport_.x());
    const int64_t y = vylarith::saturateToInt32(currentCamera->viewport_.y());
    return VylPoint2I(vylarith::wrap32(point.x() - x), vylarith::wrap32(point.y() - y));
}

VylPoint2I VylCamera::fromCurrentViewport(const VylPoint2I& point)
{
    if (!currentCamera) {
        return point;
    }
    const int64_t x = vylarith::saturateToInt32(currentCamera->viewport_.x());
    const int64_t y = vylarith::saturateToInt32(currentCamera->viewport_.y());
    return VylPoint2I(vylarith::wrap32(point.x() + x), vylarith::wrap32(point.y() + y));
}
