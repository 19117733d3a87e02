/*
 * Plays a retained VylFrameAnim over the key range firstKey_ to lastKey_. It tracks the current
 * key, the time spent in that key, the pass count and flags for direction, ping-pong and stopping.
 * advance adds the elapsed time; while that time covers the current key's duration, it subtracts
 * the duration and calls stepKey. stepKey moves one key, or at the end of the range lets passEnd
 * wrap, reverse or finish, depending on the loop limit. skipWholePasses shortens large time jumps,
 * and trackProgress keeps progress_ as time over duration when progress_ is non-negative. play and
 * its variants only set flags, so nothing moves until advance runs.
 */
#include "core/keyframes/VylFrameAnimController.h"

#include <cmath>

VylFrameAnimController::VylFrameAnimController(VylFrameAnim* animation)
{
    setFrameAnim(animation);
}

VylFrameAnimController::~VylFrameAnimController()
{
    VylObject::releaseObject(animation_);
}

void VylFrameAnimController::setFrameAnim(VylFrameAnim* animation)
{
    // The same animation keeps the range it is playing and only starts over in it.
    if (animation != animation_) {
        // The new animation is retained before the old one is released.
        if (animation) {
            animation->retain();
        }
        VylObject::releaseObject(animation_);
        animation_ = animation;
        uint32_t count = keyCount();
        firstKey_ = 0;
        // A new animation plays its whole key range, and an empty one gets the range 0 to 0.
        lastKey_ = count > 0 ? count - 1 : 0;
    }
    // The controller moves to the start whether or not the animation changed.
    moveToStart();
}

float VylFrameAnimController::durationAt(uint32_t index) const
{
    // Negative durations would move the clock backwards and never let a key end.
    float duration = animation_ ? animation_->durationAt(index) : 0.0f;
    // NaN also fails this test and reads as 0.
    return duration > 0.0f ? duration : 0.0f;
}

void VylFrameAnimController::trackProgress()
{
    if (progress_ < 0.0f) {
        return;
    }
    float duration = durationAt(currentKey_);
    // A key of 0 s gives progress 0. Progress has no upper cap, so resting at a key's end gives 1.
    // Example: 0.25 s into a 0.5 s key gives 0.5.
    double fraction = duration > 0.0f ? static_cast<double>(time_) / duration : 0.0;
    progress_ = fraction > 0.0 ? static_cast<float>(fraction) : 0.0f;
}

void VylFrameAnimController::placeAt(bool atFirstKey, bool passDone)
{
    finished_ = false;
    currentKey_ = atFirstKey ? firstKey_ : lastKey_;
    // Resting on the last key means its whole duration has elapsed.
    time_ = atFirstKey ? 0.0f : durationAt(lastKey_);
    // Placing at the end with a loop limit puts the count on the last pass, so the next pass end
    // finishes.
    currentLoop_ = (passDone && loopLimit_ > 0) ? loopLimit_ - 1 : 0;
    trackProgress();
}

void VylFrameAnimController::moveToStart()
{
    placeAt(!isReversed(), false);
}

void VylFrameAnimController::moveToEnd()
{
    placeAt(isReversed(), true);
}

void VylFrameAnimController::rewind()
{
    stop();
    moveToStart();
}

void VylFrameAnimController::toEnd()
{
    stop();
    moveToEnd();
}

void VylFrameAnimController::play()
{
    // FirstTickPending makes the next advance answer FirstTick, unless a key step in that same
    // call replaces it.
    flags_ = static_cast<uint8_t>((flags_ & ~Stopped) | FirstTickPending);
}

void VylFrameAnimController::playForward()
{
    flags_ &= static_cast<uint8_t>(~Reversed);
    play();
}

void VylFrameAnimController::playReversed()
{
    flags_ |= Reversed;
    play();
}

void VylFrameAnimController::stop()
{
    flags_ |= Stopped;
}

void VylFrameAnimController::setPingPong(bool on)
{
    flags_ = on ? static_cast<uint8_t>(flags_ | PingPong) : static_cast<uint8_t>(flags_ & ~PingPong);
}

void VylFrameAnimController::setNumLoops(uint32_t loops)
{
    if (loops == loopLimit_) {
        return;
    }
    loopLimit_ = loops;
    if (loops == 0) {
        currentLoop_ = 0;
    } else if (currentLoop_ >= loops) {
        currentLoop_ = loops - 1;
    }
}

void VylFrameAnimController::setEndless()
{
    loopLimit_ = 0;
    currentLoop_ = 0;
}

bool VylFrameAnimController::isFinished() const
{
    // finished_ is set only when a counted pass ends, and placeAt and setCurrentKeyIndex clear it.
    return isStopped() && !isEndless() && finished_;
}

int32_t VylFrameAnimController::setFirstKeyIndex(uint32_t index)
{
    // The first key may not pass the last. The current key is pulled into the range, but its time
    // is kept.
    if (index > lastKey_) {
        return -1;
    }
    firstKey_ = index;
    if (currentKey_ < index) {
        currentKey_ = index;
    }
    if (progress_ >= 0.0f) {
        progress_ = 0.0f;
    }
    return 0;
}

int32_t VylFrameAnimController::setLastKeyIndex(uint32_t index)
{
    uint32_t count = keyCount();
    // An index past the animation's keys is refused, unless the animation has no keys.
    if (index < firstKey_ || (count > 0 && index >= count)) {
        return -1;
    }
    lastKey_ = index;
    if (currentKey_ > index) {
        currentKey_ = index;
    }
    if (progress_ >= 0.0f) {
        progress_ = 1.0f;
    }
    return 0;
}

uint32_t VylFrameAnimController::keyCount() const
{
    return animation_ ? animation_->keyCount() : 0;
}

VylFrameAnimKey* VylFrameAnimController::keyAt(uint32_t index) const
{
    return animation_ ? animation_->keyAt(index) : nullptr;
}

VylFrameAnimKey* VylFrameAnimController::currentKey() const
{
    return keyAt(currentKey_);
}

uint32_t VylFrameAnimController::nextKeyIndex() const
{
    if (isReversed()) {
        // This wraps within the range regardless of ping-pong or loops. Example: with keys 2 to 5
        // playing forward, 5 is followed by 2.
        return currentKey_ > firstKey_ ? currentKey_ - 1 : lastKey_;
    }
    return currentKey_ < lastKey_ ? currentKey_ + 1 : firstKey_;
}

VylFrameAnimKey* VylFrameAnimController::nextKey() const
{
    return keyAt(nextKeyIndex());
}

void VylFrameAnimController::setCurrentKeyIndex(uint32_t index)
{
    // The index is clamped into the range. Example: with keys 2 to 5, 9 becomes 5 and 0 becomes 2.
    currentKey_ = index < firstKey_ ? firstKey_ : (index > lastKey_ ? lastKey_ : index);
    time_ = 0.0f;
    finished_ = false;
    trackProgress();
}

void VylFrameAnimController::enableProgress()
{
    if (progress_ < 0.0f) {
        progress_ = 0.0f;
    }
}

uint32_t VylFrameAnimController::currentFrameId() const { return frameIdAt(currentKey_); }
const float* VylFrameAnimController::currentFloatValues() const { return floatValuesAt(currentKey_); }
float VylFrameAnimController::currentFloatValue() const { return floatValueAt(currentKey_); }
float VylFrameAnimController::currentFloatValue(uint16_t element) const { return floatValueAt(currentKey_, element); }
uint8_t VylFrameAnimController::currentUint8Value() const { return uint8ValueAt(currentKey_); }
uint8_t VylFrameAnimController::currentUint8Value(uint16_t element) const { return uint8ValueAt(currentKey_, element); }
int32_t VylFrameAnimController::currentInt32Value() const { return int32ValueAt(currentKey_); }
int32_t VylFrameAnimController::currentInt32Value(uint16_t element) const { return int32ValueAt(currentKey_, element); }
uint8_t VylFrameAnimController::currentInterpolation() const { return interpolationAt(currentKey_); }
float VylFrameAnimController::currentDuration() const { return durationAt(currentKey_); }

uint32_t VylFrameAnimController::frameIdAt(uint32_t index) const
{
    return animation_ ? animation_->frameIdAt(index) : 0;
}

const float* VylFrameAnimController::floatValuesAt(uint32_t index) const
{
    return animation_ ? animation_->floatValuesAt(index) : nullptr;
}

float VylFrameAnimController::floatValueAt(uint32_t index) const
{
    return floatValueAt(index, 0);
}

float VylFrameAnimController::floatValueAt(uint32_t index, uint16_t element) const
{
    return animation_ ? animation_->floatAt(index, element) : 0.0f;
}

uint8_t VylFrameAnimController::uint8ValueAt(uint32_t index) const
{
    return uint8ValueAt(index, 0);
}

uint8_t VylFrameAnimController::uint8ValueAt(uint32_t index, uint16_t element) const
{
    return animation_ ? animation_->byteAt(index, element) : 0;
}

int32_t VylFrameAnimController::int32ValueAt(uint32_t index) const
{
    return int32ValueAt(index, 0);
}

int32_t VylFrameAnimController::int32ValueAt(uint32_t index, uint16_t element) const
{
    return animation_ ? animation_->intAt(index, element) : 0;
}

uint8_t VylFrameAnimController::interpolationAt(uint32_t index) const
{
    return animation_ ? animation_->interpolationAt(index) : 0;
}

int8_t VylFrameAnimController::passEnd()
{
    bool reversed = isReversed();
    if (isEndless()) {
        if (isPingPong()) {
            // Ping-pong flips the direction and stays on the end key, which then plays again on
            // the way back.
            flags_ ^= Reversed;
            return VylStep::Reversed;
        }
        currentLoop_ = 0;
        currentKey_ = reversed ? lastKey_ : firstKey_;
        return VylStep::Wrapped;
    }
    // Example: with 2 loops, the first pass end takes the count to 1 and wraps, and the second
    // takes it to 2 and finishes.
    ++currentLoop_;
    if (currentLoop_ >= loopLimit_) {
        stop();
        placeAt(reversed, true);
        // This is set after placeAt, because placeAt clears it.
        finished_ = true;
        return VylStep::Finished;
    }
    if (isPingPong()) {
        flags_ ^= Reversed;
        return VylStep::Reversed;
    }
    currentKey_ = reversed ? lastKey_ : firstKey_;
    return VylStep::Wrapped;
}

int8_t VylFrameAnimController::stepKey()
{
    if (isReversed()) {
        if (currentKey_ > firstKey_) {
            --currentKey_;
            return VylStep::NextKey;
        }
    } else if (currentKey_ < lastKey_) {
        ++currentKey_;
        return VylStep::NextKey;
    }
    return passEnd();
}

bool VylFrameAnimController::manyPassesLeft() const
{
    // A few passes finish on their own; more could take too long.
    constexpr uint32_t kFewPasses = 4;
    // Example: 10 loops on pass 3 leave 7 passes, which is more than 4.
    return isEndless() || loopLimit_ - currentLoop_ > kFewPasses;
}

void VylFrameAnimController::skipWholePasses()
{
    // An endless clock cannot say where in a pass it stands.
    if (!std::isfinite(time_)) {
        time_ = 0.0f;
        return;
    }
    double pass = 0.0;
    // The break at lastKey_ leaves the loop without incrementing index, so a last key of
    // UINT32_MAX cannot keep it going.
    for (uint32_t index = firstKey_; index <= lastKey_; ++index) {
        pass += durationAt(index);
        if (index == lastKey_) {
            break;
        }
    }
    // Two passes bring every mode (ping-pong included) back to the same key,
    // time and direction, so whole pairs can be dropped at once.
    double cycle = 2.0 * pass;
    // Only a clock of at least two cycles is shortened, and a zero or NaN cycle is left alone.
    if (!(cycle > 0.0) || time_ < 2.0 * cycle) {
        return;
    }
    if (isEndless()) {
        // The remainder plus one cycle leaves the loop between one and two cycles. Example: with a
        // 1 s pass (a 2 s cycle), a time of 9 becomes 3.
        time_ = static_cast<float>(std::fmod(static_cast<double>(time_), cycle) + cycle);
        return;
    }
    // Keep the last passes for the loop below, so that it finishes as usual.
    uint64_t passesLeft = loopLimit_ - currentLoop_;
    // At least two passes are kept. Example: 10 loops on pass 1 leave 9 passes, so at most 3 pairs
    // are dropped.
    uint64_t pairs = passesLeft >= 2 ? (passesLeft - 2) / 2 : 0;
    // One cycle of time is kept as well. Example: a 2 s cycle and a time of 20 give 9 droppable
    // cycles. Only the 3 pairs are dropped, taking 6 s, so 14 s remain and the count moves to pass
    // 7.
    double wholeCycles = std::floor(time_ / cycle) - 1.0;
    if (wholeCycles < static_cast<double>(pairs)) {
        pairs = static_cast<uint64_t>(wholeCycles);
    }
    time_ = static_cast<float>(time_ - static_cast<double>(pairs) * cycle);
    currentLoop_ += static_cast<uint32_t>(2 * pairs);
}

int8_t VylFrameAnimController::advance(float dt)
{
    // A stopped controller, or one without an animation, answers None and leaves its clock alone.
    if (isStopped() || !animation_) {
        return VylStep::None;
    }
    int8_t code = VylStep::Running;
    if (flags_ & FirstTickPending) {
        flags_ &= static_cast<uint8_t>(~FirstTickPending);
        code = VylStep::FirstTick;
    }
    // The clock only runs forwards.
    if (dt > 0.0f) {
        time_ += dt;
    }
    float duration = durationAt(currentKey_);
    float passStart = time_;
    uint32_t passes = 0;
    // Each step subtracts the current key's duration. The loop ends when the time no longer covers
    // a key or when passEnd stops playback. The answer is the last step's code.
    while (time_ >= duration && !isStopped()) {
        time_ -= duration;
        code = stepKey();
        if (code == VylStep::Reversed || code == VylStep::Wrapped) {
            // The first wrap or reversal in a call shortens a large clock once. Later ones only
            // check that the pass used up some time.
            if (passes == 0) {
                skipWholePasses();
            } else if (!(time_ < passStart) && manyPassesLeft()) {
                // A whole pass that used up no time (keys of 0 s, or a clock
                // too large for its keys to change it) would repeat without
                // end: leave it.
                time_ = 0.0f;
                break;
            }
            ++passes;
            passStart = time_;
        }
        duration = durationAt(currentKey_);
    }
    trackProgress();
    return code;
}
