#pragma once

#include <string>

#include "core/VylApplication.h"

class Launcher;
class VylCamera;

// The application of the options screen before the show, in its own
// 600 x 320 window. Return or START saves the preferences when changed and
// finishes in state 2, after which the platform starts the show; Escape
// finishes in state 4 and the program ends. Both states write the
// preferences (unless read-only) once the screen is gone.
class LauncherApp : public VylApplication {
public:
    enum State : int32_t { CreateScreen = 1, StartShow = 2, Screen = 3, QuitProgram = 4 };

    LauncherApp() = default;
    ~LauncherApp() override;

    int32_t frame() override;
    int32_t keyDown(VylKeyState* key) override;
    int32_t keyUp(VylKeyState* key) override;
    // The UI unit is computed here, so a click on a list entry with a little
    // pointer movement is not taken for a drag. Without a usable resources
    // list the launcher cannot draw its screen: the failure is kept
    // (startFailure) and the program ends at the next frames.
    int32_t start(const std::vector<std::string>& arguments) override;
    int32_t stop() override;
    int32_t platformNotification1() override;
    int32_t platformNotification2() override;
    int32_t windowActivated() override;
    int32_t windowDeactivated() override;
    void enterState(int32_t state) override;
    void exitState(int32_t state) override;

    Launcher* launcher() const { return launcher_; }

    // Why the last start failed; empty when it did not.
    static const std::string& startFailure();
    static void clearStartFailure();

private:
    VylCamera* camera_ = nullptr;
    Launcher* launcher_ = nullptr;
};
