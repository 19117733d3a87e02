#include <cstdarg>
#include <cstdio>
#include <cstring>

#include <SDL2/SDL.h>

#include "platform/host/GLStartGuard.h"
#include "platform/host/Libraries.h"
#include "platform/host/LibrarySymbol.h"
#include "platform/host/SdlWaiter.h"
#include "platform/host/Waiter.h"

namespace host {

namespace {

void silentLog(void*, int, SDL_LogPriority, const char*) {}

void ignoreWaylandMessage(const char*, va_list) {}

// The Wayland client library writes its own failures to stderr (without
// XDG_RUNTIME_DIR, a line as SDL tries it), and the program prints nothing
// of its own accord. The handler goes into the library SDL is about to load.
void silenceWayland()
{
    using Handler = void (*)(const char*, va_list);
    using SetHandler = void (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(
            librarySymbol("libwayland-client.so.0", "wl_log_set_handler_client"))) {
        set(&ignoreWaylandMessage);
    }
}

// Without a reachable display SDL falls back on a driver that shows nothing:
// the program would run where nobody sees it and no key reaches it. Such a
// driver serves only when it was asked for by name (headless runs and tests).
bool isInvisibleFallback()
{
    const char* chosen = SDL_GetCurrentVideoDriver();
    if (!chosen || (strcmp(chosen, "offscreen") != 0 && strcmp(chosen, "dummy") != 0)) {
        return false;
    }
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return !asked || !strstr(asked, chosen);
}

}  // namespace

bool SdlLibraries::open(Library library)
{
    error_[0] = '\0';
    switch (library) {
    case Library::Display:
        // The program prints nothing of SDL's own, and Ctrl-C is its own
        // break source rather than an SDL quit event.
        SDL_LogSetOutputFunction(silentLog, nullptr);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
        silenceWayland();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            snprintf(error_, sizeof(error_), "SDL video: %s", SDL_GetError());
            return false;
        }
        if (isInvisibleFallback()) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            snprintf(error_, sizeof(error_), "SDL video: no display found");
            return false;
        }
        return true;
    case Library::Events:
        if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
            snprintf(error_, sizeof(error_), "SDL events: %s", SDL_GetError());
            return false;
        }
        enableWakeEvents();
        installBreakHandlers();
        return true;
    case Library::Utility:
    case Library::Requesters:
        return true;
    case Library::GL: {
        GLStartGuard guard;
        if (SDL_GL_LoadLibrary(nullptr) != 0) {
            snprintf(error_, sizeof(error_), "%s", SDL_GetError());
            return false;
        }
        if (guard.refused()) {
            SDL_GL_UnloadLibrary();
            snprintf(error_, sizeof(error_), "%s", guard.description());
            return false;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        return true;
    }
    }
    return false;
}

void SdlLibraries::close(Library library)
{
    switch (library) {
    case Library::Display:
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        break;
    case Library::Events:
        removeBreakHandlers();
        disableWakeEvents();
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        break;
    case Library::Utility:
    case Library::Requesters:
        break;
    case Library::GL:
        SDL_GL_UnloadLibrary();
        break;
    }
}

}  // namespace host
