#pragma once

#include <cstdint>

// The engine's blending modes, shared by 3D objects, particle layers, draw
// styles and primitive drawing. They are stored in data files, so the
// numbers never change. `VylDrawStyle::applyBlending` sets the GL state of each.
namespace VylBlending {
constexpr uint8_t None = 0;
// The blending the caller set stays in force.
constexpr uint8_t Custom = 1;
constexpr uint8_t Alpha = 2;
constexpr uint8_t Additive = 3;
constexpr uint8_t Multiply = 4;
}
