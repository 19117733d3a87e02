/*
 * Holds one button's press and movement state; moves derive the last step and the distance from
 * the press point.
 */
#include "core/VylPointerRecord.h"

#include <cstdlib>

bool VylPointerRecord::movedBeyond(int32_t minX, int32_t minY) const
{
    // llabs widens each coordinate to long long, so even the most negative int32 has a magnitude;
    // total delta (-3, 10) with minimums (5, 8) gives true through y.
    return std::llabs(totalDelta_.x()) >= minX || std::llabs(totalDelta_.y()) >= minY;
}

void VylPointerRecord::press(const VylPoint2I& position)
{
    pressed_ = 1;
    wasPressed_ = 0;
    delta_ = VylPoint2I();
    position_ = position;
    totalDelta_ = VylPoint2I();
    pressPosition_ = position;
}

void VylPointerRecord::release()
{
    releaseAt(VylPoint2I());
}

void VylPointerRecord::releaseAt(const VylPoint2I& position)
{
    wasPressed_ = pressed_;
    pressed_ = 0;
    delta_ = VylPoint2I();
    position_ = position;
    totalDelta_ = VylPoint2I();
    pressPosition_ = VylPoint2I();
}

void VylPointerRecord::move(const VylPoint2I& position)
{
    moveFrom(position_, position);
}

void VylPointerRecord::moveFrom(const VylPoint2I& from, const VylPoint2I& position)
{
    // The flags shift first, so justPressed or justReleased lasts only until the next move.
    wasPressed_ = pressed_;
    delta_ = position;
    delta_.subtract(from);
    position_ = position;
    totalDelta_ = position;
    totalDelta_.subtract(pressPosition_);
}

void VylPointerRecord::clearPressed()
{
    pressed_ = 0;
    wasPressed_ = 0;
}
