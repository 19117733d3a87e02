#pragma once

#include "platform/host/Clock.h"

namespace host {

// The one frame timer: armed for a delay, it completes once when that delay
// has passed; the completion is kept until taken. Arming again replaces an
// armed delay.
class FrameTimer {
public:
    virtual ~FrameTimer() = default;
    // 0 opened; -1 no reply port, -2 no request, -3 no timer device.
    virtual int open() = 0;
    virtual void close() = 0;
    virtual void start(TimeVal delay) = 0;
    // Cancels an armed delay; a completion already reached stays to be taken.
    virtual void abort() = 0;
    // Answers whether a completion was waiting, and forgets it.
    virtual bool takeCompleted() = 0;
};

// The real timer: a due time on a clock, checked by the waiter.
class ClockFrameTimer : public FrameTimer {
public:
    explicit ClockFrameTimer(Clock& clock) : clock_(clock) {}

    int open() override;
    void close() override;
    void start(TimeVal delay) override;
    void abort() override;
    bool takeCompleted() override;

    // Marks the completion when the due time has passed; answers whether a
    // completion is waiting.
    bool poll(TimeVal now);
    // The due time while armed.
    bool dueTime(TimeVal& due) const;

private:
    Clock& clock_;
    TimeVal due_;
    bool armed_ = false;
    bool completed_ = false;
};

}  // namespace host
