/*
 * Stands in for the main loop's handling of audio end events. The host's wake hook notifies a
 * condition variable, and serve waits on it for the audio signal, clears that signal and passes
 * each queued end token to the audio manager.
 */
#include "tests/support/AudioEndEvents.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "platform/VylAudioManager.h"
#include "platform/host/Audio.h"
#include "platform/host/Signals.h"

namespace {

std::mutex signalMutex;
std::condition_variable signalRaised;

void wake()
{
    // Notifying under the mutex that the waiter checks under keeps a wake from landing between its
    // check and its sleep.
    std::lock_guard<std::mutex> lock(signalMutex);
    signalRaised.notify_all();
}

}  // namespace

AudioEndEvents::AudioEndEvents()
{
    host::takeSignals(host::SignalAudio);
    host::setWakeHook(&wake);
}

AudioEndEvents::~AudioEndEvents()
{
    host::setWakeHook(nullptr);
}

int AudioEndEvents::serve(std::chrono::seconds limit, bool* arrived)
{
    std::unique_lock<std::mutex> lock(signalMutex);
    *arrived = signalRaised.wait_for(lock, limit, [] { return host::pendingSignals(host::SignalAudio) != 0; });
    lock.unlock();
    // Cleared after the wait so the next serve waits for a new signal; queued events are drained
    // whether or not it arrived.
    host::takeSignals(host::SignalAudio);
    int handled = 0;
    uint32_t token;
    while (host::takeAudioEndEvent(&token)) {
        handled += VylAudioManager::instance()->onEndMessage(token);
    }
    return handled;
}
