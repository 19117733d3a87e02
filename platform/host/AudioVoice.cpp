/*
 * Mixes one sound into the device mix: pull hands out the input's frames one by one from a buffer
 * of 1024 stereo frames, and mixInto resamples them through a four-frame window at input rate over
 * device rate and adds them scaled by the gain. play, pause and stop only change the state, and
 * the input's rewind waits for the next mixInto. A natural end plays out through two silent
 * frames, then finish stops the voice and queues the end event.
 */
#include "platform/host/AudioVoice.h"

#include <algorithm>
#include <new>

#include "platform/host/Audio.h"
#include "platform/host/AudioInput.h"

namespace host {

namespace {
constexpr int32_t kVoiceBufferFrames = 1024;
// The window starts empty and three frames are drawn in before the first output.
constexpr double PrimedFraction = 3.0;
}  // namespace

AudioVoice* AudioVoice::create(uint32_t id, AudioInput* input, uint32_t endToken, int32_t deviceRate)
{
    if (!input || deviceRate <= 0) {
        delete input;
        return nullptr;
    }
    // Interleaved stereo, two floats per frame; on any failure the input is deleted as well.
    float* buffer = new (std::nothrow) float[size_t(kVoiceBufferFrames) * 2];
    AudioVoice* voice = buffer ? new (std::nothrow) AudioVoice(id, input, endToken, deviceRate, buffer) : nullptr;
    if (!voice) {
        delete[] buffer;
        delete input;
    }
    return voice;
}

AudioVoice::AudioVoice(uint32_t id, AudioInput* input, uint32_t endToken, int32_t deviceRate, float* buffer)
    : id_(id),
      input_(input),
      endToken_(endToken),
      step_(double(input->rate()) / double(deviceRate)),
      buffer_(buffer),
      state_(AudioStopped),
      gain_(AudioGainUnity)
{
    resetPlayhead();
}

AudioVoice::~AudioVoice()
{
    delete input_;
    delete[] buffer_;
}

void AudioVoice::play()
{
    state_ = AudioPlaying;
}

void AudioVoice::pause()
{
    if (state_ == AudioPlaying) {
        state_ = AudioPaused;
    }
}

void AudioVoice::stop()
{
    if (state_ != AudioStopped) {
        state_ = AudioStopped;
        resetPlayhead();
        // The input is rewound by the audio thread, so that this call stays short.
        rewindPending_ = true;
    }
}

void AudioVoice::setGain(uint32_t gain)
{
    gain_ = std::min(gain, AudioGainUnity);
}

void AudioVoice::resetPlayhead()
{
    bufferCount_ = 0;
    bufferPosition_ = 0;
    endAfterBuffer_ = false;
    framesThisPass_ = 0;
    for (auto& frame : window_) {
        frame[0] = frame[1] = 0.0f;
    }
    fraction_ = PrimedFraction;
    tail_ = 0;
}

void AudioVoice::finish()
{
    state_ = AudioStopped;
    resetPlayhead();
    // endSent_ is never cleared, so a voice played again after its end sends no second event.
    if (endToken_ != 0 && !endSent_) {
        endSent_ = true;
        endPending_ = true;
    }
}

bool AudioVoice::takeEndEvent(uint32_t* token)
{
    if (!endPending_) {
        return false;
    }
    endPending_ = false;
    *token = endToken_;
    return true;
}

AudioVoice::Pull AudioVoice::pull(float frame[2])
{
    while (bufferPosition_ == bufferCount_) {
        if (endAfterBuffer_) {
            endAfterBuffer_ = false;
            bool empty = framesThisPass_ == 0;
            framesThisPass_ = 0;
            // An input that ends without giving a frame would loop forever.
            if (!loop_ || empty) {
                return Pull::End;
            }
        }
        // A read may give frames and the end flag together; the end is acted on only once those
        // frames are used up.
        bufferCount_ = input_->read(buffer_, kVoiceBufferFrames, &endAfterBuffer_);
        bufferPosition_ = 0;
        framesThisPass_ += uint64_t(bufferCount_);
        // No frames and no end means the input has nothing yet, which is not treated as an end.
        if (bufferCount_ == 0 && !endAfterBuffer_) {
            return Pull::Starved;
        }
    }
    frame[0] = buffer_[bufferPosition_ * 2];
    frame[1] = buffer_[bufferPosition_ * 2 + 1];
    ++bufferPosition_;
    return Pull::Frame;
}

void AudioVoice::mixInto(float* mix, int32_t frames)
{
    // Done before the state check, so a stopped voice rewinds too.
    if (rewindPending_) {
        rewindPending_ = false;
        input_->rewind();
    }
    if (state_ != AudioPlaying) {
        return;
    }
    const float gain = float(gain_) / float(AudioGainUnity);
    for (int32_t i = 0; i < frames; ++i) {
        while (fraction_ >= 1.0) {
            float next[2] = {0.0f, 0.0f};
            // After the end two silent frames are shifted in, moving the last real frame to
            // window_[1]; the next shift needed ends the voice.
            if (tail_ > 0) {
                if (tail_ == 2) {
                    finish();
                    return;
                }
                ++tail_;
            } else {
                Pull result = pull(next);
                if (result == Pull::Starved) {
                    // Nothing decoded yet: silence now, and go on from here next time.
                    return;
                }
                if (result == Pull::End) {
                    tail_ = 1;
                }
            }
            for (int32_t k = 0; k < 3; ++k) {
                window_[k][0] = window_[k + 1][0];
                window_[k][1] = window_[k + 1][1];
            }
            window_[3][0] = next[0];
            window_[3][1] = next[1];
            fraction_ -= 1.0;
        }
        float t = float(fraction_);
        for (int32_t c = 0; c < 2; ++c) {
            float p0 = window_[0][c];
            float p1 = window_[1][c];
            float p2 = window_[2][c];
            float p3 = window_[3][c];
            float value = p1;
            // At t = 0 the curve equals p1, so with equal rates (step 1) frames pass through
            // unchanged.
            if (t != 0.0f) {
                value = p1 + 0.5f * t * ((p2 - p0) + t * ((2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3)
                    + t * (3.0f * (p1 - p2) + p3 - p0)));
            }
            mix[2 * i + c] += value * gain;
        }
        fraction_ += step_;
    }
}

}  // namespace host
