#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/VylDisplayMode.h"
#include "core/VylKeyState.h"
#include "math/VylPoint2I.h"
#include "math/VylSize2I.h"
#include "platform/host/TimeVal.h"

class VylApplication;
class VylPlatformDelegate;

namespace host {
class Screen;
class Window;
}  // namespace host

// The platform's module state, shared by its source files and by nothing
// else.
namespace VylPlatform::detail {

constexpr int32_t Unset = INT32_MIN;
constexpr int LibraryCount = 5;

struct State {
    // Back to the values below, as start-up begins; the delegate and the
    // arguments are handed over before it and stay.
    void reset();

    VylPlatformDelegate* delegate = nullptr;
    std::vector<std::string> arguments;
    VylApplication* application = nullptr;
    bool libraryOpen[LibraryCount] = {};
    host::Window* window = nullptr;
    host::Screen* screen = nullptr;
    // The full-screen window covers the desktop because no own screen could
    // be had.
    bool coverWindow = false;
    bool glContext = false;
    uint32_t glBinding = 0;
    bool timerOpen = false;
    uint16_t timerPending = 0;
    host::TimeVal frameInterval{0, 16666};
    host::TimeVal frameStart;
    uint16_t running = 0;
    uint16_t displayTogglePending = 0;
    uint16_t resizePending = 1;
    uint16_t screenAttributeSet = 0;
    VylPoint2I windowPosition{Unset, Unset};
    VylSize2I windowSize{Unset, Unset};
    VylKeyState keyEvent;
    VylDisplayMode screenMode;
    char title[64] = "";
    char startupError[200] = "";
};

State& state();

// The frame interval of the display that just opened.
void computeFrameInterval();
// The pointer input's hide nesting applied to a window that just opened.
void applyPointerState();

}  // namespace VylPlatform::detail
