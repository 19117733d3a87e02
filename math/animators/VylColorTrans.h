#pragma once

#include <cmath>
#include <cstdint>

#include "math/VylTransMotion.h"

// A colour moving in a straight line from a start to an end colour along a
// progress whose length is the largest change of any one component. The
// transition is the colour it animates: its own components are the current
// value. A component whose ends are equal is never written.
template <class Color, int N>
class VylColorTrans : public Color, public VylTransMotion<VylColorTrans<Color, N>> {
public:
    VylColorTrans(const VylColorTrans&) = delete;
    VylColorTrans& operator=(const VylColorTrans&) = delete;

    using Color::assign;

    const Color* from() const { return &from_; }
    const Color* to() const { return &to_; }
    const Color* delta() const { return &delta_; }
    void rewind()
    {
        progress_.rewind();
        Color::assign(&from_);
    }
    void toEnd()
    {
        progress_.toEnd();
        Color::assign(&to_);
    }
    void finish()
    {
        progress_.finish();
        Color::assign(&to_);
    }
    // The transition now ends where it stands.
    void cutAtPosition()
    {
        progress_.cutAtPosition();
        to_ = *this;
        updateDelta();
    }
    // New ends at the same fraction of the way; a null from starts at the
    // current colour, a null to keeps the end.
    void setRange(const Color* from, const Color* to)
    {
        from_ = from ? *from : static_cast<const Color&>(*this);
        if (to) {
            to_ = *to;
        }
        updateDelta();
        progress_.setLengthKeepingFraction(delta_.maxAbsComponent());
        updateValue();
    }
    // Starts over from the first loop at position 0 with new ends given as N
    // floats (a null from starts at the current colour, a null to keeps the end).
    void restart(const float* from, const float* to)
    {
        if (from) {
            from_.setFromArray(from, N);
        } else {
            from_ = *this;
        }
        if (to) {
            to_.setFromArray(to, N);
        }
        updateDelta();
        progress_.setLength(delta_.maxAbsComponent());
        progress_.setLoopCount(0);
        progress_.setPosition(0.0f);
        Color::assign(&from_);
    }
    // Stands still at the colour (null: the current one).
    void hold(const float* value)
    {
        if (value) {
            restart(value, value);
        } else {
            to_ = *this;
            restart(nullptr, nullptr);
        }
    }
    void assign(const VylColorTrans* other)
    {
        if (!other || other == this) {
            return;
        }
        Color::assign(static_cast<const Color*>(other));
        from_ = other->from_;
        to_ = other->to_;
        delta_ = other->delta_;
        progress_.copyFrom(other->progress_);
    }
    void updateValue()
    {
        const float f = progress_.fraction();
        for (int i = 0; i < N; ++i) {
            if (from_.component(i) != to_.component(i)) {
                this->c_[i] = std::fma(delta_.component(i), f, from_.component(i));
            }
        }
    }

protected:
    VylColorTrans(const Color* from, const Color* to, uint16_t loopLimit, uint8_t flags)
        : Color(from), from_(from), to_(to), progress_(loopLimit, flags, 0.0f)
    {
        updateDelta();
        progress_.setLength(delta_.maxAbsComponent());
    }

private:
    friend class VylTransMotion<VylColorTrans>;

    void updateDelta()
    {
        float d[N];
        for (int i = 0; i < N; ++i) {
            d[i] = to_.component(i) - from_.component(i);
        }
        delta_.setFromArray(d, N);
    }

    Color from_;
    Color to_;
    Color delta_;
    VylTransProgress progress_;
};
