/*
 * Keeps one shared description of the device and its screen and converts between pixels and
 * logical units with the pixel scale. Text fields are malloc copies owned by the object, freed
 * when replaced or destroyed. The diagonal and portrait flag are computed lazily from the screen
 * size and cached, with -1 meaning not yet known.
 */
#include "core/VylDeviceInfo.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

VylDeviceInfo* sharedInfo = nullptr;

// Replaces an owned text by a copy; a failed copy leaves the text empty.
void replaceText(char*& field, const char* text)
{
    std::free(field);
    // strdup allocates with malloc, which is why this function and the destructor free with
    // std::free.
    field = text ? strdup(text) : nullptr;
}

std::string joined(const char* first, const char* second)
{
    // Null and empty texts count as missing; e.g. ("A", "B") gives "A B", ("", "B") gives "B", and
    // two missing texts give an empty string.
    bool hasFirst = first && *first;
    bool hasSecond = second && *second;
    std::string text;
    if (hasFirst) {
        text = first;
    }
    if (hasFirst && hasSecond) {
        text += ' ';
    }
    if (hasSecond) {
        text += second;
    }
    return text;
}

}  // namespace

VylDeviceInfo::VylDeviceInfo()
{
    // A later object does not take over while one is registered; only setInstance replaces it.
    if (!sharedInfo) {
        sharedInfo = this;
    }
}

VylDeviceInfo::~VylDeviceInfo()
{
    for (char* text : {producer_, deviceName_, deviceModel_, cpu_, systemName_, systemVersion_}) {
        std::free(text);
    }
    if (sharedInfo == this) {
        sharedInfo = nullptr;
    }
}

VylDeviceInfo* VylDeviceInfo::instance()
{
    // If the allocation fails nothing is registered and null is returned.
    if (!sharedInfo) {
        // The constructor registers it.
        new (std::nothrow) VylDeviceInfo();
    }
    return sharedInfo;
}

void VylDeviceInfo::setInstance(VylDeviceInfo* info)
{
    sharedInfo = info;
}

void VylDeviceInfo::setProducer(const char* text)
{
    if (text) {
        replaceText(producer_, text);
    }
}

void VylDeviceInfo::setDeviceName(const char* text)
{
    replaceText(deviceName_, text);
}

void VylDeviceInfo::setDeviceModel(const char* text)
{
    if (text) {
        replaceText(deviceModel_, text);
    }
}

std::string VylDeviceInfo::deviceName() const
{
    return joined(deviceName_, deviceModel_);
}

void VylDeviceInfo::setCpu(const char* text)
{
    if (text) {
        replaceText(cpu_, text);
    }
}

void VylDeviceInfo::setSystemName(const char* text)
{
    if (text) {
        replaceText(systemName_, text);
    }
}

void VylDeviceInfo::setSystemVersion(const char* text)
{
    if (text) {
        replaceText(systemVersion_, text);
    }
}

std::string VylDeviceInfo::systemDescription() const
{
    return joined(systemName_, systemVersion_);
}

void VylDeviceInfo::setScreenSize(float width, float height)
{
    screenSize_ = VylSize2F(width, height);
    // -1 forces the next diagonal call to recompute; the portrait flag is not reset, so it keeps
    // describing the old size.
    diagonal_ = -1.0f;
}

bool VylDeviceInfo::screenSizeDiffers(float width, float height) const
{
    return screenSize_.width() != width || screenSize_.height() != height;
}

float VylDeviceInfo::logicalWidth() const
{
    // Example: width 1920 with scale 2 gives 960; a scale of 0 returns the pixel width unchanged.
    return pixelScale_ != 0.0f ? screenSize_.width() / pixelScale_ : screenSize_.width();
}

float VylDeviceInfo::logicalHeight() const
{
    return pixelScale_ != 0.0f ? screenSize_.height() / pixelScale_ : screenSize_.height();
}

VylSize2F VylDeviceInfo::logicalSize() const
{
    return sizeFromPixels(screenSize_);
}

float VylDeviceInfo::diagonal()
{
    if (diagonal_ <= 0.0f) {
        // Example: a 3 by 4 screen gives 5, kept until setScreenSize resets it.
        diagonal_ = std::hypot(screenSize_.width(), screenSize_.height());
    }
    return diagonal_;
}

float VylDeviceInfo::logicalDiagonal()
{
    return fromPixels(diagonal());
}

int8_t VylDeviceInfo::isPortrait()
{
    if (portrait_ != -1) {
        return portrait_;
    }
    // Without both sides positive nothing is cached and -1 is answered; a square screen counts as
    // landscape.
    if (screenSize_.width() > 0.0f && screenSize_.height() > 0.0f) {
        portrait_ = screenSize_.width() < screenSize_.height() ? 1 : 0;
    }
    return portrait_;
}

float VylDeviceInfo::toPixels(float value) const
{
    return pixelScale_ != 1.0f ? value * pixelScale_ : value;
}

float VylDeviceInfo::fromPixels(float value) const
{
    return pixelScale_ != 1.0f ? value / pixelScale_ : value;
}

VylPoint2F VylDeviceInfo::pointToPixels(const VylPoint2F& point) const
{
    return VylPoint2F(toPixels(point.x()), toPixels(point.y()));
}

VylPoint2F VylDeviceInfo::pointFromPixels(const VylPoint2F& point) const
{
    return VylPoint2F(fromPixels(point.x()), fromPixels(point.y()));
}

VylPoint2F VylDeviceInfo::pointIToPixels(const VylPoint2I& point) const
{
    // Unlike the float conversions there is no shortcut for a scale of 1, which gives the same
    // result anyway.
    return VylPoint2F(static_cast<float>(point.x()) * pixelScale_, static_cast<float>(point.y()) * pixelScale_);
}

VylSize2F VylDeviceInfo::sizeToPixels(const VylSize2F& size) const
{
    return VylSize2F(toPixels(size.width()), toPixels(size.height()));
}

VylSize2F VylDeviceInfo::sizeFromPixels(const VylSize2F& size) const
{
    return VylSize2F(fromPixels(size.width()), fromPixels(size.height()));
}
