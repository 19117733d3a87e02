/*
 * Turns swap times, each tagged with the state on screen, into pacing rows and a text table.
 * summarize credits each gap between swaps to the later swap's state and builds one row per state
 * in range, in ascending state order, then a whole-show row tagged 0. formatTable prints those
 * rows under a header.
 */
#include "PartPacing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "demo/report/ReportText.h"

namespace pacing {
namespace {

struct Frames {
    std::vector<double> milliseconds;
    double seconds = 0.0;
};

// fps is frames over the summed gap time, e.g. 120 frames over 2.0 s gives 60.0; a part with no
// frames gives 0 for every figure.
PartPacing summary(int32_t state, const Frames& frames)
{
    PartPacing part;
    part.state = state;
    part.frames = int(frames.milliseconds.size());
    part.seconds = frames.seconds;
    part.fps = frames.seconds > 0.0 ? part.frames / frames.seconds : 0.0;
    part.medianMs = percentile(frames.milliseconds, 0.5);
    part.p99Ms = percentile(frames.milliseconds, 0.99);
    const auto late = std::count_if(frames.milliseconds.begin(), frames.milliseconds.end(),
                                    [](double ms) { return ms > kLateMilliseconds; });
    part.latePercent = part.frames > 0 ? 100.0 * double(late) / part.frames : 0.0;
    return part;
}

}  // namespace

double monotonicSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

double median(std::vector<double> values)
{
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    // For an even count this is the upper middle value, e.g. the third of four.
    return values[values.size() / 2];
}

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    // Nearest rank: for 100 sorted values and fraction 0.5 the rank is 50 and the index 49; a rank
    // below 1 takes the first value.
    const double rank = std::ceil(fraction * double(values.size()));
    const size_t index = rank < 1.0 ? 0 : std::min(values.size(), size_t(rank)) - 1;
    return values[index];
}

std::vector<PartPacing> summarize(const std::vector<Swap>& swaps, int32_t first, int32_t last)
{
    std::map<int32_t, Frames> parts;
    Frames whole;
    for (size_t i = 1; i < swaps.size(); ++i) {
        const int32_t state = swaps[i].state;
        if (state < first || state > last) {
            continue;
        }
        // The first swap only sets a start time, and a gap whose later swap lies outside [first,
        // last] is dropped even when the earlier swap was in range.
        const double seconds = swaps[i].seconds - swaps[i - 1].seconds;
        for (Frames* frames : {&parts[state], &whole}) {
            frames->milliseconds.push_back(seconds * 1000.0);
            frames->seconds += seconds;
        }
    }
    std::vector<PartPacing> table;
    for (const auto& [state, frames] : parts) {
        table.push_back(summary(state, frames));
    }
    // With no swap in range the table is empty, with no whole-show row.
    if (!parts.empty()) {
        table.push_back(summary(0, whole));
    }
    return table;
}

std::string formatTable(const std::vector<PartPacing>& parts)
{
    std::string text;
    char line[160];
    std::snprintf(line, sizeof(line), "%-24s %7s %9s %8s %10s %10s %13s %11s\n", "part", "frames", "seconds", "fps",
                  "median ms", "99% ms", "late > 25 ms", "report fps");
    text += line;
    for (const PartPacing& part : parts) {
        const char* name = part.state == 0 ? "whole show" : ReportText::partName(part.state);
        std::snprintf(line, sizeof(line), "%-24s %7d %9.1f %8.1f %10.2f %10.2f %12.2f%%", name ? name : "?",
                      part.frames, part.seconds, part.fps, part.medianMs, part.p99Ms, part.latePercent);
        text += line;
        // A negative reportFps prints as "-" in the last column.
        if (part.reportFps >= 0.0) {
            std::snprintf(line, sizeof(line), " %11.1f\n", part.reportFps);
        } else {
            std::snprintf(line, sizeof(line), " %11s\n", "-");
        }
        text += line;
    }
    return text;
}

}  // namespace pacing
