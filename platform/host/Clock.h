#pragma once

#include "platform/host/TimeVal.h"

namespace host {

// The system time the frame loop measures its periods with.
class Clock {
public:
    virtual ~Clock() = default;
    virtual TimeVal now() = 0;
};

// CLOCK_MONOTONIC: never jumps with the wall clock, so pacing survives a
// change of the system time.
class MonotonicClock : public Clock {
public:
    TimeVal now() override;
};

}  // namespace host
