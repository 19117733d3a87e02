#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/VylApplication.h"
#include "core/VylKeyState.h"
#include "platform/VylPlatformDelegate.h"

class FakeHost;

// An application that writes every call the platform makes on it into the
// fake host's call list (so host and application calls keep one order) and
// answers its frames from a script.
class RecordingApplication : public VylApplication {
public:
    RecordingApplication(FakeHost* host, std::string name);
    ~RecordingApplication() override;

    // Answers of the next frames, in order; 0 once the script is empty.
    std::deque<int32_t> frameAnswers;
    // Microseconds each frame takes on the fake clock.
    uint64_t frameMicros = 0;
    // Called with the frame's number (from 1) at the start of each frame.
    void (*onFrame)(RecordingApplication& app, int frameNumber) = nullptr;
    int frames = 0;
    std::vector<std::string> arguments;
    std::vector<VylKeyState> keysDown;
    std::vector<VylKeyState> keysUp;
    std::string name;

    // Puts the application into `state` at once (as a frame applying a request would).
    void enter(int32_t state);

    int32_t frame() override;
    int32_t mouseMoved(const VylPoint2I& position) override;
    int32_t mouseDown(uint8_t button, const VylPoint2I& position) override;
    int32_t mouseUp(uint8_t button, const VylPoint2I& position) override;
    int32_t mouseDragged(uint8_t button, const VylPoint2I& position) override;
    int32_t keyDown(VylKeyState* key) override;
    int32_t keyUp(VylKeyState* key) override;
    int32_t start(const std::vector<std::string>& arguments) override;
    int32_t stop() override;
    int32_t windowActivated() override;
    int32_t windowDeactivated() override;
    int32_t willEnterFullscreen() override;
    int32_t didEnterFullscreen() override;
    int32_t willEnterWindow() override;
    int32_t didEnterWindow() override;
    void screenResized(float oldWidth, float oldHeight, float oldScale, float newWidth, float newHeight,
                       float newScale) override;

private:
    void log(const std::string& text);
    FakeHost* host_;
    RecordingApplication** slot_ = nullptr;
    friend class FakeProgram;
};

// The program as the platform sees it: preferences values and recording
// applications, everything logged in the fake host's call list. It is the
// platform's delegate while it lives.
class FakeProgram : public VylPlatformDelegate {
public:
    explicit FakeProgram(FakeHost& host);
    ~FakeProgram() override;

    bool launcher = false;
    bool fullscreen = false;
    VylSize2US screen{1280, 720};
    uint8_t depth = 32;
    uint32_t modeId = 0xFFFFFFFFu;
    VylSize2US window{960, 540};
    int32_t parseAnswer = 0;
    bool failApplications = false;
    // The newest application of each id; cleared when it is destroyed.
    RecordingApplication* launcherApp = nullptr;
    RecordingApplication* demoApp = nullptr;
    // Applied to each new application.
    uint64_t frameMicros = 0;
    void (*onFrame)(RecordingApplication& app, int frameNumber) = nullptr;

    void createPreferences() override;
    int32_t parseArguments(const std::vector<std::string>& arguments) override;
    void releasePreferences() override;
    bool isLauncherEnabled() override { return launcher; }
    bool isFullscreen() override { return fullscreen; }
    VylSize2US screenSize() override { return screen; }
    uint8_t screenDepth() override { return depth; }
    uint32_t screenModeId() override { return modeId; }
    VylSize2US windowSize() override { return window; }
    VylApplication* createApplication(uint16_t applicationId) override;

private:
    FakeHost& host_;
};
