#pragma once

#include <cstdint>

#include "core/VylKeyState.h"
#include "platform/VylPlatform.h"

// Key presses as the platform delivers them: the code the host's raw
// (positional) key maps to, with the character the key map typed.
namespace editkeys {

enum RawKey : uint8_t {
    A = 0x20,
    B = 0x35,
    C = 0x33,
    Space = 0x40,
    Backspace = 0x41,
    Return = 0x44,
    Delete = 0x46,
    Insert = 0x47,
    Up = 0x4C,
    Down = 0x4D,
    Right = 0x4E,
    Left = 0x4F,
    F1 = 0x50,
    Home = 0x70,
    End = 0x71,
};

inline uint16_t typedBy(uint8_t raw)
{
    switch (raw) {
    case A: return 'a';
    case B: return 'b';
    case C: return 'c';
    case Space: return ' ';
    case Backspace: return 8;
    case Return: return 13;
    case Delete: return 127;
    default: return 0;
    }
}

inline VylKeyState press(uint8_t raw)
{
    return VylKeyState(VylPlatform::keyCodeForRawKey(raw), 0, typedBy(raw), false);
}

}  // namespace editkeys
