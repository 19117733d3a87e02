/*
 * Turns a raw key code and qualifier into a character. Keypad keys give fixed symbols, and other
 * keys take their character from SDL's current layout, with Shift and Caps Lock applied.
 * characterFor remembers the character of each press so that its release answers the same one.
 */
#include <cwctype>

#include <SDL2/SDL.h>

#include "platform/host/KeyMap.h"
#include "platform/host/RawKeys.h"
#include "platform/host/WindowSystem.h"

namespace host {

namespace {

// The numeric pad types its symbols whatever the layout is.
uint16_t keypadCharacter(int scancode)
{
    switch (scancode) {
    case SDL_SCANCODE_KP_0: return '0';
    case SDL_SCANCODE_KP_1: return '1';
    case SDL_SCANCODE_KP_2: return '2';
    case SDL_SCANCODE_KP_3: return '3';
    case SDL_SCANCODE_KP_4: return '4';
    case SDL_SCANCODE_KP_5: return '5';
    case SDL_SCANCODE_KP_6: return '6';
    case SDL_SCANCODE_KP_7: return '7';
    case SDL_SCANCODE_KP_8: return '8';
    case SDL_SCANCODE_KP_9: return '9';
    case SDL_SCANCODE_KP_PERIOD: return '.';
    case SDL_SCANCODE_KP_DIVIDE: return '/';
    case SDL_SCANCODE_KP_MULTIPLY: return '*';
    case SDL_SCANCODE_KP_MINUS: return '-';
    case SDL_SCANCODE_KP_PLUS: return '+';
    case SDL_SCANCODE_KP_ENTER: return 13;
    default: return 0;
    }
}

// SDL names the unshifted symbol of a key only; Shift on the other printable
// keys follows the US layout.
uint16_t shiftedSymbol(uint16_t c)
{
    static const char plain[] = "`1234567890-=[]\\;',./";
    static const char shifted[] = "~!@#$%^&*()_+{}|:\"<>?";
    // The two strings run in parallel: '2' sits at index 2 of the plain one, so it gives '@'.
    for (int i = 0; plain[i]; ++i) {
        if (plain[i] == c) {
            return uint16_t(shifted[i]);
        }
    }
    return c;
}

uint16_t mapKey(int raw, uint16_t qualifier)
{
    const int scancode = scancodeForRawKey(raw);
    if (scancode < 0) {
        return 0;
    }
    if (isKeypadScancode(scancode)) {
        return keypadCharacter(scancode);
    }
    const SDL_Keycode key = SDL_GetKeyFromScancode(SDL_Scancode(scancode));
    // Keys that type no character have keycodes carrying the scancode mask, and a keycode above 16
    // bits does not fit the answer; both give 0.
    if (key <= 0 || (key & SDLK_SCANCODE_MASK) || key > 0xFFFF) {
        return 0;
    }
    uint16_t c = uint16_t(key);
    const bool shift = (qualifier & (QualLeftShift | QualRightShift)) != 0;
    const bool caps = (qualifier & QualCapsLock) != 0;
    const bool asciiLetter = c >= 'a' && c <= 'z';
    // Letters, ASCII or not, are capitalised when exactly one of Shift and Caps Lock is on. 'q'
    // with Shift gives 'Q'; with both on it stays 'q'.
    if (asciiLetter || (c >= 128 && std::iswalpha(wint_t(c)))) {
        if (shift != caps) {
            c = asciiLetter ? uint16_t(c - 32) : uint16_t(std::towupper(wint_t(c)));
        }
    } else if (shift && c < 128) {
        c = shiftedSymbol(c);
    }
    return c;
}

}  // namespace

uint16_t SdlKeyMap::characterFor(uint16_t rawCode, uint16_t qualifier)
{
    // The key-up bit is masked off, so a press and its release share one slot.
    const int raw = rawCode & 0x7F;
    if (rawCode & RawKeyUp) {
        // The press's character is answered even if Shift was let go in between: A pressed with
        // Shift gives 'A', and so does its release without Shift. A press that gave 0 is mapped
        // again.
        return pressed_[raw] ? pressed_[raw] : mapKey(raw, qualifier);
    }
    pressed_[raw] = mapKey(raw, qualifier);
    return pressed_[raw];
}

}  // namespace host
