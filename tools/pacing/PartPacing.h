#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "SwapLog.h"

// How evenly the frames of each part came, as a user watching saw it.
namespace pacing {

// A frame later than this is one a user can see stutter (a 60 Hz display
// shows the previous frame a second time).
constexpr double kLateMilliseconds = 25.0;

// The show's states the pacing tools tell apart.
constexpr int32_t kFirstPartState = 4;
constexpr int32_t kLastPartState = 15;
constexpr int32_t kReportState = 16;

// The window the pacing tools measure in, as users most often watch.
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;
constexpr int kWindowDepth = 24;

// Seconds on the monotonic clock.
double monotonicSeconds();

// The middle value (the upper one of an even count); 0 for none.
double median(std::vector<double> values);

struct PartPacing {
    // The show's state of the part; 0 for the whole show.
    int32_t state = 0;
    int frames = 0;
    double seconds = 0.0;
    double fps = 0.0;
    double medianMs = 0.0;
    double p99Ms = 0.0;
    // Frames later than kLateMilliseconds, in percent.
    double latePercent = 0.0;
    // The rate the show's own report gave the part; negative when unknown.
    double reportFps = -1.0;
};

// The value below which `fraction` of the values lie (nearest rank); 0 for
// none.
double percentile(std::vector<double> values, double fraction);

// One entry for each part with frames, in the order of the states, then the
// whole show (state 0). A frame's time runs from the swap before it, and the
// frame counts for the part whose state it presented: the first frame of a
// part carries the part's start. Only states from `first` to `last` are parts.
std::vector<PartPacing> summarize(const std::vector<Swap>& swaps, int32_t first, int32_t last);

// The table a person reads: one line a part, named as the show's report
// names it, with the report's own figure where one is known.
std::string formatTable(const std::vector<PartPacing>& parts);

}  // namespace pacing
