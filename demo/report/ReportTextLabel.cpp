/*
 * Turns a timer's remaining seconds into a character count and shows that prefix of the full text,
 * keeping the count in shown_ so that unchanged counts skip setText.
 */
#include "demo/report/ReportTextLabel.h"

#include "ui/text/VylEntityFlags.h"

ReportTextLabel::ReportTextLabel(uint16_t labelFlags, uint32_t viewFlags) : VylUILabel(labelFlags, viewFlags)
{
}

int32_t ReportTextLabel::reveal(float remainingSeconds)
{
    if (fullText_.size() <= shown_) {
        return 1;
    }
    if (!(remainingSeconds > 0.0f)) {
        return 0;
    }
    // Characters typed are the elapsed seconds divided by 0.02: 86399 s left means 1 s elapsed and
    // 50 characters. The cap keeps the conversion to uint32_t in range.
    const float typed = (kTimerSeconds - remainingSeconds) / kSecondsPerCharacter;
    // A timer longer than the day counts as nothing typed yet.
    const uint32_t n = typed > 0.0f ? (typed < 4294967040.0f ? uint32_t(typed) : 4294967040u) : 0u;
    if (n == shown_) {
        return 0;
    }
    shown_ = n;
    if (n < fullText_.size()) {
        setText(fullText_.substr(0, n).c_str(), VylEntityFlags::Escapes);
        return 0;
    }
    setText(fullText_.c_str(), VylEntityFlags::Escapes);
    return 1;
}
