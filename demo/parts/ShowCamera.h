#pragma once

class VylCamera;

// The show's screens are 16:9, letterboxed into whatever the display is.
namespace ShowCamera {

constexpr float kAspectRatio = 1.7777778f;

// The camera (the current one when null) gets the show's aspect ratio,
// follows the display from now on and is applied at once.
void letterbox(VylCamera* camera = nullptr);

}  // namespace ShowCamera
