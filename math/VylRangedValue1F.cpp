/*
 * Range setters for the float ranged value: the range is stored unordered, then the value is
 * clamped into it or drawn with floatBetween.
 */
#include "math/VylRangedValue1F.h"

#include "math/VylRandomizer.h"

void VylRangedValue1F::set(float min, float max, float value)
{
    range_.set(min, max);
    setValue(value);
}

void VylRangedValue1F::setRandom(float min, float max)
{
    range_.set(min, max);
    value_ = VylRandomizer::floatBetween(min, max);
}

void VylRangedValue1F::randomize()
{
    setRandom(range_.min(), range_.max());
}
