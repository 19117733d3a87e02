#pragma once

#include "tools/showdata/pictures/Canvas.h"

// The launcher theme's colours: a dark slate look with one amber accent
// (the title's dusk amber), light text, readable at 600 x 320.
namespace showdata::theme {

inline constexpr Rgba Background{0.09f, 0.11f, 0.14f, 1.0f};
inline constexpr Rgba Panel{0.15f, 0.18f, 0.23f, 1.0f};
inline constexpr Rgba Control{0.22f, 0.26f, 0.32f, 1.0f};
inline constexpr Rgba ControlLight{0.30f, 0.35f, 0.42f, 1.0f};
inline constexpr Rgba Pressed{0.36f, 0.28f, 0.16f, 1.0f};
inline constexpr Rgba Disabled{0.16f, 0.17f, 0.19f, 1.0f};
inline constexpr Rgba Accent{1.0f, 0.70f, 0.30f, 1.0f};
inline constexpr Rgba Text{0.93f, 0.94f, 0.96f, 1.0f};
inline constexpr Rgba TextDim{0.55f, 0.58f, 0.62f, 1.0f};
inline constexpr Rgba Well{0.07f, 0.08f, 0.10f, 1.0f};
inline constexpr Rgba Rim{0.55f, 0.60f, 0.68f, 1.0f};

}  // namespace showdata::theme
