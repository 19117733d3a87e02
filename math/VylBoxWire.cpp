/*
 * Draws a box outline from 24 corner floats through a client-side vertex array, using one line
 * strip and one index list over the same corners.
 */
#include "math/VylBoxWire.h"

#include <GL/gl.h>

#include <cstdint>

namespace VylBoxWire {

void draw(const float corners[24])
{
    // The strip covers nine edges: 0-1, 1-5, 5-4, 4-0, 0-3, 3-2, 2-6, 6-7 and 7-3. The three lines
    // add 1-2, 5-6 and 4-7, completing all twelve.
    static const uint16_t strip[10] = {0, 1, 5, 4, 0, 3, 2, 6, 7, 3};
    static const uint16_t lines[6] = {1, 2, 5, 6, 4, 7};

    // Texturing is switched off here and is not switched back on.
    glDisable(GL_TEXTURE_2D);
    glPushMatrix();
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, corners);
    glDrawElements(GL_LINE_STRIP, 10, GL_UNSIGNED_SHORT, strip);
    glDrawElements(GL_LINES, 6, GL_UNSIGNED_SHORT, lines);
    glPopMatrix();
}

}  // namespace VylBoxWire
