#pragma once

#include <cstdint>

namespace host {

// Blocks until at least one of the sources in the mask (Signals.h) is ready
// and answers the ready ones among them. The window source is ready while a
// message waits, the timer while its completion waits; break and audio are
// taken (cleared) by the answer.
class Waiter {
public:
    virtual ~Waiter() = default;
    virtual uint32_t wait(uint32_t mask) = 0;
};

// Ctrl-C and SIGTERM while the event source is open: the handlers only set a
// flag, which the next wait turns into the break source.
void installBreakHandlers();
void removeBreakHandlers();
// Answers and clears a break the handlers recorded.
bool takeBreak();

}  // namespace host
