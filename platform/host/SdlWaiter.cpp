/*
 * Blocks the main loop until one of the asked-for signals is ready. SIGINT and SIGTERM only set a
 * flag, which wait turns into a break signal on its next turn. A raise from another thread pushes
 * a registered SDL event, so the SDL wait returns at once. Each turn of wait pumps window events
 * and gathers ready signals, and otherwise sleeps until the frame timer is due, for at most 100
 * ms.
 */
#include "platform/host/SdlWaiter.h"

#include <atomic>
#include <csignal>
#include <ctime>

#include <SDL2/SDL.h>

#include "platform/host/Signals.h"

namespace host {

namespace {

// Zero until SDL hands out an event type; pushWakeEvent does nothing while it is zero.
std::atomic<uint32_t> wakeEventType{0};
// The only state the signal handler writes; sig_atomic_t is the type a handler may write to.
volatile std::sig_atomic_t breakRequested = 0;
struct sigaction previousInt {};
struct sigaction previousTerm {};
bool handlersInstalled = false;

void onBreakSignal(int)
{
    breakRequested = 1;
}

void pushWakeEvent()
{
    const uint32_t type = wakeEventType.load();
    if (type != 0) {
        SDL_Event event{};
        event.type = type;
        SDL_PushEvent(&event);
    }
}

// Longest single sleep, so a Ctrl-C is noticed even with nothing else due.
constexpr uint64_t maxSleepMicros = 100000;

void sleepMicros(uint64_t micros)
{
    timespec ts{};
    ts.tv_sec = time_t(micros / 1000000u);
    ts.tv_nsec = long(micros % 1000000u) * 1000;
    // A signal caught during the sleep ends it early, and the loop then sees the break.
    clock_nanosleep(CLOCK_MONOTONIC, 0, &ts, nullptr);
}

}  // namespace

void enableWakeEvents()
{
    if (wakeEventType.load() == 0) {
        // SDL answers (Uint32)-1 when no event numbers are left; the type then stays at zero.
        const Uint32 type = SDL_RegisterEvents(1);
        if (type != Uint32(-1)) {
            wakeEventType.store(type);
        }
    }
    setWakeHook(pushWakeEvent);
}

void disableWakeEvents()
{
    setWakeHook(nullptr);
}

void installBreakHandlers()
{
    // A second install would save this handler as the previous one, so it returns early; removal
    // restores the handlers found at the first install.
    if (handlersInstalled) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = onBreakSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInt);
    sigaction(SIGTERM, &action, &previousTerm);
    handlersInstalled = true;
}

void removeBreakHandlers()
{
    if (!handlersInstalled) {
        return;
    }
    sigaction(SIGINT, &previousInt, nullptr);
    sigaction(SIGTERM, &previousTerm, nullptr);
    handlersInstalled = false;
}

bool takeBreak()
{
    if (!breakRequested) {
        return false;
    }
    breakRequested = 0;
    return true;
}

uint32_t SdlWaiter::wait(uint32_t mask)
{
    const bool events = SDL_WasInit(SDL_INIT_EVENTS) != 0;
    for (;;) {
        windows_.pump();
        if (takeBreak()) {
            raiseSignals(SignalBreak);
        }
        const TimeVal now = clock_.now();
        // Break and audio come from pending signals; window and timer readiness are worked out
        // again on each turn.
        uint32_t ready = pendingSignals(SignalBreak | SignalAudio);
        if (windows_.hasMessages()) {
            ready |= SignalWindow;
        }
        if (timer_.poll(now)) {
            ready |= SignalTimer;
        }
        ready &= mask;
        if (ready) {
            // Only the signal bits that are returned are taken; window messages stay queued until
            // they are read.
            takeSignals(ready & (SignalBreak | SignalAudio));
            return ready;
        }

        uint64_t sleep = maxSleepMicros;
        TimeVal due;
        if ((mask & SignalTimer) && timer_.dueTime(due)) {
            const uint64_t left = subTime(due, now).micros();
            sleep = left < sleep ? left : sleep;
        }
        // SDL's wait may overshoot by a millisecond: it stops a millisecond
        // early and the exact rest is slept with clock_nanosleep.
        if (events && sleep >= 2000) {
            SDL_Event event;
            // With 5500 µs left this waits 4 ms, and the next turn sleeps the remaining 1500 µs or
            // so exactly. Below 2000 µs the timeout would be 0 ms, which only polls.
            if (SDL_WaitEventTimeout(&event, int(sleep / 1000) - 1)) {
                windows_.dispatch(event);
            }
        } else if (sleep > 0) {
            // Also used while the event source is closed.
            sleepMicros(sleep);
        }
    }
}

}  // namespace host
