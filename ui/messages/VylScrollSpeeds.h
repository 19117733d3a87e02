#pragma once

#include <cstdint>

// The ticker settings of scrolling messages and of their factory: a speed,
// a second speed for the eased ticker and the mode that picks between them.
class VylScrollSpeeds {
public:
    enum Mode : uint8_t {
        // The ticker runs without pause at the speed.
        Steady = 0,
        // Eased, pausing for the message's duration, at the second speed.
        Eased = 1,
        // Eased when the text is narrower than the area, else steady.
        EasedWhenItFits = 2,
    };

    void setSpeed(float pixelsPerSecond) { speed_ = pixelsPerSecond; }
    void setSecondSpeed(float pixelsPerSecond) { secondSpeed_ = pixelsPerSecond; }
    void setMode(uint8_t mode) { mode_ = mode; }
    float speed() const { return speed_; }
    float secondSpeed() const { return secondSpeed_; }
    uint8_t mode() const { return mode_; }
    void copySpeeds(const VylScrollSpeeds& other) { *this = other; }

protected:
    // Speeds of 0.05 and 0.1 of the display's logical diagonal per second.
    VylScrollSpeeds();

    float speed_;
    float secondSpeed_;
    uint8_t mode_ = Steady;
};
