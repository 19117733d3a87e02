#pragma once

#include "core/VylApplication.h"

// The show. Until its parts exist it runs its window or screen cleared to one
// colour; Escape or Return ends it. It records the program version in the
// preferences at its start and hides the pointer in full screen.
class Application : public VylApplication {
public:
    enum State : int32_t { Preload = 1, QuitProgram = 2, Show = 3 };

    Application() = default;

    int32_t frame() override;
    int32_t keyDown(VylKeyState* key) override;
    int32_t start(const std::vector<std::string>& arguments) override;
    int32_t didEnterFullscreen() override;
    int32_t didEnterWindow() override;
    void enterState(int32_t state) override;
};
