/*
 * Quiets stderr and routes X errors into the innermost guard while it lives: the constructor
 * installs recordError through a dynamically found XSetErrorHandler and points stderr at
 * /dev/null, and the destructor restores both. Guards nest through outer_, so they must end in
 * reverse order of creation.
 */
#include "platform/host/GLStartGuard.h"

#include <X11/Xlib.h>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "platform/host/LibrarySymbol.h"

namespace host {

namespace {

constexpr const char* kXlib = "libX11.so.6";

// The innermost guard, which receives the X errors.
GLStartGuard* current = nullptr;

using SetErrorHandler = XErrorHandler (*)(XErrorHandler);

SetErrorHandler setErrorHandler()
{
    return reinterpret_cast<SetErrorHandler>(librarySymbol(kXlib, "XSetErrorHandler"));
}

int recordError(Display* display, XErrorEvent* error)
{
    if (!current || !error) {
        return 0;
    }
    // Stays "error" when there is no display or XGetErrorText cannot be found.
    char text[64] = "error";
    using GetErrorText = int (*)(Display*, int, char*, int);
    if (display) {
        if (auto get = reinterpret_cast<GetErrorText>(librarySymbol(kXlib, "XGetErrorText"))) {
            get(display, error->error_code, text, int(sizeof text));
        }
    }
    current->recordRefusal(text, error->request_code, error->minor_code);
    return 0;
}

}  // namespace

GLStartGuard::GLStartGuard() : outer_(current)
{
    current = this;
    // Xlib is only there when SDL may use X; without it no X error can come.
    if (SetErrorHandler set = setErrorHandler()) {
        previousHandler_ = reinterpret_cast<AnyFunction>(set(&recordError));
    }
    // Flushed first so output already buffered goes to the real stderr.
    fflush(stderr);
    savedStderr_ = dup(STDERR_FILENO);
    int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Redirected only when the original was saved, so the destructor can always put it back.
    if (savedStderr_ >= 0 && quiet >= 0) {
        dup2(quiet, STDERR_FILENO);
    }
    if (quiet >= 0) {
        close(quiet);
    }
}

GLStartGuard::~GLStartGuard()
{
    fflush(stderr);
    if (savedStderr_ >= 0) {
        dup2(savedStderr_, STDERR_FILENO);
        close(savedStderr_);
    }
    if (SetErrorHandler set = setErrorHandler()) {
        set(reinterpret_cast<XErrorHandler>(previousHandler_));
    }
    // Restoring outer_ hands X errors back to the enclosing guard, or to none.
    current = outer_;
}

void GLStartGuard::recordRefusal(const char* error, int request, int minorRequest)
{
    if (!refused()) {
        snprintf(description_, sizeof description_, "the X server refused a GL request (%s, request %d.%d)", error,
                 request, minorRequest);
    }
}

}  // namespace host
