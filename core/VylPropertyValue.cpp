/*
 * Gives float and string values the views that need more than a cast.
 */
#include "core/VylPropertyValue.h"

#include <cmath>
#include <cstdio>

int32_t VylPropertyValueFloat::intValue() const
{
    // -2147483648.0f is exactly INT32_MIN and 2147483648.0f is the first float past INT32_MAX, so
    // 3e9f gives INT32_MAX while 3.9f truncates to 3.
    if (std::isnan(value_) || value_ <= -2147483648.0f) {
        return INT32_MIN;
    }
    if (value_ >= 2147483648.0f) {
        return INT32_MAX;
    }
    return static_cast<int32_t>(value_);
}

std::string VylPropertyValueFloat::toString() const
{
    int length = snprintf(nullptr, 0, "%f", static_cast<double>(value_));
    if (length < 0) {
        return std::string();
    }
    std::string text(static_cast<size_t>(length), '\0');
    snprintf(text.data(), text.size() + 1, "%f", static_cast<double>(value_));
    return text;
}

int32_t VylPropertyValueString::intValue() const
{
    return value_.size() > INT32_MAX ? INT32_MAX : static_cast<int32_t>(value_.size());
}
