#pragma once

#include <chrono>

// Plays the main loop's part for the audio output's end events in tests
// that run the real output: while it lives, the audio signal wakes it, and
// `serve` hands each queued end event to the audio manager.
class AudioEndEvents {
public:
    // Drops any signal left from before and installs the wake hook.
    AudioEndEvents();
    ~AudioEndEvents();
    AudioEndEvents(const AudioEndEvents&) = delete;
    AudioEndEvents& operator=(const AudioEndEvents&) = delete;

    // Waits up to `limit` for the audio signal, then hands every queued end
    // event to the audio manager; answers how many it handled. `arrived`
    // tells whether the signal came before the limit.
    int serve(std::chrono::seconds limit, bool* arrived);
};
