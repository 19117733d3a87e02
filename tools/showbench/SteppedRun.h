#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The whole program on a virtual clock: every tick of its main loop comes
// at once and moves the clock by a fixed step, so the show plays its time
// line as fast as the machine draws it, frame for frame as at that rate.
// The real window system and GL context are used (SDL's offscreen driver
// when SDL_VIDEODRIVER=offscreen).
namespace steppedrun {

struct Frame {
    // From 1, counting presented frames.
    int number = 0;
    // The show's state while the frame was drawn (0 in the launcher).
    int32_t state = 0;
    // The virtual clock at the frame's start.
    double seconds = 0.0;
};

struct Options {
    double step = 1.0 / 60.0;
    std::vector<std::string> arguments;
    // Called when a tick starts and after each presented frame.
    std::function<void()> onTick;
    std::function<void(const Frame&)> onFrame;
};

// Runs the program with the options (the program name comes first by
// itself); answers its exit code.
int run(const Options& options);

// Pushes a key press and release into the window, as a user would type it.
void pushKey(int scancode);

// The state of the running application (0 when none).
int32_t applicationState();

}  // namespace steppedrun
