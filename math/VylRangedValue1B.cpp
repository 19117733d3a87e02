/*
 * Out-of-class range setters for the int8_t ranged value: the range is stored as given, then the
 * value is clamped into it or drawn from it.
 */
#include "math/VylRangedValue1B.h"

#include "math/VylRandomizer.h"

void VylRangedValue1B::set(int8_t min, int8_t max, int8_t value)
{
    range_.set(min, max);
    setValue(value);
}

void VylRangedValue1B::setRandom(int8_t min, int8_t max)
{
    range_.set(min, max);
    value_ = static_cast<int8_t>(VylRandomizer::intBetween(min, max));
}

void VylRangedValue1B::randomize()
{
    setRandom(range_.min(), range_.max());
}
