#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// What a frame of each part costs the software renderer, counted in
// full-screen layers: the fragments the part's draws wrote, by the kind of
// draw, divided by the screen's pixels. With the renderer's measured cost
// of one full-screen layer of each kind, it predicts the part's frame time.
// A layer made of small primitives costs more than one whole-screen quad
// (the renderer shades blocks of pixels, and a primitive's edges cut its
// blocks), so each draw is also sorted by the size of its primitives and
// priced at the cost measured for that size.
namespace census {

// The kinds of draw whose fragments cost differently. The 3D scenes' fill
// is depth-tested (their fog and light are in the vertex colours); the
// fragments a depth-tested draw rasterizes and the depth test rejects cost
// too, less than written ones; a clear of colour and depth counts as one
// layer of its own kind.
enum Kind : int {
    OpaqueFlat = 0,
    OpaqueTextured = 1,
    Blended = 2,
    SceneOpaque = 3,
    SceneBlended = 4,
    SceneRejected = 5,
    Clear = 6,
    KindCount = 7,
};

// The names the tables print, in kind order.
extern const char* const kKindNames[KindCount];

// The sizes small primitives are measured at: the side in pixels of a
// square of the area of two of a draw's triangles (one of its quads). A
// draw of larger primitives is priced as whole-screen quads.
constexpr int kSmallSizeCount = 9;
extern const double kSmallSizes[kSmallSizeCount];
// The size class of a draw: the nearest small size (on a log scale), or
// kSmallSizeCount for larger primitives and for draws of no triangles.
int sizeClass(uint64_t fragments, uint64_t triangles);
// Triangles a draw of `count` vertices or indices in a GL mode makes.
uint64_t trianglesOf(uint32_t mode, int64_t count);

// The kind of a draw from the GL state it was made in.
Kind kindOf(bool blended, bool textured, bool depthTested);

// Milliseconds a full-screen layer of each kind costs, and presenting one frame.
struct LayerCosts {
    // Drawn as one whole-screen quad.
    double perLayer[KindCount] = {};
    // Drawn as quads of each small size; 0 where not measured, which
    // prices that size as whole-screen quads.
    double small[KindCount][kSmallSizeCount] = {};
    double present = 0.0;

    // A layer of the kind in the size class.
    double cost(int kind, int size) const;
};

// A part's frames: the median full-screen layers of each kind.
struct PartLayers {
    int32_t state = 0;
    int frames = 0;
    double layers[KindCount] = {};
    // The median of the frames' predicted times, in milliseconds: with
    // each draw priced at its primitives' size, and with every layer
    // priced as whole-screen quads.
    double predictedMs = 0.0;
    double wholeQuadMs = 0.0;
    // The 95th percentile of the frames' predicted times: the heavy
    // stretches a paced run shows as late frames.
    double predictedP95Ms = 0.0;
};

class LayerCensus {
public:
    explicit LayerCensus(double screenPixels) : screenPixels_(screenPixels) {}

    // The fragments one draw of the current frame wrote, and its triangles.
    void addDraw(Kind kind, uint64_t fragments, uint64_t triangles = 0);
    // A clear of the whole screen in the current frame.
    void addClear() { current_[Clear][kSmallSizeCount] += screenPixels_; }
    // Closes the frame, drawn at `seconds` on the show's clock, for the
    // part of that state; a frame of another state is dropped.
    void endFrame(int32_t state, int32_t firstPart, int32_t lastPart, double seconds = 0.0);
    // Forgets the draws since the last frame closed.
    void dropFrame();

    // One entry a part with frames, in state order, each frame priced with the costs.
    std::vector<PartLayers> summarize(const LayerCosts& costs) const;
    // Every frame a line, by part and time: its layers of each kind, its
    // predicted time, and its heaviest draw (layers, triangles, kind),
    // which finds the stretch a part's late frames come from.
    std::string formatFrames(const LayerCosts& costs) const;

private:
    // Layers by kind and size class.
    struct FrameLayers {
        double layers[KindCount][kSmallSizeCount + 1];
        double seconds;
        Kind heaviestKind;
        uint64_t heaviestFragments;
        uint64_t heaviestTriangles;

        // The kind's layers of every size.
        double total(int kind) const;
        // Each draw priced at its size, plus presenting.
        double predictedMs(const LayerCosts& costs) const;
        // Every layer priced as whole-screen quads, plus presenting.
        double wholeQuadMs(const LayerCosts& costs) const;
    };

    double screenPixels_;
    double current_[KindCount][kSmallSizeCount + 1] = {};
    Kind heaviestKind_ = OpaqueFlat;
    uint64_t heaviestFragments_ = 0;
    uint64_t heaviestTriangles_ = 0;
    std::map<int32_t, std::vector<FrameLayers>> frames_;
};

// The table a person reads: a part a line with its layers of each kind,
// the predicted time, the measured one (when `measuredMs` holds the state;
// from a paced run) and the 60 Hz budget.
std::string formatTable(const std::vector<PartLayers>& parts, const std::map<int32_t, double>& measuredMs);

// The cost table: milliseconds per full-screen layer of each kind, as a
// whole-screen quad and as quads of each small size, and per present.
std::string formatCosts(const LayerCosts& costs);

}  // namespace census
