#pragma once

#include "core/VylApplication.h"

// The options screen before the show. Until the screen itself exists it
// shows its window cleared to one colour; Return starts the show (state 2)
// and Escape quits (state 4), both writing the preferences unless they are
// read-only.
class LauncherApp : public VylApplication {
public:
    enum State : int32_t { Preload = 1, StartShow = 2, Screen = 3, QuitProgram = 4 };

    LauncherApp() = default;

    int32_t frame() override;
    int32_t keyDown(VylKeyState* key) override;
    int32_t start(const std::vector<std::string>& arguments) override;
    void enterState(int32_t state) override;
};
