#pragma once

#include <cstdint>

#include "math/VylRange1B.h"
#include "math/VylRangedValue.h"

using VylRangedValue1B = VylRangedValue<int8_t, VylRange1B>;
