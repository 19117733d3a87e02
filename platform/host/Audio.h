#pragma once

#include <cstdint>

// The audio output: one device mixing voices. A voice plays one sound, from
// a block in memory or streamed from its file, with a gain, a loop flag and
// a play state that changes at once when asked. When a voice that does not
// loop reaches the end of its sound it sends one end event, carrying the
// token it was created with; the main loop takes these events on the main
// thread (takeAudioEndEvent) after the audio signal (SignalAudio).
namespace host {

class AudioData;

enum : int32_t {
    AudioPlaying = 1,
    AudioPaused = 2,
    AudioStopped = 3,
};

// Full gain in 16.16 fixed point.
constexpr uint32_t AudioGainUnity = 0x10000;

// What a voice plays: `data` when set, else the file at `path` (a path of
// the engine, resolved by the host), streamed.
struct AudioSource {
    AudioData* data = nullptr;
    const char* path = nullptr;
};

// The implementation behind the functions below: the SDL device, or a fake
// in tests. Voice ids are never reused, so an id of a closed device or of a
// destroyed voice is simply unknown: calls on it do nothing and it reads as
// stopped.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual uint32_t createVoice(const AudioSource& source, uint32_t endToken) = 0;
    virtual void destroyVoice(uint32_t voice) = 0;
    virtual void setVoiceGain(uint32_t voice, uint32_t gain) = 0;
    virtual void setVoiceLoop(uint32_t voice, bool loop) = 0;
    virtual void setVoicePriority(uint32_t voice, int32_t priority) = 0;
    virtual void playVoice(uint32_t voice) = 0;
    virtual void pauseVoice(uint32_t voice) = 0;
    virtual void stopVoice(uint32_t voice) = 0;
    virtual int32_t voiceState(uint32_t voice) = 0;
};

// Puts a backend in place of the SDL device (tests); null restores the device.
// Only while the output is closed.
void setAudioBackend(AudioBackend* backend);

// Opens the output (float stereo, low latency); false when no device can be
// opened, without a message. Opening an open output answers true.
bool openAudio();
// Closes the output; its voices are gone and queued end events dropped.
void closeAudio();
bool isAudioOpen();

// Whether the source opens as a sound file and gives its first frames; a
// missing file, bytes of an unknown format or a sound without frames answer
// false. It needs no output.
bool canDecodeAudio(const AudioSource& source);

// A stopped voice at full gain, not looping; 0 when the output is closed or
// the source cannot be opened or decoded (a missing file, an unknown format).
uint32_t createAudioVoice(const AudioSource& source, uint32_t endToken);
void destroyAudioVoice(uint32_t voice);
// Clamped to 0x10000.
void setAudioVoiceGain(uint32_t voice, uint32_t gain);
void setAudioVoiceLoop(uint32_t voice, bool loop);
// Recorded with the voice; playback runs on the audio thread whatever it is.
void setAudioVoicePriority(uint32_t voice, int32_t priority);
// From the beginning when stopped, on from where it was when paused.
void playAudioVoice(uint32_t voice);
void pauseAudioVoice(uint32_t voice);
// Stops and returns to the beginning.
void stopAudioVoice(uint32_t voice);
// AudioPlaying, AudioPaused or AudioStopped.
int32_t audioVoiceState(uint32_t voice);

// Thread-safe: queues an end event and raises SignalAudio; false when the
// queue is full (the caller keeps the event and tries again later).
bool postAudioEndEvent(uint32_t token);
// Main thread: takes the oldest queued end event; false when none is queued.
bool takeAudioEndEvent(uint32_t* token);

}  // namespace host
