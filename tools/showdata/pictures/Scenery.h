#pragma once

#include <cstdint>

#include "tools/showdata/pictures/Canvas.h"
#include "tools/showdata/pictures/Noise.h"

// Opaque landscapes and surfaces in the show's colours, each painted into a
// rectangle of a canvas. The pictures of the launcher and of the end part
// are made of them.
namespace showdata::scenery {

struct Area {
    int32_t left;
    int32_t top;
    int32_t width;
    int32_t height;
};

// Dusk sky over two ranges of hills, a low amber sun and the first stars.
void dusk(Canvas* canvas, const Area& area, const Noise& noise);
// Night sky with the moon over a row of temple columns in cold stone.
void nightTemple(Canvas* canvas, const Area& area, const Noise& noise);
// Wood planks in the warm light of a lamp above.
void lampLitWood(Canvas* canvas, const Area& area, const Noise& noise);
// Milk white with soft pastel clouds.
void pastelClouds(Canvas* canvas, const Area& area, const Noise& noise);
// A rusty pipe wall with bands and sodium-orange light from below.
void rustyPipe(Canvas* canvas, const Area& area, const Noise& noise);
// Violet fading to black, crossed by hot magenta flares.
void twilightFlares(Canvas* canvas, const Area& area, const Noise& noise);

}  // namespace showdata::scenery
