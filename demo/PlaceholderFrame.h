#pragma once

#include <cstdint>

class VylApplication;

// What the launcher and the show share while their screens are placeholders.
namespace PlaceholderFrame {

// Gives the application a two-button pointer input; without memory it runs
// without one.
void attachPointer(VylApplication& app);

// Finishes a frame the application's base answered with `result`: a frame
// left to the application is cleared to the colour while `shown`, and every
// drawn frame is ended. Answers the frame's result.
int32_t finish(int32_t result, bool shown, float red, float green, float blue);

}  // namespace PlaceholderFrame
