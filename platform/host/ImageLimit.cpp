#include "platform/host/ImageLimit.h"

#include <GL/gl.h>
#include <SDL2/SDL.h>

namespace host {

uint32_t largestImageSide()
{
    // Asked only of initialised video, so no SDL error is left behind.
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_GL_GetCurrentContext()) {
        return SafeImageSide;
    }
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side > 0 && uint32_t(side) < SafeImageSide ? uint32_t(side) : SafeImageSide;
}

}  // namespace host
