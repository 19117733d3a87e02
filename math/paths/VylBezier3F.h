#pragma once

#include <cjson/cJSON.h>
#include <cstdint>

#include "math/paths/VylBezier.h"
#include "math/paths/VylBezierNode.h"

class VylPathLocator;

// A 3D path of Bezier nodes. Segment i runs from node i's point to node
// i + 1's point, pulled by node i's outgoing and node i + 1's incoming
// control point. Adding or changing nodes leaves the distance table as it
// was: the owner calls computeAllLengths (the loader does).
class VylBezier3F : public VylBezier {
public:
    static constexpr int32_t LengthSteps = 32;

    // 200 nodes of room.
    VylBezier3F();
    // n nodes of room (none for n <= 1), growing by n.
    explicit VylBezier3F(uint32_t n);
    ~VylBezier3F() override;

    int32_t numDimensions() const override;
    // Room for n zero nodes, count 0: 0; -1 or -2 (the path cleared) on failure.
    int32_t allocate(uint32_t n) override;
    int32_t grow() override;
    void clear() override;

    // On a fresh path: allocate (n); 0, or -1 with the nodes freed.
    int32_t init(uint32_t n);

    // Appends a node; a null part keeps what the free slot held, a given
    // control sets both controls. 0, or -2 when the path could not grow.
    int32_t addNode(const VylPoint3F* point, const VylPoint3F* control);
    int32_t addNode(const VylBezierNode* node);
    // Ignored past the count; each given part is copied.
    void setNode(uint32_t i, const VylPoint3F* point, const VylPoint3F* control1, const VylPoint3F* control2);
    void setNode(uint32_t i, const VylBezierNode* node);
    VylBezierNode* node(uint32_t i) const { return i < count_ ? &nodes_[i] : nullptr; }
    VylBezierNode* lastNode() const { return count_ > 0 ? &nodes_[count_ - 1] : nullptr; }
    VylBezierNode* nodes() const { return nodes_; }

    // Three floats of segment i at t: 0; the last node's point: 1; -1 for a
    // null out, -2 past the count.
    int32_t evaluate(uint32_t i, float* out, float t) const;
    // The point at the locator's place: the parameter is how far along its
    // segment the locator stands. -1 when either is null.
    int32_t evaluateAt(const VylPathLocator* locator, float* out) const;
    static int32_t evaluateCubic(const VylPoint3F* p0, const VylPoint3F* c1, const VylPoint3F* c2, const VylPoint3F* p1,
                                 float t, VylPoint3F* out);

    // The length of segment i as a chain of `steps` straight pieces.
    float segmentLength(uint32_t i, uint32_t steps) const;
    using VylBezier::segmentLength;
    // Rebuilds entries first to first + n (at most the last) and shifts the
    // ones after by the change: 0, or -1 for nothing to do.
    int32_t computeLengths(uint32_t first, uint32_t n);
    int32_t computeAllLengths() { return computeLengths(0, count_); }

    // The path file ("VYLPTH").
    cJSON* toJSON() const;
    int32_t saveFile(const char* path, bool formatted) const;
    int32_t fromJSON(const cJSON* document);
    int32_t loadFile(const char* path);

private:
    int32_t appendNode(VylBezierNode node);
    VylPoint3F pointAt(uint32_t i, float t) const;
    void freeNodes();

    VylBezierNode* nodes_ = nullptr;
    // What the node array holds, which the inherited capacity can outrun
    // (a reset or a failed allocation changes only the table).
    uint32_t nodeCapacity_ = 0;
};
