/*
 * Implements the bus's mixing and time-to-frame rounding over three arrays indexed by frame minus
 * first.
 */
#include "tools/showdata/music/Bus.h"

#include <algorithm>
#include <cmath>

namespace showdata::music {

Bus::Bus(int rate, int64_t frames, int64_t first)
    : rate_(rate), frames_(frames), first_(first), left_(size_t(frames)), right_(size_t(frames)),
      send_(size_t(frames))
{
}

void Bus::mix(const Bus& other)
{
    int64_t from = std::max(first_, other.first_);
    int64_t to = std::min(end(), other.end());
    for (int64_t frame = from; frame < to; ++frame) {
        size_t here = size_t(frame - first_);
        size_t there = size_t(frame - other.first_);
        left_[here] += other.left_[there];
        right_[here] += other.right_[there];
        send_[here] += other.send_[there];
    }
}

int64_t Bus::frameAt(double seconds) const
{
    // Rounds up with a millionth of a frame of slack, so a time exactly on a frame stays on it.
    return int64_t(std::ceil(seconds * rate_ - 1e-6));
}

}  // namespace showdata::music
