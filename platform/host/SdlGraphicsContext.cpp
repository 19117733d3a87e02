/*
 * Keeps one OpenGL context for every window and screen. create makes it on a hidden 1x1 anchor
 * window. attach makes it current on a real window, and detach hands it back to the anchor, so it
 * always has a drawable. current_ follows whichever window it is current on, and swap presents
 * only when that is not the anchor.
 */
#include <SDL2/SDL.h>

#include "platform/host/GLStartGuard.h"
#include "platform/host/GraphicsContext.h"
#include "platform/host/SdlWindowSystem.h"

namespace host {

SdlGraphicsContext::~SdlGraphicsContext() = default;

bool SdlGraphicsContext::create()
{
    // A second call keeps the existing context and succeeds.
    if (context_) {
        return true;
    }
    GLStartGuard guard;
    SDL_Window* anchor = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!anchor) {
        return false;
    }
    SDL_GLContext context = SDL_GL_CreateContext(anchor);
    // When the context is not made or the guard reports a refusal, the context and its window are
    // removed and nothing is kept.
    if (!context || guard.refused()) {
        if (context) {
            SDL_GL_DeleteContext(context);
        }
        SDL_DestroyWindow(anchor);
        return false;
    }
    anchor_ = anchor;
    context_ = context;
    current_ = anchor;
    // The frame timer paces the frames; a swap never waits for the display.
    SDL_GL_SetSwapInterval(0);
    return true;
}

void SdlGraphicsContext::destroy()
{
    if (!context_) {
        return;
    }
    // The context is released from the anchor before the context and then the anchor are
    // destroyed.
    SDL_GL_MakeCurrent(static_cast<SDL_Window*>(anchor_), nullptr);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(static_cast<SDL_Window*>(anchor_));
    context_ = nullptr;
    anchor_ = nullptr;
    current_ = nullptr;
}

bool SdlGraphicsContext::attach(void* sdlWindow)
{
    if (!context_ || !sdlWindow) {
        return false;
    }
    if (SDL_GL_MakeCurrent(static_cast<SDL_Window*>(sdlWindow), static_cast<SDL_GLContext>(context_)) != 0) {
        // On failure the context goes back to the anchor rather than being left without a current
        // window.
        detach();
        return false;
    }
    current_ = sdlWindow;
    return true;
}

void SdlGraphicsContext::detach()
{
    if (context_) {
        SDL_GL_MakeCurrent(static_cast<SDL_Window*>(anchor_), static_cast<SDL_GLContext>(context_));
        current_ = anchor_;
    }
}

bool SdlGraphicsContext::attachWindow(Window* window)
{
    return attach(SdlWindowSystem::sdlWindow(window));
}

void SdlGraphicsContext::detachWindow(Window*)
{
    detach();
}

bool SdlGraphicsContext::attachScreen(Screen* screen)
{
    return attach(SdlWindowSystem::sdlWindow(screen));
}

void SdlGraphicsContext::detachScreen(Screen*)
{
    detach();
}

void SdlGraphicsContext::swap()
{
    // Swapping the hidden anchor would show nothing, so it is skipped.
    if (context_ && current_ && current_ != anchor_) {
        SDL_GL_SwapWindow(static_cast<SDL_Window*>(current_));
    }
}

}  // namespace host
