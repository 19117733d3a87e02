/*
 * Pins Mesa's modules with RTLD_NODELETE and starts SDL video and events on the offscreen driver
 * once per process.
 */
#include "support/OffscreenVideo.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>

void pinMesaModules()
{
    static const char* const modules[] = {
        "libEGL_mesa.so.0",
        "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
    };
    for (const char* module : modules) {
        // The result is not checked, so a module that is absent is simply skipped.
        dlopen(module, RTLD_NOW | RTLD_NODELETE | RTLD_GLOBAL);
    }
}

bool startOffscreenVideo(std::string* error)
{
    pinMesaModules();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Keeps SDL from installing its own signal handlers.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) {
            *error = SDL_GetError();
        }
        return false;
    }
    return true;
}
