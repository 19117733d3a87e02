#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// What a frame of each part costs the software renderer, counted in
// full-screen layers: the fragments the part's draws wrote, by the kind of
// draw, divided by the screen's pixels. With the renderer's measured cost
// of one full-screen layer of each kind, it predicts the part's frame time.
namespace census {

// The kinds of draw whose fragments cost differently. The 3D scenes' fill
// is depth-tested (their fog and light are in the vertex colours); a clear
// of colour and depth counts as one layer of its own kind.
enum Kind : int {
    OpaqueFlat = 0,
    OpaqueTextured = 1,
    Blended = 2,
    SceneOpaque = 3,
    SceneBlended = 4,
    Clear = 5,
    KindCount = 6,
};

// The names the tables print, in kind order.
extern const char* const kKindNames[KindCount];

// The kind of a draw from the GL state it was made in.
Kind kindOf(bool blended, bool textured, bool depthTested);

// Milliseconds a full-screen layer of each kind costs, and presenting one frame.
struct LayerCosts {
    double perLayer[KindCount] = {};
    double present = 0.0;
};

// A part's frames: the median full-screen layers of each kind.
struct PartLayers {
    int32_t state = 0;
    int frames = 0;
    double layers[KindCount] = {};
    // The median of the frames' predicted times, in milliseconds.
    double predictedMs = 0.0;
};

class LayerCensus {
public:
    explicit LayerCensus(double screenPixels) : screenPixels_(screenPixels) {}

    // The fragments one draw of the current frame wrote.
    void addDraw(Kind kind, uint64_t fragments) { current_[kind] += double(fragments); }
    // A clear of the whole screen in the current frame.
    void addClear() { current_[Clear] += screenPixels_; }
    // Closes the frame for the part of that state; a frame of another state is dropped.
    void endFrame(int32_t state, int32_t firstPart, int32_t lastPart);
    // Forgets the draws since the last frame closed.
    void dropFrame();

    // One entry a part with frames, in state order, each frame priced with the costs.
    std::vector<PartLayers> summarize(const LayerCosts& costs) const;

private:
    struct FrameLayers {
        double layers[KindCount];
    };

    double screenPixels_;
    double current_[KindCount] = {};
    std::map<int32_t, std::vector<FrameLayers>> frames_;
};

// A frame's predicted time: each kind's layers at its cost, plus presenting.
double predictMs(const double layers[KindCount], const LayerCosts& costs);

// The table a person reads: a part a line with its layers of each kind,
// the predicted time, the measured one (when `measuredMs` holds the state;
// from a paced run) and the 60 Hz budget.
std::string formatTable(const std::vector<PartLayers>& parts, const std::map<int32_t, double>& measuredMs);

// The cost table: milliseconds per full-screen layer of each kind and per present.
std::string formatCosts(const LayerCosts& costs);

}  // namespace census
