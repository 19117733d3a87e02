#include "math/VylColorMulti4F.h"

#include <algorithm>
#include <memory>
#include <new>

#include "math/VylColorSlots.h"

VylColorMulti4F::VylColorMulti4F(uint8_t count)
{
    resize(count);
}

VylColorMulti4F::VylColorMulti4F(const VylColor4F* source)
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

VylColorMulti4F::~VylColorMulti4F()
{
    clear();
}

void VylColorMulti4F::copyFrom(const VylColor4F* other)
{
    setColorFrom(255, other->colorAt(255));
    for (int i = 0; i < count_; ++i) {
        setColorFrom(static_cast<uint8_t>(i), other->colorAt(static_cast<uint8_t>(i)));
    }
}

void VylColorMulti4F::assign(const VylColor4F* other)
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
        const std::unique_ptr<VylColor4F> snapshot(other->clone());
        if (snapshot) {
            copyFrom(snapshot.get());
        }
        return;
    }
    copyFrom(other);
}

VylColor4F* VylColorMulti4F::clone() const
{
    VylColorMulti4F* copy = new (std::nothrow) VylColorMulti4F();
    if (!copy) {
        return nullptr;
    }
    copy->VylColor4F::assign(this);
    if (count_ > 0 && copy->resize(count_) == 0) {
        for (int i = 0; i < count_; ++i) {
            copy->setColorFrom(static_cast<uint8_t>(i), colors_[i]);
        }
    }
    return copy;
}

VylColor4F* VylColorMulti4F::setColor(uint8_t index, float r, float g, float b, float a)
{
    if (index == 255) {
        set(r, g, b, a);
        return this;
    }
    if (!reach(index)) {
        return nullptr;
    }
    if (colors_[index]) {
        colors_[index]->set(r, g, b, a);
    } else {
        colors_[index] = new (std::nothrow) VylColor4F(r, g, b, a);
    }
    return colors_[index];
}

void VylColorMulti4F::setColorFrom(uint8_t index, const VylColor4F* color)
{
    if (index == 255) {
        VylColor4F::assign(color);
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
    // Clone before deleting: the source may be the slot itself or live inside it.
    VylColor4F* copy = color->clone();
    delete colors_[index];
    colors_[index] = copy;
}

VylColor4F* VylColorMulti4F::colorAt(uint8_t index) const
{
    if (index == 255) {
        return const_cast<VylColorMulti4F*>(this);
    }
    if (!colors_ || index >= count_) {
        return nullptr;
    }
    return colors_[index];
}

void VylColorMulti4F::resetColor(uint8_t index)
{
    if (index < count_) {
        delete colors_[index];
        colors_[index] = nullptr;
    }
}

VylColor4F* VylColorMulti4F::setAlpha(uint8_t index, float alpha)
{
    if (index == 255) {
        setAlpha(alpha);
        return this;
    }
    if (!reach(index)) {
        return nullptr;
    }
    if (colors_[index]) {
        colors_[index]->setAlpha(alpha);
    } else {
        colors_[index] = new (std::nothrow) VylColor4F(1.0f, 1.0f, 1.0f, alpha);
    }
    return colors_[index];
}

VylColor4F* VylColorMulti4F::setGrey(uint8_t index, float grey)
{
    if (index == 255) {
        setGrey(grey);
        return this;
    }
    if (!reach(index)) {
        return nullptr;
    }
    if (colors_[index]) {
        colors_[index]->setGrey(grey);
    } else {
        colors_[index] = new (std::nothrow) VylColor4F(grey, grey, grey, 1.0f);
    }
    return colors_[index];
}

int32_t VylColorMulti4F::resize(uint8_t n)
{
    return vylcolorslots::resize(colors_, count_, n) ? 0 : -1;
}

int32_t VylColorMulti4F::setColorCount(uint8_t n)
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

void VylColorMulti4F::clear()
{
    vylcolorslots::clear(colors_, count_);
}

float VylColorMulti4F::maxAbsComponentOfColors() const
{
    float result = 0.0f;
    for (int i = 0; i < count_; ++i) {
        if (colors_[i]) {
            result = std::max(result, colors_[i]->maxAbsComponent());
        }
    }
    return result;
}

void VylColorMulti4F::setAlphaAll(float alpha)
{
    setAlpha(alpha);
    for (int i = 0; i < count_; ++i) {
        if (colors_[i]) {
            colors_[i]->setAlpha(alpha);
        }
    }
}

bool VylColorMulti4F::reach(uint8_t index)
{
    return index < count_ || resize(static_cast<uint8_t>(index + 1)) == 0;
}

bool VylColorMulti4F::owns(const VylColor4F* color) const
{
    for (int i = 0; i < count_; ++i) {
        const VylColor4F* slot = colors_[i];
        if (!slot) {
            continue;
        }
        if (slot == color) {
            return true;
        }
        const auto* multi = dynamic_cast<const VylColorMulti4F*>(slot);
        if (multi && multi->owns(color)) {
            return true;
        }
    }
    return false;
}
