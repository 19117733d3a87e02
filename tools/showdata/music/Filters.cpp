/*
 * Computes the filter coefficients that process() in Filters.h reads; call set() again whenever
 * the cutoff or the rate changes.
 */
#include "tools/showdata/music/Filters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace showdata::music {

void StateVariableFilter::set(double cutoff, double q, double rate)
{
    double hz = std::clamp(cutoff, 10.0, 0.45 * rate);
    double g = std::tan(std::numbers::pi * hz / rate);
    // A Q below 0.5 is raised to 0.5, so the damping k is at most 2.
    double k = 1.0 / std::max(q, 0.5);
    double a1 = 1.0 / (1.0 + g * (g + k));
    a1_ = float(a1);
    a2_ = float(g * a1);
    a3_ = float(g * g * a1);
    k_ = float(k);
}

void OnePole::set(double cutoff, double rate)
{
    coefficient_ = float(1.0 - std::exp(-2.0 * std::numbers::pi * std::max(cutoff, 1.0) / rate));
}

}  // namespace showdata::music
