#pragma once

#include "platform/VylPlatformDelegate.h"

// The show as the platform runs it: its preferences (AppPreferences) and its
// two applications, the launcher (1) and the show (2).
class MorvandyleProgram : public VylPlatformDelegate {
public:
    void createPreferences() override;
    int32_t parseArguments(const std::vector<std::string>& arguments) override;
    void releasePreferences() override;
    bool isLauncherEnabled() override;
    bool isFullscreen() override;
    VylSize2US screenSize() override;
    uint8_t screenDepth() override;
    uint32_t screenModeId() override;
    VylSize2US windowSize() override;
    VylApplication* createApplication(uint16_t applicationId) override;

    // The whole program: start-up, the loop, shutdown. The exit code: 0,
    // also after the help; 1 when start-up failed or the show's data is
    // missing or broken, after one line naming what failed on stderr.
    static int run(int argc, const char* const* argv);
};
