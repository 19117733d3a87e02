/*
 * Frame helpers shared by the launcher and the show while their screens are placeholders: a
 * pointer input for the application, and the clearing and ending of frames.
 */
#include "demo/PlaceholderFrame.h"

#include <GL/gl.h>
#include <new>

#include "core/VylApplication.h"
#include "core/VylPointerInput.h"
#include "platform/host/EndFrame.h"

namespace PlaceholderFrame {

void attachPointer(VylApplication& app)
{
    VylPointerInput* pointer = new (std::nothrow) VylPointerInput();
    if (pointer) {
        pointer->init(2);
        app.setPointerInput(pointer);
    }
}

int32_t finish(int32_t result, bool shown, float red, float green, float blue)
{
    if (result == 1 && shown) {
        glClearColor(red, green, blue, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        result = 0;
    }
    if (result == 0) {
        host::endFrame();
    }
    return result;
}

}  // namespace PlaceholderFrame
