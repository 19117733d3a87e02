/*
 * Keeps an RGBA colour whose own value is the base, reached as index 255, plus per-index colours
 * 0..254 in a VylColorSlots array grown on demand. Slots are filled with clones, so a slot may
 * itself be a multi colour. For that reason owns searches nested slots, and assign snapshots an
 * owned source before copyColors replaces any slot. Each per-index setter either changes the
 * existing colour in place or creates one, with defaults for the components it does not set.
 */
#include "math/VylColorMulti4F.h"

#include <algorithm>
#include <memory>
#include <new>

VylColorMulti4F::VylColorMulti4F(uint8_t count)
{
    resize(count);
}

VylColorMulti4F::VylColorMulti4F(const VylColor4F* source)
{
    VylColorMultiCopy::initFrom(*this, source);
}

void VylColorMulti4F::assign(const VylColor4F* other)
{
    if (!other) {
        slots_.resetAll();
        return;
    }
    if (other == this) {
        return;
    }
    if (owns(other)) {
        // Emptying our slots would free the source: copy it first.
        const std::unique_ptr<VylColor4F> snapshot(other->clone());
        if (snapshot) {
            VylColorMultiCopy::copyColors(*this, snapshot.get());
        }
        return;
    }
    VylColorMultiCopy::copyColors(*this, other);
}

VylColor4F* VylColorMulti4F::clone() const
{
    return new (std::nothrow) VylColorMulti4F(this);
}

VylColor4F* VylColorMulti4F::setColor(uint8_t index, float r, float g, float b, float a)
{
    if (index == 255) {
        set(r, g, b, a);
        return this;
    }
    // The by-value captures keep the four floats for whichever lambda update calls after the array
    // has grown.
    return slots_.update(
        index, [=](VylColor4F& color) { color.set(r, g, b, a); },
        [=] { return new (std::nothrow) VylColor4F(r, g, b, a); });
}

void VylColorMulti4F::setColorFrom(uint8_t index, const VylColor4F* color)
{
    if (index == 255) {
        VylColor4F::assign(color);
        return;
    }
    // Clone before the slot goes: the source may be the slot itself or live inside it.
    slots_.place(index, color ? color->clone() : nullptr);
}

VylColor4F* VylColorMulti4F::colorAt(uint8_t index) const
{
    if (index == 255) {
        return const_cast<VylColorMulti4F*>(this);
    }
    return slots_.at(index);
}

void VylColorMulti4F::resetColor(uint8_t index)
{
    slots_.reset(index);
}

VylColor4F* VylColorMulti4F::setAlpha(uint8_t index, float alpha)
{
    if (index == 255) {
        // With one argument, overload resolution picks the inherited float setter brought in by
        // the using declaration, so this call does not recurse.
        setAlpha(alpha);
        return this;
    }
    return slots_.update(
        index, [alpha](VylColor4F& color) { color.setAlpha(alpha); },
        [alpha] { return new (std::nothrow) VylColor4F(1.0f, 1.0f, 1.0f, alpha); });
}

VylColor4F* VylColorMulti4F::setGrey(uint8_t index, float grey)
{
    if (index == 255) {
        // With one argument, overload resolution picks the inherited setGrey, not this
        // two-argument overload.
        setGrey(grey);
        return this;
    }
    return slots_.update(
        index, [grey](VylColor4F& color) { color.setGrey(grey); },
        [grey] { return new (std::nothrow) VylColor4F(grey, grey, grey, 1.0f); });
}

int32_t VylColorMulti4F::resize(uint8_t n)
{
    return slots_.resize(n) ? 0 : -1;
}

int32_t VylColorMulti4F::setColorCount(uint8_t n)
{
    return slots_.setCount(n);
}

void VylColorMulti4F::clear()
{
    slots_.clear();
}

// The base is not included and empty slots are skipped. Slots answering 0.4 and 2.0 give 2.0, and
// no slots give 0.
float VylColorMulti4F::maxAbsComponentOfColors() const
{
    float result = 0.0f;
    for (int i = 0; i < slots_.count(); ++i) {
        if (const VylColor4F* color = slots_.at(static_cast<uint8_t>(i))) {
            result = std::max(result, color->maxAbsComponent());
        }
    }
    return result;
}

void VylColorMulti4F::setAlphaAll(float alpha)
{
    // The base is set first, then each non-empty slot; empty slots stay empty.
    setAlpha(alpha);
    for (int i = 0; i < slots_.count(); ++i) {
        if (VylColor4F* color = slots_.at(static_cast<uint8_t>(i))) {
            color->setAlpha(alpha);
        }
    }
}

bool VylColorMulti4F::owns(const VylColor4F* color) const
{
    for (int i = 0; i < slots_.count(); ++i) {
        const VylColor4F* slot = slots_.at(static_cast<uint8_t>(i));
        if (!slot) {
            continue;
        }
        if (slot == color) {
            return true;
        }
        // dynamic_cast finds slots that are multi colours themselves, whose own slots may hold the
        // source, so the search recurses to any depth.
        const auto* multi = dynamic_cast<const VylColorMulti4F*>(slot);
        if (multi && multi->owns(color)) {
            return true;
        }
    }
    return false;
}
