/*
 * Opens and closes the display the application draws into: either the program's own screen with a
 * borderless window on it, or an ordinary window on the desktop. It keeps the one GL context
 * attached to whichever is open. openDisplay picks the mode, builds the window spec, sizes and
 * centres the window, recomputes the frame interval and binds the context; unbindGLContext and
 * closeDisplay must run before a new display opens. switchDisplayMode drives that cycle at run
 * time, and between calls the other functions read the position, size, mode and binding kept in
 * State.
 */
#include <algorithm>

#include "core/VylApplication.h"
#include "core/VylPointerInput.h"
#include "platform/VylAudioManager.h"
#include "platform/VylPlatform.h"
#include "platform/VylPlatformDelegate.h"
#include "platform/VylPlatformState.h"
#include "platform/host/Host.h"

namespace VylPlatform {

using detail::state;

namespace {

// The smallest inner size a resizable window may be given.
constexpr int32_t minimumWidth = 320;
// 320 divided by 16/9 (the float 1.7777778), truncated.
constexpr int32_t minimumHeight = 180;

}  // namespace

int32_t openDisplay(bool fullscreen, bool resizable, bool mouseMoves)
{
    detail::State& s = state();
    host::WindowSystem& windows = host::windows();
    // coverWindow is true only while a desktop-sized window stands in for an own screen that could
    // not be opened.
    s.coverWindow = false;

    if (fullscreen) {
        // The mode is chosen in this order: one already kept in State, then the user's choice from
        // the screen mode requester, then the desktop's mode.
        VylDisplayMode mode = s.screenMode;
        if (mode.modeId() == VylDisplayMode::NoMode) {
            mode = requestScreenMode(16);
            if (mode.modeId() == VylDisplayMode::NoMode) {
                mode = publicScreenMode();
            }
        }
        if (mode.modeId() != VylDisplayMode::NoMode) {
            s.screen = windows.openScreen(mode.width(), mode.height(), mode.depth(), s.title);
            if (s.screen) {
                s.screenMode = mode;
            }
        }
        // When the screen did not open, a window covering the desktop is used instead.
        s.coverWindow = s.screen == nullptr;
    }

    // Any stored position not above 0, including an unset one, opens the window at 0;
    // fitWindowToScreen can then move it.
    const int32_t left = s.windowPosition.x() > 0 ? s.windowPosition.x() : 0;
    const int32_t top = s.windowPosition.y() > 0 ? s.windowPosition.y() : 0;
    host::ModeInfo desktop;
    // Without the desktop mode no window opens, and the function still returns 0.
    if (windows.desktopMode(desktop)) {
        host::WindowSpec spec = buildWindowTags(s.screen, fullscreen, left, top, s.windowSize.width(),
                                                s.windowSize.height(), minimumWidth, minimumHeight, resizable,
                                                mouseMoves, s.title, s.title);
        // With no own screen, the full-screen spec has no screen mode to copy, so it takes the
        // desktop's size.
        if (fullscreen && !s.screen) {
            spec.innerWidth = desktop.width;
            spec.innerHeight = desktop.height;
        }
        s.window = windows.openWindow(spec);
        if (!s.window) {
            s.coverWindow = false;
            // -5 means no window opened; State then holds no window and coverWindow is false.
            return -5;
        }
        // Applies to the new window a hide that the pointer input already holds.
        detail::applyPointerState();
    } else {
        s.coverWindow = false;
    }

    // The next frame re-reads the window size and tells the application if it changed.
    s.resizePending = 1;
    fitWindowToScreen();
    // The frame interval follows the refresh of the mode now shown.
    detail::computeFrameInterval();
    bindGLContext();
    return 0;
}

void openDemoDisplay(bool fullscreen)
{
    detail::State& s = state();
    // The demo window is resizable only when it is not full-screen.
    openDisplay(fullscreen, !fullscreen, true);
    if (s.window) {
        s.screenAttributeSet = 1;
    }
}

void closeDisplay()
{
    detail::State& s = state();
    // The window closes first, because a full-screen window is opened on the own screen.
    if (s.window) {
        s.screenAttributeSet = 0;
        host::windows().closeWindow(s.window);
        s.window = nullptr;
    }
    s.coverWindow = false;
    if (s.screen) {
        host::windows().closeScreen(s.screen);
        s.screen = nullptr;
    }
}

void switchDisplayMode(bool toFullscreen)
{
    detail::State& s = state();
    // Decided from what is shown, so that a window covering the desktop in
    // place of an own screen still switches back to a window.
    VylApplication* app = s.application;
    // Without an application nothing could be reopened: closing the display
    // would take the window, and with it the close gadget, away.
    if (isFullscreenShown() == toFullscreen || !app) {
        return;
    }
    if (toFullscreen) {
        // For a plain window this records its current position and size in State, so a later
        // switch back reopens it where it was; initialWindowSize is not called on this path.
        fitWindowToScreen();
        app->willEnterFullscreen();
    } else {
        app->willEnterWindow();
    }
    // running stays 0 while no display exists, so a frame in between does not call the
    // application.
    s.running = 0;
    unbindGLContext();
    closeDisplay();
    const uint16_t id = app->applicationId();
    if (id == LauncherId) {
        openDisplay(false, false, true);
    } else if (id == DemoId) {
        openDemoDisplay(toFullscreen);
    }
    s.running = 1;
    // The next frame updates the device's screen size for the new display.
    s.resizePending = 1;
    if (toFullscreen) {
        app->didEnterFullscreen();
    } else {
        app->didEnterWindow();
    }
    setActivityPriority(s.screen != nullptr, isWindowActive() != 0);
}

namespace {

// The switch itself waits for the next frame tick; a request for what is
// already shown is refused.
uint16_t requestToggleTo(bool fullscreen)
{
    if (isFullscreenShown() == fullscreen) {
        return 0;
    }
    // The switch itself runs in frameTick, between frames.
    state().displayTogglePending = 1;
    return 1;
}

}  // namespace

uint16_t requestFullscreen()
{
    return requestToggleTo(true);
}

uint16_t requestWindowed()
{
    return requestToggleTo(false);
}

bool isFullscreen()
{
    return state().screen != nullptr;
}

bool isFullscreenShown()
{
    // A cover window counts only while its window is open.
    return state().screen != nullptr || (state().window != nullptr && state().coverWindow);
}

host::Window* window()
{
    return state().window;
}

host::Screen* screen()
{
    return state().screen;
}

uint16_t isWindowActive()
{
    return state().window && host::windows().isWindowActive(state().window) ? 1 : 0;
}

void screenToFront()
{
    if (state().screen) {
        host::windows().screenToFront(state().screen);
    }
}

// The launcher gets 600 by 320, the demo gets the delegate's window size, and anything else stays
// unset. Each axis is then capped at the desktop size when that size is known. Example: a 1920 by
// 1080 demo window on a 1280 by 720 desktop becomes 1280 by 720.
void initialWindowSize(uint16_t applicationId)
{
    detail::State& s = state();
    // An unset position makes fitWindowToScreen centre the window on that axis.
    s.windowPosition.set(detail::Unset, detail::Unset);
    if (applicationId == LauncherId) {
        s.windowSize.set(600, 320);
    } else if (applicationId == DemoId && s.delegate) {
        const VylSize2US size = s.delegate->windowSize();
        s.windowSize.set(size.width(), size.height());
    } else {
        s.windowSize.set(detail::Unset, detail::Unset);
    }
    const VylSize2I desktop = publicScreenSize();
    if (desktop.width() > 0 && s.windowSize.width() > desktop.width()) {
        s.windowSize.setWidth(desktop.width());
    }
    if (desktop.height() > 0 && s.windowSize.height() > desktop.height()) {
        s.windowSize.setHeight(desktop.height());
    }
}

uint16_t fitWindowToScreen()
{
    detail::State& s = state();
    // Only an ordinary window on the desktop is fitted; an own screen or a cover window already
    // matches its display.
    if (!s.window || s.screen || s.coverWindow) {
        return 0;
    }
    host::WindowSystem& windows = host::windows();
    const VylSize2I desktop = publicScreenSize();
    const host::WindowBox box = windows.windowBox(s.window);

    // The outer box is clamped to the desktop on each axis where the desktop size is known.
    int32_t width = box.width;
    int32_t height = box.height;
    if (desktop.width() > 0) {
        width = std::min(width, desktop.width());
    }
    if (desktop.height() > 0) {
        height = std::min(height, desktop.height());
    }
    int32_t left = box.left;
    int32_t top = box.top;
    // Example of centring: on a desktop 1920 wide, a window 600 wide gets left = (1920 - 600) / 2
    // = 660.
    if (s.windowPosition.x() == detail::Unset) {
        left = (desktop.width() - width) / 2;
    }
    if (s.windowPosition.y() == detail::Unset) {
        top = (desktop.height() - height) / 2;
    }
    if (width != box.width || height != box.height) {
        // sizeWindow and moveWindow take changes rather than absolute values, hence the
        // differences.
        windows.sizeWindow(s.window, width - box.width, height - box.height);
    }
    if (left != box.left || top != box.top) {
        windows.moveWindow(s.window, left - box.left, top - box.top);
    }
    // Reads the box back so that State holds what the host actually applied, inner size included,
    // for the next openDisplay.
    const host::WindowBox now = windows.windowBox(s.window);
    s.windowPosition.set(now.left, now.top);
    s.windowSize.set(now.innerWidth(), now.innerHeight());
    return 1;
}

host::WindowSpec buildWindowTags(host::Screen* screen, bool fullscreen, int32_t left, int32_t top, int32_t innerWidth,
                                 int32_t innerHeight, int32_t minWidth, int32_t minHeight, bool resizable,
                                 bool mouseMoves, const char* screenTitle, const char* windowTitle)
{
    host::WindowSpec spec;
    spec.reportMouse = mouseMoves;
    spec.title = screenTitle ? screenTitle : "";
    if (fullscreen) {
        // A full-screen window sits at 0,0 on the screen with a backdrop and takes the screen's
        // size; the position, minimum size, resize and window-title arguments are ignored on this
        // path.
        const host::ModeInfo mode = screen ? host::windows().screenMode(screen) : host::ModeInfo{};
        spec.screen = screen;
        spec.backdrop = true;
        spec.left = 0;
        spec.top = 0;
        spec.innerWidth = mode.width;
        spec.innerHeight = mode.height;
        return spec;
    }
    // Borders are 0 on this host, so the minimum inner size is the minimum.
    spec.title = windowTitle ? windowTitle : "";
    spec.left = left;
    spec.top = top;
    spec.innerWidth = innerWidth;
    spec.innerHeight = innerHeight;
    spec.minInnerWidth = minWidth;
    spec.minInnerHeight = minHeight;
    // The close gadget produces the close message that ends the program.
    spec.closeGadget = true;
    spec.resizable = resizable;
    return spec;
}

// Gives an empty mode when the desktop mode cannot be read, just as publicScreenSize gives 0 by 0;
// callers treat both as unknown.
VylDisplayMode publicScreenMode()
{
    host::ModeInfo desktop;
    if (!host::windows().desktopMode(desktop)) {
        return VylDisplayMode();
    }
    return VylDisplayMode(desktop.width, desktop.height, desktop.depth, desktop.id);
}

VylSize2I publicScreenSize()
{
    host::ModeInfo desktop;
    if (!host::windows().desktopMode(desktop)) {
        return VylSize2I(0, 0);
    }
    return VylSize2I(desktop.width, desktop.height);
}

// Asks the host's screen mode requester; a failed or refused request gives an empty mode, and
// openDisplay then falls back to the desktop.
VylDisplayMode requestScreenMode(uint32_t)
{
    host::ModeInfo chosen;
    if (!host::requesters().screenMode(chosen)) {
        return VylDisplayMode();
    }
    return VylDisplayMode(chosen.width, chosen.height, chosen.depth, chosen.id);
}

int32_t monitorInfo(uint32_t modeId, host::MonitorInfo* buffer)
{
    if (modeId == VylDisplayMode::NoMode || !buffer) {
        return -1;
    }
    return host::windows().monitorInfo(modeId, *buffer) ? 0 : -3;
}

int32_t dimensionInfo(uint32_t modeId, host::ModeInfo* buffer)
{
    if (modeId == VylDisplayMode::NoMode || !buffer) {
        return -1;
    }
    return host::windows().modeInfo(modeId, *buffer) ? 0 : -3;
}

// Calling it again keeps the existing context; a new context starts attached to nothing.
uint16_t createGLContext()
{
    detail::State& s = state();
    if (s.glContext) {
        return 1;
    }
    if (!host::gl().create()) {
        return 0;
    }
    s.glContext = true;
    s.glBinding = 0;
    return 1;
}

// glBinding 1 means the window is attached and 2 the own screen; any other value leaves nothing to
// detach and returns 0.
uint16_t unbindGLContext()
{
    detail::State& s = state();
    if (s.glBinding == 1) {
        host::gl().detachWindow(s.window);
    } else if (s.glBinding == 2) {
        host::gl().detachScreen(s.screen);
    } else {
        return 0;
    }
    s.glBinding = 0;
    return 1;
}

// Detaches first, then attaches to the own screen when there is one, else to the window. It
// returns 0 without a context, without a display, or when attaching fails, and glBinding is then
// 0.
uint16_t bindGLContext()
{
    detail::State& s = state();
    if (!s.glContext) {
        return 0;
    }
    unbindGLContext();
    if (s.screen) {
        if (!host::gl().attachScreen(s.screen)) {
            return 0;
        }
        s.glBinding = 2;
        return 1;
    }
    if (s.window) {
        if (!host::gl().attachWindow(s.window)) {
            return 0;
        }
        s.glBinding = 1;
        return 1;
    }
    return 0;
}

void destroyGLContext()
{
    detail::State& s = state();
    if (!s.glContext) {
        return;
    }
    // The context is detached before it is destroyed.
    unbindGLContext();
    host::gl().destroy();
    s.glContext = false;
    s.glBinding = 0;
}

uint32_t glBinding()
{
    return state().glBinding;
}

void setActivityPriority(bool fullscreen, bool active)
{
    // 2 for an active own screen, 1 for an active window, and 0 whenever the window is inactive;
    // the audio manager gets the same value for both its priorities.
    const int priority = active ? (fullscreen ? 2 : 1) : 0;
    host::setTaskPriority(priority);
    if (VylAudioManager* manager = VylAudioManager::instance()) {
        manager->setPriorities(priority, priority);
    }
}

void setPointerHidden(bool hidden)
{
    if (state().window) {
        host::windows().setPointerVisible(state().window, !hidden);
    }
}

void detail::applyPointerState()
{
    if (VylPointerInput::isCursorHidden()) {
        setPointerHidden(true);
    }
}

const VylDisplayMode& screenMode()
{
    return state().screenMode;
}

const VylPoint2I& windowPosition()
{
    return state().windowPosition;
}

const VylSize2I& windowSize()
{
    return state().windowSize;
}

const char* title()
{
    return state().title;
}

}  // namespace VylPlatform
