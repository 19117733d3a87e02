/*
 * Forwards sound voice calls to an installable backend, which falls back to the SDL backend when
 * none is set. While audio is closed, or for voice 0, each voice call does nothing:
 * createAudioVoice answers 0 and audioVoiceState answers AudioStopped. A replacement backend is
 * taken only while audio is closed, so open and close always reach the same backend. End tokens
 * pass through a ring guarded by a mutex. postAudioEndEvent raises SignalAudio so the main loop
 * drains them with takeAudioEndEvent, and the ring is emptied on open and on close.
 */
#include "platform/host/Audio.h"

#include <mutex>

#include "platform/host/AudioDecoder.h"
#include "platform/host/AudioSdl.h"
#include "platform/host/Paths.h"
#include "platform/host/Signals.h"

namespace host {

namespace {
// Frames decoded to tell that a source is a sound at all.
constexpr int32_t ProbeFrames = 256;
AudioBackend* installedBackend = nullptr;
bool audioOpen = false;

AudioBackend& backend()
{
    // A null installed backend selects the SDL backend.
    return installedBackend ? *installedBackend : sdlAudioBackend();
}

// End events: one per finished voice, so a small ring holds them between two
// passes of the main loop; a full ring refuses and the mixer retries.
constexpr uint32_t EndQueueCapacity = 1024;
std::mutex endQueueMutex;
uint32_t endQueue[EndQueueCapacity];
uint32_t endQueueHead = 0;
uint32_t endQueueCount = 0;

void clearEndEvents()
{
    std::lock_guard<std::mutex> lock(endQueueMutex);
    endQueueHead = 0;
    endQueueCount = 0;
}
}  // namespace

void setAudioBackend(AudioBackend* replacement)
{
    // A replacement is ignored while audio is open.
    if (!audioOpen) {
        installedBackend = replacement;
    }
}

bool openAudio()
{
    if (!audioOpen) {
        clearEndEvents();
        // A failed open leaves audioOpen false, so the next call tries again.
        audioOpen = backend().open();
    }
    return audioOpen;
}

void closeAudio()
{
    if (audioOpen) {
        backend().close();
        audioOpen = false;
        clearEndEvents();
    }
}

bool isAudioOpen()
{
    return audioOpen;
}

bool canDecodeAudio(const AudioSource& source)
{
    // When both are set, the bytes in memory win over the path.
    AudioDecoder* decoder = source.data ? AudioDecoder::openMemory(source.data)
                            : source.path ? AudioDecoder::openFile(openForReading(source.path)) : nullptr;
    if (!decoder) {
        return false;
    }
    // There is room for ProbeFrames frames of two floats each, and any positive read counts as
    // decodable.
    float frames[ProbeFrames * 2];
    const bool decoded = decoder->read(frames, ProbeFrames) > 0;
    delete decoder;
    return decoded;
}

uint32_t createAudioVoice(const AudioSource& source, uint32_t endToken)
{
    return audioOpen ? backend().createVoice(source, endToken) : 0;
}

void destroyAudioVoice(uint32_t voice)
{
    if (audioOpen && voice != 0) {
        backend().destroyVoice(voice);
    }
}

void setAudioVoiceGain(uint32_t voice, uint32_t gain)
{
    if (audioOpen && voice != 0) {
        // The gain is clamped at AudioGainUnity, so larger values play at unity.
        backend().setVoiceGain(voice, gain < AudioGainUnity ? gain : AudioGainUnity);
    }
}

void setAudioVoiceLoop(uint32_t voice, bool loop)
{
    if (audioOpen && voice != 0) {
        backend().setVoiceLoop(voice, loop);
    }
}

void setAudioVoicePriority(uint32_t voice, int32_t priority)
{
    if (audioOpen && voice != 0) {
        backend().setVoicePriority(voice, priority);
    }
}

void playAudioVoice(uint32_t voice)
{
    if (audioOpen && voice != 0) {
        backend().playVoice(voice);
    }
}

void pauseAudioVoice(uint32_t voice)
{
    if (audioOpen && voice != 0) {
        backend().pauseVoice(voice);
    }
}

void stopAudioVoice(uint32_t voice)
{
    if (audioOpen && voice != 0) {
        backend().stopVoice(voice);
    }
}

int32_t audioVoiceState(uint32_t voice)
{
    return audioOpen && voice != 0 ? backend().voiceState(voice) : AudioStopped;
}

bool postAudioEndEvent(uint32_t token)
{
    {
        std::lock_guard<std::mutex> lock(endQueueMutex);
        if (endQueueCount == EndQueueCapacity) {
            return false;
        }
        // The slot wraps around the ring; for example, head 1020 with 10 queued writes slot 6.
        endQueue[(endQueueHead + endQueueCount) % EndQueueCapacity] = token;
        ++endQueueCount;
    }
    // The signal is raised only after the lock is released.
    raiseSignals(SignalAudio);
    return true;
}

bool takeAudioEndEvent(uint32_t* token)
{
    std::lock_guard<std::mutex> lock(endQueueMutex);
    // A null token pointer answers false and takes nothing from the ring.
    if (!token || endQueueCount == 0) {
        return false;
    }
    *token = endQueue[endQueueHead];
    endQueueHead = (endQueueHead + 1) % EndQueueCapacity;
    --endQueueCount;
    return true;
}

}  // namespace host
