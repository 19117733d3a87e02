#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/host/Audio.h"

// A recording audio output. Constructing it installs it in place of the SDL
// device; destroying it closes the output and puts the device back. Voices
// only change when told: `finish` plays one to its end the way the mixer
// does, so the channel and manager rules are tested without any sound.
class FakeAudio : public host::AudioBackend {
public:
    struct Voice {
        std::string source;
        uint32_t token = 0;
        int32_t state = host::AudioStopped;
        uint32_t gain = host::AudioGainUnity;
        bool loop = false;
        int32_t priority = 0;
        bool endSent = false;
    };

    FakeAudio();
    ~FakeAudio() override;
    FakeAudio(const FakeAudio&) = delete;
    FakeAudio& operator=(const FakeAudio&) = delete;

    // Every call in order: "open", "close", "create 3 memory 120",
    // "create 4 file PROGDIR:a", "destroy 3", "gain 3 32768", "loop 3 1",
    // "priority 3 2", "play 3", "pause 3", "stop 3". Queries are not recorded.
    std::vector<std::string> calls;
    size_t countCalls(const std::string& prefix) const;

    bool failOpen = false;
    // Paths of streamed sources that cannot be opened.
    std::set<std::string> missingFiles;

    std::map<uint32_t, Voice> voices;
    // The voice created with this end token, or null.
    const Voice* voiceWithToken(uint32_t token) const;
    // Ends a playing voice as the device does at the end of its sound: stopped,
    // and its one end event queued.
    void finish(uint32_t token);

    bool open() override;
    void close() override;
    uint32_t createVoice(const host::AudioSource& source, uint32_t endToken) override;
    void destroyVoice(uint32_t voice) override;
    void setVoiceGain(uint32_t voice, uint32_t gain) override;
    void setVoiceLoop(uint32_t voice, bool loop) override;
    void setVoicePriority(uint32_t voice, int32_t priority) override;
    void playVoice(uint32_t voice) override;
    void pauseVoice(uint32_t voice) override;
    void stopVoice(uint32_t voice) override;
    int32_t voiceState(uint32_t voice) override;

private:
    void record(const char* what, uint32_t voice, int64_t value, bool withValue);
    uint32_t nextVoice_ = 0;
};
