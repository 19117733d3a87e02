#pragma once

#include <cstdint>

class VylColor4F;
class VylDrawStyle;
class VylPoint2F;
class VylPoint3F;
class VylRect2F;
class VylTexture;

// Stateless drawing of filled, gradient and textured rectangles (the UI
// kit's backgrounds and bitmap images) and of debugging lines and a wire
// sphere. Each call sets every client-array, texture and blending state it
// relies on, so what was drawn before never changes its pixels. With `flip`
// a rectangle is read top-down and its y edges go through the current
// camera's flipY.
namespace VylPrimitiveDraw {

// Corner order: 0 (left, top), 1 (right, top), 2 (right, bottom), 3 (left, bottom).
extern const float DefaultTexCoords[8];

void drawRect(const VylRect2F* rect, uint8_t fillMode, const VylColor4F* first, const VylColor4F* second,
              VylTexture* texture, const float* texCoords, uint8_t blending, bool flip);
void drawRectWithStyle(const VylRect2F* rect, const VylDrawStyle* style, bool flip);
void drawTexturedRectWithStyle(const VylRect2F* rect, VylTexture* texture, const float* texCoords,
                               const VylDrawStyle* style, bool flip);
void drawTexturedRect(const VylRect2F* rect, VylTexture* texture, bool flip);
void drawTexturedRectCoords(const VylRect2F* rect, VylTexture* texture, const float* texCoords, bool flip);

// A line from the first point (green) to the second (red).
void drawVector3D(const VylPoint3F* point, const VylPoint3F* vector);
void drawPointLine3D(const VylPoint3F* point);
void drawVector2D(const VylPoint2F* point, const VylPoint2F* vector);
void drawPointLine2D(const VylPoint2F* point);
// Seven rings and five great circles through the poles, in the current colour.
void drawWireSphere(float radius);

}  // namespace VylPrimitiveDraw
