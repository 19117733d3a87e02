#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/showdata/pictures/TextPainter.h"

namespace showdata {

// One font of the show: "data/fonts/<baseName>.vft" with its atlas
// "<baseName>.tga" beside it, cut from a typeface at a cell height chosen
// so the text is drawn near its own size (or a little smaller) where it is
// shown, and so stays sharp.
struct ShowFont {
    const char* baseName;
    Typeface face;
    uint32_t pixelHeight;
};

// Resource 0: the frame counter (3.5 % of the screen height, 38 pixels at
// 1080 lines) and the report screen (4.6 %, 50 pixels).
inline constexpr ShowFont CounterFont = {"counter", Typeface::Mono, 48};
// Resources 1 to 3: the launcher's 600 x 320 window, drawn at their own size.
inline constexpr ShowFont LauncherVersionFont = {"launcher_version", Typeface::Sans, 12};
inline constexpr ShowFont LauncherListFont = {"launcher_list", Typeface::Sans, 14};
inline constexpr ShowFont LauncherControlsFont = {"launcher_controls", Typeface::Sans, 18};
// Resource 5: the end scroller, sized by the window's diagonal (small text
// 70 pixels, medium 88 at 1920 x 1080).
inline constexpr ShowFont EndScrollerFont = {"end_scroller", Typeface::Sans, 80};
// The theme's monospaced slots (the launcher never shows them).
inline constexpr ShowFont ThemeMonoFont = {"theme_mono", Typeface::Mono, 14};

// Every font the generator makes, in making order.
const std::vector<ShowFont>& showFonts();

// The font file's path under the data root's "data/fonts/", relative to the root.
std::string fontFile(const ShowFont& font);

// Makes the font's two files in the folder of `fontPath` (a ".vft" path).
bool makeShowFont(const ShowFont& font, const std::string& fontPath);

}  // namespace showdata
