#pragma once

#include <cstdint>
#include <string>

#include "ui/labels/VylUILabel.h"

// A label that types its text: given the seconds a day-long timer has left,
// it shows as many characters as 50 a second have typed since the timer
// started or was rewound.
class ReportTextLabel : public VylUILabel {
public:
    // The timer that drives the typing, and the time one character takes.
    static constexpr float kTimerSeconds = 86400.0f;
    static constexpr float kSecondsPerCharacter = 0.02f;

    ReportTextLabel(uint16_t labelFlags, uint32_t viewFlags);

    void setFullText(const std::string& text) { fullText_ = text; }
    const std::string& fullText() const { return fullText_; }
    uint32_t shown() const { return shown_; }

    // 1 once the whole text is shown, else 0. A time of 0 or less shows
    // nothing new; a count equal to the last changes nothing.
    int32_t reveal(float remainingSeconds);

private:
    std::string fullText_;
    uint32_t shown_ = 0;
};
