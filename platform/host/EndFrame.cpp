/*
 * Ends each frame with glFlush, sending queued GL commands to the driver.
 */
#include "platform/host/EndFrame.h"

#include <GL/gl.h>

namespace host {

void endFrame()
{
    glFlush();
}

}  // namespace host
