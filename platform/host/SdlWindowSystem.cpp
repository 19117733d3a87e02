/*
 * Puts SDL video behind the window system: display modes listed once per size, screens that record
 * a fullscreen mode, and windows whose SDL events become queued messages. pump drains SDL's queue,
 * and dispatch routes each event by window id to an SdlWindow, turning keys and buttons into raw
 * codes and qualifiers; nextMessage pops them in arrival order. windows_ holds the open windows
 * with the newest last, and a screen's window field links it to the fullscreen window opened on
 * it. keysDown_ remembers held keys across events so repeats can be marked.
 */
#include "platform/host/SdlWindowSystem.h"

#include <algorithm>
#include <new>

#include "platform/host/RawKeys.h"

namespace host {

namespace {

bool videoReady()
{
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

// A mode of a size the ids can name.
bool toModeInfo(const SDL_DisplayMode& mode, ModeInfo& out)
{
    // Zero or negative sizes, and sizes wider than 0x7FFF or higher than 0xFFFF, are refused
    // rather than wrapped.
    if (mode.w < 1 || mode.w > 0x7FFF || mode.h < 1 || mode.h > 0xFFFF) {
        return false;
    }
    out.width = uint16_t(mode.w);
    out.height = uint16_t(mode.h);
    // The depth is the bits per pixel of SDL's pixel format.
    out.depth = uint8_t(SDL_BITSPERPIXEL(mode.format));
    out.id = modeIdFor(out.width, out.height);
    return true;
}

int16_t clamp16(int32_t v)
{
    // Positions outside the 16-bit range are pinned: x = 40000 becomes 32767.
    return int16_t(std::clamp<int32_t>(v, -32768, 32767));
}

}  // namespace

bool SdlWindowSystem::desktopMode(ModeInfo& out)
{
    SDL_DisplayMode mode{};
    if (!videoReady() || SDL_GetDesktopDisplayMode(0, &mode) != 0) {
        return false;
    }
    return toModeInfo(mode, out);
}

void SdlWindowSystem::refreshModes()
{
    // Cleared first, so without video the list ends up empty.
    modes_.clear();
    if (!videoReady()) {
        return;
    }
    auto add = [this](const SDL_DisplayMode& sdlMode) {
        Mode mode;
        if (!toModeInfo(sdlMode, mode.info)) {
            return;
        }
        mode.refreshRate = sdlMode.refresh_rate;
        // One entry per size: the ids name sizes, so the deepest mode and the
        // highest rate of a size stand for it.
        for (Mode& known : modes_) {
            // For example, 1920x1080 at 32 bits and 60 Hz followed by 24 bits and 144 Hz leaves
            // one entry with depth 32 and rate 144.
            if (known.info.id == mode.info.id) {
                known.info.depth = std::max(known.info.depth, mode.info.depth);
                known.refreshRate = std::max(known.refreshRate, mode.refreshRate);
                return;
            }
        }
        modes_.push_back(mode);
    };
    const int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(0, i, &mode) == 0) {
            add(mode);
        }
    }
    // Some drivers list no usable mode; the desktop is always one.
    SDL_DisplayMode desktop{};
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        // A desktop size that is already listed merges into its entry instead of appearing twice.
        add(desktop);
    }
}

const SdlWindowSystem::Mode* SdlWindowSystem::findMode(uint32_t id)
{
    // The list is made on first use. The answer points into modes_ and holds only until the next
    // refreshModes clears it.
    if (modes_.empty()) {
        refreshModes();
    }
    for (const Mode& mode : modes_) {
        if (mode.info.id == id) {
            return &mode;
        }
    }
    return nullptr;
}

uint32_t SdlWindowSystem::nextModeId(uint32_t previous)
{
    if (previous == ModeNone) {
        // Starting a walk refreshes the list, so the ids that follow come from one snapshot. An
        // unknown id, or the last one, ends the walk with ModeNone.
        refreshModes();
        return modes_.empty() ? ModeNone : modes_.front().info.id;
    }
    for (size_t i = 0; i + 1 < modes_.size(); ++i) {
        if (modes_[i].info.id == previous) {
            return modes_[i + 1].info.id;
        }
    }
    return ModeNone;
}

bool SdlWindowSystem::modeInfo(uint32_t id, ModeInfo& out)
{
    const Mode* mode = findMode(id);
    if (!mode) {
        return false;
    }
    out = mode->info;
    return true;
}

bool SdlWindowSystem::monitorInfo(uint32_t id, MonitorInfo& out)
{
    int rate = 0;
    SDL_DisplayMode desktop{};
    ModeInfo desktopInfo;
    // The desktop's current rate is used when the id names the desktop's size; otherwise the
    // highest rate listed for that size is used.
    if (videoReady() && SDL_GetDesktopDisplayMode(0, &desktop) == 0 && toModeInfo(desktop, desktopInfo) &&
        desktopInfo.id == id) {
        rate = desktop.refresh_rate;
    } else if (const Mode* mode = findMode(id)) {
        rate = mode->refreshRate;
    }
    // With no rate known there is nothing to derive the rows from.
    if (rate <= 0) {
        return false;
    }
    // SDL knows the rate, not the beam: one colour clock per line and as many
    // lines as make the frame last one period.
    out.totalColorClocks = 1;
    // 1e9 / (rate × 280), rounded by adding half the divisor: at 60 Hz, (1000000000 + 8400) /
    // 16800 gives 59524 rows.
    out.totalRows = uint32_t((1000000000ull + uint64_t(rate) * 140) / (uint64_t(rate) * 280));
    return true;
}

Screen* SdlWindowSystem::openScreen(uint16_t width, uint16_t height, uint8_t depth, const char*)
{
    (void)depth;
    if (!videoReady() || width == 0 || height == 0) {
        return nullptr;
    }
    SDL_DisplayMode wanted{};
    wanted.w = width;
    wanted.h = height;
    SDL_DisplayMode chosen{};
    // SDL picks the listed mode nearest this size. The screen only records it; the display changes
    // when a window is opened on the screen.
    if (!SDL_GetClosestDisplayMode(0, &wanted, &chosen)) {
        // Drivers without a mode list still show their desktop.
        SDL_DisplayMode desktop{};
        // The desktop is used only when it has exactly the requested size.
        if (SDL_GetDesktopDisplayMode(0, &desktop) != 0 || desktop.w != width || desktop.h != height) {
            return nullptr;
        }
        chosen = desktop;
    }
    SdlScreen* screen = new (std::nothrow) SdlScreen();
    if (!screen) {
        return nullptr;
    }
    screen->mode = chosen;
    if (!toModeInfo(chosen, screen->info)) {
        delete screen;
        return nullptr;
    }
    return screen;
}

void SdlWindowSystem::closeScreen(Screen* screen)
{
    delete static_cast<SdlScreen*>(screen);
}

ModeInfo SdlWindowSystem::screenMode(Screen* screen)
{
    return screen ? static_cast<SdlScreen*>(screen)->info : ModeInfo{};
}

void SdlWindowSystem::screenToFront(Screen* screen)
{
    SdlScreen* s = static_cast<SdlScreen*>(screen);
    if (s && s->window) {
        // Raising a screen raises the fullscreen window opened on it; a screen without one is left
        // as it is.
        SDL_RaiseWindow(s->window->sdl);
    }
}

Window* SdlWindowSystem::openWindow(const WindowSpec& spec)
{
    if (!videoReady()) {
        return nullptr;
    }
    SdlScreen* screen = static_cast<SdlScreen*>(spec.screen);
    // Created hidden and shown only once its fullscreen mode or minimum size has been set.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    if (spec.resizable && !spec.backdrop) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    if (spec.backdrop) {
        flags |= SDL_WINDOW_BORDERLESS;
    }
    int x = spec.left;
    int y = spec.top;
    // Made at no less than its minimum: a window SDL grows after creation can
    // keep a drawable of the first size (the offscreen driver does), and the
    // program would draw into a corner of it.
    int w = std::max({spec.innerWidth, spec.minInnerWidth, 1});
    int h = std::max({spec.innerHeight, spec.minInnerHeight, 1});
    if (screen) {
        // On a screen, the spec's position and size give way to the screen's mode, and SDL places
        // the window.
        x = SDL_WINDOWPOS_UNDEFINED;
        y = SDL_WINDOWPOS_UNDEFINED;
        w = screen->info.width;
        h = screen->info.height;
    }
    SDL_Window* sdl = SDL_CreateWindow(spec.title ? spec.title : "", x, y, w, h, flags);
    if (!sdl) {
        return nullptr;
    }
    bool ok = true;
    if (screen) {
        // Fullscreen at the screen's recorded mode; if either step fails, the window is destroyed
        // and null is answered.
        ok = SDL_SetWindowDisplayMode(sdl, &screen->mode) == 0 &&
             SDL_SetWindowFullscreen(sdl, SDL_WINDOW_FULLSCREEN) == 0;
    } else if (spec.backdrop) {
        // A backdrop without a screen covers the desktop at its current mode.
        ok = SDL_SetWindowFullscreen(sdl, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
    } else if (spec.minInnerWidth > 0 && spec.minInnerHeight > 0) {
        // A minimum is set only when both sides are given.
        SDL_SetWindowMinimumSize(sdl, spec.minInnerWidth, spec.minInnerHeight);
    }
    SdlWindow* window = ok ? new (std::nothrow) SdlWindow() : nullptr;
    if (!window) {
        SDL_DestroyWindow(sdl);
        return nullptr;
    }
    window->sdl = sdl;
    window->id = SDL_GetWindowID(sdl);
    window->screen = screen;
    window->reportMouse = spec.reportMouse;
    if (screen) {
        // The screen keeps the newest window opened on it; screenToFront and sdlWindow(Screen*)
        // follow this link.
        screen->window = window;
    }
    windows_.push_back(window);
    SDL_ShowWindow(sdl);
    SDL_RaiseWindow(sdl);
    // New windows show the pointer.
    SDL_ShowCursor(SDL_ENABLE);
    return window;
}

void SdlWindowSystem::closeWindow(Window* handle)
{
    SdlWindow* window = static_cast<SdlWindow*>(handle);
    if (!window) {
        return;
    }
    // Taken out of the list before SDL destroys it, so no later event is routed to it; its unread
    // messages go with it.
    windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
    if (window->screen && window->screen->window == window) {
        // The screen's link is cleared only while it still names this window.
        window->screen->window = nullptr;
    }
    SDL_DestroyWindow(window->sdl);
    delete window;
}

WindowBox SdlWindowSystem::windowBox(Window* handle)
{
    WindowBox box;
    SdlWindow* window = static_cast<SdlWindow*>(handle);
    if (window) {
        // A null window answers WindowBox's default values.
        SDL_GetWindowPosition(window->sdl, &box.left, &box.top);
        SDL_GetWindowSize(window->sdl, &box.width, &box.height);
    }
    return box;
}

void SdlWindowSystem::sizeWindow(Window* handle, int32_t dx, int32_t dy)
{
    SdlWindow* window = static_cast<SdlWindow*>(handle);
    if (window) {
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(window->sdl, &w, &h);
        // Sizes are kept at 1 pixel or more: a 100-wide window shrunk by 150 becomes 1 wide.
        SDL_SetWindowSize(window->sdl, std::max(w + dx, 1), std::max(h + dy, 1));
    }
}

void SdlWindowSystem::moveWindow(Window* handle, int32_t dx, int32_t dy)
{
    SdlWindow* window = static_cast<SdlWindow*>(handle);
    if (window) {
        int x = 0;
        int y = 0;
        SDL_GetWindowPosition(window->sdl, &x, &y);
        SDL_SetWindowPosition(window->sdl, x + dx, y + dy);
    }
}

bool SdlWindowSystem::isWindowActive(Window* handle)
{
    SdlWindow* window = static_cast<SdlWindow*>(handle);
    return window && (SDL_GetWindowFlags(window->sdl) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void SdlWindowSystem::setPointerVisible(Window* handle, bool visible)
{
    SdlWindow* window = static_cast<SdlWindow*>(handle);
    if (window) {
        window->pointerVisible = visible;
        // SDL's cursor is shared by all windows, so the choice is also stored on the window and
        // applied again when it regains focus.
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    }
}

bool SdlWindowSystem::nextMessage(Window* handle, Message& out)
{
    SdlWindow* window = static_cast<SdlWindow*>(handle);
    if (!window) {
        return false;
    }
    // Pumping first moves pending SDL events into the queues, so a message is not missed just
    // because nobody waited.
    pump();
    if (window->messages.empty()) {
        return false;
    }
    out = window->messages.front();
    window->messages.pop_front();
    return true;
}

void SdlWindowSystem::pump()
{
    if (!SDL_WasInit(SDL_INIT_EVENTS)) {
        return;
    }
    SDL_PumpEvents();
    SDL_Event event;
    // Every event type is taken off SDL's queue, so wake events and other events that dispatch
    // ignores are drained as well.
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        dispatch(event);
    }
}

bool SdlWindowSystem::hasMessages() const
{
    for (const SdlWindow* window : windows_) {
        if (!window->messages.empty()) {
            return true;
        }
    }
    return false;
}

SDL_Window* SdlWindowSystem::sdlWindow(Window* window)
{
    return window ? static_cast<SdlWindow*>(window)->sdl : nullptr;
}

SDL_Window* SdlWindowSystem::sdlWindow(Screen* screen)
{
    SdlScreen* s = static_cast<SdlScreen*>(screen);
    return s && s->window ? s->window->sdl : nullptr;
}

SdlWindow* SdlWindowSystem::windowFor(uint32_t sdlId)
{
    // Events made without a focused window (a synthetic key, a display
    // without focus) belong to the newest window.
    if (sdlId == 0) {
        return windows_.empty() ? nullptr : windows_.back();
    }
    // An id with no open window, such as one already closed, gives null and the event is dropped.
    for (SdlWindow* window : windows_) {
        if (window->id == sdlId) {
            return window;
        }
    }
    return nullptr;
}

void SdlWindowSystem::post(SdlWindow* window, uint32_t messageClass, uint16_t code, uint16_t qualifier)
{
    Message message;
    message.messageClass = messageClass;
    message.code = code;
    message.qualifier = qualifier;
    // The message carries the last pointer position stored for the window, not one read now.
    message.mouseX = window->mouseX;
    message.mouseY = window->mouseY;
    window->messages.push_back(message);
}

void SdlWindowSystem::dispatch(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_WINDOWEVENT: {
        SdlWindow* window = windowFor(event.window.windowID);
        if (!window) {
            return;
        }
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            post(window, MsgCloseWindow, 0, 0);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            post(window, MsgNewSize, 0, 0);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            post(window, MsgRefreshWindow, 0, 0);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // The pointer state of the window gaining focus is applied again, because SDL's cursor
            // is shared.
            SDL_ShowCursor(window->pointerVisible ? SDL_ENABLE : SDL_DISABLE);
            post(window, MsgActiveWindow, 0, 0);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            post(window, MsgInactiveWindow, 0, 0);
            break;
        default:
            break;
        }
        return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        SdlWindow* window = windowFor(event.key.windowID);
        // Keys without a raw code are dropped before any key state changes.
        const int raw = rawKeyForScancode(event.key.keysym.scancode);
        if (raw < 0) {
            return;
        }
        // A press of a key already down is a repeat, also when SDL calls it
        // new. Releases sent for a window that is gone are SDL forgetting the
        // keys as the focused window closed: the key is still held.
        const bool repeat = event.key.repeat || (event.type == SDL_KEYDOWN && keysDown_.test(size_t(raw)));
        if (event.type == SDL_KEYDOWN) {
            // Example: a key held while its window closes gets a release naming the closed window.
            // Its bit stays set, so the next press of that key is marked as a repeat until it is
            // released over an open window.
            keysDown_.set(size_t(raw));
        } else if (window) {
            keysDown_.reset(size_t(raw));
        }
        if (!window) {
            return;
        }
        uint16_t qualifier = qualifierFromModifiers(event.key.keysym.mod) |
                             qualifierFromButtons(SDL_GetMouseState(nullptr, nullptr));
        if (isKeypadScancode(event.key.keysym.scancode)) {
            qualifier |= QualNumericPad;
        }
        if (repeat) {
            qualifier |= QualRepeat;
        }
        // A release carries the key-up bit over the raw code: raw 0x20 released gives 0x20 |
        // RawKeyUp.
        const uint16_t code = uint16_t(raw) | (event.type == SDL_KEYUP ? RawKeyUp : 0);
        post(window, MsgRawKey, code, qualifier);
        return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        SdlWindow* window = windowFor(event.button.windowID);
        if (!window) {
            return;
        }
        uint16_t code = 0;
        switch (event.button.button) {
        case SDL_BUTTON_LEFT: code = ButtonSelectDown; break;
        case SDL_BUTTON_RIGHT: code = ButtonMenuDown; break;
        case SDL_BUTTON_MIDDLE: code = ButtonMiddleDown; break;
        // Any other button posts nothing.
        default: return;
        }
        if (event.type == SDL_MOUSEBUTTONUP) {
            code |= RawKeyUp;
        }
        // The position is stored before posting, so the message carries the point where the click
        // happened.
        window->mouseX = clamp16(event.button.x);
        window->mouseY = clamp16(event.button.y);
        const uint16_t qualifier = qualifierFromModifiers(uint16_t(SDL_GetModState())) |
                                   qualifierFromButtons(SDL_GetMouseState(nullptr, nullptr));
        post(window, MsgMouseButtons, code, qualifier);
        return;
    }
    case SDL_MOUSEMOTION: {
        SdlWindow* window = windowFor(event.motion.windowID);
        if (!window) {
            return;
        }
        window->mouseX = clamp16(event.motion.x);
        window->mouseY = clamp16(event.motion.y);
        // Motion always updates the stored position; a message is posted only for windows that
        // asked for mouse reports.
        if (window->reportMouse) {
            const uint16_t qualifier = qualifierFromModifiers(uint16_t(SDL_GetModState())) |
                                       qualifierFromButtons(event.motion.state);
            post(window, MsgMouseMove, 0, qualifier);
        }
        return;
    }
    default:
        return;
    }
}

}  // namespace host
