#pragma once

#include <cstdint>

#include "core/VylObject.h"
#include "core/VylStepCode.h"

// A position moving along a length with looping, ping-pong, reversal, pausing
// and an endless mode: the clock of transitions, timers and path locators.
// Every operation that moves the position answers a step code (VylStep).
class VylProgress : public VylObject {
public:
    static constexpr uint8_t PingPong = 1;
    static constexpr uint8_t ReversedFlag = 2;
    static constexpr uint8_t Paused = 4;
    static constexpr uint8_t Endless = 8;
    static constexpr uint8_t PauseOverride = 16;

    VylProgress();
    VylProgress(uint16_t loopLimit, uint8_t flags, float length);
    // A copy in the same state as the other, at the same position.
    VylProgress(const VylProgress& other);

    // The length only; position and fraction follow at the next placing.
    virtual void setLength(float length);
    virtual float length() const;
    virtual int8_t setPosition(float position);
    virtual int8_t advance(float dt);
    virtual void rewind();
    virtual void toEnd();
    virtual int8_t setFraction(float fraction);
    virtual int8_t advanceByFraction(float df);
    virtual void copyFrom(const VylProgress* other);

    void resetDirection() { flags_ &= static_cast<uint8_t>(~(ReversedFlag | Paused)); }
    // 1 when the paused bit already had the asked value, else 0.
    int8_t setPaused(bool paused);
    int8_t pause() { return setPaused(true); }
    int8_t resume() { return setPaused(false); }
    bool isPaused() const { return (flags_ & Paused) && !(flags_ & PauseOverride); }
    void setPauseOverride(bool on);

    float position() const { return position_; }
    float fraction() const { return fraction_; }
    uint16_t loopLimit() const { return loopLimit_; }
    void setLoopLimit(uint16_t limit) { loopLimit_ = limit; }
    uint16_t loopCount() const { return loopCount_; }
    void setLoopCount(uint16_t count) { loopCount_ = count; }
    bool isEndless() const { return flags_ & Endless; }

    float remainingLength() const { return length() - position_; }
    bool isAtEnd() const { return position_ >= length(); }
    // Ends the progress where it stands: the length becomes the position.
    void cutAtPosition();
    void finish();
    bool isFinished() const;

    uint8_t flags() const { return flags_; }
    void setFlags(uint8_t flags) { flags_ = flags; }
    void setPingPong(bool on);
    bool isPingPong() const { return flags_ & PingPong; }
    void setEndless(bool on);
    bool isReversed() const { return flags_ & ReversedFlag; }
    // Moves towards 0 from now on (and un-pauses).
    void reverse();

    static float directionSign(uint8_t flags) { return (flags & ReversedFlag) ? -1.0f : 1.0f; }
    static uint8_t toggleReversed(uint8_t flags) { return flags ^ ReversedFlag; }
    // -1 stays -1, 0 stays 0, 1 to 5 keep going (1), 6 finished (2), anything else 1.
    static int32_t stepToUpdateResult(int8_t step);

private:
    int8_t place(float p);
    // Counts one end crossing; true when that was the last pass.
    bool countPass();

    float length_ = 1.0f;
    float position_ = 0.0f;
    float fraction_ = 0.0f;
    uint16_t loopCount_ = 0;
    uint16_t loopLimit_ = 1;
    uint8_t flags_ = 0;
};
