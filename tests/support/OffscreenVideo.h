#pragma once

#include <string>

// SDL video and events on the offscreen driver, started once and kept for the
// rest of the test process (quitting would unload Mesa's driver, whose
// leftovers LeakSanitizer could then no longer name). Answers whether video
// runs; `error` says why not.
bool startOffscreenVideo(std::string* error = nullptr);

#define VYL_REQUIRE_VIDEO()                                                   \
    do {                                                                      \
        std::string videoError_;                                              \
        ASSERT_TRUE(startOffscreenVideo(&videoError_)) << "no offscreen video: " << videoError_; \
    } while (0)
