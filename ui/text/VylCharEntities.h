#pragma once

#include <cstdint>
#include <string>

// Converts between 8-bit text (each byte the unit of the same value) and
// 16-bit units, decoding or writing out character entities on the way (see
// VylEntityFlags). Malformed entities are not errors: they fall back to
// plain characters.
namespace VylCharEntities {

// What the conversions answer.
constexpr int8_t Done = 0;
constexpr int8_t NothingProduced = 1;  // encode16 only
constexpr int8_t BadArguments = -1;
constexpr int8_t NoWorkMemory = -2;    // for encode16: no memory at all
constexpr int8_t NoResultMemory = -3;

// 8-bit text of `count` bytes to a new unit array (released with delete[]).
// `*units` must be null on entry; `*unitCount` is always written (0 when
// nothing was produced, and `*units` then stays null). Zero bytes are skipped.
int8_t decode8(const char* text, uint32_t count, uint16_t** units, uint32_t* unitCount, uint32_t flags);
// The same over units, without escapes, with every digit checked; flags 0
// are refused.
int8_t decode16(const uint16_t* input, uint32_t count, uint16_t** units, uint32_t* unitCount, uint32_t flags);
// Units to units with the entity mode's entities written out. Flags 0 are
// refused; NothingProduced leaves `*units` null and `*unitCount` 0.
int8_t encode16(const uint16_t* input, uint32_t count, uint16_t** units, uint32_t* unitCount, uint32_t flags);
// Appends the 8-bit form of the units to `text`: entities in the entity
// mode, else "\u" escapes with Escapes; units that have no form are dropped.
int8_t encode8(const uint16_t* input, uint32_t count, std::string* text, uint32_t flags);

}  // namespace VylCharEntities
