#pragma once

#include <cstdint>

// The keyboard by position: SDL scancodes to raw key codes 0x00 to 0x7F and
// back, and SDL's modifier state to qualifier bits. Keys without a raw code
// are not reported.
namespace host {

// -1 when the scancode has no raw key.
int rawKeyForScancode(int scancode);
// -1 when no scancode gives the raw key.
int scancodeForRawKey(int rawKey);
// True for the keys of the numeric pad.
bool isKeypadScancode(int scancode);
// SDL_Keymod bits to qualifier bits (shifts, caps lock, control, alts, commands).
uint16_t qualifierFromModifiers(uint16_t sdlModifiers);
// SDL mouse button state bits to the qualifier's button bits.
uint16_t qualifierFromButtons(uint32_t sdlButtons);

}  // namespace host
