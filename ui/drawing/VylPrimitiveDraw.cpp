#include "ui/drawing/VylPrimitiveDraw.h"

#include <GL/gl.h>

#include <cmath>
#include <cstring>

#include "graphics3d/VylCamera.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/VylColor4F.h"
#include "math/VylPoint2F.h"
#include "math/VylPoint3F.h"
#include "math/VylRect2F.h"

namespace VylPrimitiveDraw {

const float DefaultTexCoords[8] = {0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f};

namespace {

constexpr float LineColors[8] = {0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f};

// Unit-sphere vertices: the north pole, seven rings of ten from latitude
// 67.5 down to -67.5 in steps of 22.5 degrees, then the south pole.
constexpr int RingCount = 7;
constexpr int RingSize = 10;
constexpr int SphereVertexCount = 2 + RingCount * RingSize;

struct SphereTable {
    float v[SphereVertexCount * 3];
};

float roundTo3(double value)
{
    return static_cast<float>(std::round(value * 1000.0) / 1000.0);
}

SphereTable makeSphere()
{
    constexpr double DegreesToRadians = 3.14159265358979323846 / 180.0;
    SphereTable table = {};
    table.v[1] = 1.0f;
    for (int k = 0; k < RingCount; ++k) {
        double latitude = (90.0 - 22.5 * (k + 1)) * DegreesToRadians;
        for (int j = 0; j < RingSize; ++j) {
            double longitude = 36.0 * j * DegreesToRadians;
            float* vertex = &table.v[(1 + k * RingSize + j) * 3];
            vertex[0] = roundTo3(std::cos(latitude) * std::cos(longitude));
            vertex[1] = roundTo3(std::sin(latitude));
            vertex[2] = roundTo3(std::cos(latitude) * std::sin(longitude));
        }
    }
    table.v[(SphereVertexCount - 1) * 3 + 1] = -1.0f;
    return table;
}

void copyColor(float* out, const VylColor4F* color)
{
    out[0] = color->red();
    out[1] = color->green();
    out[2] = color->blue();
    out[3] = color->alpha();
}

void drawLine(const float* vertices, GLint coordinates)
{
    glDisable(GL_TEXTURE_2D);
    glEnableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glColorPointer(4, GL_FLOAT, 0, LineColors);
    glVertexPointer(coordinates, GL_FLOAT, 0, vertices);
    glDrawArrays(GL_LINES, 0, 2);
    glDisableClientState(GL_COLOR_ARRAY);
}

}  // namespace

void drawRect(const VylRect2F* rect, uint8_t fillMode, const VylColor4F* first, const VylColor4F* second,
              VylTexture* texture, const float* texCoords, uint8_t blending, bool flip)
{
    if (!rect) {
        return;
    }
    float x0 = rect->minX();
    float x1 = rect->maxX();
    float y0 = rect->minY();
    float y1 = rect->maxY();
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
    glVertexPointer(2, GL_FLOAT, 0, corners);

    // The gradient colours live on the stack for the one draw below.
    float gradient[16];
    bool gradientOn = false;
    if (fillMode & VylDrawStyle::FillFlat) {
        glDisableClientState(GL_COLOR_ARRAY);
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
            for (int i = 0; i < 4; ++i) {
                copyColor(&gradient[i * 4], order[i]);
            }
            glEnableClientState(GL_COLOR_ARRAY);
            glColorPointer(4, GL_FLOAT, 0, gradient);
            gradientOn = true;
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

    glActiveTexture(GL_TEXTURE0);
    glClientActiveTexture(GL_TEXTURE0);
    if ((fillMode & VylDrawStyle::FillTexture) && texture) {
        glEnable(GL_TEXTURE_2D);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        texture->bind();
        glTexCoordPointer(2, GL_FLOAT, 0, texCoords ? texCoords : DefaultTexCoords);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        glDisable(GL_TEXTURE_2D);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    VylDrawStyle::applyBlending(blending);
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    if (gradientOn) {
        glDisableClientState(GL_COLOR_ARRAY);
    }
}

void drawRectWithStyle(const VylRect2F* rect, const VylDrawStyle* style, bool flip)
{
    if (!style) {
        return;
    }
    drawRect(rect, style->fillMode(), style->colorAt(VylDrawStyle::ColorMain), style->colorAt(VylDrawStyle::ColorSecond),
             style->texture(), nullptr, style->blending(), flip);
}

void drawTexturedRectWithStyle(const VylRect2F* rect, VylTexture* texture, const float* texCoords,
                               const VylDrawStyle* style, bool flip)
{
    if (!style) {
        drawRect(rect, VylDrawStyle::FillTexture, nullptr, nullptr, texture, texCoords, VylBlending::Alpha, flip);
        return;
    }
    uint8_t fill = style->fillMode();
    if (texture) {
        fill = static_cast<uint8_t>(fill | VylDrawStyle::FillTexture);
    }
    drawRect(rect, fill, style->colorAt(VylDrawStyle::ColorMain), style->colorAt(VylDrawStyle::ColorSecond), texture,
             texCoords, style->blending(), flip);
}

void drawTexturedRect(const VylRect2F* rect, VylTexture* texture, bool flip)
{
    drawRect(rect, VylDrawStyle::FillTexture, nullptr, nullptr, texture, nullptr, VylBlending::Alpha, flip);
}

void drawTexturedRectCoords(const VylRect2F* rect, VylTexture* texture, const float* texCoords, bool flip)
{
    drawRect(rect, VylDrawStyle::FillTexture, nullptr, nullptr, texture, texCoords, VylBlending::Alpha, flip);
}

void drawVector3D(const VylPoint3F* point, const VylPoint3F* vector)
{
    if (!point || !vector) {
        return;
    }
    const float vertices[6] = {point->x(), point->y(), point->z(), point->x() + vector->x(), point->y() + vector->y(),
                               point->z() + vector->z()};
    drawLine(vertices, 3);
}

void drawPointLine3D(const VylPoint3F* point)
{
    if (!point) {
        return;
    }
    const float vertices[6] = {0.0f, 0.0f, 0.0f, point->x(), point->y(), point->z()};
    drawLine(vertices, 3);
}

void drawVector2D(const VylPoint2F* point, const VylPoint2F* vector)
{
    if (!point || !vector) {
        return;
    }
    const float vertices[4] = {point->x(), point->y(), point->x() + vector->x(), point->y() + vector->y()};
    drawLine(vertices, 2);
}

void drawPointLine2D(const VylPoint2F* point)
{
    if (!point) {
        return;
    }
    const float vertices[4] = {0.0f, 0.0f, point->x(), point->y()};
    drawLine(vertices, 2);
}

void drawWireSphere(float radius)
{
    static const SphereTable sphere = makeSphere();
    float vertices[SphereVertexCount * 3];
    std::memcpy(vertices, sphere.v, sizeof(vertices));
    glPushMatrix();
    glScalef(radius, radius, radius);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glActiveTexture(GL_TEXTURE0);
    glClientActiveTexture(GL_TEXTURE0);
    glDisable(GL_TEXTURE_2D);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, vertices);
    for (int k = 0; k < RingCount; ++k) {
        GLushort ring[RingSize];
        for (int j = 0; j < RingSize; ++j) {
            ring[j] = static_cast<GLushort>(1 + k * RingSize + j);
        }
        glDrawElements(GL_LINE_LOOP, RingSize, GL_UNSIGNED_SHORT, ring);
    }
    const GLushort south = SphereVertexCount - 1;
    for (int k = 0; k < RingSize / 2; ++k) {
        GLushort loop[2 * RingCount + 2];
        int n = 0;
        loop[n++] = 0;
        for (int ring = 0; ring < RingCount; ++ring) {
            loop[n++] = static_cast<GLushort>(k + 1 + ring * RingSize);
        }
        loop[n++] = south;
        for (int ring = RingCount - 1; ring >= 0; --ring) {
            loop[n++] = static_cast<GLushort>(k + 1 + RingSize / 2 + ring * RingSize);
        }
        glDrawElements(GL_LINE_LOOP, n, GL_UNSIGNED_SHORT, loop);
    }
    glPopMatrix();
}

}  // namespace VylPrimitiveDraw
