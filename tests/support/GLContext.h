#pragma once

#include <SDL2/SDL.h>

// A real OpenGL compatibility context on Mesa's software renderer, made
// without a display through SDL's offscreen video driver. Tests that check GL
// state or read pixels back create one; it is current while it lives.
class GLContext {
public:
    explicit GLContext(int width = 64, int height = 64);
    ~GLContext();
    GLContext(const GLContext&) = delete;
    GLContext& operator=(const GLContext&) = delete;

    bool ok() const { return context_ != nullptr; }
    const char* error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // RGBA of one pixel of the back buffer, origin bottom left.
    void pixel(int x, int y, unsigned char rgba[4]) const;

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    const char* error_ = "";
    int width_;
    int height_;
};

// Draws in pixels of a width x height view at the origin: viewport, an
// orthographic projection, origin bottom left, identity model view, cleared
// to opaque black, drawing in white.
void usePixelView(int width, int height);

// Fails the test with the reason when no context could be made: the test
// set-up installs Mesa, so a missing context is a fault, not a skip.
#define VYL_REQUIRE_GL(ctx) ASSERT_TRUE((ctx).ok()) << "no offscreen GL context: " << (ctx).error()
