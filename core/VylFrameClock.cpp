/*
 * Holds the frame start time in two file-scope values that publish sets together: the seconds as
 * given and the milliseconds derived from them.
 */
#include "core/VylFrameClock.h"

#include "core/VylPointerInput.h"

namespace {

double frameSeconds = 0.0;
uint64_t frameMilliseconds = 0;

}  // namespace

namespace VylFrameClock {

void reset()
{
    frameSeconds = 0.0;
    frameMilliseconds = 0;
    VylPointerInput::resetCursorNesting();
}

void shutdown()
{
}

void setSeconds(double seconds)
{
    frameSeconds = seconds;
}

double seconds()
{
    return frameSeconds;
}

void setMilliseconds(uint64_t milliseconds)
{
    frameMilliseconds = milliseconds;
}

uint64_t milliseconds()
{
    return frameMilliseconds;
}

void publish(double seconds)
{
    setSeconds(seconds);
    double milliseconds = seconds * 1000.0;
    // The negated test also sends NaN to 0.
    if (!(milliseconds > 0.0)) {
        setMilliseconds(0);
    } else if (milliseconds >= 18446744073709551616.0) {
        setMilliseconds(UINT64_MAX);
    } else {
        setMilliseconds(static_cast<uint64_t>(milliseconds));
    }
}

}  // namespace VylFrameClock
