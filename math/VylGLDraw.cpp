/*
 * Draws debug geometry through GL client vertex arrays: textured and flat quads, two-coloured
 * lines and a wire sphere. The rectangle paths build four corners in fan order and pair them with
 * one fixed set of texture coordinates. The sphere path builds a unit-sphere vertex table and its
 * ring and meridian index lists once, on first use, and scales them by the radius at each draw.
 * Each call sets the array pointers it draws from, so calls may come in any order, but the client
 * states they enable carry over to later GL work.
 */
#include "math/VylGLDraw.h"

#include <GL/gl.h>

#include <cmath>

#include "math/VylPoint3F.h"
#include "math/VylSize2F.h"

namespace VylGLDraw {

namespace {

// Texture corners in the same order as the corners written by rectVertices and drawTexturedRectI,
// so the origin corner gets (0, 0) and the corner opposite it gets (1, 1).
constexpr GLfloat kRectTexCoords[8] = {0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f};

// 72 is the north pole, 7 rings of 10 and the south pole: vertex j of ring k (counting from 0)
// sits at index 1 + 10k + j, and the south pole at 71. Each meridian loop has 16 indices: both
// poles plus one vertex per ring on each of its two sides.
constexpr int kSphereVertices = 72;
constexpr int kRings = 7;
constexpr int kRingVertices = 10;
constexpr int kMeridians = 5;
constexpr int kMeridianIndices = 16;

double roundedToThousandths(double value)
{
    // For example, sin 22.5° ≈ 0.38268 becomes 0.383.
    return std::round(value * 1000.0) / 1000.0;
}

// Pole, seven rings of ten, pole; each coordinate rounded to three decimals.
const GLfloat* sphereVertices()
{
    static GLfloat table[kSphereVertices * 3];
    static bool made = false;
    if (!made) {
        const double degree = 3.14159265358979323846 / 180.0;
        table[0] = 0.0f;
        table[1] = 1.0f;
        table[2] = 0.0f;
        for (int k = 1; k <= kRings; ++k) {
            // Rings run from 22.5° to 157.5° away from the north pole in 22.5° steps, and each
            // ring's ten vertices are 36° apart around the y axis.
            const double ringAngle = 22.5 * k * degree;
            for (int j = 0; j < kRingVertices; ++j) {
                const double around = 36.0 * j * degree;
                GLfloat* v = table + 3 * (1 + kRingVertices * (k - 1) + j);
                v[0] = static_cast<GLfloat>(roundedToThousandths(std::sin(ringAngle) * std::cos(around)));
                v[1] = static_cast<GLfloat>(roundedToThousandths(std::cos(ringAngle)));
                v[2] = static_cast<GLfloat>(roundedToThousandths(std::sin(ringAngle) * std::sin(around)));
            }
        }
        // The south pole takes the last slot, after the seven rings have filled indices 1 to 70.
        GLfloat* south = table + 3 * (kSphereVertices - 1);
        south[0] = 0.0f;
        south[1] = -1.0f;
        south[2] = 0.0f;
        made = true;
    }
    return table;
}

// Corners go counter-clockwise from the origin corner, the order a four-vertex triangle fan needs.
void rectVertices(GLfloat out[12], float x, float y, float z, float width, float height)
{
    const GLfloat corners[12] = {
        x, y, z,
        x + width, y, z,
        x + width, y + height, z,
        x, y + height, z,
    };
    for (int i = 0; i < 12; ++i) {
        out[i] = corners[i];
    }
}

// The four corners of a rectangle, each with its corner of the texture.
void drawTexturedCorners(GLint components, GLenum type, const void* vertices)
{
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, 0, kRectTexCoords);
    glVertexPointer(components, type, 0, vertices);
    // Client arrays are read during the draw call itself, so vertex data on the caller's stack is
    // enough.
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
}

void drawLine(const VylPoint3F& start, const VylPoint3F& end)
{
    // Green (0, 1, 0, 1) for the start vertex and red (1, 0, 0, 1) for the end, blended along the
    // line.
    static const GLfloat colours[8] = {0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f};
    const GLfloat vertices[6] = {start.x(), start.y(), start.z(), end.x(), end.y(), end.z()};
    glDisable(GL_TEXTURE_2D);
    glEnableClientState(GL_COLOR_ARRAY);
    glColorPointer(4, GL_FLOAT, 0, colours);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, vertices);
    glDrawArrays(GL_LINES, 0, 2);
    // Later draws must not read colours from this function's arrays.
    glDisableClientState(GL_COLOR_ARRAY);
}

}  // namespace

void drawTexturedRectI(int16_t x, int16_t y, int16_t width, int16_t height)
{
    // The sums are computed in int and then narrowed to GLshort, so the far corners must stay
    // within the GLshort range to keep their values.
    const GLshort vertices[8] = {
        x, y,
        static_cast<GLshort>(x + width), y,
        static_cast<GLshort>(x + width), static_cast<GLshort>(y + height),
        x, static_cast<GLshort>(y + height),
    };
    drawTexturedCorners(2, GL_SHORT, vertices);
}

void drawTexturedRect(float x, float y, float z, float width, float height)
{
    GLfloat vertices[12];
    rectVertices(vertices, x, y, z, width, height);
    drawTexturedCorners(3, GL_FLOAT, vertices);
}

void drawRect(float x, float y, float z, float width, float height)
{
    GLfloat vertices[12];
    rectVertices(vertices, x, y, z, width, height);
    glDisable(GL_TEXTURE_2D);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, vertices);
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
}

void drawRect(const VylPoint3F& origin, float width, float height)
{
    drawRect(origin.x(), origin.y(), origin.z(), width, height);
}

void drawRect(const VylPoint3F& origin, const VylSize2F& size)
{
    drawRect(origin.x(), origin.y(), origin.z(), size.width(), size.height());
}

void drawVector(const VylPoint3F& direction, float length)
{
    // The line starts at the local origin.
    drawLine(VylPoint3F(), direction * length);
}

void drawRay(const VylPoint3F& origin, const VylPoint3F& direction, float length)
{
    drawLine(origin, origin + direction * length);
}

void drawWireSphere(float radius)
{
    static GLushort rings[kRings][kRingVertices];
    static GLushort meridians[kMeridians][kMeridianIndices];
    static bool made = false;
    if (!made) {
        for (int k = 0; k < kRings; ++k) {
            for (int j = 0; j < kRingVertices; ++j) {
                rings[k][j] = static_cast<GLushort>(1 + kRingVertices * k + j);
            }
        }
        for (int c = 0; c < kMeridians; ++c) {
            GLushort* loop = meridians[c];
            int n = 0;
            // Loop c goes down through vertex c of every ring to the south pole, then back up
            // through vertex c + 5, which lies 180° around; index c + 6 + 10k equals 1 + 10k + (c
            // + 5). With c from 0 to 4, the five loops reach all ten vertex columns.
            loop[n++] = 0;
            for (int k = 0; k < kRings; ++k) {
                loop[n++] = static_cast<GLushort>(c + 1 + kRingVertices * k);
            }
            loop[n++] = kSphereVertices - 1;
            for (int k = kRings - 1; k >= 0; --k) {
                loop[n++] = static_cast<GLushort>(c + 6 + kRingVertices * k);
            }
        }
        made = true;
    }

    // The scale turns the unit-sphere table into this radius, and the matching pop undoes it, so
    // the caller's current matrix is left as it was.
    glPushMatrix();
    glScalef(radius, radius, radius);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    // Unit 0 is selected so that the texture and texture coordinate array switched off below
    // belong to unit 0; the selection stays on unit 0 afterwards.
    glActiveTexture(GL_TEXTURE0);
    glClientActiveTexture(GL_TEXTURE0);
    glDisable(GL_TEXTURE_2D);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, sphereVertices());
    for (int k = 0; k < kRings; ++k) {
        // Each line loop closes back to its first vertex, so ten indices draw the whole ring.
        glDrawElements(GL_LINE_LOOP, kRingVertices, GL_UNSIGNED_SHORT, rings[k]);
    }
    for (int c = 0; c < kMeridians; ++c) {
        glDrawElements(GL_LINE_LOOP, kMeridianIndices, GL_UNSIGNED_SHORT, meridians[c]);
    }
    glPopMatrix();
}

}  // namespace VylGLDraw
