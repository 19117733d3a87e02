#include "tools/showdata/music/Bus.h"

#include <cmath>

namespace showdata::music {

Bus::Bus(int rate, int64_t frames)
    : rate_(rate), frames_(frames), left_(size_t(frames)), right_(size_t(frames)), send_(size_t(frames))
{
}

int64_t Bus::frameAt(double seconds) const
{
    return int64_t(std::ceil(seconds * rate_ - 1e-6));
}

}  // namespace showdata::music
