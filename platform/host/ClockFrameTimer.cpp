/*
 * Times frames by a due time on the clock: start stores now plus the delay, and completion is
 * noticed only when takeCompleted or poll compares the clock with it.
 */
#include "platform/host/FrameTimer.h"

namespace host {

int ClockFrameTimer::open()
{
    armed_ = false;
    completed_ = false;
    return 0;
}

void ClockFrameTimer::close()
{
    armed_ = false;
    completed_ = false;
}

void ClockFrameTimer::start(TimeVal delay)
{
    due_ = addTime(clock_.now(), delay);
    armed_ = true;
}

void ClockFrameTimer::abort()
{
    armed_ = false;
}

bool ClockFrameTimer::takeCompleted()
{
    poll(clock_.now());
    const bool completed = completed_;
    completed_ = false;
    return completed;
}

bool ClockFrameTimer::poll(TimeVal now)
{
    // Disarming here makes one start give one completion.
    if (armed_ && compareTime(now, due_) >= 0) {
        armed_ = false;
        completed_ = true;
    }
    return completed_;
}

bool ClockFrameTimer::dueTime(TimeVal& due) const
{
    if (!armed_) {
        return false;
    }
    due = due_;
    return true;
}

}  // namespace host
