#pragma once

#include <cstddef>

namespace host {

// Held while the GL library is loaded and the GL context is made. A driver
// that cannot be loaded makes the GL library print lines of its own and
// the X server refuse the next GL request, which Xlib's default handler
// answers by printing a multi-line report and ending the program. Under the
// guard stderr is quiet and X errors are recorded instead, so the start-up
// fails as any other does: one line naming what failed.
class GLStartGuard {
public:
    GLStartGuard();
    ~GLStartGuard();
    GLStartGuard(const GLStartGuard&) = delete;
    GLStartGuard& operator=(const GLStartGuard&) = delete;

    // Whether the X server refused a request meanwhile; the first refusal
    // described in one line ("" when none).
    bool refused() const { return description_[0] != '\0'; }
    const char* description() const { return description_; }
    // Called by the X error handler; only the first refusal is kept.
    void recordRefusal(const char* error, int request, int minorRequest);

private:
    // Xlib's error handler, kept opaque here.
    using AnyFunction = void (*)();

    GLStartGuard* outer_ = nullptr;
    AnyFunction previousHandler_ = nullptr;
    int savedStderr_ = -1;
    char description_[128] = {};
};

}  // namespace host
