#pragma once

#include <cstdint>

// What one step of an animation clock did. Progress, key-frame controllers and
// updaters all answer these; anything at or below None means "nothing to deliver".
namespace VylStep {
constexpr int8_t None = 0;
constexpr int8_t Running = 1;
constexpr int8_t FirstTick = 2;
constexpr int8_t NextKey = 3;
constexpr int8_t Reversed = 4;
constexpr int8_t Wrapped = 5;
constexpr int8_t Finished = 6;
}
