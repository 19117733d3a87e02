/*
 * Draws rectangles and lines through fixed-function OpenGL client arrays. drawRect builds four
 * corners and picks a colour source: a flat colour, a four-corner gradient or white. It then turns
 * texturing on or off, applies the blending and draws a four-vertex fan through the coverage
 * helper. The style wrappers turn a VylDrawStyle into drawRect arguments. The line helpers turn
 * off the arrays a line does not use and draw a ray. The vertex array is left enabled after a
 * rectangle, and texture state stays as the last call set it.
 */
#include "ui/drawing/VylPrimitiveDraw.h"

#include <GL/gl.h>

#include "graphics3d/VylCamera.h"
#include "graphics3d/styles/VylCoverage.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/VylColor4F.h"
#include "math/VylGLDraw.h"
#include "math/VylPoint2F.h"
#include "math/VylPoint3F.h"
#include "math/VylRect2F.h"

namespace VylPrimitiveDraw {

// One (u, v) pair per corner, in the corner order drawRect uses: (x0, y0) takes (0, 1), (x1, y0)
// takes (1, 1), (x1, y1) takes (1, 0) and (x0, y1) takes (0, 0).
const float DefaultTexCoords[8] = {0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f};

namespace {

// Writes red, green, blue and alpha into four consecutive floats.
void copyColor(float* out, const VylColor4F* color)
{
    out[0] = color->red();
    out[1] = color->green();
    out[2] = color->blue();
    out[3] = color->alpha();
}

// The arrays a line does not use are switched off before it is drawn.
void drawLine(const VylPoint3F& start, const VylPoint3F& vector)
{
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    VylGLDraw::drawRay(start, vector, 1.0f);
}

}  // namespace

void drawRect(const VylRect2F* rect, uint8_t fillMode, const VylColor4F* first, const VylColor4F* second,
              VylTexture* texture, const float* texCoords, uint8_t blending, bool flip)
{
    if (!rect) {
        return;
    }
    // The corners come from the rectangle's minimum and maximum edges.
    float x0 = rect->minX();
    float x1 = rect->maxX();
    float y0 = rect->minY();
    float y1 = rect->maxY();
    // Both y values go through the current camera's flip; without a camera they stay as they are.
    if (flip) {
        VylCamera* camera = VylCamera::current();
        if (camera) {
            y0 = camera->flipY(y0);
            y1 = camera->flipY(y1);
        }
    }
    const float corners[8] = {x0, y0, x1, y0, x1, y1, x0, y1};
    glEnableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    // Two floats per vertex, tightly packed, in fan order around the rectangle.
    glVertexPointer(2, GL_FLOAT, 0, corners);

    // The gradient colours live on the stack for the one draw below.
    float gradient[16];
    // The alpha range starts fully opaque and is what the coverage helper receives unless a colour
    // changes it.
    bool gradientOn = false;
    float minAlpha = 1.0f;
    float maxAlpha = 1.0f;
    // A flat fill is checked first and wins over any gradient bit in the same mode.
    if (fillMode & VylDrawStyle::FillFlat) {
        if (first) {
            minAlpha = maxAlpha = first->alpha();
        }
        glDisableClientState(GL_COLOR_ARRAY);
        // Without a colour the fill is white, and the alpha range stays at 1.
        if (first) {
            first->setGLColor();
        } else {
            glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        }
    } else if (fillMode & (VylDrawStyle::FillHorizontalGradient | VylDrawStyle::FillVerticalGradient)) {
        if (first && second) {
            bool horizontal = (fillMode & VylDrawStyle::FillHorizontalGradient) != 0;
            // Horizontal: the second colour on the left edge; vertical: the first along the top.
            const VylColor4F* order[4] = {second, first, first, second};
            if (!horizontal) {
                order[0] = first;
                order[1] = first;
                order[2] = second;
                order[3] = second;
            }
            // Colour i takes floats i*4 to i*4+3, matching corner i of the vertex array.
            for (int i = 0; i < 4; ++i) {
                copyColor(&gradient[i * 4], order[i]);
            }
            glEnableClientState(GL_COLOR_ARRAY);
            glColorPointer(4, GL_FLOAT, 0, gradient);
            gradientOn = true;
            // With alphas of 0.2 and 0.8, the range passed on is 0.2 to 0.8.
            minAlpha = first->alpha() < second->alpha() ? first->alpha() : second->alpha();
            maxAlpha = first->alpha() < second->alpha() ? second->alpha() : first->alpha();
        } else {
            // A gradient missing a colour falls back to white rather than to
            // whatever colour the previous drawer left.
            glDisableClientState(GL_COLOR_ARRAY);
            glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        }
    } else {
        glDisableClientState(GL_COLOR_ARRAY);
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    }

    // Unit 0 is made active for both server and client state before any texture state is set.
    glActiveTexture(GL_TEXTURE0);
    glClientActiveTexture(GL_TEXTURE0);
    // Texturing needs both the texture fill bit and a non-null texture.
    const bool textured = (fillMode & VylDrawStyle::FillTexture) && texture;
    if (textured) {
        glEnable(GL_TEXTURE_2D);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        texture->bind();
        glTexCoordPointer(2, GL_FLOAT, 0, texCoords ? texCoords : DefaultTexCoords);
        // Edge clamping is set on the bound texture at every draw.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        // Texturing is switched off so a texture left bound by an earlier draw does not show.
        glDisable(GL_TEXTURE_2D);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    VylDrawStyle::applyBlending(blending);
    // The coverage helper gets the blending, the alpha range and the texture only when texturing
    // is on, and draws four vertices as a fan.
    VylCoverage::drawArrays(VylCoverage::of(blending, minAlpha, maxAlpha, textured ? texture : nullptr),
                            GL_TRIANGLE_FAN, 0, 4);
    // The gradient array lives on this function's stack, so its client state is switched off
    // before the stack is left.
    if (gradientOn) {
        glDisableClientState(GL_COLOR_ARRAY);
    }
}

void drawRectWithStyle(const VylRect2F* rect, const VylDrawStyle* style, bool flip)
{
    // A style without a fill (a theme's empty state) draws nothing.
    if (!style || style->fillMode() == VylDrawStyle::FillNone) {
        return;
    }
    drawRect(rect, style->fillMode(), style->colorAt(VylDrawStyle::ColorMain), style->colorAt(VylDrawStyle::ColorSecond),
             style->texture(), nullptr, style->blending(), flip);
}

void drawTexturedRectWithStyle(const VylRect2F* rect, VylTexture* texture, const float* texCoords,
                               const VylDrawStyle* style, bool flip)
{
    if (!style) {
        // Without a style the texture is drawn in white with alpha blending. A null texture then
        // gives a plain white rectangle.
        drawRect(rect, VylDrawStyle::FillTexture, nullptr, nullptr, texture, texCoords, VylBlending::Alpha, flip);
        return;
    }
    uint8_t fill = style->fillMode();
    // The texture passed in is used instead of the style's own texture, and it turns on the
    // texture fill whatever the style's fill mode is.
    if (texture) {
        fill = static_cast<uint8_t>(fill | VylDrawStyle::FillTexture);
    }
    drawRect(rect, fill, style->colorAt(VylDrawStyle::ColorMain), style->colorAt(VylDrawStyle::ColorSecond), texture,
             texCoords, style->blending(), flip);
}

void drawTexturedRect(const VylRect2F* rect, VylTexture* texture, bool flip)
{
    // White colour, default texture coordinates and alpha blending.
    drawRect(rect, VylDrawStyle::FillTexture, nullptr, nullptr, texture, nullptr, VylBlending::Alpha, flip);
}

void drawTexturedRectCoords(const VylRect2F* rect, VylTexture* texture, const float* texCoords, bool flip)
{
    drawRect(rect, VylDrawStyle::FillTexture, nullptr, nullptr, texture, texCoords, VylBlending::Alpha, flip);
}

void drawVector3D(const VylPoint3F* point, const VylPoint3F* vector)
{
    if (point && vector) {
        // Draws from the point along the vector.
        drawLine(*point, *vector);
    }
}

void drawPointLine3D(const VylPoint3F* point)
{
    if (point) {
        // Draws from the origin to the point.
        drawLine(VylPoint3F(), *point);
    }
}

void drawVector2D(const VylPoint2F* point, const VylPoint2F* vector)
{
    if (point && vector) {
        // The 2D points are drawn at z = 0.
        drawLine(VylPoint3F(point->x(), point->y(), 0.0f), VylPoint3F(vector->x(), vector->y(), 0.0f));
    }
}

void drawPointLine2D(const VylPoint2F* point)
{
    if (point) {
        drawLine(VylPoint3F(), VylPoint3F(point->x(), point->y(), 0.0f));
    }
}

void drawWireSphere(float radius)
{
    // Forwards the radius unchanged.
    VylGLDraw::drawWireSphere(radius);
}

}  // namespace VylPrimitiveDraw
