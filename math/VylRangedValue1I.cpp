/*
 * Range setters for the int32_t ranged value; the draw in setRandom lies in [min, max - 1], or is
 * min when max <= min, so the cast keeps it whole.
 */
#include "math/VylRangedValue1I.h"

#include "math/VylRandomizer.h"

void VylRangedValue1I::set(int32_t min, int32_t max, int32_t value)
{
    range_.set(min, max);
    setValue(value);
}

void VylRangedValue1I::setRandom(int32_t min, int32_t max)
{
    range_.set(min, max);
    value_ = static_cast<int32_t>(VylRandomizer::intBetween(min, max));
}

void VylRangedValue1I::randomize()
{
    setRandom(range_.min(), range_.max());
}
