#pragma once

#include <cstddef>
#include <vector>

namespace showdata::music {

// A look-ahead peak limiter on a stereo pair: the gain falls smoothly
// before a peak arrives, so no sample exceeds `ceiling`, and recovers over
// `releaseSeconds`. Quiet passages pass unchanged.
void limitPeaks(std::vector<float>& left, std::vector<float>& right, int rate, float ceiling,
                double lookAheadSeconds, double releaseSeconds);

}  // namespace showdata::music
