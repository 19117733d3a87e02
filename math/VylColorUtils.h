#pragma once

#include <cstdint>

namespace VylColorUtils {

// Sets the GL colour from a bare array: 3 values glColor3fv, 4 glColor4fv,
// 1 value a grey, or with alphaOnly white with that alpha. Null or another
// count does nothing.
void setGLColor(const float* values, int32_t count, bool alphaOnly);

} // namespace VylColorUtils
