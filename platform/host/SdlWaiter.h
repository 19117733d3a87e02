#pragma once

#include "platform/host/Clock.h"
#include "platform/host/FrameTimer.h"
#include "platform/host/SdlWindowSystem.h"
#include "platform/host/Waiter.h"

namespace host {

// Sleeps in SDL_WaitEventTimeout until the frame timer is due, finishes the
// last sub-millisecond with clock_nanosleep, and wakes early for window
// events and for signals raised by other threads.
class SdlWaiter : public Waiter {
public:
    SdlWaiter(Clock& clock, ClockFrameTimer& timer, SdlWindowSystem& windows)
        : clock_(clock), timer_(timer), windows_(windows) {}
    uint32_t wait(uint32_t mask) override;

private:
    Clock& clock_;
    ClockFrameTimer& timer_;
    SdlWindowSystem& windows_;
};

// While the event source is open, a raise from any thread pushes an SDL user
// event, so a waiting SDL_WaitEventTimeout returns.
void enableWakeEvents();
void disableWakeEvents();

}  // namespace host
