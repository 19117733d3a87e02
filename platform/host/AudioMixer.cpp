/*
 * Keeps the voices in a growable array guarded by one mutex, shared between control calls and
 * render on the audio thread. Each control call looks the voice up by id under the lock and
 * forwards to it, ignoring unknown ids. render zeroes the buffer, lets every voice mix its frames,
 * hands finished voices' end tokens to the host queue, then clamps the sum. Allocation and voice
 * deletion happen outside the lock.
 */
#include "platform/host/AudioMixer.h"

#include <algorithm>
#include <atomic>
#include <new>

#include "platform/host/Audio.h"
#include "platform/host/AudioInput.h"
#include "platform/host/AudioVoice.h"

namespace host {

namespace {
// Shared by every mixer in the process, so an id is not reused even after the output is closed and
// reopened.
std::atomic<uint32_t> lastVoiceId{0};

uint32_t nextVoiceId()
{
    uint32_t id;
    do {
        // After the counter wraps around, 0 is skipped because callers read it as failure.
        id = lastVoiceId.fetch_add(1) + 1;
    } while (id == 0);
    return id;
}
}  // namespace

AudioMixer::~AudioMixer()
{
    for (int32_t i = 0; i < count_; ++i) {
        delete voices_[i];
    }
    delete[] voices_;
}

uint32_t AudioMixer::addVoice(AudioInput* input, uint32_t endToken)
{
    AudioVoice* voice = AudioVoice::create(nextVoiceId(), input, endToken, rate_);
    if (!voice) {
        return 0;
    }
    // The array grows outside the lock; only the controlling thread changes it.
    AudioVoice** grown = nullptr;
    if (count_ == capacity_) {
        // Capacity doubles starting from 8: 8, 16, 32 and so on.
        int32_t capacity = std::max(8, capacity_ * 2);
        grown = new (std::nothrow) AudioVoice*[size_t(capacity)];
        if (!grown) {
            delete voice;
            return 0;
        }
        // Only the copy and swap need the lock; afterwards grown holds the old array, which is
        // freed after unlocking.
        std::lock_guard<std::mutex> lock(mutex_);
        std::copy(voices_, voices_ + count_, grown);
        std::swap(grown, voices_);
        capacity_ = capacity;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        voices_[count_++] = voice;
    }
    delete[] grown;
    return voice->id();
}

void AudioMixer::removeVoice(uint32_t voice)
{
    AudioVoice* removed = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (int32_t i = 0; i < count_; ++i) {
            if (voices_[i]->id() == voice) {
                removed = voices_[i];
                // Shifting keeps the remaining voices in their order.
                std::copy(voices_ + i + 1, voices_ + count_, voices_ + i);
                --count_;
                break;
            }
        }
    }
    // Closing a decoder (and joining its thread) is kept out of the lock.
    delete removed;
}

AudioVoice* AudioMixer::find(uint32_t voice) const
{
    for (int32_t i = 0; i < count_; ++i) {
        if (voices_[i]->id() == voice) {
            return voices_[i];
        }
    }
    return nullptr;
}

void AudioMixer::play(uint32_t voice)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (AudioVoice* found = find(voice)) {
        found->play();
    }
}

void AudioMixer::pause(uint32_t voice)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (AudioVoice* found = find(voice)) {
        found->pause();
    }
}

void AudioMixer::stop(uint32_t voice)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (AudioVoice* found = find(voice)) {
        found->stop();
    }
}

int32_t AudioMixer::state(uint32_t voice)
{
    std::lock_guard<std::mutex> lock(mutex_);
    AudioVoice* found = find(voice);
    return found ? found->state() : AudioStopped;
}

void AudioMixer::setGain(uint32_t voice, uint32_t gain)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (AudioVoice* found = find(voice)) {
        found->setGain(gain);
    }
}

void AudioMixer::setLoop(uint32_t voice, bool loop)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (AudioVoice* found = find(voice)) {
        found->setLoop(loop);
    }
}

void AudioMixer::setPriority(uint32_t voice, int32_t priority)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (AudioVoice* found = find(voice)) {
        found->setPriority(priority);
    }
}

int32_t AudioMixer::priority(uint32_t voice)
{
    std::lock_guard<std::mutex> lock(mutex_);
    AudioVoice* found = find(voice);
    return found ? found->priority() : 0;
}

int32_t AudioMixer::voiceCount()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return count_;
}

void AudioMixer::render(float* stereo, int32_t frames)
{
    if (frames <= 0) {
        return;
    }
    // Silence is the starting point for every voice's mix.
    std::fill(stereo, stereo + size_t(frames) * 2, 0.0f);
    std::lock_guard<std::mutex> lock(mutex_);
    for (int32_t i = 0; i < count_; ++i) {
        voices_[i]->mixInto(stereo, frames);
    }
    // End events are gathered after all voices have rendered, still under the lock.
    for (int32_t i = 0; i < count_; ++i) {
        uint32_t token;
        // A full queue keeps the event in the voice for the next pass.
        if (voices_[i]->takeEndEvent(&token) && !postAudioEndEvent(token)) {
            voices_[i]->keepEndEvent();
        }
    }
    // The sum of several voices can exceed full scale, so each sample is clamped to [-1, 1]; two
    // voices at 0.7 give 1.4, written as 1.0.
    for (size_t i = 0; i < size_t(frames) * 2; ++i) {
        stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
    }
}

}  // namespace host
