/*
 * Animates a multi colour: from_, to_ and delta_ hold the ends and their difference for the base
 * colour and each per-index colour, and updateValue blends them into the object itself by the
 * progress fraction. updateDelta must run after any change of the ends, since it also resets the
 * progress length to the largest absolute component change. The jump methods move the progress and
 * copy an end in, while setRange and cutAtPosition rebuild the ends but keep the fraction or the
 * length.
 */
#include "math/animators/VylColorMulti4FTrans.h"

#include <algorithm>
#include <cmath>

namespace {

// The index updateValue passes to colorAt for the base colour, before it reaches the per-index
// colours 0 to n-1.
constexpr uint8_t kBase = 255;

}  // namespace

VylColorMulti4FTrans::VylColorMulti4FTrans() : VylColorMulti4FTrans(nullptr, nullptr, 1, 0)
{
}

VylColorMulti4FTrans::VylColorMulti4FTrans(const VylColor4F* from, const VylColor4F* to, uint16_t loopLimit,
                                           uint8_t flags)
    : VylColorMulti4F(from), from_(from), to_(to), progress_(loopLimit, flags, 0.0f)
{
    updateDelta();
}

void VylColorMulti4FTrans::copyWhole(VylColorMulti4F& out, const VylColor4F* other)
{
    if (other == &out) {
        return;
    }
    // Through a copy: the other colour may live in one of out's slots.
    const VylColorMulti4F copy(other);
    out.setColorCount(static_cast<uint8_t>(copy.colorCount()));
    out.assign(&copy);
}

void VylColorMulti4FTrans::updateDelta()
{
    delta_.set(to_.red() - from_.red(), to_.green() - from_.green(), to_.blue() - from_.blue(),
               to_.alpha() - from_.alpha());
    // Only indices that both ends hold get a per-index delta; for example, ends with 2 and 3
    // colours give deltas for indices 0 and 1.
    const int32_t n = std::min(from_.colorCount(), to_.colorCount());
    for (int32_t i = 0; i < n; ++i) {
        const VylColor4F* a = from_.colorAt(static_cast<uint8_t>(i));
        const VylColor4F* b = to_.colorAt(static_cast<uint8_t>(i));
        if (a && b) {
            delta_.setColor(static_cast<uint8_t>(i), b->red() - a->red(), b->green() - a->green(),
                            b->blue() - a->blue(), b->alpha() - a->alpha());
        }
    }
    progress_.setLength(std::max(delta_.maxAbsComponent(), delta_.maxAbsComponentOfColors()));
}

void VylColorMulti4FTrans::rewind()
{
    progress_.rewind();
    VylColorMulti4F::assign(&from_);
}

void VylColorMulti4FTrans::toEnd()
{
    progress_.toEnd();
    VylColorMulti4F::assign(&to_);
}

void VylColorMulti4FTrans::finish()
{
    progress_.finish();
    VylColorMulti4F::assign(&to_);
}

void VylColorMulti4FTrans::cutAtPosition()
{
    progress_.cutAtPosition();
    // updateDelta sets a new length, so the length is saved and put back after the current colour
    // becomes the new end.
    const float length = progress_.length();
    copyWhole(to_, this);
    updateDelta();
    progress_.setLength(length);
}

void VylColorMulti4FTrans::setRange(const VylColor4F* from, const VylColor4F* to)
{
    const float f = progress_.fraction();
    copyWhole(from_, from ? from : this);
    if (to) {
        copyWhole(to_, to);
    }
    updateDelta();
    progress_.setFraction(f);
    updateValue();
}

void VylColorMulti4FTrans::assign(const VylColorMulti4FTrans* other)
{
    if (!other || other == this) {
        return;
    }
    copyWhole(*this, other);
    copyWhole(from_, &other->from_);
    copyWhole(to_, &other->to_);
    copyWhole(delta_, &other->delta_);
    progress_.copyFrom(other->progress_);
}

void VylColorMulti4FTrans::updateValue()
{
    const float f = progress_.fraction();
    const int32_t n = std::max(from_.colorCount(), to_.colorCount());
    for (int32_t k = -1; k < n; ++k) {
        const uint8_t index = k < 0 ? kBase : static_cast<uint8_t>(k);
        const VylColor4F* a = from_.colorAt(index);
        const VylColor4F* b = to_.colorAt(index);
        const VylColor4F* d = delta_.colorAt(index);
        VylColor4F* value = colorAt(index);
        if (!a || !b || !d || !value) {
            continue;
        }
        float c[4];
        for (int i = 0; i < 4; ++i) {
            // A component whose ends match is left as it stands, so a value set from outside the
            // animation survives; otherwise it becomes from + delta * fraction.
            c[i] = a->component(i) != b->component(i) ? std::fma(d->component(i), f, a->component(i))
                                                      : value->component(i);
        }
        value->setFromArray(c);
    }
}
