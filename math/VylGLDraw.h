#pragma once

#include <cstdint>

class VylPoint3F;
class VylSize2F;

// Debug drawing with client vertex arrays of the functions' own. None of them
// disables the client states it enables, except the two line helpers, which
// switch their colour array off again.
namespace VylGLDraw {

// Textured quads: texture coordinates (0, 0), (1, 0), (1, 1), (0, 1) from the
// origin corner, s along x and t along y. The caller binds and enables the texture.
void drawTexturedRectI(int16_t x, int16_t y, int16_t width, int16_t height);
void drawTexturedRect(float x, float y, float z, float width, float height);
// A flat quad with texturing off.
void drawRect(float x, float y, float z, float width, float height);
void drawRect(const VylPoint3F& origin, float width, float height);
void drawRect(const VylPoint3F& origin, const VylSize2F& size);
// Lines from green at the start to red at the end, with texturing off.
void drawVector(const VylPoint3F& direction, float length);
void drawRay(const VylPoint3F& origin, const VylPoint3F& direction, float length);
// Rings and meridians of a sphere of this radius around the origin.
void drawWireSphere(float radius);

}  // namespace VylGLDraw
