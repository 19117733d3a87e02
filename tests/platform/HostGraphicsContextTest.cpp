/*
 * Tests the SDL-backed GL context together with windows and screens from SdlWindowSystem, and
 * skips when no video is available. Each test opens the GL library through SdlLibraries, then
 * creates the context before any window exists, and tears down in reverse order: detach, close the
 * window, destroy the context, close the library. The first test makes a texture while attached to
 * a plain window and reads it back after attaching to a full-screen window on its own screen. This
 * shows that one context serves both. The second test checks that a minimum inner size enlarges
 * the drawable as well as the window.
 */
#include <GL/gl.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/host/GraphicsContext.h"
#include "platform/host/Libraries.h"
#include "platform/host/SdlWindowSystem.h"
#include "support/OffscreenVideo.h"

TEST(HostGraphicsContext, OneContextOutlivesTheWindowsItIsMadeCurrentOn)
{
    VYL_REQUIRE_VIDEO();
    host::SdlLibraries libraries;
    ASSERT_TRUE(libraries.open(host::Library::GL)) << libraries.lastError();
    host::SdlWindowSystem windows;
    host::SdlGraphicsContext gl;
    // The context is created with no window at all and is made current on each window later
    // through attach.
    ASSERT_TRUE(gl.create());
    EXPECT_TRUE(gl.create()) << "a second create keeps the one context";

    host::WindowSpec spec;
    spec.innerWidth = 64;
    spec.innerHeight = 64;
    host::Window* first = windows.openWindow(spec);
    ASSERT_NE(first, nullptr);
    // GL calls below act on this window only once attachWindow has made the context current on it.
    ASSERT_TRUE(gl.attachWindow(first));
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const unsigned char texel[4] = {10, 20, 30, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char pixel[4] = {};
    // Reads one pixel of the clear: index 1 is green, and a clear colour of 1.0 gives 255.
    glReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[1], 255);
    gl.swap();
    // The window is detached before it is closed, the same order kept for the screen further down.
    gl.detachWindow(first);
    windows.closeWindow(first);

    host::ModeInfo desktop;
    ASSERT_TRUE(windows.desktopMode(desktop));
    // The screen is opened at the desktop's own width and height, with depth 32 and an empty
    // title.
    host::Screen* screen = windows.openScreen(desktop.width, desktop.height, 32, "");
    ASSERT_NE(screen, nullptr);
    host::WindowSpec full;
    full.screen = screen;
    full.backdrop = true;
    host::Window* second = windows.openWindow(full);
    ASSERT_NE(second, nullptr);
    // After the switch, the texture name from the first window must still be valid and hold its
    // texel 10, 20, 30, so the context was kept, not remade.
    ASSERT_TRUE(gl.attachScreen(screen));
    EXPECT_TRUE(glIsTexture(texture));
    unsigned char read[4] = {};
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, read);
    EXPECT_EQ(read[0], 10);
    EXPECT_EQ(read[2], 30);
    gl.detachScreen(screen);
    windows.closeWindow(second);
    windows.closeScreen(screen);

    // Cleanup mirrors setup: texture, then context, then the GL library.
    glDeleteTextures(1, &texture);
    gl.destroy();
    libraries.close(host::Library::GL);
}

// Asked below its minimum, the window is as large as the minimum, and so is
// what GL draws into: a clear reaches the far corner, not only the size asked.
TEST(HostGraphicsContext, AWindowAskedBelowItsMinimumIsDrawnWhole)
{
    VYL_REQUIRE_VIDEO();
    host::SdlLibraries libraries;
    ASSERT_TRUE(libraries.open(host::Library::GL)) << libraries.lastError();
    host::SdlWindowSystem windows;
    host::SdlGraphicsContext gl;
    ASSERT_TRUE(gl.create());

    host::WindowSpec spec;
    spec.innerWidth = 192;
    spec.innerHeight = 108;
    spec.minInnerWidth = 320;
    spec.minInnerHeight = 180;
    spec.resizable = true;
    host::Window* window = windows.openWindow(spec);
    ASSERT_NE(window, nullptr);
    const host::WindowBox box = windows.windowBox(window);
    // Asked 192 by 108 with a minimum of 320 by 180, the box reports the minimum.
    EXPECT_EQ(box.innerWidth(), 320);
    EXPECT_EQ(box.innerHeight(), 180);

    ASSERT_TRUE(gl.attachWindow(window));
    // The viewport comes from the box, not from the spec, so the read at (319, 179) tests the far
    // corner of the enlarged drawable.
    glViewport(0, 0, box.innerWidth(), box.innerHeight());
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char pixel[4] = {};
    glReadPixels(box.innerWidth() - 1, box.innerHeight() - 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[1], 255) << "the far corner lies outside what GL draws into";

    gl.detachWindow(window);
    windows.closeWindow(window);
    gl.destroy();
    libraries.close(host::Library::GL);
}
