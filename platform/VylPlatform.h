#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/VylDisplayMode.h"
#include "math/VylPoint2I.h"
#include "math/VylSize2I.h"
#include "platform/host/TimeVal.h"

class VylApplication;
class VylPlatformDelegate;

namespace host {
class Screen;
class Window;
struct ModeInfo;
struct MonitorInfo;
struct WindowSpec;
}  // namespace host

// The platform layer: program start-up and shutdown, the display with its one
// GL context, the frame loop paced by the display's refresh and the
// translation of window messages into the application's input. Module state
// and free functions; everything runs on the main thread.
namespace VylPlatform {

// What `init` answers: ready, the arguments were handled (help) and the
// program ends, or the start-up failure: a library that did not open, no
// frame timer, no GL context.
enum StartupResult : int32_t {
    Ready = 0,
    ArgumentsHandled = 1,
    NoDisplay = -1,
    NoEventSource = -2,
    NoUtilities = -3,
    NoRequesters = -4,
    NoGLLibrary = -5,
    NoFrameTimer = -6,
    NoGLContext = -7,
};

// Application ids.
constexpr uint16_t LauncherId = 1;
constexpr uint16_t DemoId = 2;

// --- entry, start-up and shutdown ---
void setDelegate(VylPlatformDelegate* delegate);
void collectArguments(int argc, const char* const* argv, int first);
const std::vector<std::string>& arguments();
// A `StartupResult`.
int32_t init();
// Why start-up failed, as one line.
const char* startupError();
int32_t runLoop();
void shutdown();
bool startApplication(uint16_t applicationId);
void setPathRoots();
void fillDeviceInfo();
VylApplication* application();

// --- display, window and GL context ---
int32_t openDisplay(bool fullscreen, bool resizable, bool mouseMoves);
void openDemoDisplay(bool fullscreen);
void closeDisplay();
void switchDisplayMode(bool toFullscreen);
uint16_t requestFullscreen();
uint16_t requestWindowed();
// The own screen is open.
bool isFullscreen();
// A full-screen display is shown: the own screen, or a window covering the
// desktop when no own screen could be had.
bool isFullscreenShown();
host::Window* window();
host::Screen* screen();
uint16_t isWindowActive();
void screenToFront();
void initialWindowSize(uint16_t applicationId);
uint16_t fitWindowToScreen();
host::WindowSpec buildWindowTags(host::Screen* screen, bool fullscreen, int32_t left, int32_t top, int32_t innerWidth,
                                 int32_t innerHeight, int32_t minWidth, int32_t minHeight, bool resizable,
                                 bool mouseMoves, const char* screenTitle, const char* windowTitle);
VylDisplayMode publicScreenMode();
VylSize2I publicScreenSize();
VylDisplayMode requestScreenMode(uint32_t optionValue);
// 0 read; -1 no id or buffer; -3 not available.
int32_t monitorInfo(uint32_t modeId, host::MonitorInfo* buffer);
// Size and depth of a mode: 0 read; -1 no id or buffer; -3 not available.
int32_t dimensionInfo(uint32_t modeId, host::ModeInfo* buffer);
uint16_t createGLContext();
void destroyGLContext();
uint16_t bindGLContext();
uint16_t unbindGLContext();
// 0 not attached, 1 the window, 2 the own screen.
uint32_t glBinding();
void setActivityPriority(bool fullscreen, bool active);
// The pointer of the open window; the pointer input's hide nesting drives it.
void setPointerHidden(bool hidden);
const VylDisplayMode& screenMode();
const VylPoint2I& windowPosition();
const VylSize2I& windowSize();
const char* title();

// --- main loop and frame pacing ---
int32_t frameTick();
int32_t frame();
int32_t openFrameTimer();
void startFrameTimer(host::TimeVal delay);
void abortFrameTimer();
void closeFrameTimer();
void restartFrameTimer();
void drainAudioPort();
// 0; -1 for no mode id; -2 when the monitor information cannot be read.
// The vertical rate is in millihertz, the horizontal one in hertz.
int32_t refreshRates(uint32_t modeId, uint32_t* verticalRate, uint32_t* horizontalRate);
// One display refresh from the monitor timing; 60 Hz when the timing gives
// no usable period.
host::TimeVal frameIntervalFor(uint32_t totalRows, uint32_t totalColorClocks);
const host::TimeVal& frameInterval();
const host::TimeVal& frameStart();
uint16_t isRunning();
uint16_t isDisplayTogglePending();
uint16_t isResizePending();

// --- input translation ---
uint16_t handleWindowMessages();
uint16_t qualifierToModifiers(uint16_t qualifier);
// The key code (SDL 1.2 numbering) of a raw key, 65535 for none.
uint16_t keyCodeForRawKey(uint8_t rawKey);

}  // namespace VylPlatform
