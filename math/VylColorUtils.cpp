/*
 * Turns a bare float array into the current GL colour, picking the GL call from the value count.
 */
#include "math/VylColorUtils.h"

#include <GL/gl.h>

void VylColorUtils::setGLColor(const float* values, int32_t count, bool alphaOnly)
{
    if (!values) {
        return;
    }
    switch (count) {
    case 3:
        glColor3fv(values);
        break;
    case 4:
        glColor4fv(values);
        break;
    case 1:
        if (alphaOnly) {
            // Red, green and blue stay at 1, so only alpha changes.
            glColor4f(1.0f, 1.0f, 1.0f, values[0]);
        } else {
            glColor3f(values[0], values[0], values[0]);
        }
        break;
    default:
        break;
    }
}
