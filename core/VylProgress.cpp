/*
 * Tracks a position along a length, with a loop limit and pause, reversed, ping-pong and endless
 * flags. Every move ends in place, which keeps fraction_ equal to position over length, wraps or
 * bounces a position outside 0 .. length, counts passes in loopCount_ and reports a VylStep.
 */
#include "core/VylProgress.h"

#include <cmath>

VylProgress::VylProgress() = default;

VylProgress::VylProgress(uint16_t loopLimit, uint8_t flags, float length)
    : length_(length), loopLimit_(loopLimit), flags_(flags)
{
}

VylProgress::VylProgress(const VylProgress& other)
    : VylObject()
{
    copyFrom(&other);
}

void VylProgress::setLength(float length)
{
    length_ = length;
}

float VylProgress::length() const
{
    return length_;
}

int8_t VylProgress::setPosition(float position)
{
    if (position == position_) {
        return VylStep::None;
    }
    return place(position);
}

int8_t VylProgress::advance(float dt)
{
    // A finished progress stops here, before the pause and zero checks, so it answers None until
    // rewound.
    if (!isEndless() && loopCount_ >= loopLimit_ && position_ >= length()) {
        return VylStep::None;
    }
    if (dt == 0.0f || isPaused()) {
        return VylStep::None;
    }
    // Reversed play moves the position down, so passes then happen below 0.
    if (flags_ & ReversedFlag) {
        dt = -dt;
    }
    return setPosition(position_ + dt);
}

void VylProgress::rewind()
{
    position_ = 0.0f;
    fraction_ = 0.0f;
}

void VylProgress::toEnd()
{
    position_ = length();
    fraction_ = 1.0f;
}

int8_t VylProgress::setFraction(float fraction)
{
    return setPosition(length() * fraction);
}

int8_t VylProgress::advanceByFraction(float df)
{
    if (df == 0.0f || isPaused()) {
        return VylStep::None;
    }
    if (flags_ & ReversedFlag) {
        df = -df;
    }
    return setPosition(position_ + length() * df);
}

void VylProgress::copyFrom(const VylProgress* other)
{
    if (!other || other == this) {
        return;
    }
    loopCount_ = other->loopCount_;
    position_ = other->position_;
    length_ = other->length();
    loopLimit_ = other->loopLimit_;
    fraction_ = other->fraction_;
    flags_ = other->flags_;
}

int8_t VylProgress::setPaused(bool paused)
{
    // Answers 1 when the flag already has the value and 0 when it was toggled.
    if (static_cast<bool>(flags_ & Paused) == paused) {
        return 1;
    }
    flags_ ^= Paused;
    return 0;
}

void VylProgress::setPauseOverride(bool on)
{
    flags_ = on ? (flags_ | PauseOverride) : (flags_ & static_cast<uint8_t>(~PauseOverride));
}

void VylProgress::cutAtPosition()
{
    setLength(position_);
    fraction_ = 1.0f;
}

void VylProgress::finish()
{
    // Clearing Endless lets isFinished hold, with the loop count at the limit and the position at
    // the end.
    flags_ &= static_cast<uint8_t>(~Endless);
    position_ = length();
    fraction_ = 1.0f;
    loopCount_ = loopLimit_;
}

bool VylProgress::isFinished() const
{
    return !isEndless() && loopCount_ >= loopLimit_ && position_ >= length();
}

void VylProgress::setPingPong(bool on)
{
    flags_ = on ? (flags_ | PingPong) : (flags_ & static_cast<uint8_t>(~PingPong));
}

void VylProgress::setEndless(bool on)
{
    flags_ = on ? (flags_ | Endless) : (flags_ & static_cast<uint8_t>(~Endless));
}

// Sets the reversed flag but never clears it, and unpauses.
void VylProgress::reverse()
{
    flags_ = static_cast<uint8_t>((flags_ | ReversedFlag) & ~Paused);
}

int32_t VylProgress::stepToUpdateResult(int8_t step)
{
    switch (step) {
    case -1:
        return -1;
    case 0:
        return 0;
    case VylStep::Finished:
        return 2;
    default:
        return 1;
    }
}

bool VylProgress::countPass()
{
    // Counts before comparing: with limit 3 the third pass finishes, and with limit 0 the first
    // one does.
    ++loopCount_;
    return loopCount_ >= loopLimit_;
}

int8_t VylProgress::place(float p)
{
    const float l = length();
    // A zero length cannot be divided by, so each placement jumps to the end and counts one pass
    // unless endless.
    if (l == 0.0f) {
        toEnd();
        if (isEndless()) {
            return VylStep::Running;
        }
        return countPass() ? VylStep::Finished : VylStep::Running;
    }
    if (p >= 0.0f && p < l) {
        position_ = p;
        fraction_ = p / l;
        return VylStep::Running;
    }
    if (p >= l) {
        if (!isEndless() && countPass()) {
            toEnd();
            return VylStep::Finished;
        }
        // A jump across several lengths counts one pass: length 10 and position 23 give r 3, so
        // position 3 (Wrapped), or with ping-pong a flipped direction and position 7 (Reversed).
        const float r = std::fmod(p, l);
        if (flags_ & PingPong) {
            flags_ = toggleReversed(flags_);
            position_ = l - r;
        } else {
            position_ = r;
        }
        fraction_ = position_ / l;
        return (flags_ & PingPong) ? VylStep::Reversed : VylStep::Wrapped;
    }
    if (p < 0.0f) {
        if (!isEndless() && countPass()) {
            rewind();
            return VylStep::Finished;
        }
        // fmod keeps the sign of p, hence fabs: length 10 and position -4 give r 4, so position 6,
        // or 4 with ping-pong.
        const float r = std::fabs(std::fmod(p, l));
        if (flags_ & PingPong) {
            flags_ = toggleReversed(flags_);
            position_ = r;
        } else {
            position_ = l - r;
        }
        fraction_ = position_ / l;
        return (flags_ & PingPong) ? VylStep::Reversed : VylStep::Wrapped;
    }
    // A NaN position lies on no side of the pass.
    return VylStep::None;
}
