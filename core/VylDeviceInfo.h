#pragma once

#include <cstdint>
#include <string>

#include "math/VylPoint2F.h"
#include "math/VylPoint2I.h"
#include "math/VylSize2F.h"

// The machine and its drawing surface: screen size in pixels with a pixel
// scale (logical units are pixels divided by the scale), a cached diagonal and
// portrait flag, and the descriptive texts and numbers the report prints. The
// platform fills it; the first object made while there is none is the one
// `instance` answers.
class VylDeviceInfo {
public:
    VylDeviceInfo();
    VylDeviceInfo(const VylDeviceInfo&) = delete;
    VylDeviceInfo& operator=(const VylDeviceInfo&) = delete;
    ~VylDeviceInfo();

    // The singleton, made on first call (null only when that allocation fails).
    static VylDeviceInfo* instance();
    static void setInstance(VylDeviceInfo* info);

    void setPlatform(int8_t platform) { platform_ = platform; }
    int8_t platform() const { return platform_; }

    // Text setters copy; null leaves the text, except for the device name,
    // which it clears.
    void setProducer(const char* text);
    const char* producer() const { return producer_; }
    void setDeviceName(const char* text);
    void setDeviceModel(const char* text);
    const char* deviceModel() const { return deviceModel_; }
    // Name and model joined by a space, or whichever of them is not empty.
    std::string deviceName() const;
    void setCpu(const char* text);
    const char* cpu() const { return cpu_; }
    void setSystemName(const char* text);
    const char* systemName() const { return systemName_; }
    void setSystemVersion(const char* text);
    const char* systemVersion() const { return systemVersion_; }
    // Name and version joined like the device name.
    std::string systemDescription() const;

    void setPixelScale(float scale) { pixelScale_ = scale; }
    float pixelScale() const { return pixelScale_; }
    // Stores the size and forgets the diagonal; the portrait flag stays.
    void setScreenSize(float width, float height);
    float screenWidth() const { return screenSize_.width(); }
    float screenHeight() const { return screenSize_.height(); }
    const VylSize2F& screenSize() const { return screenSize_; }
    bool screenSizeDiffers(float width, float height) const;

    // Divided by the scale unless it is 0 (these two) or 1 (the size).
    float logicalWidth() const;
    float logicalHeight() const;
    VylSize2F logicalSize() const;
    // Computed and cached while the cache is not above 0 (a NaN stays).
    float diagonal();
    float logicalDiagonal();

    void setPortrait(int8_t portrait) { portrait_ = portrait; }
    // The cached flag; else 1 portrait, 0 landscape (cached), -1 without a size.
    int8_t isPortrait();

    void setFlag(int8_t flag) { flag_ = flag; }
    int8_t flag() const { return flag_; }
    void setMemorySize(uint64_t bytes) { memorySize_ = bytes; }
    uint64_t memorySize() const { return memorySize_; }
    void setCpuClock(uint64_t clock) { cpuClock_ = clock; }
    uint64_t cpuClock() const { return cpuClock_; }

    // Multiplied or divided by the scale; unchanged when it is 1.
    float toPixels(float value) const;
    float fromPixels(float value) const;
    VylPoint2F pointToPixels(const VylPoint2F& point) const;
    VylPoint2F pointFromPixels(const VylPoint2F& point) const;
    // Always multiplied.
    VylPoint2F pointIToPixels(const VylPoint2I& point) const;
    VylSize2F sizeToPixels(const VylSize2F& size) const;
    VylSize2F sizeFromPixels(const VylSize2F& size) const;

private:
    int8_t platform_ = -1;
    char* producer_ = nullptr;
    char* deviceName_ = nullptr;
    char* deviceModel_ = nullptr;
    char* cpu_ = nullptr;
    char* systemName_ = nullptr;
    char* systemVersion_ = nullptr;
    float pixelScale_ = 1.0f;
    VylSize2F screenSize_;
    float diagonal_ = -1.0f;
    int8_t portrait_ = -1;
    int8_t flag_ = -1;
    uint64_t memorySize_ = 0;
    uint64_t cpuClock_ = 0;
};
