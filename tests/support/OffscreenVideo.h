#pragma once

#include <string>

// Mesa's EGL and DRI driver keep one-off allocations for the life of the
// process, reached only from their own globals. Unloaded before LeakSanitizer
// looks, those blocks would be reported as leaks; pinned, the modules stay
// mapped, their globals still reach the blocks and nothing is reported, so no
// suppression list is needed.
void pinMesaModules();

// SDL video and events on the offscreen driver, started once and kept for the
// rest of the test process, with Mesa's modules pinned. Answers whether video
// runs; `error` says why not.
bool startOffscreenVideo(std::string* error = nullptr);

#define VYL_REQUIRE_VIDEO()                                                   \
    do {                                                                      \
        std::string videoError_;                                              \
        ASSERT_TRUE(startOffscreenVideo(&videoError_)) << "no offscreen video: " << videoError_; \
    } while (0)
