/*
 * A 3D Bezier path: an array of nodes, each a point with an incoming control1 and an outgoing
 * control2, kept in step with the base's distance table. allocate and grow resize the table first
 * and then the nodes, and any failure clears the path. addNode appends through appendNode, which
 * grows until both arrays have room. Segment i runs from node i's point through its control2 and
 * node i+1's control1 to node i+1's point. lengths_ holds the sampled arc length from the first
 * node to each node, and evaluateAt uses it to turn a locator's distance into t.
 */
#include "math/paths/VylBezier3F.h"

#include <cstring>
#include <new>

#include "math/paths/VylPathLocator.h"

namespace {

// Puts x, y and z in that order for the shared float evaluator.
void toArray(const VylPoint3F& p, float* out)
{
    out[0] = p.x();
    out[1] = p.y();
    out[2] = p.z();
}

}  // namespace

VylBezier3F::VylBezier3F()
{
    allocate(DefaultGrowBy);
}

VylBezier3F::VylBezier3F(uint32_t n) : VylBezier(n)
{
    // The base constructor sets capacity and growBy from n, then allocate sizes the table and the
    // nodes.
    allocate(n);
}

VylBezier3F::~VylBezier3F()
{
    freeNodes();
}

int32_t VylBezier3F::numDimensions() const
{
    return 3;
}

int32_t VylBezier3F::allocate(uint32_t n)
{
    if (VylBezier::allocate(n) < 0) {
        clear();
        return -1;
    }
    // Any existing nodes are discarded, not copied; an n of 0 leaves nodes_ null.
    freeNodes();
    if (n > 0) {
        nodes_ = new (std::nothrow) VylBezierNode[n]();
        if (!nodes_) {
            clear();
            return -2;
        }
        nodeCapacity_ = n;
    }
    return 0;
}

int32_t VylBezier3F::grow()
{
    // A table cleared under nodes in use grows back past them.
    do {
        // The base grow clears the path when it fails, so -1 here leaves it empty.
        if (VylBezier::grow() < 0) {
            return -1;
        }
    } while (capacity_ <= count_);
    VylBezierNode* grown = new (std::nothrow) VylBezierNode[capacity_]();
    if (!grown) {
        clear();
        return -2;
    }
    if (nodes_) {
        // Only the slots both arrays hold are copied; the rest of the new array is
        // value-initialised.
        const uint32_t kept = nodeCapacity_ < capacity_ ? nodeCapacity_ : capacity_;
        std::memcpy(static_cast<void*>(grown), nodes_, sizeof(VylBezierNode) * kept);
    }
    delete[] nodes_;
    nodes_ = grown;
    nodeCapacity_ = capacity_;
    return 0;
}

void VylBezier3F::clear()
{
    VylBezier::clear();
    freeNodes();
    count_ = 0;
}

int32_t VylBezier3F::init(uint32_t n)
{
    // Answers only 0 or -1.
    if (allocate(n) < 0) {
        freeNodes();
        return -1;
    }
    return 0;
}

void VylBezier3F::freeNodes()
{
    delete[] nodes_;
    nodes_ = nullptr;
    nodeCapacity_ = 0;
}

int32_t VylBezier3F::addNode(const VylPoint3F* point, const VylPoint3F* control)
{
    VylBezierNode node;
    // A slot already at count_ supplies the fields that null arguments leave unset; otherwise they
    // start from a default node.
    if (count_ < nodeCapacity_) {
        node = nodes_[count_];
    }
    if (point) {
        node.point = *point;
    }
    if (control) {
        // A single control sets both sides, so the curve passes through the point along one
        // tangent line.
        node.control1 = *control;
        node.control2 = *control;
    }
    return appendNode(node);
}

int32_t VylBezier3F::addNode(const VylBezierNode* node)
{
    if (!node) {
        return addNode(nullptr, nullptr);
    }
    return appendNode(*node);
}

int32_t VylBezier3F::appendNode(VylBezierNode node)
{
    // The node is taken by value: growing may free the array it came from.
    // Growing checks the room again, since the table and the nodes may hold
    // fewer entries than the capacity says.
    while (count_ >= capacity_ || count_ >= nodeCapacity_ || !lengths_) {
        if (grow() < 0) {
            return -2;
        }
    }
    // The loop has made sure that count_ is below both capacities and that the table exists.
    nodes_[count_] = node;
    ++count_;
    return 0;
}

void VylBezier3F::setNode(uint32_t i, const VylPoint3F* point, const VylPoint3F* control1, const VylPoint3F* control2)
{
    VylBezierNode* slot = node(i);
    if (!slot) {
        return;
    }
    if (point) {
        slot->point = *point;
    }
    if (control1) {
        slot->control1 = *control1;
    }
    if (control2) {
        slot->control2 = *control2;
    }
}

void VylBezier3F::setNode(uint32_t i, const VylBezierNode* node)
{
    if (node) {
        setNode(i, &node->point, &node->control1, &node->control2);
    }
}

int32_t VylBezier3F::evaluate(uint32_t i, float* out, float t) const
{
    if (!out) {
        return -1;
    }
    if (i >= count_) {
        return -2;
    }
    // The last node starts no segment, so its point is the answer (1) for any t.
    if (i == count_ - 1) {
        toArray(nodes_[i].point, out);
        return 1;
    }
    float p0[3];
    float c1[3];
    float c2[3];
    float p1[3];
    toArray(nodes_[i].point, p0);
    // Outgoing control of node i and incoming control of node i+1.
    toArray(nodes_[i].control2, c1);
    toArray(nodes_[i + 1].control1, c2);
    toArray(nodes_[i + 1].point, p1);
    VylBezier::evaluate(3, p0, c1, c2, p1, t, out);
    return 0;
}

int32_t VylBezier3F::evaluateAt(const VylPathLocator* locator, float* out) const
{
    if (!locator || !out) {
        return -1;
    }
    const uint32_t i = locator->segmentIndex();
    const float span = VylBezier::segmentLength(i);
    // Example: a segment starting at distance 10 with length 4 and a locator at 11 gives t 0.25. A
    // zero-length segment uses t 0.
    const float t = span > 0.0f ? (locator->position() - segmentStart(i)) / span : 0.0f;
    return evaluate(i, out, t);
}

int32_t VylBezier3F::evaluateCubic(const VylPoint3F* p0, const VylPoint3F* c1, const VylPoint3F* c2,
                                   const VylPoint3F* p1, float t, VylPoint3F* out)
{
    if (!p0 || !out) {
        return -1;
    }
    float a[3];
    float b[3];
    float c[3];
    float d[3];
    float r[3];
    toArray(*p0, a);
    // Missing controls and a missing end go in as null, so the shared fallbacks apply: a null p1
    // makes out a copy of p0 (answer 1).
    if (c1) {
        toArray(*c1, b);
    }
    if (c2) {
        toArray(*c2, c);
    }
    if (p1) {
        toArray(*p1, d);
    }
    const int32_t result = VylBezier::evaluate(3, a, c1 ? b : nullptr, c2 ? c : nullptr, p1 ? d : nullptr, t, r);
    out->set(r[0], r[1], r[2]);
    return result;
}

VylPoint3F VylBezier3F::pointAt(uint32_t i, float t) const
{
    // Zeroed, so an i past the end yields the origin.
    float p[3] = {0.0f, 0.0f, 0.0f};
    evaluate(i, p, t);
    return VylPoint3F(p[0], p[1], p[2]);
}

float VylBezier3F::segmentLength(uint32_t i, uint32_t steps) const
{
    if (steps == 0) {
        return 0.0f;
    }
    // Example: 4 steps sample t 0.25, 0.5 and 0.75, then close at 1: four chords whose sum
    // approximates the arc length.
    const float dt = 1.0f / static_cast<float>(steps);
    VylPoint3F prev = pointAt(i, 0.0f);
    float sum = 0.0f;
    // t accumulates in single precision; a step too small to move it ends
    // the walk instead of looping for ever.
    for (float t = dt; t < 1.0f;) {
        const VylPoint3F cur = pointAt(i, t);
        sum += (cur - prev).length();
        prev = cur;
        const float next = t + dt;
        if (next == t) {
            break;
        }
        t = next;
    }
    // The closing chord goes to exactly t 1, since the accumulated t stops below it.
    return sum + (pointAt(i, 1.0f) - prev).length();
}

int32_t VylBezier3F::computeLengths(uint32_t first, uint32_t n)
{
    if (first >= count_ || count_ == 0 || n == 0 || !lengths_) {
        return -1;
    }
    // The sum is taken in 64 bits so first + n cannot wrap. Example: 5 nodes, first 1, n 2 gives
    // last 3, so entries 1 to 3 are resampled.
    const uint64_t end = static_cast<uint64_t>(first) + n;
    const uint32_t last = end >= count_ ? count_ - 1 : static_cast<uint32_t>(end);
    const float old = lengths_[last];
    for (uint32_t i = first; i <= last; ++i) {
        lengths_[i] = i == 0 ? 0.0f : lengths_[i - 1] + segmentLength(i - 1, LengthSteps);
    }
    // Later entries move by the change in entry last, so the totals stay consistent without
    // resampling their segments.
    const float shift = lengths_[last] - old;
    for (uint32_t i = last + 1; i < count_; ++i) {
        lengths_[i] += shift;
    }
    return 0;
}
