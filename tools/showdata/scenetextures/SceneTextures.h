#pragma once

#include <string>

#include "tools/showdata/FileMaker.h"

namespace showdata::tex {

// The textures the scenes and the smoke use, each a maker of
// "data/textures/<name>.tga": stone, wood, metal, rust, marble, ground,
// sky gradients, sphere-map environments, mist, flares and the greeting
// banners. Every picture tiles where a mesh repeats it.
FileMakers sceneTextureMakers();
// A greeting banner: the text in gold block capitals on deep blue, 256 x 64.
bool paintBanner(const std::string& text, const std::string& path);
// The path of a scene texture under the program root.
std::string texturePath(const std::string& name);

}  // namespace showdata::tex
