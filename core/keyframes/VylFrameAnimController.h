#pragma once

#include <cstdint>
#include <cstdio>

#include "core/VylObject.h"
#include "core/VylStepCode.h"
#include "core/keyframes/VylFrameAnim.h"

// Plays a key-frame animation: it keeps the current key, the time spent in
// it, the loop count, the direction and a range of keys, and advances
// through the keys by elapsed time. `advance` answers the step codes of
// VylStep (FirstTick on the first call after play, NextKey when a key is
// left). Without an animation every reader answers 0 or null.
class VylFrameAnimController : public VylObject {
public:
    // Flag bits.
    static constexpr uint8_t Reversed = 1;
    static constexpr uint8_t Stopped = 2;
    static constexpr uint8_t PingPong = 4;
    static constexpr uint8_t FirstTickPending = 8;
    // Progress when it is not tracked.
    static constexpr float ProgressUntracked = -1.0f;

    VylFrameAnimController() = default;
    explicit VylFrameAnimController(VylFrameAnim* animation);
    ~VylFrameAnimController() override;

    // A different animation is retained (the old one released) and the range
    // becomes the whole of it; the same animation keeps its range. Either way
    // the position moves to the start of the playing direction. The flags do
    // not change.
    void setFrameAnim(VylFrameAnim* animation);
    VylFrameAnim* frameAnim() const { return animation_; }

    // Moves on by dt seconds (a dt below 0 or NaN counts as 0): the last
    // event of the call. No animation can make it run without end: a pass
    // over the range that uses up no time ends the call.
    int8_t advance(float dt);

    // Clears stopped and sets the first tick pending.
    void play();
    void playForward();
    void playReversed();
    void stop();
    bool isStopped() const { return flags_ & Stopped; }
    // Stop, then the start of the playing direction.
    void rewind();
    // Stop, then the start of the opposite direction: a forward controller
    // rests on its last key with its full duration elapsed.
    void toEnd();
    // The same without stopping.
    void moveToStart();
    void moveToEnd();

    void setPingPong(bool on);
    bool isPingPong() const { return flags_ & PingPong; }
    bool isReversed() const { return flags_ & Reversed; }
    uint8_t flags() const { return flags_; }

    // 0 is endless.
    void setNumLoops(uint32_t loops);
    uint32_t numLoops() const { return loopLimit_; }
    uint32_t currentLoop() const { return currentLoop_; }
    void setEndless();
    bool isEndless() const { return loopLimit_ == 0; }
    void finishAfterCurrentLoop() { loopLimit_ = currentLoop_ + 1; }
    // True once a limited controller has stopped after its last pass, in
    // either direction.
    bool isFinished() const;

    // -1 when the index lies beyond the last key of the range, else 0.
    int32_t setFirstKeyIndex(uint32_t index);
    // -1 when the index lies below the first key of the range or beyond the
    // animation's last key, else 0.
    int32_t setLastKeyIndex(uint32_t index);
    uint32_t firstKeyIndex() const { return firstKey_; }
    uint32_t lastKeyIndex() const { return lastKey_; }
    uint32_t keyCount() const;

    VylFrameAnimKey* currentKey() const;
    // The key after the current one in the playing direction, wrapping
    // within the range.
    VylFrameAnimKey* nextKey() const;
    uint32_t currentKeyIndex() const { return currentKey_; }
    uint32_t nextKeyIndex() const;
    // Held to the range; the time in the key starts again.
    void setCurrentKeyIndex(uint32_t index);
    VylFrameAnimKey* keyAt(uint32_t index) const;

    // Seconds spent in the current key.
    float keyTime() const { return time_; }
    // The fraction of the current key elapsed, or ProgressUntracked.
    float progress() const { return progress_; }
    void enableProgress();
    void disableProgress() { progress_ = ProgressUntracked; }

    uint32_t currentFrameId() const;
    const float* currentFloatValues() const;
    float currentFloatValue() const;
    float currentFloatValue(uint16_t element) const;
    uint8_t currentUint8Value() const;
    uint8_t currentUint8Value(uint16_t element) const;
    int32_t currentInt32Value() const;
    int32_t currentInt32Value(uint16_t element) const;
    uint8_t currentInterpolation() const;
    float currentDuration() const;

    uint32_t frameIdAt(uint32_t index) const;
    const float* floatValuesAt(uint32_t index) const;
    float floatValueAt(uint32_t index) const;
    float floatValueAt(uint32_t index, uint16_t element) const;
    uint8_t uint8ValueAt(uint32_t index) const;
    uint8_t uint8ValueAt(uint32_t index, uint16_t element) const;
    int32_t int32ValueAt(uint32_t index) const;
    int32_t int32ValueAt(uint32_t index, uint16_t element) const;
    uint8_t interpolationAt(uint32_t index) const;
    float durationAt(uint32_t index) const;

    // A diagnostic dump: the animation's key count, the loop limit and the
    // current loop.
    void printInfo(FILE* out = stdout) const;

private:
    // Moves to the next key in the playing direction: the step code.
    int8_t stepKey();
    // The end of the range is passed: the step code.
    int8_t passEnd();
    // Drops whole pairs of passes from a clock that holds many of them.
    void skipWholePasses();
    bool manyPassesLeft() const;
    // The first or last key of the range; a finished pass rests on its last
    // loop, a fresh one on loop 0.
    void placeAt(bool atFirstKey, bool passDone);
    void trackProgress();

    VylFrameAnim* animation_ = nullptr;
    uint32_t loopLimit_ = 1;
    uint32_t currentLoop_ = 0;
    uint32_t currentKey_ = 0;
    uint32_t firstKey_ = 0;
    uint32_t lastKey_ = 0;
    uint8_t flags_ = FirstTickPending;
    bool finished_ = false;
    float time_ = 0.0f;
    float progress_ = ProgressUntracked;
};
