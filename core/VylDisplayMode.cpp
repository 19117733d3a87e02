/*
 * Sets, copies, measures and prints a display mode stored as a VylSize2US size, a depth and a mode
 * id.
 */
#include "core/VylDisplayMode.h"

#include <cstdio>

void VylDisplayMode::set(uint32_t width, uint32_t height, uint8_t depth, uint32_t modeId)
{
    size_.set(width, height);
    depth_ = depth;
    modeId_ = modeId;
}

void VylDisplayMode::copyFrom(const VylDisplayMode* other)
{
    if (other && other != this) {
        *this = *other;
    }
}

float VylDisplayMode::aspect() const
{
    return static_cast<float>(size_.width()) / static_cast<float>(size_.height());
}

std::string VylDisplayMode::toString(const char* separator) const
{
    const char* sep = separator ? separator : "";
    char text[64];
    // A zero depth is left out: 640 x 480 with separator "x" prints "640x480", and with depth 8 it
    // prints "640x480x8".
    if (depth_ != 0) {
        snprintf(text, sizeof(text), "%d%s%d%s%d", size_.width(), sep, size_.height(), sep, depth_);
    } else {
        snprintf(text, sizeof(text), "%d%s%d", size_.width(), sep, size_.height());
    }
    return text;
}
