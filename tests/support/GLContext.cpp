/*
 * Makes a hidden SDL window with an OpenGL compatibility context on the offscreen driver. When a
 * step fails, the constructor stops there and stores SDL's error text, which leaves ok() false.
 * The destructor frees only what was made and leaves video running. usePixelView sets
 * fixed-function state that maps drawing coordinates straight to pixels.
 */
#include "support/GLContext.h"

#include <GL/gl.h>

#include "support/OffscreenVideo.h"

GLContext::GLContext(int width, int height) : width_(width), height_(height)
{
    // The modules are pinned before video starts loading the GL driver.
    pinMesaModules();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Video stays initialised for the whole test process, Mesa's modules pinned.
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = SDL_GetError();
        return;
    }
    // These attributes have to be set before the window is created, because SDL applies them when
    // it creates the window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window_ = SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window_) {
        error_ = SDL_GetError();
        return;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error_ = SDL_GetError();
        return;
    }
    glViewport(0, 0, width, height);
}

GLContext::~GLContext()
{
    if (context_) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
}

void GLContext::pixel(int x, int y, unsigned char rgba[4]) const
{
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void usePixelView(int width, int height)
{
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Maps x from 0 to width and y from 0 to height onto the viewport, so a vertex at (10.5, 20.5)
    // falls in the centre of pixel (10, 20).
    glOrtho(0.0, width, 0.0, height, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}
