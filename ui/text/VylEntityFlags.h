#pragma once

#include <cstdint>

// Which character entities a conversion between 8-bit text and 16-bit units
// decodes or writes out. The first four bits make up the entity mode; the
// escapes are separate. The engine's own texts pass Escapes.
namespace VylEntityFlags {
constexpr uint32_t None = 0;
constexpr uint32_t LessGreater = 0x1;  // "&lt;" and "&gt;"
constexpr uint32_t Ampersand = 0x2;    // "&amp;"
constexpr uint32_t Quote = 0x4;        // "&quot;"
constexpr uint32_t Numeric = 0x8;      // "&#65;" and "&#x41;"
constexpr uint32_t Escapes = 0x10;     // "\u0041"
constexpr uint32_t EntityMode = LessGreater | Ampersand | Quote | Numeric;
}
