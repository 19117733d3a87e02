#pragma once

#include <cstdint>

#include "math/VylColor4F.h"
#include "math/VylColorSlots.h"

// An RGBA colour (the base, index 255) plus owned per-index colours 0..254 in
// an array grown on demand to exactly index + 1 slots. A slot may be empty.
class VylColorMulti4F : public VylColor4F {
public:
    VylColorMulti4F() = default;
    // count empty slots.
    explicit VylColorMulti4F(uint8_t count);
    // Copies any colour, multi or not; null gives the default.
    explicit VylColorMulti4F(const VylColor4F* source);
    VylColorMulti4F(const VylColorMulti4F&) = delete;
    VylColorMulti4F& operator=(const VylColorMulti4F&) = delete;
    ~VylColorMulti4F() override = default;

    using VylColor4F::assign;
    // Copies the base and as many slots as this colour has; the count stays.
    // Null empties every slot. Safe when the source is this colour or lives in
    // one of its slots.
    void assign(const VylColor4F* other) override;
    VylColor4F* clone() const override;
    // Answers the colour at the index, or null when the array could not grow.
    VylColor4F* setColor(uint8_t index, float r, float g, float b, float a) override;
    // Stores a clone of the colour at the index (null empties the slot).
    void setColorFrom(uint8_t index, const VylColor4F* color) override;
    VylColor4F* colorAt(uint8_t index) const override;
    // Empties a slot; 255 (the base) is never reset.
    void resetColor(uint8_t index) override;
    int32_t colorCount() const override { return slots_.count(); }
    int8_t isByteColor() const override { return 0; }
    int8_t isMulti() const override { return 1; }
    using VylColor4F::setAlpha;
    // A missing colour is created as (1, 1, 1, alpha).
    virtual VylColor4F* setAlpha(uint8_t index, float alpha);
    using VylColor4F::setGrey;
    // A missing colour is created as (grey, grey, grey, 1); alpha is kept otherwise.
    virtual VylColor4F* setGrey(uint8_t index, float grey);

    // Replaces the array by one of n slots, keeping the first ones and deleting
    // colours beyond n. Answers 0, or -1 when memory is exhausted (no change).
    int32_t resize(uint8_t n);
    // 1 when n is already the count, 2 after clearing for 0, else resize's answer.
    int32_t setColorCount(uint8_t n);
    // Deletes every per-index colour; the base stays.
    void clear();
    // The largest maxAbsComponent among the per-index colours, 0 without any.
    float maxAbsComponentOfColors() const;
    // Alpha of the base and of every per-index colour.
    void setAlphaAll(float alpha);

private:
    // True when the colour is one of the slots or inside one of them.
    bool owns(const VylColor4F* color) const;

    VylColorSlots<VylColor4F> slots_;
};
