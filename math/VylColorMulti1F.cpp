/*
 * Keeps a grey colour whose own value is the base, reached as index 255, plus per-index greys
 * 0..254 in a VylColorSlots array. Writes go through slots_.update or slots_.place, which grow the
 * array to index + 1 on demand. Copies go through VylColorMultiCopy, which calls setColorFrom for
 * the base and then once per slot.
 */
#include "math/VylColorMulti1F.h"

#include <new>

VylColorMulti1F::VylColorMulti1F(uint8_t count)
{
    // A failed allocation is not reported, and the colour then starts with no slots.
    resize(count);
}

VylColorMulti1F::VylColorMulti1F(const VylColor1F* source)
{
    VylColorMultiCopy::initFrom(*this, source);
}

VylColor1F* VylColorMulti1F::colorAt(uint8_t index) const
{
    if (index == 255) {
        return const_cast<VylColorMulti1F*>(this);
    }
    return slots_.at(index);
}

void VylColorMulti1F::resetColor(uint8_t index)
{
    slots_.reset(index);
}

VylColor1F* VylColorMulti1F::clone() const
{
    return new (std::nothrow) VylColorMulti1F(this);
}

void VylColorMulti1F::assign(const VylColor1F* other)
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
        const VylColor1F snapshot(other->grey());
        VylColorMultiCopy::copyColors(*this, &snapshot);
        return;
    }
    VylColorMultiCopy::copyColors(*this, other);
}

VylColor1F* VylColorMulti1F::setColor(uint8_t index, float grey)
{
    if (index == 255) {
        set(grey);
        return this;
    }
    // An existing slot is changed in place. An empty one gets a new plain grey, and null is
    // answered when that allocation fails.
    return slots_.update(
        index, [grey](VylColor1F& color) { color.set(grey); },
        [grey] { return new (std::nothrow) VylColor1F(grey); });
}

void VylColorMulti1F::setColorFrom(uint8_t index, const VylColor1F* color)
{
    if (index == 255) {
        // The qualified call skips this class's own assign, so only the base grey changes and no
        // slot is copied.
        VylColor1F::assign(color);
        return;
    }
    // Read the grey before the slot goes: the source may be the slot itself.
    slots_.place(index, color ? new (std::nothrow) VylColor1F(color->grey()) : nullptr);
}

int32_t VylColorMulti1F::resize(uint8_t n)
{
    return slots_.resize(n) ? 0 : -1;
}

int32_t VylColorMulti1F::setColorCount(uint8_t n)
{
    return slots_.setCount(n);
}

void VylColorMulti1F::clear()
{
    slots_.clear();
}

bool VylColorMulti1F::owns(const VylColor1F* color) const
{
    // Only direct slots are searched, because every slot is filled in this file with a plain
    // VylColor1F and never with a multi colour.
    for (int i = 0; i < slots_.count(); ++i) {
        const VylColor1F* slot = slots_.at(static_cast<uint8_t>(i));
        if (slot && slot == color) {
            return true;
        }
    }
    return false;
}
