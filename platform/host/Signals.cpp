/*
 * Ready sources are bits of one atomic set shared by all threads; raising ORs bits in, then calls
 * the wake hook if one is set.
 */
#include "platform/host/Signals.h"

#include <atomic>

namespace host {

namespace {
std::atomic<uint32_t> readySignals{0};
std::atomic<WakeHook> wakeHook{nullptr};
}  // namespace

void raiseSignals(uint32_t mask)
{
    readySignals.fetch_or(mask);
    if (WakeHook hook = wakeHook.load()) {
        hook();
    }
}

uint32_t takeSignals(uint32_t mask)
{
    // Reading and clearing in one atomic step loses no raise made concurrently.
    return readySignals.fetch_and(~mask) & mask;
}

uint32_t pendingSignals(uint32_t mask)
{
    return readySignals.load() & mask;
}

void setWakeHook(WakeHook hook)
{
    wakeHook.store(hook);
}

}  // namespace host
