#pragma once

#include <cstdint>

#include "math/VylRange1F.h"
#include "math/VylRangedValue.h"

using VylRangedValue1F = VylRangedValue<float, VylRange1F>;
