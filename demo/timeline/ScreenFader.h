#pragma once

#include <cstdint>

#include "ui/sprites/VylSprite2D.h"

// The full-screen quad of the show's fades: to a colour (its alpha runs up
// to 1 and stays) and back from it (down to 0, then it hides itself). The
// animations run in the application's update manager.
class ScreenFader : public VylSprite2D {
public:
    // Fade modes: 0 black and 1 white at once, 2 black and 3 white in half a
    // second, 4 black in 9 s, 5 white in 4 s, 6 white in 2 s.
    static constexpr int32_t kModeCount = 7;

    ScreenFader() = default;

    // Takes the colour and duration of the mode; a mode outside the table
    // changes nothing.
    void setFade(int32_t mode);
    void fadeTo();
    void fadeFrom();

    uint32_t fadeColor() const { return fadeColor_; }
    float fadeDuration() const { return fadeDuration_; }

    // The duration of a mode; 0 outside the table.
    static float fadeDuration(int32_t mode);

private:
    void takeFadeColor();
    void animateAlpha(float from, float to, bool hideAtEnd);

    uint32_t fadeColor_ = 0;
    float fadeDuration_ = 0.0f;
};
