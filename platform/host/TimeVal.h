#pragma once

#include <cstdint>

namespace host {

// A point in time or a delay, in whole seconds and microseconds. Values are
// kept normalised: usec is always below one million.
struct TimeVal {
    uint32_t sec = 0;
    uint32_t usec = 0;

    static TimeVal fromMicros(uint64_t micros);
    uint64_t micros() const { return uint64_t(sec) * 1000000u + usec; }
};

// a + b.
TimeVal addTime(TimeVal a, TimeVal b);
// a - b; a delay that would be negative gives zero.
TimeVal subTime(TimeVal a, TimeVal b);
// -1 when a is earlier than b, 0 when equal, 1 when later.
int compareTime(TimeVal a, TimeVal b);

inline bool operator==(TimeVal a, TimeVal b) { return a.sec == b.sec && a.usec == b.usec; }
inline bool operator<(TimeVal a, TimeVal b) { return compareTime(a, b) < 0; }

}  // namespace host
