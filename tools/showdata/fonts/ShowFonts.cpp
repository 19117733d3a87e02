/*
 * Lists the show's fonts in making order, maps each to its path under the data root, and makes one
 * by passing its typeface, cell height and base name, plus the folder of the given path, to the
 * font maker.
 */
#include "tools/showdata/fonts/ShowFonts.h"

#include "core/VylFileUtils.h"
#include "tools/fontmaker/VylFontMaker.h"

namespace showdata {

const std::vector<ShowFont>& showFonts()
{
    static const std::vector<ShowFont> fonts = {CounterFont,          LauncherVersionFont, LauncherListFont,
                                                LauncherControlsFont, EndScrollerFont,     ThemeMonoFont};
    return fonts;
}

std::string fontFile(const ShowFont& font)
{
    return std::string("data/fonts/") + font.baseName + ".vft";
}

bool makeShowFont(const ShowFont& font, const std::string& fontPath)
{
    vylfontmaker::Options options;
    options.source = typefacePath(font.face);
    options.pixelHeight = font.pixelHeight;
    options.outputFolder = VylFileUtils::directory(fontPath.c_str());
    options.baseName = font.baseName;
    // Only the maker's Made result counts as success; any other result is false.
    return vylfontmaker::makeFont(options) == vylfontmaker::Made;
}

}  // namespace showdata
