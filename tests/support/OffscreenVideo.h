#pragma once

#include <string>

// Mesa's EGL and DRI driver are unloaded at exit before LeakSanitizer looks,
// which leaves their one-off allocations unnamed and unsuppressible. Pinning
// them keeps those reports attributable to the modules named in lsan.supp.
void pinMesaModules();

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
