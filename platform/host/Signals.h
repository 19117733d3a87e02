#pragma once

#include <cstdint>

// The sources the main loop waits on. Other threads (the audio mixer) raise
// theirs here; the main thread's wait takes them.
namespace host {

enum : uint32_t {
    SignalWindow = 1u << 0,
    SignalBreak = 1u << 1,
    SignalTimer = 1u << 2,
    SignalAudio = 1u << 3,
};

// Thread-safe: marks the sources ready and wakes a waiting main thread.
void raiseSignals(uint32_t mask);
// Answers the ready sources among `mask` and clears them.
uint32_t takeSignals(uint32_t mask);
// Answers the ready sources among `mask` without clearing them.
uint32_t pendingSignals(uint32_t mask);
// Called after every raise so that a sleeping wait returns; set by the waiter.
using WakeHook = void (*)();
void setWakeHook(WakeHook hook);

}  // namespace host
