#pragma once

#include "tools/showdata/pictures/Canvas.h"

// The show's colours, one family per part, shared by every picture so the
// parts look like one piece.
namespace showdata::palette {

// Title: dusk blues and ambers.
inline constexpr Rgba DuskTop{0.05f, 0.07f, 0.20f, 1.0f};
inline constexpr Rgba DuskMiddle{0.36f, 0.21f, 0.42f, 1.0f};
inline constexpr Rgba DuskHorizon{0.96f, 0.56f, 0.22f, 1.0f};
inline constexpr Rgba DuskHills{0.09f, 0.07f, 0.16f, 1.0f};
inline constexpr Rgba Amber{1.0f, 0.74f, 0.38f, 1.0f};
inline constexpr Rgba AmberGlow{1.0f, 0.50f, 0.16f, 1.0f};
inline constexpr Rgba WarmWhite{1.0f, 0.93f, 0.82f, 1.0f};
// Temple: cold greys.
inline constexpr Rgba StoneLight{0.62f, 0.66f, 0.72f, 1.0f};
inline constexpr Rgba StoneDark{0.20f, 0.22f, 0.27f, 1.0f};
// Room: warm wood and lamp light.
inline constexpr Rgba WoodDark{0.24f, 0.12f, 0.06f, 1.0f};
inline constexpr Rgba WoodLight{0.55f, 0.32f, 0.15f, 1.0f};
inline constexpr Rgba Lamp{1.0f, 0.82f, 0.52f, 1.0f};
// Logos: steel and teal.
inline constexpr Rgba Steel{0.24f, 0.29f, 0.33f, 1.0f};
inline constexpr Rgba SteelDark{0.05f, 0.07f, 0.09f, 1.0f};
inline constexpr Rgba Teal{0.10f, 0.52f, 0.56f, 1.0f};
inline constexpr Rgba TealDark{0.02f, 0.12f, 0.14f, 1.0f};
// Pipe: rust and sodium orange.
inline constexpr Rgba Rust{0.45f, 0.19f, 0.08f, 1.0f};
inline constexpr Rgba RustDark{0.12f, 0.05f, 0.03f, 1.0f};
inline constexpr Rgba Sodium{1.0f, 0.58f, 0.16f, 1.0f};
// Good trip: milk white and pastels.
inline constexpr Rgba Milk{0.96f, 0.95f, 0.93f, 1.0f};
inline constexpr Rgba PastelPink{0.98f, 0.76f, 0.82f, 1.0f};
inline constexpr Rgba PastelMint{0.72f, 0.94f, 0.84f, 1.0f};
inline constexpr Rgba PastelLavender{0.80f, 0.76f, 0.98f, 1.0f};
// Good-bad: white and hot magenta.
inline constexpr Rgba Magenta{1.0f, 0.16f, 0.62f, 1.0f};
// Bad trip: violet to black.
inline constexpr Rgba Violet{0.42f, 0.14f, 0.58f, 1.0f};
inline constexpr Rgba VioletDeep{0.10f, 0.03f, 0.16f, 1.0f};
// Greetings: deep blue with gold type.
inline constexpr Rgba DeepBlue{0.02f, 0.04f, 0.16f, 1.0f};
inline constexpr Rgba DeepBlueLight{0.06f, 0.12f, 0.34f, 1.0f};
inline constexpr Rgba Gold{1.0f, 0.80f, 0.34f, 1.0f};
// Sleeper: night blue.
inline constexpr Rgba NightTop{0.01f, 0.02f, 0.07f, 1.0f};
inline constexpr Rgba NightLow{0.08f, 0.14f, 0.28f, 1.0f};
inline constexpr Rgba Moon{0.90f, 0.93f, 1.0f, 1.0f};

inline constexpr Rgba Black{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace showdata::palette
