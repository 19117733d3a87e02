#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "math/VylSize2US.h"

class VylApplication;

// What the platform needs of the program it runs: the program's preferences
// (created, handed the arguments, read for the display, released) and its
// applications by id (1 the launcher, 2 the show). The program gives one to
// VylPlatform::setDelegate before start-up.
class VylPlatformDelegate {
public:
    virtual ~VylPlatformDelegate() = default;

    // Creates the process-wide preferences, which load their file.
    virtual void createPreferences() = 0;
    // 1 when the program is to end (the help was printed), else 0.
    virtual int32_t parseArguments(const std::vector<std::string>& arguments) = 0;
    // Releases them without saving.
    virtual void releasePreferences() = 0;

    virtual bool isLauncherEnabled() = 0;
    virtual bool isFullscreen() = 0;
    virtual VylSize2US screenSize() = 0;
    virtual uint8_t screenDepth() = 0;
    virtual uint32_t screenModeId() = 0;
    virtual VylSize2US windowSize() = 0;

    // A new application (one reference, the caller's) or null.
    virtual VylApplication* createApplication(uint16_t applicationId) = 0;
};
