#pragma once

#include <string>

namespace showdata {

// The launcher's theme: "data/themes/default_theme.vth", naming its font
// set "data/fonts/default_set.vfs" (the show's fonts) and its check-box and
// cycle-button pictures in "data/textures/". Written through the engine's
// theme, style and font-set writers.
inline constexpr const char* ThemeFile = "data/themes/default_theme.vth";
inline constexpr const char* FontSetName = "default_set";
inline constexpr const char* FontSetFile = "data/fonts/default_set.vfs";

// The font set: every font the generator makes, read from the folder of
// `path` (so the fonts must be made first).
bool makeFontSet(const std::string& path);
bool makeTheme(const std::string& path);

}  // namespace showdata
