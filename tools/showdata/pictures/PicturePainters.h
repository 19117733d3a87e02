#pragma once

#include "tools/showdata/Random.h"
#include "tools/showdata/pictures/Canvas.h"

// The painters of the show's pictures, each filling a canvas of its
// picture's size; the table in ShowPictures.cpp gives the sizes.
namespace showdata::painters {

void launcherPictures(Canvas* canvas, Random* random);
void orlithLogoBack(Canvas* canvas, Random* random);
void vylaneLogoBack(Canvas* canvas, Random* random);
void endPictureA(Canvas* canvas, Random* random);
void endPictureB(Canvas* canvas, Random* random);

void titleLogo(Canvas* canvas, Random* random);
void roomCredits(Canvas* canvas, Random* random);
void greetingsBack(Canvas* canvas, Random* random);

void pipeGlow(Canvas* canvas, Random* random);
void smokedMan(Canvas* canvas, Random* random);
void smokeSwirl(Canvas* canvas, Random* random);
void twilightOverlay(Canvas* canvas, Random* random);
void pipeSmoke(Canvas* canvas, Random* random);

void checkBoxOff(Canvas* canvas, Random* random);
void checkBoxOn(Canvas* canvas, Random* random);
void cycleArrows(Canvas* canvas, Random* random);

}  // namespace showdata::painters
