/*
 * Checks the cubic Bézier helpers and the VylBezier3F path built on them. A node holds a point and
 * two controls, and the segment from node s to node e uses s.point, s.control2, e.control1 and
 * e.point. Tests compare evaluated points with hand-worked values, table lengths with a Simpson
 * integration, and partial rebuilds of the cumulative length table with full ones. They also check
 * that the node array grows when nodes are added, including from the path's own storage, and that
 * JSON files save and load, reading only what the file holds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "math/paths/VylBezier3F.h"
#include "support/TempFolder.h"

namespace {

// One evaluate case: n components per point, with empty lists standing for null points. answer is
// the expected return code and expected holds the components expected in out.
struct CubicCase {
    const char* name;
    int32_t n;
    std::initializer_list<float> p0, c1, c2, p1;
    float t;
    int32_t answer;
    std::initializer_list<float> expected;
};

// Maps an empty list to nullptr so cases can reach evaluate's null-argument branches. The pointer
// is valid only as long as the list's backing array.
const float* data(std::initializer_list<float> values)
{
    return values.size() > 0 ? values.begin() : nullptr;
}

TEST(BezierEvaluate, MatchesHandComputedPoints)
{
    const CubicCase cases[] = {
        {"start", 1, {2}, {5}, {-4}, {9}, 0.0f, 0, {2}},
        {"end", 1, {2}, {5}, {-4}, {9}, 1.0f, 0, {9}},
        // Evenly spaced controls make the cubic the straight line 3t.
        {"even controls, quarter", 1, {0}, {1}, {2}, {3}, 0.25f, 0, {0.75f}},
        {"even controls, past the end (t is not clamped)", 1, {0}, {1}, {2}, {3}, 2.0f, 0, {6}},
        // 3(1-t)t^2 + t^3 at a quarter: 0.140625 + 0.015625.
        {"ease in-out, quarter", 1, {0}, {0}, {1}, {1}, 0.25f, 0, {0.15625f}},
        // x: 3(.5)(.25) + .125; y: 3(.25)(.5) + 3(.5)(.25).
        {"two dimensions, half", 2, {0, 0}, {0, 1}, {1, 1}, {1, 0}, 0.5f, 0, {0.5f, 0.75f}},
        // Missing controls take the ends: p0 + (p1 - p0)(3t^2 - 2t^3).
        {"null controls, fifth", 3, {0, 0, 0}, {}, {}, {10, -5, 1}, 0.2f, 0, {1.04f, -0.52f, 0.104f}},
        {"null end copies the start", 2, {4, 5}, {1, 1}, {2, 2}, {}, 0.5f, 1, {4, 5}},
    };
    for (const CubicCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Prefilled with -99 so any component that evaluate leaves unwritten fails the check.
        float out[3] = {-99, -99, -99};
        EXPECT_EQ(VylBezier::evaluate(c.n, data(c.p0), data(c.c1), data(c.c2), data(c.p1), c.t, out), c.answer);
        int32_t j = 0;
        for (float e : c.expected) {
            EXPECT_NEAR(out[j], e, 1e-5f) << "component " << j;
            ++j;
        }
        if (c.n == 1) {
            EXPECT_NEAR(VylBezier::cubic(*data(c.p0), *data(c.c1), *data(c.c2), *data(c.p1), c.t), out[0], 1e-6f);
        }
    }
    // A zero count, a null start and a null output each give -1, and the prefilled 7 shows nothing
    // was written.
    float out[2] = {7, 7};
    const float p[2] = {1, 1};
    EXPECT_EQ(VylBezier::evaluate(0, p, p, p, p, 0.5f, out), -1);
    EXPECT_EQ(VylBezier::evaluate(2, nullptr, p, p, p, 0.5f, out), -1);
    EXPECT_EQ(VylBezier::evaluate(2, p, p, p, p, 0.5f, nullptr), -1);
    EXPECT_EQ(out[0], 7.0f);
}

// A curved segment: its table length against a fine integration of |B'(t)|.
TEST(BezierPath, LengthsAgreeWithAFineIntegration)
{
    VylBezier3F path(4);
    const VylBezierNode a {{0, 0, 0}, {0, 0, 0}, {0, 8, 2}};
    const VylBezierNode b {{10, 4, -3}, {14, -6, 1}, {6, 14, -1}};
    const VylBezierNode c {{-2, 9, 5}, {3, 3, 3}, {-2, 9, 5}};
    ASSERT_EQ(path.addNode(&a), 0);
    ASSERT_EQ(path.addNode(&b), 0);
    ASSERT_EQ(path.addNode(&c), 0);
    ASSERT_EQ(path.computeAllLengths(), 0);

    double total = 0.0;
    for (uint32_t seg = 0; seg < 2; ++seg) {
        const VylBezierNode& s = *path.node(seg);
        const VylBezierNode& e = *path.node(seg + 1);
        const double p0[3] = {s.point.x(), s.point.y(), s.point.z()};
        const double c1[3] = {s.control2.x(), s.control2.y(), s.control2.z()};
        const double c2[3] = {e.control1.x(), e.control1.y(), e.control1.z()};
        const double p1[3] = {e.point.x(), e.point.y(), e.point.z()};
        // Simpson's rule over the speed |B'(t)|.
        const int steps = 20000;
        double sum = 0.0;
        for (int k = 0; k <= steps; ++k) {
            const double t = static_cast<double>(k) / steps;
            const double u = 1.0 - t;
            double speed2 = 0.0;
            for (int j = 0; j < 3; ++j) {
                const double d =
                    3 * u * u * (c1[j] - p0[j]) + 6 * u * t * (c2[j] - c1[j]) + 3 * t * t * (p1[j] - c2[j]);
                speed2 += d * d;
            }
            const double w = (k == 0 || k == steps) ? 1.0 : (k % 2 ? 4.0 : 2.0);
            sum += w * std::sqrt(speed2);
        }
        const double exact = sum / (3.0 * steps);
        // The qualified call picks VylPath's one-argument segmentLength, which reads the table,
        // rather than VylBezier3F's own two-argument form. The table must match the integral to
        // within 0.1%.
        EXPECT_NEAR(path.VylPath::segmentLength(seg), exact, exact * 1e-3) << "segment " << seg;
        total += exact;
    }
    EXPECT_NEAR(path.totalLength(), total, total * 1e-3);
    // The table is cumulative: entry i is the distance from node 0 to node i, so entry 0 is 0.
    EXPECT_EQ(path.lengthAt(0), 0.0f);
}

TEST(BezierPath, StraightNodesGiveTheirDistancesAndPartialRebuildsShiftTheRest)
{
    VylBezier3F path;
    for (const VylPoint3F& p :
         {VylPoint3F(0, 0, 0), VylPoint3F(10, 0, 0), VylPoint3F(10, 10, 0), VylPoint3F(10, 10, 5)}) {
        // With the control equal to the point, each segment is straight, so the lengths are plain
        // distances: 10, 10 and 5, totalling 25.
        ASSERT_EQ(path.addNode(&p, &p), 0);
    }
    ASSERT_EQ(path.computeAllLengths(), 0);
    EXPECT_NEAR(path.lengthAt(1), 10.0f, 1e-4f);
    EXPECT_NEAR(path.lengthAt(2), 20.0f, 1e-4f);
    EXPECT_NEAR(path.totalLength(), 25.0f, 1e-4f);
    EXPECT_EQ(path.segmentLength(3, 32), 0.0f);  // the last node stands still

    // Node 1 moves 10 further out: segments 0 and 1 change.
    const VylPoint3F moved(20, 0, 0);
    // Segment 0 becomes 20 long, and segment 1 now runs from (20,0,0) to (10,10,0), a length of
    // sqrt(200).
    path.setNode(1, &moved, &moved, &moved);
    // Entry 2 is rebuilt on the old entry 1 of 10, giving 10 + sqrt(200), and entry 3 adds the
    // unchanged 5.
    ASSERT_EQ(path.computeLengths(2, 1), 0);  // entries 2 and 3 only: entry 1 stays stale
    EXPECT_NEAR(path.lengthAt(1), 10.0f, 1e-4f);
    EXPECT_NEAR(path.lengthAt(2), 10.0f + std::sqrt(200.0f), 1e-3f);
    EXPECT_NEAR(path.lengthAt(3), path.lengthAt(2) + 5.0f, 1e-3f);
    // Entry 1 becomes 20. Entry 3, beyond the rebuilt range, is moved by the same +10 that entry 2
    // gained.
    ASSERT_EQ(path.computeLengths(1, 1), 0);  // entries 1 and 2, and entry 3 shifted by the change
    EXPECT_NEAR(path.lengthAt(1), 20.0f, 1e-4f);
    EXPECT_NEAR(path.lengthAt(2), 20.0f + std::sqrt(200.0f), 1e-3f);
    EXPECT_NEAR(path.lengthAt(3), 25.0f + std::sqrt(200.0f), 1e-3f);

    // A start index past the last node, 4 here with nodes 0 to 3, or a count of zero is refused
    // with -1.
    EXPECT_EQ(path.computeLengths(4, 1), -1);
    EXPECT_EQ(path.computeLengths(0, 0), -1);
}

TEST(BezierPath, EvaluatesSegmentsAndTheLastNode)
{
    VylBezier3F path(2);
    const VylBezierNode a {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}};
    const VylBezierNode b {{3, 3, 0}, {3, 2, 0}, {0, 0, 0}};
    path.addNode(&a);
    path.addNode(&b);
    float out[3];
    ASSERT_EQ(path.evaluate(0, out, 0.5f), 0);
    // x: 3(.25)(.5)(1) + 3(.5)(.25)(3) + .125(3); y: 3(.5)(.25)(2) + .125(3).
    EXPECT_NEAR(out[0], 1.875f, 1e-6f);
    EXPECT_NEAR(out[1], 1.125f, 1e-6f);
    // Index 1 is the last node, so evaluate returns 1 and copies that node's point. Index 2 is
    // past the nodes and returns -2, and a null output returns -1.
    EXPECT_EQ(path.evaluate(1, out, 0.5f), 1);
    EXPECT_EQ(out[0], 3.0f);
    EXPECT_EQ(path.evaluate(2, out, 0.5f), -2);
    EXPECT_EQ(path.evaluate(0, nullptr, 0.5f), -1);

    VylPoint3F p;
    ASSERT_EQ(VylBezier3F::evaluateCubic(&a.point, &a.control2, &b.control1, &b.point, 0.5f, &p), 0);
    EXPECT_NEAR(p.x(), 1.875f, 1e-6f);
    // With the end point null, evaluateCubic answers 1, as evaluate does when the end is missing.
    EXPECT_EQ(VylBezier3F::evaluateCubic(&a.point, nullptr, nullptr, nullptr, 0.5f, &p), 1);
}

// Every way a path can end up with nothing to grow by still makes room for
// the next node (the sanitizer sees any write past the table).
TEST(BezierPath, GrowsByAtLeastOneNodeWhateverItsGrowBy)
{
    VylBezier3F fresh;
    const VylPoint3F p(1, 2, 3);
    for (int i = 0; i < 201; ++i) {
        ASSERT_EQ(fresh.addNode(&p, nullptr), 0);
    }
    EXPECT_EQ(fresh.capacity(), 400u);
    EXPECT_EQ(fresh.node(199)->point.y(), 2.0f);

    VylBezier3F single(1);
    EXPECT_EQ(single.capacity(), 1u);
    // Four paths that may have nothing to grow by: capacity 1 with growBy 0, growBy set to 0, a
    // cleared table with its nodes kept, and a reset table. Each must still take 60 more nodes.
    EXPECT_EQ(single.growBy(), 0u);
    VylBezier3F zeroStep(2);
    zeroStep.setGrowBy(0);
    VylBezier3F cleared(3);
    const VylPoint3F kept(7, 7, 7);
    cleared.addNode(&kept, nullptr);
    cleared.addNode(&kept, nullptr);
    cleared.clearTable();  // the nodes stay in use
    VylBezier3F reset(2);
    reset.addNode(&p, nullptr);
    reset.reset(50);  // only the table: the node array keeps its two slots
    for (VylBezier3F* path : {&single, &zeroStep, &cleared, &reset}) {
        for (int i = 0; i < 60; ++i) {
            ASSERT_EQ(path->addNode(&p, &p), 0);
        }
        EXPECT_GE(path->capacity(), path->nodeCount());
        // The last node's control2 comes from the second argument, so z = 3 shows that the
        // sixtieth add wrote its node.
        EXPECT_EQ(path->lastNode()->control2.z(), 3.0f);
    }
    // 2 kept nodes plus 60 added make 62, so clearTable removed no nodes.
    EXPECT_EQ(cleared.nodeCount(), 62u);
    EXPECT_TRUE(cleared.node(1)->point.equals(kept));
}

// Nodes given from the path itself survive the growth that frees them.
TEST(BezierPath, AddsItsOwnNodesAcrossGrowth)
{
    VylBezier3F path(2);
    const VylBezierNode first{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    path.addNode(&first);
    // Each source node lives in the path's own array. Adding node(1) at count 2 grows the array
    // from 2 to 4, and the copy must still hold the values the old storage held.
    path.addNode(path.node(0));
    ASSERT_EQ(path.addNode(path.node(1)), 0);  // grows to 4
    ASSERT_EQ(path.addNode(path.node(2)), 0);
    // The two-argument form takes a point and the new node's control2, so node 4 gets first.point
    // and first.control1.
    ASSERT_EQ(path.addNode(&path.node(3)->point, &path.node(0)->control1), 0);  // grows to 6
    EXPECT_EQ(path.nodeCount(), 5u);
    EXPECT_TRUE(path.node(3)->control2.equals(first.control2));
    EXPECT_TRUE(path.node(4)->point.equals(first.point));
    EXPECT_TRUE(path.node(4)->control2.equals(first.control1));
}

TEST(BezierPath, FileRoundTrip)
{
    TempFolder folder;
    ASSERT_TRUE(folder.ok());
    VylBezier3F path;
    path.setName("swoop");
    const VylBezierNode nodes[] = {
        {{0, 0, 0}, {-1, 0, 0}, {1, 2, 0}}, {{4, 0, 1}, {3, -2, 1}, {5, 2, 1}}, {{8, 1, 0.5f}, {7, 1, 0}, {9, 1, 0}}};
    for (const VylBezierNode& n : nodes) {
        path.addNode(&n);
    }
    path.computeAllLengths();
    const std::string file = folder.file("path.json");
    ASSERT_EQ(path.saveFile(file.c_str(), true), 0);

    VylBezier3F loaded;
    ASSERT_EQ(loaded.loadFile(file.c_str()), 0);
    ASSERT_EQ(loaded.nodeCount(), 3u);
    EXPECT_STREQ(loaded.name(), "swoop");
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(loaded.node(i)->point.equals(nodes[i].point));
        EXPECT_TRUE(loaded.node(i)->control1.equals(nodes[i].control1));
        EXPECT_TRUE(loaded.node(i)->control2.equals(nodes[i].control2));
        // The loaded length table equals the saved path's table, entry for entry.
        EXPECT_EQ(loaded.lengthAt(i), path.lengthAt(i));
    }
    const std::string text = folder.read("path.json");
    EXPECT_NE(text.find("\"VYLPTH\""), std::string::npos);
    EXPECT_NE(text.find("\"bezier_curve\""), std::string::npos);

    // When saving, a null path gives -1 and a folder that does not exist gives -2. When loading, a
    // null path gives -1 and a missing file gives -2.
    EXPECT_EQ(path.saveFile(nullptr, true), -1);
    EXPECT_EQ(path.saveFile(folder.file("no/such/folder.json").c_str(), false), -2);
    EXPECT_EQ(loaded.loadFile(nullptr), -1);
    EXPECT_EQ(loaded.loadFile(folder.file("missing.json").c_str()), -2);
}

TEST(BezierPath, ReadsWhatAFileHoldsAndNothingMore)
{
    struct FileCase {
        const char* name;
        const char* text;
        int32_t answer;
        uint32_t nodes;
    };
    // Cut-off text fails with -4. Empty paths, paths that are not an array, or a first path with
    // no points all leave no nodes, even when a later path has some. Short or non-numeric
    // coordinates read as 0.
    const FileCase cases[] = {
        {"truncated", R"({"paths":[{"points":[{"point_coords":[1,)", -4, 0},
        {"empty paths", R"({"paths":[]})", 0, 0},
        {"paths not an array", R"({"paths":{"points":[{}]}})", 0, 0},
        {"first path without points", R"({"paths":[{"points":[]},{"points":[{}]}]})", 0, 0},
        {"short and missing coordinates read as zero",
         R"({"paths":[{"points":[{"point_coords":[5]},{"control_2_coords":[1,"x",3]}]}]})", 0, 2},
    };
    TempFolder folder;
    ASSERT_TRUE(folder.ok());
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a path with one node, so a node count of 0 shows that loading
        // replaced the old node rather than adding to it.
        ASSERT_TRUE(folder.write("p.json", c.text));
        VylBezier3F path;
        const VylPoint3F old(1, 1, 1);
        path.addNode(&old, &old);
        EXPECT_EQ(path.loadFile(folder.file("p.json").c_str()), c.answer);
        // The node count is compared only when loading succeeded.
        if (c.answer == 0) {
            EXPECT_EQ(path.nodeCount(), c.nodes);
        }
    }
    VylBezier3F path;
    cJSON* document = cJSON_Parse(R"({"paths":[{"points":[{"point_coords":[5]},{"control_2_coords":[1,"x",3]}]}]})");
    // fromJSON reads an already-parsed document: [5] gives (5,0,0), and [1,"x",3] gives (1,0,3),
    // with the string read as 0. A null document returns -4, the same code as unparseable text.
    ASSERT_EQ(path.fromJSON(document), 0);
    cJSON_Delete(document);
    EXPECT_TRUE(path.node(0)->point.equals(VylPoint3F(5, 0, 0)));
    EXPECT_TRUE(path.node(1)->control2.equals(VylPoint3F(1, 0, 3)));
    EXPECT_EQ(path.fromJSON(nullptr), -4);
}

}  // namespace
