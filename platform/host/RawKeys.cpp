/*
 * Translates between SDL scancodes and raw key codes through one table of positions, and folds
 * SDL's modifier and mouse-button state into qualifier bits. Both lookups scan the table from the
 * top and answer the first match. A scancode missing from the table gives -1, and a raw code
 * shared by two rows maps back to the first of them. Every raw code in the table lies below 0x80,
 * which leaves a higher bit of the 16-bit code free for the key-up flag that SdlWindowSystem adds.
 */
#include "platform/host/RawKeys.h"

#include <SDL2/SDL.h>

#include "platform/host/WindowSystem.h"

namespace host {

namespace {

// One row of the table: a physical key as SDL names it and the raw code reported for it.
struct KeyPosition {
    SDL_Scancode scancode;
    uint8_t raw;
};

// US keyboard positions. Page up and page down also exist twice on the
// original layout (0x48/0x49 and 0x5A/0x5B); the first pair is reported.
// Both control keys share the one control position.
constexpr KeyPosition positions[] = {
    {SDL_SCANCODE_GRAVE, 0x00}, {SDL_SCANCODE_1, 0x01}, {SDL_SCANCODE_2, 0x02},
    {SDL_SCANCODE_3, 0x03}, {SDL_SCANCODE_4, 0x04}, {SDL_SCANCODE_5, 0x05},
    {SDL_SCANCODE_6, 0x06}, {SDL_SCANCODE_7, 0x07}, {SDL_SCANCODE_8, 0x08},
    {SDL_SCANCODE_9, 0x09}, {SDL_SCANCODE_0, 0x0A}, {SDL_SCANCODE_MINUS, 0x0B},
    {SDL_SCANCODE_EQUALS, 0x0C}, {SDL_SCANCODE_BACKSLASH, 0x0D}, {SDL_SCANCODE_KP_0, 0x0F},
    {SDL_SCANCODE_Q, 0x10}, {SDL_SCANCODE_W, 0x11}, {SDL_SCANCODE_E, 0x12},
    {SDL_SCANCODE_R, 0x13}, {SDL_SCANCODE_T, 0x14}, {SDL_SCANCODE_Y, 0x15},
    {SDL_SCANCODE_U, 0x16}, {SDL_SCANCODE_I, 0x17}, {SDL_SCANCODE_O, 0x18},
    {SDL_SCANCODE_P, 0x19}, {SDL_SCANCODE_LEFTBRACKET, 0x1A}, {SDL_SCANCODE_RIGHTBRACKET, 0x1B},
    {SDL_SCANCODE_KP_1, 0x1D}, {SDL_SCANCODE_KP_2, 0x1E}, {SDL_SCANCODE_KP_3, 0x1F},
    {SDL_SCANCODE_A, 0x20}, {SDL_SCANCODE_S, 0x21}, {SDL_SCANCODE_D, 0x22},
    {SDL_SCANCODE_F, 0x23}, {SDL_SCANCODE_G, 0x24}, {SDL_SCANCODE_H, 0x25},
    {SDL_SCANCODE_J, 0x26}, {SDL_SCANCODE_K, 0x27}, {SDL_SCANCODE_L, 0x28},
    {SDL_SCANCODE_SEMICOLON, 0x29}, {SDL_SCANCODE_APOSTROPHE, 0x2A}, {SDL_SCANCODE_NONUSHASH, 0x2B},
    {SDL_SCANCODE_KP_4, 0x2D}, {SDL_SCANCODE_KP_5, 0x2E}, {SDL_SCANCODE_KP_6, 0x2F},
    {SDL_SCANCODE_NONUSBACKSLASH, 0x30}, {SDL_SCANCODE_Z, 0x31}, {SDL_SCANCODE_X, 0x32},
    {SDL_SCANCODE_C, 0x33}, {SDL_SCANCODE_V, 0x34}, {SDL_SCANCODE_B, 0x35},
    {SDL_SCANCODE_N, 0x36}, {SDL_SCANCODE_M, 0x37}, {SDL_SCANCODE_COMMA, 0x38},
    {SDL_SCANCODE_PERIOD, 0x39}, {SDL_SCANCODE_SLASH, 0x3A}, {SDL_SCANCODE_KP_PERIOD, 0x3C},
    {SDL_SCANCODE_KP_7, 0x3D}, {SDL_SCANCODE_KP_8, 0x3E}, {SDL_SCANCODE_KP_9, 0x3F},
    {SDL_SCANCODE_SPACE, 0x40}, {SDL_SCANCODE_BACKSPACE, 0x41}, {SDL_SCANCODE_TAB, 0x42},
    {SDL_SCANCODE_KP_ENTER, 0x43}, {SDL_SCANCODE_RETURN, 0x44}, {SDL_SCANCODE_ESCAPE, 0x45},
    {SDL_SCANCODE_DELETE, 0x46}, {SDL_SCANCODE_INSERT, 0x47}, {SDL_SCANCODE_PAGEUP, 0x48},
    {SDL_SCANCODE_PAGEDOWN, 0x49}, {SDL_SCANCODE_KP_MINUS, 0x4A}, {SDL_SCANCODE_F11, 0x4B},
    {SDL_SCANCODE_UP, 0x4C}, {SDL_SCANCODE_DOWN, 0x4D}, {SDL_SCANCODE_RIGHT, 0x4E},
    {SDL_SCANCODE_LEFT, 0x4F}, {SDL_SCANCODE_F1, 0x50}, {SDL_SCANCODE_F2, 0x51},
    {SDL_SCANCODE_F3, 0x52}, {SDL_SCANCODE_F4, 0x53}, {SDL_SCANCODE_F5, 0x54},
    {SDL_SCANCODE_F6, 0x55}, {SDL_SCANCODE_F7, 0x56}, {SDL_SCANCODE_F8, 0x57},
    {SDL_SCANCODE_F9, 0x58}, {SDL_SCANCODE_F10, 0x59}, {SDL_SCANCODE_KP_DIVIDE, 0x5C},
    {SDL_SCANCODE_KP_MULTIPLY, 0x5D}, {SDL_SCANCODE_KP_PLUS, 0x5E}, {SDL_SCANCODE_HELP, 0x5F},
    {SDL_SCANCODE_LSHIFT, 0x60}, {SDL_SCANCODE_RSHIFT, 0x61}, {SDL_SCANCODE_CAPSLOCK, 0x62},
    {SDL_SCANCODE_LCTRL, 0x63}, {SDL_SCANCODE_RCTRL, 0x63}, {SDL_SCANCODE_LALT, 0x64},
    {SDL_SCANCODE_RALT, 0x65}, {SDL_SCANCODE_LGUI, 0x66}, {SDL_SCANCODE_RGUI, 0x67},
    {SDL_SCANCODE_SCROLLLOCK, 0x6B}, {SDL_SCANCODE_PRINTSCREEN, 0x6C},
    {SDL_SCANCODE_NUMLOCKCLEAR, 0x6D}, {SDL_SCANCODE_PAUSE, 0x6E}, {SDL_SCANCODE_F12, 0x6F},
    {SDL_SCANCODE_HOME, 0x70}, {SDL_SCANCODE_END, 0x71},
};

}  // namespace

int rawKeyForScancode(int scancode)
{
    // A linear scan in table order; a scancode in no row, such as F13, answers -1.
    for (const KeyPosition& p : positions) {
        if (p.scancode == scancode) {
            return p.raw;
        }
    }
    return -1;
}

int scancodeForRawKey(int rawKey)
{
    // Both control scancodes carry the same raw code, so this answers the left one, which is
    // listed first.
    for (const KeyPosition& p : positions) {
        if (p.raw == rawKey) {
            return p.scancode;
        }
    }
    return -1;
}

bool isKeypadScancode(int scancode)
{
    // Relies on SDL numbering the pad's scancodes one after another from divide to period; enter,
    // the digits and the pad's minus and plus fall inside that range.
    return scancode >= SDL_SCANCODE_KP_DIVIDE && scancode <= SDL_SCANCODE_KP_PERIOD;
}

uint16_t qualifierFromModifiers(uint16_t sdlModifiers)
{
    uint16_t q = 0;
    if (sdlModifiers & KMOD_LSHIFT) q |= QualLeftShift;
    if (sdlModifiers & KMOD_RSHIFT) q |= QualRightShift;
    // KMOD_CAPS is the lock state, not whether the key is being held.
    if (sdlModifiers & KMOD_CAPS) q |= QualCapsLock;
    // KMOD_CTRL covers both control keys, so either one sets the single control bit.
    if (sdlModifiers & KMOD_CTRL) q |= QualControl;
    if (sdlModifiers & KMOD_LALT) q |= QualLeftAlt;
    if (sdlModifiers & KMOD_RALT) q |= QualRightAlt;
    if (sdlModifiers & KMOD_LGUI) q |= QualLeftCommand;
    if (sdlModifiers & KMOD_RGUI) q |= QualRightCommand;
    return q;
}

uint16_t qualifierFromButtons(uint32_t sdlButtons)
{
    uint16_t q = 0;
    // Only the left, right and middle buttons have qualifier bits; any other button is dropped.
    if (sdlButtons & SDL_BUTTON_LMASK) q |= QualLeftButton;
    if (sdlButtons & SDL_BUTTON_RMASK) q |= QualRightButton;
    if (sdlButtons & SDL_BUTTON_MMASK) q |= QualMiddleButton;
    return q;
}

}  // namespace host
