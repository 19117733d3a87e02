#pragma once

#include <cstdint>

#include "core/VylObject.h"

class VylSound;

// One playback of one sound: a host voice decoding the sound's bytes from
// memory or its file, with the channel's gain, loop flag and priority. The
// voice names the channel in its end event by a token, never by an address,
// so an event that arrives after the channel is gone finds nothing.
class VylAudioChannel : public VylObject {
public:
    enum : uint8_t { FlagLoop = 1, FlagNotifyAtEnd = 2 };

    // Without a sound, or when the sound's data or file cannot be opened, the
    // channel has no output: it never plays and reads as stopped.
    explicit VylAudioChannel(VylSound* sound);
    ~VylAudioChannel() override;

    VylAudioChannel* retain()
    {
        VylObject::retain();
        return this;
    }

    // Sends gain, loop and priority, then plays: 0, -1 without output.
    int32_t play();
    // 1 when already playing, else the answer of play.
    int32_t playIfNotPlaying();
    // 0 paused, 1 not playing, -1 without output.
    int32_t pause();
    // 0 stopped, 1 already stopped (also without output).
    int32_t stop();
    // Playing: stop and play again from the start; otherwise stop only.
    void restart();
    // 0 stop, 1 play unless playing, 2 pause, answering what that answers;
    // any other state answers 0 and does nothing.
    int32_t setState(int32_t state);
    // 0 stopped, 1 playing, 2 paused, -1 none of these.
    int32_t state() const;
    bool isPlaying() const;
    bool isPaused() const;
    bool isStopped() const;

    // 1 when unchanged, else 0; sent at once while playing.
    int32_t setLoop(bool loop);
    bool loops() const { return (flags_ & FlagLoop) != 0; }
    // 1 when unchanged, else 0.
    int32_t setNotifyAtEnd(bool notify);
    bool notifyAtEnd() const { return (flags_ & FlagNotifyAtEnd) != 0; }
    // Stored, and sent at once while playing; nothing when equal.
    void setGain(float gain);
    float gain() const { return gain_; }
    // Sent while playing; nothing otherwise.
    void setPriority(int32_t priority);

    // The sound played, null once it is gone.
    VylSound* sound() const;
    bool hasOutput() const { return voice_ != 0; }
    // What the end event of this channel carries; 0 for a channel without a sound.
    uint32_t endToken() const { return token_; }

    // The gain as the host takes it, 16.16 fixed point: 0 unless above 0.0
    // (NaN too), 0x10000 from 1.0 on, else truncated.
    static uint32_t fixedGain(float gain);

private:
    VylWeakRef* sound_ = nullptr;
    float gain_ = 1.0f;
    uint8_t flags_ = 0;
    uint32_t voice_ = 0;
    uint32_t token_ = 0;
};
