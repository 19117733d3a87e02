#include "tools/showdata/music/Limiter.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace showdata::music {

void limitPeaks(std::vector<float>& left, std::vector<float>& right, int rate, float ceiling,
                double lookAheadSeconds, double releaseSeconds)
{
    size_t count = std::min(left.size(), right.size());
    size_t window = std::max<size_t>(size_t(lookAheadSeconds * rate), 1);
    auto wanted = [&](size_t i) {
        float peak = std::max(std::abs(left[i]), std::abs(right[i]));
        return peak > ceiling ? ceiling / peak : 1.0f;
    };
    // The smallest gain wanted over the next `window` samples (a sliding
    // minimum), released slowly, then averaged over the last `window` of
    // them (fewer at the start): each of those was already low enough for
    // the sample at hand, so their average is too.
    std::vector<float> gain(count);
    std::deque<size_t> lowest;
    float released = 1.0f;
    float recovery = float(1.0 - std::exp(-1.0 / (std::max(releaseSeconds, 0.001) * rate)));
    for (size_t i = 0; i < count + window; ++i) {
        if (i < count) {
            float value = wanted(i);
            while (!lowest.empty() && wanted(lowest.back()) >= value) {
                lowest.pop_back();
            }
            lowest.push_back(i);
        }
        if (i < window) {
            continue;
        }
        size_t at = i - window;
        while (lowest.front() < at) {
            lowest.pop_front();
        }
        float target = wanted(lowest.front());
        released = std::min(target, released + (1.0f - released) * recovery);
        gain[at] = released;
    }
    double sum = 0.0;
    for (size_t i = 0; i < count; ++i) {
        sum += double(gain[i]);
        if (i >= window) {
            sum -= double(gain[i - window]);
        }
        float applied = std::min(float(sum / double(std::min(i + 1, window))), 1.0f);
        left[i] *= applied;
        right[i] *= applied;
    }
}

}  // namespace showdata::music
