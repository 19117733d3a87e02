/*
 * Tests SdlWindowSystem: display modes and their size-based ids, the turning of SDL events into
 * per-window host Messages, window geometry, and screens carrying a full-screen window. Tests push
 * SDL events straight onto SDL's queue, addressed by the SDL window ID that idOf reads from a host
 * window. They then pull Messages with nextMessage and check the code, qualifier and position.
 * SetUp flushes SDL's queue, and open() drains whatever messages opening a window produced. As a
 * result each test sees only the events it pushes.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/host/SdlWindowSystem.h"
#include "support/OffscreenVideo.h"

namespace {

class HostWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        VYL_REQUIRE_VIDEO();
        // Clears events left in SDL's queue by earlier tests.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    host::Window* open(bool reportMouse = true)
    {
        host::WindowSpec spec;
        spec.left = 10;
        spec.top = 20;
        spec.innerWidth = 320;
        spec.innerHeight = 180;
        spec.reportMouse = reportMouse;
        spec.title = "test";
        host::Window* window = windows.openWindow(spec);
        // Pumps, then drops every message the opening produced, so the queue starts empty for the
        // test.
        windows.pump();
        host::Message drop;
        while (window && windows.nextMessage(window, drop)) {
        }
        return window;
    }

    uint32_t idOf(host::Window* window)
    {
        // Pushed events are routed by this ID, so they must carry it to reach the host window.
        return SDL_GetWindowID(host::SdlWindowSystem::sdlWindow(window));
    }

    void pushKey(uint32_t windowId, Uint32 type, SDL_Scancode scancode, Uint16 mod, Uint8 repeat = 0)
    {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = windowId;
        // The state follows the type, and a non-zero repeat marks an auto-repeat press.
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.repeat = repeat;
        event.key.keysym.scancode = scancode;
        event.key.keysym.mod = mod;
        SDL_PushEvent(&event);
    }

    host::SdlWindowSystem windows;
};

}  // namespace

TEST_F(HostWindows, DesktopAndModesUseSizeIds)
{
    host::ModeInfo desktop;
    ASSERT_TRUE(windows.desktopMode(desktop));
    // Mode ids come from width and height through modeIdFor. The desktop id is non-zero and fits
    // in 31 bits.
    EXPECT_EQ(desktop.id, host::modeIdFor(desktop.width, desktop.height));
    EXPECT_NE(desktop.id, 0u);
    EXPECT_LE(desktop.id, 0x7FFFFFFFu);

    bool desktopListed = false;
    int count = 0;
    // nextModeId(ModeNone) starts the walk and returns ModeNone at the end. The count bound stops
    // the test if the chain loops.
    for (uint32_t id = windows.nextModeId(host::ModeNone); id != host::ModeNone; id = windows.nextModeId(id)) {
        host::ModeInfo mode;
        ASSERT_TRUE(windows.modeInfo(id, mode));
        EXPECT_EQ(mode.id, host::modeIdFor(mode.width, mode.height));
        EXPECT_GT(mode.width, 0);
        desktopListed = desktopListed || id == desktop.id;
        ASSERT_LT(++count, 1000);
    }
    EXPECT_TRUE(desktopListed) << "the desktop is always one of the modes";
    host::ModeInfo none;
    // No mode is 7 by 3, so modeInfo answers false.
    EXPECT_FALSE(windows.modeInfo(host::modeIdFor(7, 3), none));
}

TEST_F(HostWindows, KeysBecomeRawKeyMessagesWithQualifiers)
{
    host::Window* window = open();
    ASSERT_NE(window, nullptr);
    const uint32_t id = idOf(window);
    pushKey(id, SDL_KEYDOWN, SDL_SCANCODE_A, KMOD_LSHIFT);
    pushKey(id, SDL_KEYDOWN, SDL_SCANCODE_A, KMOD_LSHIFT, 1);
    pushKey(id, SDL_KEYUP, SDL_SCANCODE_A, KMOD_NONE);
    pushKey(id, SDL_KEYDOWN, SDL_SCANCODE_KP_5, KMOD_NONE);
    pushKey(id, SDL_KEYDOWN, SDL_SCANCODE_F, KMOD_RGUI);
    pushKey(id, SDL_KEYDOWN, SDL_SCANCODE_F13, KMOD_NONE);  // no raw key: not reported

    // The repeat carries QualRepeat, and the release carries RawKeyUp with no qualifier since its
    // mod is none. Keypad keys add QualNumericPad. F13 has no raw key, so exactly five messages
    // arrive.
    struct Expected {
        uint16_t code;
        uint16_t qualifier;
    } expected[] = {
        {0x20, host::QualLeftShift},
        {0x20, host::QualLeftShift | host::QualRepeat},
        {0x20 | host::RawKeyUp, 0},
        {0x2E, host::QualNumericPad},
        {0x23, host::QualRightCommand},
    };
    for (const Expected& e : expected) {
        host::Message message;
        ASSERT_TRUE(windows.nextMessage(window, message));
        EXPECT_EQ(message.messageClass, uint32_t(host::MsgRawKey));
        EXPECT_EQ(message.code, e.code);
        // Button bits are left out of the comparison, so only the key-derived bits are checked.
        EXPECT_EQ(message.qualifier & ~(host::QualLeftButton | host::QualRightButton | host::QualMiddleButton),
                  e.qualifier);
    }
    host::Message rest;
    EXPECT_FALSE(windows.nextMessage(window, rest));
    windows.closeWindow(window);
}

TEST_F(HostWindows, MouseMessagesCarryButtonCodesAndPosition)
{
    host::Window* window = open();
    ASSERT_NE(window, nullptr);
    const uint32_t id = idOf(window);
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.windowID = id;
    // The right button maps to ButtonMenuDown, and the middle release to ButtonMiddleDown with the
    // same RawKeyUp flag keys use.
    event.button.button = SDL_BUTTON_RIGHT;
    event.button.x = 40;
    event.button.y = 50;
    SDL_PushEvent(&event);
    event.type = SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_MIDDLE;
    SDL_PushEvent(&event);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = id;
    motion.motion.x = 41;
    motion.motion.y = 52;
    // A held-left-button motion state must become QualLeftButton on the move message.
    motion.motion.state = SDL_BUTTON_LMASK;
    SDL_PushEvent(&motion);

    host::Message m;
    ASSERT_TRUE(windows.nextMessage(window, m));
    EXPECT_EQ(m.messageClass, uint32_t(host::MsgMouseButtons));
    EXPECT_EQ(m.code, host::ButtonMenuDown);
    EXPECT_EQ(m.mouseX, 40);
    EXPECT_EQ(m.mouseY, 50);
    ASSERT_TRUE(windows.nextMessage(window, m));
    EXPECT_EQ(m.code, host::ButtonMiddleDown | host::RawKeyUp);
    ASSERT_TRUE(windows.nextMessage(window, m));
    EXPECT_EQ(m.messageClass, uint32_t(host::MsgMouseMove));
    EXPECT_EQ(m.mouseX, 41);
    EXPECT_EQ(m.mouseY, 52);
    EXPECT_TRUE(m.qualifier & host::QualLeftButton);
    windows.closeWindow(window);
}

TEST_F(HostWindows, MovesAreReportedOnlyWhenAsked)
{
    // Opened without reportMouse, the window gets no message for a motion.
    host::Window* window = open(false);
    ASSERT_NE(window, nullptr);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = idOf(window);
    motion.motion.x = 5;
    SDL_PushEvent(&motion);
    host::Message m;
    EXPECT_FALSE(windows.nextMessage(window, m));
    windows.closeWindow(window);
}

TEST_F(HostWindows, EventsOfAClosedWindowAreDropped)
{
    host::Window* first = open();
    ASSERT_NE(first, nullptr);
    const uint32_t closedId = idOf(first);
    windows.closeWindow(first);
    host::Window* second = open();
    ASSERT_NE(second, nullptr);
    // The second window must get a new ID, so events addressed to the old one cannot reach it.
    ASSERT_NE(idOf(second), closedId);

    // The key and the close for the closed ID are dropped; only the second window's close arrives.
    pushKey(closedId, SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, KMOD_NONE);
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.windowID = closedId;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&close);
    close.window.windowID = idOf(second);
    SDL_PushEvent(&close);

    host::Message m;
    ASSERT_TRUE(windows.nextMessage(second, m));
    EXPECT_EQ(m.messageClass, uint32_t(host::MsgCloseWindow));
    EXPECT_FALSE(windows.nextMessage(second, m));
    windows.closeWindow(second);
}

// When the focused window closes SDL forgets the keys held down and sends
// their releases for the closed window; the next window then gets the key's
// repeats as new presses. The host still knows the key is down.
TEST_F(HostWindows, AKeyHeldAcrossAWindowSwitchStaysHeld)
{
    // The first press on the first window carries no repeat bit.
    host::Window* first = open();
    ASSERT_NE(first, nullptr);
    const uint32_t closedId = idOf(first);
    pushKey(closedId, SDL_KEYDOWN, SDL_SCANCODE_F, KMOD_RGUI);
    windows.pump();
    host::Message m;
    ASSERT_TRUE(windows.nextMessage(first, m));
    EXPECT_EQ(m.qualifier & host::QualRepeat, 0);
    windows.closeWindow(first);
    // SDL's release for the closed window is dropped, so the host still counts F as down.
    pushKey(closedId, SDL_KEYUP, SDL_SCANCODE_F, KMOD_NONE);

    host::Window* second = open();
    ASSERT_NE(second, nullptr);
    const uint32_t id = idOf(second);
    pushKey(id, SDL_KEYDOWN, SDL_SCANCODE_F, KMOD_NONE);  // what SDL makes of the next repeat
    pushKey(id, SDL_KEYDOWN, SDL_SCANCODE_F, KMOD_NONE, 1);
    pushKey(id, SDL_KEYUP, SDL_SCANCODE_F, KMOD_NONE);
    pushKey(id, SDL_KEYDOWN, SDL_SCANCODE_F, KMOD_NONE);  // pressed again: a new press
    struct Expected {
        uint16_t code;
        uint16_t repeat;
    } expected[] = {
        {0x23, host::QualRepeat},
        {0x23, host::QualRepeat},
        {0x23 | host::RawKeyUp, 0},
        {0x23, 0},
    };
    // The first press on the new window is reported as a repeat because F never went up. After the
    // release, a press is new again and has no repeat bit.
    for (const Expected& e : expected) {
        ASSERT_TRUE(windows.nextMessage(second, m));
        EXPECT_EQ(m.messageClass, uint32_t(host::MsgRawKey));
        EXPECT_EQ(m.code, e.code);
        EXPECT_EQ(m.qualifier & host::QualRepeat, e.repeat);
    }
    EXPECT_FALSE(windows.nextMessage(second, m));
    windows.closeWindow(second);
}

TEST_F(HostWindows, GeometryChangesApplyAtOnce)
{
    host::Window* window = open();
    ASSERT_NE(window, nullptr);
    const host::WindowBox before = windows.windowBox(window);
    EXPECT_EQ(before.width, 320);
    EXPECT_EQ(before.height, 180);
    // The box reports no border on any side.
    EXPECT_EQ(before.borderLeft + before.borderRight + before.borderTop + before.borderBottom, 0);
    // sizeWindow and moveWindow take amounts to add: 320 + 80 gives 400 and 180 + 45 gives 225.
    // The box shows them without a pump, and a MsgNewSize is queued.
    windows.sizeWindow(window, 80, 45);
    windows.moveWindow(window, 3, 4);
    const host::WindowBox after = windows.windowBox(window);
    EXPECT_EQ(after.width, 400);
    EXPECT_EQ(after.height, 225);
    EXPECT_EQ(after.left, before.left + 3);
    EXPECT_EQ(after.top, before.top + 4);
    host::Message m;
    bool resized = false;
    while (windows.nextMessage(window, m)) {
        resized = resized || m.messageClass == host::MsgNewSize;
    }
    EXPECT_TRUE(resized);
    windows.closeWindow(window);
}

TEST_F(HostWindows, OwnScreenOpensInTheDesktopModeAndCarriesAFullScreenWindow)
{
    host::ModeInfo desktop;
    ASSERT_TRUE(windows.desktopMode(desktop));
    host::Screen* screen = windows.openScreen(desktop.width, desktop.height, 32, "test");
    ASSERT_NE(screen, nullptr);
    // The screen opened at the desktop size reports the desktop's mode id.
    EXPECT_EQ(windows.screenMode(screen).id, desktop.id);
    host::WindowSpec spec;
    spec.screen = screen;
    spec.backdrop = true;
    spec.innerWidth = desktop.width;
    spec.innerHeight = desktop.height;
    host::Window* window = windows.openWindow(spec);
    ASSERT_NE(window, nullptr);
    // The backdrop window on a screen is full-screen and is the screen's own SDL window. Closing
    // it clears that SDL window from the screen, so the window is closed before the screen.
    EXPECT_TRUE(SDL_GetWindowFlags(host::SdlWindowSystem::sdlWindow(window)) & SDL_WINDOW_FULLSCREEN);
    EXPECT_EQ(host::SdlWindowSystem::sdlWindow(screen), host::SdlWindowSystem::sdlWindow(window));
    windows.closeWindow(window);
    EXPECT_EQ(host::SdlWindowSystem::sdlWindow(screen), nullptr);
    windows.closeScreen(screen);
}
