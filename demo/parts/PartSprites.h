#pragma once

#include <cstdint>

class VylSprite;
class VylSprite2D;
class VylTexture;

// The 2D images the parts draw over and under their scenes, in the unit
// view: 1 wide and "inverse aspect" high, y down from the top edge.
namespace PartSprites {

// The current camera's height per unit of width (16:9 without a camera).
float unitHeight();

// The texture of a resource id, with the caller's reference; null when it
// cannot be fetched or is no texture.
VylTexture* fetchTexture(uint32_t id);
// The sprite takes the resource's texture, upright and whole; without it
// the sprite draws in its colour.
void setTextureOf(VylSprite* sprite, uint32_t id);

// A new sprite covering the unit view in the colour; null without memory.
VylSprite2D* makeFullView(float red, float green, float blue, float alpha);

// The overlay pair: main image A (resource 20) as a square as high as the
// view, centred; second image B (resource 21) half as big, its upper left
// corner on the top edge a little to the left of A. Both take the alpha.
void makeOverlayPair(float alpha, VylSprite2D** main, VylSprite2D** second);

// Both images of the pair take the alpha, the second first.
void setPairAlpha(VylSprite2D* main, VylSprite2D* second, float alpha);

// Draws the sprite when it exists.
void draw(VylSprite* sprite);

}  // namespace PartSprites
