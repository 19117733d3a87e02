#pragma once

#include <bitset>
#include <deque>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "platform/host/WindowSystem.h"

namespace host {

class SdlWindow;

class SdlScreen : public Screen {
public:
    SDL_DisplayMode mode{};
    ModeInfo info;
    SdlWindow* window = nullptr;
};

class SdlWindow : public Window {
public:
    SDL_Window* sdl = nullptr;
    uint32_t id = 0;
    SdlScreen* screen = nullptr;
    bool reportMouse = false;
    bool pointerVisible = true;
    int16_t mouseX = 0;
    int16_t mouseY = 0;
    std::deque<Message> messages;
};

// Displays and windows on SDL2. SDL's events become the messages of the
// window they belong to; the events of a window that is gone are dropped.
class SdlWindowSystem : public WindowSystem {
public:
    bool desktopMode(ModeInfo& out) override;
    uint32_t nextModeId(uint32_t previous) override;
    bool modeInfo(uint32_t id, ModeInfo& out) override;
    bool monitorInfo(uint32_t id, MonitorInfo& out) override;

    Screen* openScreen(uint16_t width, uint16_t height, uint8_t depth, const char* title) override;
    void closeScreen(Screen* screen) override;
    ModeInfo screenMode(Screen* screen) override;
    void screenToFront(Screen* screen) override;

    Window* openWindow(const WindowSpec& spec) override;
    void closeWindow(Window* window) override;
    WindowBox windowBox(Window* window) override;
    void sizeWindow(Window* window, int32_t dx, int32_t dy) override;
    void moveWindow(Window* window, int32_t dx, int32_t dy) override;
    bool isWindowActive(Window* window) override;
    void setPointerVisible(Window* window, bool visible) override;
    bool nextMessage(Window* window, Message& out) override;

    // Moves every event SDL holds into the windows' message queues.
    void pump();
    // Turns one SDL event into a window message, or drops it.
    void dispatch(const SDL_Event& event);
    bool hasMessages() const;
    // The SDL window behind a handle, for the GL context.
    static SDL_Window* sdlWindow(Window* window);
    static SDL_Window* sdlWindow(Screen* screen);

private:
    struct Mode {
        ModeInfo info;
        int refreshRate = 0;
    };

    void refreshModes();
    const Mode* findMode(uint32_t id);
    SdlWindow* windowFor(uint32_t sdlId);
    void post(SdlWindow* window, uint32_t messageClass, uint16_t code, uint16_t qualifier);

    std::vector<Mode> modes_;
    std::vector<SdlWindow*> windows_;
    // Raw keys held down, whichever window they went to: SDL's own repeat
    // flag is lost when the focused window is replaced.
    std::bitset<128> keysDown_;
};

}  // namespace host
