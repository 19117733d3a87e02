#pragma once

#include <cstdint>

#include "math/VylColor1F.h"
#include "math/VylColorSlots.h"

// A grey colour (the base, index 255) plus owned per-index greys 0..254 in an
// array grown on demand to exactly index + 1 slots. A slot may be empty.
class VylColorMulti1F : public VylColor1F {
public:
    VylColorMulti1F() = default;
    // count empty slots.
    explicit VylColorMulti1F(uint8_t count);
    // Copies any grey colour, multi or not; null gives the default.
    explicit VylColorMulti1F(const VylColor1F* source);
    VylColorMulti1F(const VylColorMulti1F&) = delete;
    VylColorMulti1F& operator=(const VylColorMulti1F&) = delete;
    ~VylColorMulti1F() override = default;

    VylColor1F* colorAt(uint8_t index) const override;
    // Empties a slot; 255 (the base) is never reset.
    void resetColor(uint8_t index) override;
    int32_t colorCount() const override { return slots_.count(); }
    int8_t isByteColor() const override { return 0; }
    int8_t isMulti() const override { return 1; }

    // A heap copy with every slot, or null when memory is exhausted.
    virtual VylColor1F* clone() const;
    using VylColor1F::assign;
    // Copies the base and as many slots as this colour has; the count stays.
    // Null empties every slot. Safe when the source is this colour or one of its slots.
    virtual void assign(const VylColor1F* other);
    // Answers the colour at the index, or null when the array could not grow.
    virtual VylColor1F* setColor(uint8_t index, float grey);
    // Stores a plain copy of the colour's grey at the index (null empties the slot).
    virtual void setColorFrom(uint8_t index, const VylColor1F* color);

    // Replaces the array by one of n slots, keeping the first ones and deleting
    // colours beyond n. Answers 0, or -1 when memory is exhausted (no change).
    int32_t resize(uint8_t n);
    // 1 when n is already the count, 2 after clearing for 0, else resize's answer.
    int32_t setColorCount(uint8_t n);
    // Deletes every per-index colour; the base stays.
    void clear();

private:
    bool owns(const VylColor1F* color) const;

    VylColorSlots<VylColor1F> slots_;
};
