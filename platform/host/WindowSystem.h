#pragma once

#include <cstdint>

namespace host {

// A display mode. Ids are (width << 16) | height: never 0, never ModeNone,
// at most 0x7FFFFFFF.
constexpr uint32_t ModeNone = 0xFFFFFFFFu;

struct ModeInfo {
    uint32_t id = ModeNone;
    uint16_t width = 0;
    uint16_t height = 0;
    uint8_t depth = 0;
};

inline uint32_t modeIdFor(uint32_t width, uint32_t height)
{
    return (width << 16) | height;
}

// The timing of a display: lines per frame and colour clocks (280 ns each)
// per line.
struct MonitorInfo {
    uint32_t totalRows = 0;
    uint32_t totalColorClocks = 0;
};

// Window message classes.
enum MessageClass : uint32_t {
    MsgCloseWindow = 1,
    MsgNewSize = 2,
    MsgRefreshWindow = 3,
    MsgMouseButtons = 4,
    MsgMouseMove = 5,
    MsgRawKey = 6,
    MsgActiveWindow = 7,
    MsgInactiveWindow = 8,
};

// Raw key codes are 0x00 to 0x7F, with RawKeyUp set on release.
constexpr uint16_t RawKeyUp = 0x80;

// Mouse button codes of MsgMouseButtons; RawKeyUp marks the release.
enum : uint16_t {
    ButtonSelectDown = 0x68,
    ButtonMenuDown = 0x69,
    ButtonMiddleDown = 0x6A,
};

// Qualifier bits of key and mouse messages.
enum : uint16_t {
    QualLeftShift = 0x0001,
    QualRightShift = 0x0002,
    QualCapsLock = 0x0004,
    QualControl = 0x0008,
    QualLeftAlt = 0x0010,
    QualRightAlt = 0x0020,
    QualLeftCommand = 0x0040,
    QualRightCommand = 0x0080,
    QualNumericPad = 0x0100,
    QualRepeat = 0x0200,
    QualMiddleButton = 0x1000,
    QualRightButton = 0x2000,
    QualLeftButton = 0x4000,
};

struct Message {
    uint32_t messageClass = 0;
    uint16_t code = 0;
    uint16_t qualifier = 0;
    // The pointer in the window's inner area when the message was made.
    int16_t mouseX = 0;
    int16_t mouseY = 0;
};

// Handles; each host defines what is behind them.
class Screen {
public:
    virtual ~Screen() = default;
};

class Window {
public:
    virtual ~Window() = default;
};

struct WindowSpec {
    // The program's own screen, or null for the desktop.
    Screen* screen = nullptr;
    // Borderless and behind everything: covers its screen (the own screen, or
    // the desktop when no own screen could be had).
    bool backdrop = false;
    int32_t left = 0;
    int32_t top = 0;
    int32_t innerWidth = 0;
    int32_t innerHeight = 0;
    int32_t minInnerWidth = 0;
    int32_t minInnerHeight = 0;
    bool resizable = false;
    bool closeGadget = false;
    bool reportMouse = false;
    const char* title = "";
};

// Outer position and size, and the borders (0 on this host).
struct WindowBox {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t borderLeft = 0;
    int32_t borderRight = 0;
    int32_t borderTop = 0;
    int32_t borderBottom = 0;

    int32_t innerWidth() const { return width - borderLeft - borderRight; }
    int32_t innerHeight() const { return height - borderTop - borderBottom; }
};

class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // The desktop ("default public screen"); false when there is none.
    virtual bool desktopMode(ModeInfo& out) = 0;
    // Walks the mode ids: ModeNone starts, ModeNone ends.
    virtual uint32_t nextModeId(uint32_t previous) = 0;
    // Size and depth of a mode id; false when the id names no mode.
    virtual bool modeInfo(uint32_t id, ModeInfo& out) = 0;
    // false when the refresh rate of the mode is unknown.
    virtual bool monitorInfo(uint32_t id, MonitorInfo& out) = 0;

    // The program's own screen in the nearest mode; null when none fits.
    virtual Screen* openScreen(uint16_t width, uint16_t height, uint8_t depth, const char* title) = 0;
    virtual void closeScreen(Screen* screen) = 0;
    virtual ModeInfo screenMode(Screen* screen) = 0;
    virtual void screenToFront(Screen* screen) = 0;

    virtual Window* openWindow(const WindowSpec& spec) = 0;
    // Drops every message of the window still waiting.
    virtual void closeWindow(Window* window) = 0;
    virtual WindowBox windowBox(Window* window) = 0;
    // Changes take effect at once on this host.
    virtual void sizeWindow(Window* window, int32_t dx, int32_t dy) = 0;
    virtual void moveWindow(Window* window, int32_t dx, int32_t dy) = 0;
    virtual bool isWindowActive(Window* window) = 0;
    virtual void setPointerVisible(Window* window, bool visible) = 0;

    // Takes the window's next message; false when none waits.
    virtual bool nextMessage(Window* window, Message& out) = 0;
};

}  // namespace host
