/*
 * Replaces glDrawArrays and glDrawElements with its own definitions. Each call records into the
 * live recorder whether blending is on, then forwards to the GL library's function. Recorders
 * nest: each one becomes live and restores the previous recorder when it goes, so they must be
 * destroyed in reverse order of creation.
 */
#include "support/GLDrawRecorder.h"

#include <GL/gl.h>
#include <dlfcn.h>

namespace {

GLDrawRecorder* live = nullptr;

template <class Function>
Function real(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void note()
{
    if (live) {
        // The blend state is read before the call is forwarded.
        live->record(glIsEnabled(GL_BLEND) == GL_TRUE);
    }
}

}  // namespace

GLDrawRecorder::GLDrawRecorder() : previous_(live)
{
    live = this;
}

GLDrawRecorder::~GLDrawRecorder()
{
    live = previous_;
}

GLDrawRecorder* GLDrawRecorder::active()
{
    return live;
}

// The test binary's own definitions come before the GL library's.
extern "C" {
void glDrawArrays(GLenum mode, GLint first, GLsizei count)
{
    // RTLD_NEXT skips this definition and finds the library's version, which is looked up once and
    // then cached.
    static auto call = real<void (*)(GLenum, GLint, GLsizei)>("glDrawArrays");
    note();
    call(mode, first, count);
}
void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices)
{
    static auto call = real<void (*)(GLenum, GLsizei, GLenum, const void*)>("glDrawElements");
    note();
    call(mode, count, type, indices);
}
}
