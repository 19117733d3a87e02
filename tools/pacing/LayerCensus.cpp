#include "LayerCensus.h"

#include <algorithm>
#include <cstdio>

#include "PartPacing.h"
#include "demo/report/ReportText.h"

namespace census {

namespace {

// The 60 Hz frame.
constexpr double kBudgetMs = 1000.0 / 60.0;

}  // namespace

const char* const kKindNames[KindCount] = {"opaque flat",        "opaque textured",   "blended textured",
                                           "3D opaque (depth)", "3D blended (depth)", "clear colour+depth"};

Kind kindOf(bool blended, bool textured, bool depthTested)
{
    if (depthTested) {
        return blended ? SceneBlended : SceneOpaque;
    }
    if (blended) {
        return Blended;
    }
    return textured ? OpaqueTextured : OpaqueFlat;
}

double predictMs(const double layers[KindCount], const LayerCosts& costs)
{
    double ms = costs.present;
    for (int kind = 0; kind < KindCount; ++kind) {
        ms += layers[kind] * costs.perLayer[kind];
    }
    return ms;
}

void LayerCensus::endFrame(int32_t state, int32_t firstPart, int32_t lastPart)
{
    if (state >= firstPart && state <= lastPart && screenPixels_ > 0.0) {
        FrameLayers frame{};
        for (int kind = 0; kind < KindCount; ++kind) {
            frame.layers[kind] = current_[kind] / screenPixels_;
        }
        frames_[state].push_back(frame);
    }
    dropFrame();
}

void LayerCensus::dropFrame()
{
    std::fill(std::begin(current_), std::end(current_), 0.0);
}

std::vector<PartLayers> LayerCensus::summarize(const LayerCosts& costs) const
{
    std::vector<PartLayers> parts;
    for (const auto& [state, frames] : frames_) {
        PartLayers part;
        part.state = state;
        part.frames = int(frames.size());
        std::vector<double> column(frames.size());
        for (int kind = 0; kind < KindCount; ++kind) {
            std::transform(frames.begin(), frames.end(), column.begin(),
                           [kind](const FrameLayers& frame) { return frame.layers[kind]; });
            part.layers[kind] = pacing::median(column);
        }
        std::transform(frames.begin(), frames.end(), column.begin(),
                       [&costs](const FrameLayers& frame) { return predictMs(frame.layers, costs); });
        part.predictedMs = pacing::median(column);
        parts.push_back(part);
    }
    return parts;
}

std::string formatTable(const std::vector<PartLayers>& parts, const std::map<int32_t, double>& measuredMs)
{
    std::string text;
    char line[256];
    std::snprintf(line, sizeof line, "%-24s %6s %6s %8s %7s %6s %7s %6s %9s %9s %7s\n", "part", "frames", "flat",
                  "textured", "blended", "3D", "3D-bl", "clears", "predicted", "measured", "budget");
    text += line;
    for (const PartLayers& part : parts) {
        const char* name = ReportText::partName(part.state);
        const auto measured = measuredMs.find(part.state);
        char measuredText[32] = "-";
        if (measured != measuredMs.end()) {
            std::snprintf(measuredText, sizeof measuredText, "%.2f", measured->second);
        }
        std::snprintf(line, sizeof line, "%-24s %6d %6.2f %8.2f %7.2f %6.2f %7.2f %6.2f %9.2f %9s %7.2f\n",
                      name ? name : "?", part.frames, part.layers[OpaqueFlat], part.layers[OpaqueTextured],
                      part.layers[Blended], part.layers[SceneOpaque], part.layers[SceneBlended], part.layers[Clear],
                      part.predictedMs, measuredText, kBudgetMs);
        text += line;
    }
    text += "(full-screen layers per frame, medians of the frames; times in ms a frame)\n";
    return text;
}

std::string formatCosts(const LayerCosts& costs)
{
    std::string text;
    char line[128];
    for (int kind = 0; kind < KindCount; ++kind) {
        std::snprintf(line, sizeof line, "%-28s %8.3f ms\n", kKindNames[kind], costs.perLayer[kind]);
        text += line;
    }
    std::snprintf(line, sizeof line, "%-28s %8.3f ms\n", "present (swap)", costs.present);
    text += line;
    return text;
}

}  // namespace census
