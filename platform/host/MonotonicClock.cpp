/*
 * Reads CLOCK_MONOTONIC and splits it into whole seconds and microseconds, dropping leftover
 * nanoseconds.
 */
#include <ctime>

#include "platform/host/Clock.h"

namespace host {

TimeVal MonotonicClock::now()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    TimeVal t;
    t.sec = uint32_t(ts.tv_sec);
    t.usec = uint32_t(ts.tv_nsec / 1000);
    return t;
}

}  // namespace host
