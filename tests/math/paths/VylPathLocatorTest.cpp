/*
 * Covers the distance table shared by paths, the locators that walk a path by distance, the flag
 * setters of the path creator and renderer, and path names. TablePath fills a VylPath's cumulative
 * length table directly, so lookups can be tested without geometry. makeCorner builds a Bézier
 * path whose parameter runs at constant speed, so each distance maps to a known point. Locators
 * take a reference to their path and refuse paths of another kind.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "math/paths/VylBezier3F.h"
#include "math/paths/VylPathCreator.h"
#include "math/paths/VylPathLocator.h"
#include "math/paths/VylPathRenderer.h"

namespace {

// A path of the given kind whose distance table is set directly.
class TablePath : public VylPath {
public:
    // Entries are cumulative distances at the nodes, so n entries describe n - 1 segments.
    TablePath(std::initializer_list<float> table, int32_t type = TypePolyline) : type_(type)
    {
        allocateTable(static_cast<uint32_t>(table.size()));
        for (float v : table) {
            lengths_[count_++] = v;
        }
    }
    int32_t pathType() const override { return type_; }

private:
    int32_t type_;
};

TEST(PathTable, MapsDistancesToSegments)
{
    VylRef<TablePath> path(new TablePath({0, 10, 20, 40}));
    const struct {
        float distance;
        uint32_t segment;
    } cases[] = {{0, 0}, {5, 0}, {10, 1}, {19.9f, 1}, {25, 2}, {40, 2}, {100, 2}, {39.99f, 2}, {0.01f, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(path->segmentIndexAt(c.distance), c.segment) << c.distance;
    }
    // segmentLength is the difference of neighbouring entries; the last entry and any index past
    // it give 0.
    EXPECT_EQ(path->segmentLength(2), 20.0f);
    EXPECT_EQ(path->segmentLength(3), 0.0f);
    EXPECT_EQ(path->segmentLength(UINT32_MAX), 0.0f);
    EXPECT_EQ(path->segmentStart(2), 20.0f);
    // Segments are half-open: segment 1 holds 10 but not 20.
    EXPECT_TRUE(path->isInSegment(1, 10.0f));
    EXPECT_FALSE(path->isInSegment(1, 20.0f));
    EXPECT_FALSE(path->isInSegment(3, 45.0f));
    EXPECT_EQ(path->totalLength(), 40.0f);
    EXPECT_EQ(path->segmentCount(), 3u);

    // Uneven segments, where the guess starts far from the answer.
    VylRef<TablePath> uneven(new TablePath({0, 1, 2, 3, 100, 101}));
    EXPECT_EQ(uneven->segmentIndexAt(2.5f), 2u);
    EXPECT_EQ(uneven->segmentIndexAt(99.0f), 3u);
    EXPECT_EQ(uneven->segmentIndexAt(100.5f), 4u);

    VylRef<TablePath> two(new TablePath({0, 7}));
    for (float d : {0.0f, 3.0f, 7.0f, 70.0f}) {
        EXPECT_EQ(two->segmentIndexAt(d), 0u);
    }
}

// Three straight segments of 10 whose controls sit at thirds, so that the
// curve's parameter runs at constant speed: (0,0,0) to (10,0,0) to (10,10,0).
VylBezier3F* makeCorner()
{
    auto* path = new VylBezier3F(3);
    const VylBezierNode nodes[] = {{{0, 0, 0}, {0, 0, 0}, {10.0f / 3, 0, 0}},
                                   {{10, 0, 0}, {20.0f / 3, 0, 0}, {10, 10.0f / 3, 0}},
                                   {{10, 10, 0}, {10, 20.0f / 3, 0}, {10, 10, 0}}};
    for (const VylBezierNode& n : nodes) {
        path->addNode(&n);
    }
    path->computeAllLengths();
    return path;
}

TEST(BezierLocator, WalksThePathByDistance)
{
    VylRef<VylBezier3F> path(makeCorner());
    // The locator takes a reference to its path, raising the count to 2. The total length of 20 is
    // two segments of 10.
    VylBezierLocator locator(path.get(), 2, 0);
    EXPECT_EQ(path->refCount(), 2);
    EXPECT_NEAR(locator.length(), 20.0f, 1e-3f);

    struct Step {
        float dt;
        int8_t step;
        uint32_t segment;
        float x, y;
    };
    // Distance sums run 5, 12, 12, then 22, which wraps to 2 on the second pass, then 11, and
    // finally 41, which passes the end and finishes at (10,10).
    const Step steps[] = {
        {5, VylStep::Running, 0, 5, 0},  {7, VylStep::Running, 1, 10, 2},
        {0, VylStep::None, 1, 10, 2},    {10, VylStep::Wrapped, 0, 2, 0},  // 22 wraps to 2 on the second pass
        {9, VylStep::Running, 1, 10, 1}, {30, VylStep::Finished, 1, 10, 10},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.dt);
        EXPECT_EQ(locator.advance(s.dt), s.step);
        EXPECT_EQ(locator.segmentIndex(), s.segment);
        float out[3];
        ASSERT_GE(path->evaluateAt(&locator, out), 0);
        EXPECT_NEAR(out[0], s.x, 2e-3f);
        EXPECT_NEAR(out[1], s.y, 2e-3f);
    }

    locator.rewind();
    EXPECT_EQ(locator.segmentIndex(), 0u);
    EXPECT_EQ(locator.position(), 0.0f);
    // toEnd leaves the segment index at 2, the last node.
    locator.toEnd();
    EXPECT_EQ(locator.segmentIndex(), 2u);
    EXPECT_EQ(locator.setPosition(15.0f), VylStep::Running);
    EXPECT_EQ(locator.segmentIndex(), 1u);
    EXPECT_EQ(path->evaluateAt(nullptr, nullptr), -1);
}

TEST(BezierLocator, PingPongWalksBackAndPauseHolds)
{
    VylRef<VylBezier3F> path(makeCorner());
    VylBezierLocator locator(path.get(), 3, VylProgress::PingPong);
    // 15 + 8 = 23 overshoots 20 by 3 and bounces back to 17. Nine more, going backwards, reach 8,
    // inside segment 0.
    EXPECT_EQ(locator.advance(15), VylStep::Running);
    EXPECT_EQ(locator.advance(8), VylStep::Reversed);  // 23 bounces back to 17
    EXPECT_NEAR(locator.position(), 17.0f, 1e-3f);
    EXPECT_EQ(locator.advance(9), VylStep::Running);  // backwards to 8
    EXPECT_EQ(locator.segmentIndex(), 0u);
    locator.pause();
    EXPECT_EQ(locator.advance(5), VylStep::None);
    EXPECT_NEAR(locator.position(), 8.0f, 1e-3f);
}

TEST(PathLocator, HoldsOnlyPathsOfItsKind)
{
    VylRef<VylBezier3F> bezier(makeCorner());
    VylRef<TablePath> polyline(new TablePath({0, 3, 4}));

    VylBezierLocator locator(bezier.get());
    EXPECT_EQ(locator.acceptsPaths(), 1);
    // A path of another kind is refused with -1 and the old path kept. Setting the same path again
    // answers 1 without taking a second reference.
    EXPECT_EQ(locator.setPath(polyline.get()), -1);
    EXPECT_EQ(locator.path(), bezier.get());
    EXPECT_EQ(locator.setPath(bezier.get()), 1);
    EXPECT_EQ(bezier->refCount(), 2);

    VylPolylineLocator walker(polyline.get());
    EXPECT_EQ(walker.setPath(bezier.get()), -1);
    EXPECT_EQ(walker.length(), 4.0f);
    // While a path is set, its total length wins over setLength.
    walker.setLength(100.0f);
    EXPECT_EQ(walker.length(), 4.0f);
    EXPECT_EQ(walker.advance(3.5f), VylStep::Running);
    EXPECT_EQ(walker.segmentIndex(), 1u);

    // A copy takes the other's place, segment and path.
    VylPolylineLocator copy;
    EXPECT_EQ(copy.length(), 0.0f);
    // The copy takes its own reference, raising the count to 3; copying from itself leaves the
    // count there.
    copy.copyFrom(&walker);
    EXPECT_EQ(copy.path(), polyline.get());
    EXPECT_EQ(copy.segmentIndex(), 1u);
    EXPECT_EQ(copy.position(), 3.5f);
    EXPECT_EQ(polyline->refCount(), 3);
    copy.copyFrom(&copy);
    EXPECT_EQ(polyline->refCount(), 3);

    // Dropping the path releases walker's reference, so the count falls back to 2 (the test and
    // copy) and the length to 0.
    EXPECT_EQ(walker.setPath(nullptr), 0);
    EXPECT_EQ(walker.path(), nullptr);
    EXPECT_EQ(walker.length(), 0.0f);
    walker.rewind();
    EXPECT_EQ(walker.segmentIndex(), 0u);
    // With no path, index 0 answers 1 and index 4 answers 0.
    EXPECT_EQ(walker.setSegmentIndex(0), 1);
    EXPECT_EQ(walker.setSegmentIndex(4), 0);
    EXPECT_EQ(polyline->refCount(), 2);
}

TEST(PathCreatorAndRenderer, FlagsChangeOnlyTheirBits)
{
    VylPathCreator creator(VylPathCreator::StrokeActive);
    creator.enable();
    creator.setReuseLastSlot();
    creator.enableMinDistance();
    creator.disableMinDistance();
    // enableMinDistance followed by disableMinDistance leaves that bit clear, and each setter
    // leaves the other bits as they were.
    EXPECT_EQ(creator.flags(), VylPathCreator::Enabled | VylPathCreator::StrokeActive | VylPathCreator::ReuseLastSlot);
    creator.setMinDistance(3.0f);
    // The distance is kept squared: 3 becomes 9.
    EXPECT_EQ(creator.minDistanceSquared(), 9.0f);

    VylPathRenderer renderer;
    renderer.setFlags(5);
    // hasFlags needs every bit asked for: 5 holds 4 but not the 2 in 6.
    EXPECT_TRUE(renderer.hasFlags(4));
    EXPECT_FALSE(renderer.hasFlags(6));
    renderer.clearFlags(1);
    EXPECT_EQ(renderer.flags(), 4);
    renderer.resetFlags();
    EXPECT_EQ(renderer.flags(), 0);
}

TEST(PathName, CopiesAndClears)
{
    VylRef<TablePath> path(new TablePath({}));
    char text[] = "orbit";
    path->setName(text);
    // Changing the caller's buffer after setName leaves the name unchanged, so setName copies the
    // text.
    text[0] = 'X';
    EXPECT_STREQ(path->name(), "orbit");
    path->setName(nullptr);
    EXPECT_EQ(path->name(), nullptr);
    // An empty table gives length 0 and segment 0 for any distance.
    EXPECT_EQ(path->totalLength(), 0.0f);
    EXPECT_EQ(path->segmentIndexAt(5.0f), 0u);
}

}  // namespace
