/*
 * Counts, frame by frame, the fragments each draw writes, sorted by kind of draw and by the size
 * class of its primitives, and turns them into full-screen layers and predicted frame times.
 * addDraw and addClear fill the current frame's buckets. endFrame divides them by the screen's
 * pixels and files the frame under its state when that state is a part, then empties the buckets
 * for the next frame. summarize prices the kept frames with a LayerCosts and takes medians per
 * part, and the format functions print parts, frames and costs as text tables.
 */
#include "LayerCensus.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "PartPacing.h"
#include "demo/report/ReportText.h"

namespace census {

namespace {

// The 60 Hz frame.
constexpr double kBudgetMs = 1000.0 / 60.0;

}  // namespace

const double kSmallSizes[kSmallSizeCount] = {4.0, 6.0, 8.0, 12.0, 16.0, 24.0, 32.0, 64.0, 256.0};

int sizeClass(uint64_t fragments, uint64_t triangles)
{
    // Draws with no fragments or no triangles go to the large class, where only the whole-screen
    // cost applies.
    if (triangles == 0 || fragments == 0) {
        return kSmallSizeCount;
    }
    // Two triangles make one quad, so a quad covers 2 x fragments / triangles pixels and its side
    // is the root: 1600 fragments over 2 triangles give a side of 40.
    const double side = std::sqrt(2.0 * double(fragments) / double(triangles));
    // Past the largest small size by as much as the next step would be,
    // the primitives are as large as the screen's own quad for the renderer.
    if (side > kSmallSizes[kSmallSizeCount - 1] * 2.0) {
        return kSmallSizeCount;
    }
    // Nearest by ratio, not difference: 40 is 1.25 times 32 but 0.625 of 64, so it takes class 6
    // (32); on an exact tie the strict comparison keeps the smaller size.
    int nearest = 0;
    for (int i = 1; i < kSmallSizeCount; ++i) {
        if (std::fabs(std::log(side / kSmallSizes[i])) < std::fabs(std::log(side / kSmallSizes[nearest]))) {
            nearest = i;
        }
    }
    return nearest;
}

uint64_t trianglesOf(uint32_t mode, int64_t count)
{
    switch (mode) {
    case GL_TRIANGLES:
        // Leftover vertices that complete no triangle are dropped: 8 vertices make 2.
        return count >= 3 ? uint64_t(count / 3) : 0;
    case GL_TRIANGLE_STRIP:
    case GL_TRIANGLE_FAN:
    case GL_POLYGON:
        return count >= 3 ? uint64_t(count - 2) : 0;
    case GL_QUADS:
        return count >= 4 ? uint64_t(count / 4) * 2 : 0;
    case GL_QUAD_STRIP:
        // A quad strip of 10 vertices holds (10 - 2) / 2 = 4 quads, so 8 triangles.
        return count >= 4 ? uint64_t((count - 2) / 2) * 2 : 0;
    default:
        // Points, lines and any other mode count no triangles.
        return 0;
    }
}

double LayerCosts::cost(int kind, int size) const
{
    // The size test comes first, so the large class never indexes past small; the large class, or
    // a small cost of 0, falls back to the whole-screen cost.
    return size < kSmallSizeCount && small[kind][size] > 0.0 ? small[kind][size] : perLayer[kind];
}

const char* const kKindNames[KindCount] = {"opaque flat",        "opaque textured",    "blended textured",
                                           "3D opaque (depth)", "3D blended (depth)", "3D depth-rejected",
                                           "clear colour+depth"};

Kind kindOf(bool blended, bool textured, bool depthTested)
{
    // The depth test decides first, so a depth-tested draw is a scene kind whether textured or
    // not; SceneRejected and Clear never come from here, only straight through addDraw and
    // addClear.
    if (depthTested) {
        return blended ? SceneBlended : SceneOpaque;
    }
    if (blended) {
        return Blended;
    }
    return textured ? OpaqueTextured : OpaqueFlat;
}

void LayerCensus::addDraw(Kind kind, uint64_t fragments, uint64_t triangles)
{
    current_[kind][sizeClass(fragments, triangles)] += double(fragments);
    // The strict comparison keeps the first of equally heavy draws; the heaviest is one draw, not
    // a kind's total.
    if (fragments > heaviestFragments_) {
        heaviestKind_ = kind;
        heaviestFragments_ = fragments;
        heaviestTriangles_ = triangles;
    }
}

void LayerCensus::endFrame(int32_t state, int32_t firstPart, int32_t lastPart, double seconds)
{
    // A census with no screen pixels keeps no frames, which also keeps the division below from
    // dividing by zero.
    if (state >= firstPart && state <= lastPart && screenPixels_ > 0.0) {
        FrameLayers frame{};
        frame.seconds = seconds;
        frame.heaviestKind = heaviestKind_;
        frame.heaviestFragments = heaviestFragments_;
        frame.heaviestTriangles = heaviestTriangles_;
        for (int kind = 0; kind < KindCount; ++kind) {
            for (int size = 0; size <= kSmallSizeCount; ++size) {
                // Fragments become full-screen layers: on 1280 x 720 (921600 pixels), 1843200
                // fragments are 2.0 layers.
                frame.layers[kind][size] = current_[kind][size] / screenPixels_;
            }
        }
        frames_[state].push_back(frame);
    }
    // Runs whether or not the frame was kept, so a dropped state's draws never carry into the next
    // frame.
    dropFrame();
}

void LayerCensus::dropFrame()
{
    for (auto& kind : current_) {
        std::fill(std::begin(kind), std::end(kind), 0.0);
    }
    heaviestKind_ = OpaqueFlat;
    heaviestFragments_ = 0;
    heaviestTriangles_ = 0;
}

double LayerCensus::FrameLayers::total(int kind) const
{
    double sum = 0.0;
    for (double sized : layers[kind]) {
        sum += sized;
    }
    return sum;
}

double LayerCensus::FrameLayers::predictedMs(const LayerCosts& costs) const
{
    double ms = costs.present;
    for (int kind = 0; kind < KindCount; ++kind) {
        for (int size = 0; size <= kSmallSizeCount; ++size) {
            // Each bucket at its own price: 2 layers at a measured 3 ms, plus a 1 ms present,
            // predict 7 ms.
            ms += layers[kind][size] * costs.cost(kind, size);
        }
    }
    return ms;
}

double LayerCensus::FrameLayers::wholeQuadMs(const LayerCosts& costs) const
{
    double ms = costs.present;
    for (int kind = 0; kind < KindCount; ++kind) {
        // Leaves out the small-size costs; the table prints this beside the size-sorted
        // prediction.
        ms += total(kind) * costs.perLayer[kind];
    }
    return ms;
}

std::string LayerCensus::formatFrames(const LayerCosts& costs) const
{
    std::string text = "# state seconds flat textured blended 3D 3D-bl 3D-rej clears predicted-ms heaviest-layers "
                       "heaviest-triangles heaviest-kind\n";
    char line[256];
    // The map yields states in ascending order, and each state's frames in the order endFrame
    // stored them.
    for (const auto& [state, frames] : frames_) {
        for (const FrameLayers& frame : frames) {
            int used = std::snprintf(line, sizeof line, "%d %.3f", int(state), frame.seconds);
            for (int kind = 0; kind < KindCount; ++kind) {
                used += std::snprintf(line + used, sizeof line - size_t(used), " %.3f", frame.total(kind));
            }
            std::snprintf(line + used, sizeof line - size_t(used), " %.2f %.3f %llu %s\n", frame.predictedMs(costs),
                          double(frame.heaviestFragments) / screenPixels_, (unsigned long long)frame.heaviestTriangles,
                          frame.heaviestFragments > 0 ? kKindNames[frame.heaviestKind] : "-");
            text += line;
        }
    }
    return text;
}

std::vector<PartLayers> LayerCensus::summarize(const LayerCosts& costs) const
{
    std::vector<PartLayers> parts;
    // A state is in frames_ only once endFrame kept a frame for it, so every part has at least one
    // frame.
    for (const auto& [state, frames] : frames_) {
        PartLayers part;
        part.state = state;
        part.frames = int(frames.size());
        const auto column = [&frames](const auto& value) {
            std::vector<double> values(frames.size());
            std::transform(frames.begin(), frames.end(), values.begin(), value);
            return values;
        };
        const std::vector<double> predicted = column([&costs](const FrameLayers& f) { return f.predictedMs(costs); });
        part.predictedMs = pacing::median(predicted);
        part.predictedP95Ms = pacing::percentile(predicted, 0.95);
        for (int kind = 0; kind < KindCount; ++kind) {
            // Each kind's median is taken on its own, so a part's layers need not all come from
            // one frame.
            part.layers[kind] = pacing::median(column([kind](const FrameLayers& f) { return f.total(kind); }));
        }
        part.wholeQuadMs = pacing::median(column([&costs](const FrameLayers& f) { return f.wholeQuadMs(costs); }));
        parts.push_back(part);
    }
    return parts;
}

std::string formatTable(const std::vector<PartLayers>& parts, const std::map<int32_t, double>& measuredMs)
{
    std::string text;
    char line[256];
    std::snprintf(line, sizeof line, "%-24s %6s %6s %8s %7s %6s %7s %7s %6s %10s %9s %7s %9s %7s\n", "part",
                  "frames", "flat", "textured", "blended", "3D", "3D-bl", "3D-rej", "clears", "whole-quad", "predicted",
                  "95%", "measured", "budget");
    text += line;
    for (const PartLayers& part : parts) {
        // A state with no name prints as a question mark, and one missing from measuredMs as a
        // dash.
        const char* name = ReportText::partName(part.state);
        const auto measured = measuredMs.find(part.state);
        char measuredText[32] = "-";
        if (measured != measuredMs.end()) {
            std::snprintf(measuredText, sizeof measuredText, "%.2f", measured->second);
        }
        std::snprintf(line, sizeof line,
                      "%-24s %6d %6.2f %8.2f %7.2f %6.2f %7.2f %7.2f %6.2f %10.2f %9.2f %7.2f %9s %7.2f\n",
                      name ? name : "?", part.frames, part.layers[OpaqueFlat], part.layers[OpaqueTextured],
                      part.layers[Blended], part.layers[SceneOpaque], part.layers[SceneBlended],
                      part.layers[SceneRejected], part.layers[Clear], part.wholeQuadMs, part.predictedMs,
                      part.predictedP95Ms, measuredText, kBudgetMs);
        text += line;
    }
    text += "(full-screen layers per frame, medians of the frames; times in ms a frame: whole-quad prices every\n"
            " layer as whole-screen quads, predicted (median and 95th percentile of the frames) prices each draw\n"
            " at its primitives' size; measured is the paced run's mean)\n";
    return text;
}

std::string formatCosts(const LayerCosts& costs)
{
    std::string text;
    char line[256];
    int used = std::snprintf(line, sizeof line, "%-24s %7s", "ms per layer, quads of", "screen");
    for (double size : kSmallSizes) {
        used += std::snprintf(line + used, sizeof line - size_t(used), " %6.0f", size);
    }
    text += line;
    text += "\n";
    for (int kind = 0; kind < KindCount; ++kind) {
        used = std::snprintf(line, sizeof line, "%-24s %7.3f", kKindNames[kind], costs.perLayer[kind]);
        // Clears have only the whole-screen cost, so their row stops after it; other rows go
        // through cost(), so an unmeasured size prints the whole-screen figure.
        for (int size = 0; size < kSmallSizeCount && kind != Clear; ++size) {
            used += std::snprintf(line + used, sizeof line - size_t(used), " %6.2f", costs.cost(kind, size));
        }
        text += line;
        text += "\n";
    }
    std::snprintf(line, sizeof line, "%-24s %7.3f\n", "present (swap)", costs.present);
    text += line;
    return text;
}

}  // namespace census
