#include "math/VylColorMulti1F.h"

#include <algorithm>
#include <memory>
#include <new>

#include "math/VylColorSlots.h"

VylColorMulti1F::VylColorMulti1F(uint8_t count)
{
    resize(count);
}

VylColorMulti1F::VylColorMulti1F(const VylColor1F* source)
{
    if (!source) {
        return;
    }
    const int32_t count = source->colorCount();
    if (count > 0) {
        resize(static_cast<uint8_t>(std::min(count, 255)));
    }
    copyFrom(source);
}

VylColorMulti1F::~VylColorMulti1F()
{
    clear();
}

void VylColorMulti1F::copyFrom(const VylColor1F* other)
{
    setColorFrom(255, other->colorAt(255));
    for (int i = 0; i < count_; ++i) {
        setColorFrom(static_cast<uint8_t>(i), other->colorAt(static_cast<uint8_t>(i)));
    }
}

VylColor1F* VylColorMulti1F::colorAt(uint8_t index) const
{
    if (index == 255) {
        return const_cast<VylColorMulti1F*>(this);
    }
    if (!colors_ || index >= count_) {
        return nullptr;
    }
    return colors_[index];
}

void VylColorMulti1F::resetColor(uint8_t index)
{
    if (index < count_) {
        delete colors_[index];
        colors_[index] = nullptr;
    }
}

VylColor1F* VylColorMulti1F::clone() const
{
    VylColorMulti1F* copy = new (std::nothrow) VylColorMulti1F();
    if (!copy) {
        return nullptr;
    }
    copy->VylColor1F::assign(this);
    if (count_ > 0 && copy->resize(count_) == 0) {
        for (int i = 0; i < count_; ++i) {
            copy->setColorFrom(static_cast<uint8_t>(i), colors_[i]);
        }
    }
    return copy;
}

void VylColorMulti1F::assign(const VylColor1F* other)
{
    if (!other) {
        for (int i = 0; i < count_; ++i) {
            resetColor(static_cast<uint8_t>(i));
        }
        return;
    }
    if (other == this) {
        return;
    }
    if (owns(other)) {
        // Emptying our slots would free the source: copy it first.
        const VylColor1F snapshot(other->grey());
        copyFrom(&snapshot);
        return;
    }
    copyFrom(other);
}

VylColor1F* VylColorMulti1F::setColor(uint8_t index, float grey)
{
    if (index == 255) {
        set(grey);
        return this;
    }
    if (!reach(index)) {
        return nullptr;
    }
    if (colors_[index]) {
        colors_[index]->set(grey);
    } else {
        colors_[index] = new (std::nothrow) VylColor1F(grey);
    }
    return colors_[index];
}

void VylColorMulti1F::setColorFrom(uint8_t index, const VylColor1F* color)
{
    if (index == 255) {
        VylColor1F::assign(color);
        return;
    }
    if (!color) {
        if (index < count_) {
            resetColor(index);
        } else {
            reach(index);
        }
        return;
    }
    if (!reach(index)) {
        return;
    }
    // Read the grey before deleting: the source may be the slot itself.
    VylColor1F* copy = new (std::nothrow) VylColor1F(color->grey());
    delete colors_[index];
    colors_[index] = copy;
}

int32_t VylColorMulti1F::resize(uint8_t n)
{
    return vylcolorslots::resize(colors_, count_, n) ? 0 : -1;
}

int32_t VylColorMulti1F::setColorCount(uint8_t n)
{
    if (n == count_) {
        return 1;
    }
    if (n == 0) {
        clear();
        return 2;
    }
    return resize(n);
}

void VylColorMulti1F::clear()
{
    vylcolorslots::clear(colors_, count_);
}

bool VylColorMulti1F::reach(uint8_t index)
{
    return index < count_ || resize(static_cast<uint8_t>(index + 1)) == 0;
}

bool VylColorMulti1F::owns(const VylColor1F* color) const
{
    for (int i = 0; i < count_; ++i) {
        if (colors_[i] && colors_[i] == color) {
            return true;
        }
    }
    return false;
}
