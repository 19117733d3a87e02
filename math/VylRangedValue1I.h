#pragma once

#include <cstdint>

#include "math/VylRange1I.h"
#include "math/VylRangedValue.h"

using VylRangedValue1I = VylRangedValue<int32_t, VylRange1I>;
