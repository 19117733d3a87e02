/*
 * A recording audio backend: each override appends a call string and updates a map of voices by
 * id, and finish plays a voice to its end by posting its end event once. Construction closes the
 * current output, installs the fake and drains leftover end events, so each test starts from an
 * empty queue.
 */
#include "tests/support/FakeAudio.h"

#include "platform/host/AudioData.h"

FakeAudio::FakeAudio()
{
    host::closeAudio();
    host::setAudioBackend(this);
    uint32_t token;
    while (host::takeAudioEndEvent(&token)) {
    }
}

FakeAudio::~FakeAudio()
{
    host::closeAudio();
    host::setAudioBackend(nullptr);
}

size_t FakeAudio::countCalls(const std::string& prefix) const
{
    size_t count = 0;
    for (const std::string& call : calls) {
        // A prefix match, so "create" also counts failed creations and "stop" counts every stop
        // call.
        if (call.compare(0, prefix.size(), prefix) == 0) {
            ++count;
        }
    }
    return count;
}

const FakeAudio::Voice* FakeAudio::voiceWithToken(uint32_t token) const
{
    for (const auto& [id, voice] : voices) {
        if (voice.token == token) {
            return &voice;
        }
    }
    return nullptr;
}

void FakeAudio::finish(uint32_t token)
{
    for (auto& [id, voice] : voices) {
        // Every voice with this token is stopped; endSent limits the event to one per voice even
        // if finish is called again after the voice is replayed.
        if (voice.token == token && voice.state != host::AudioStopped) {
            voice.state = host::AudioStopped;
            if (!voice.endSent) {
                voice.endSent = true;
                host::postAudioEndEvent(token);
            }
        }
    }
}

void FakeAudio::record(const char* what, uint32_t voice, int64_t value, bool withValue)
{
    std::string call = std::string(what) + " " + std::to_string(voice);
    if (withValue) {
        call += " " + std::to_string(value);
    }
    calls.push_back(call);
}

bool FakeAudio::open()
{
    calls.push_back(failOpen ? "open failed" : "open");
    return !failOpen;
}

void FakeAudio::close()
{
    calls.push_back("close");
    voices.clear();
}

uint32_t FakeAudio::createVoice(const host::AudioSource& source, uint32_t endToken)
{
    std::string description;
    // In-memory data wins over a path; a path listed in missingFiles, or a source with neither,
    // fails with id 0.
    if (source.data) {
        description = "memory " + std::to_string(source.data->size());
    } else if (source.path && !missingFiles.count(source.path)) {
        description = std::string("file ") + source.path;
    } else {
        calls.push_back("create failed");
        return 0;
    }
    // Ids start at 1, so 0 stays free to mean failure.
    uint32_t id = ++nextVoice_;
    voices[id].source = description;
    voices[id].token = endToken;
    calls.push_back("create " + std::to_string(id) + " " + description);
    return id;
}

void FakeAudio::destroyVoice(uint32_t voice)
{
    record("destroy", voice, 0, false);
    voices.erase(voice);
}

void FakeAudio::setVoiceGain(uint32_t voice, uint32_t gain)
{
    record("gain", voice, gain, true);
    // The count check keeps a call on an unknown voice from inserting one through operator[]; the
    // call is still recorded.
    if (voices.count(voice)) {
        voices[voice].gain = gain;
    }
}

void FakeAudio::setVoiceLoop(uint32_t voice, bool loop)
{
    record("loop", voice, loop, true);
    if (voices.count(voice)) {
        voices[voice].loop = loop;
    }
}

void FakeAudio::setVoicePriority(uint32_t voice, int32_t priority)
{
    record("priority", voice, priority, true);
    if (voices.count(voice)) {
        voices[voice].priority = priority;
    }
}

void FakeAudio::playVoice(uint32_t voice)
{
    record("play", voice, 0, false);
    if (voices.count(voice)) {
        voices[voice].state = host::AudioPlaying;
    }
}

void FakeAudio::pauseVoice(uint32_t voice)
{
    record("pause", voice, 0, false);
    // Only a playing voice becomes paused; pausing a stopped one leaves it stopped.
    if (voices.count(voice) && voices[voice].state == host::AudioPlaying) {
        voices[voice].state = host::AudioPaused;
    }
}

void FakeAudio::stopVoice(uint32_t voice)
{
    record("stop", voice, 0, false);
    if (voices.count(voice)) {
        voices[voice].state = host::AudioStopped;
    }
}

int32_t FakeAudio::voiceState(uint32_t voice)
{
    auto found = voices.find(voice);
    // An unknown or destroyed voice reads as stopped.
    return found == voices.end() ? host::AudioStopped : found->second.state;
}
