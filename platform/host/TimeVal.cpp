/*
 * Arithmetic goes through total microseconds and back through fromMicros, which splits them so
 * usec stays below one million, e.g. 1,500,000 gives 1 s and 500,000 us.
 */
#include "platform/host/TimeVal.h"

namespace host {

TimeVal TimeVal::fromMicros(uint64_t micros)
{
    TimeVal t;
    t.sec = uint32_t(micros / 1000000u);
    t.usec = uint32_t(micros % 1000000u);
    return t;
}

TimeVal addTime(TimeVal a, TimeVal b)
{
    return TimeVal::fromMicros(a.micros() + b.micros());
}

TimeVal subTime(TimeVal a, TimeVal b)
{
    const uint64_t x = a.micros();
    const uint64_t y = b.micros();
    // Unsigned values, so a later b clamps to zero instead of wrapping.
    return TimeVal::fromMicros(x > y ? x - y : 0);
}

int compareTime(TimeVal a, TimeVal b)
{
    const uint64_t x = a.micros();
    const uint64_t y = b.micros();
    return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace host
