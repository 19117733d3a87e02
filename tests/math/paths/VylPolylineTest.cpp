/*
 * Tests a two-dimensional polyline path. Adding a point updates three tables: cumulative lengths,
 * segment angles in degrees, and a bounds rectangle. Moving, translating or scaling points leaves
 * those tables stale until one of the recompute calls is made. A locator turns a distance along
 * the line into a point through positionAt. The rest of the file covers JSON save and load, and
 * the table allocation done by the base VylPolyline.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "math/paths/VylBezier3F.h"
#include "math/paths/VylPathLocator.h"
#include "math/paths/VylPolyline2F.h"
#include "support/TempFolder.h"

namespace {

// Asks for every table the tests read: lengths, angles and the bounds rectangle.
constexpr uint8_t kAllTables = VylPolyline::LengthsTable | VylPolyline::AnglesTable | VylPolyline2F::BoundsRect;

// (0,0), (3,4), (3,10): segments of 5 and 6.
VylPolyline2F* makeBent(uint8_t flags = kAllTables)
{
    // Capacity 4 leaves room for the three points without growing.
    auto* line = new VylPolyline2F(4, flags);
    line->addPoint(0, 0);
    line->addPoint(3, 4);
    line->addPoint(3, 10);
    return line;
}

void expectBounds(const VylRect2F* r, float x, float y, float w, float h)
{
    ASSERT_NE(r, nullptr);
    EXPECT_FLOAT_EQ(r->x(), x);
    EXPECT_FLOAT_EQ(r->y(), y);
    EXPECT_FLOAT_EQ(r->width(), w);
    EXPECT_FLOAT_EQ(r->height(), h);
}

TEST(Polyline, AddingPointsUpdatesLengthsAnglesAndBounds)
{
    VylRef<VylPolyline2F> line(makeBent());
    EXPECT_EQ(line->pathType(), VylPath::TypePolyline);
    EXPECT_EQ(line->numDimensions(), 2);
    EXPECT_EQ(line->pointCount(), 3u);
    EXPECT_EQ(line->tableMask(), kAllTables);
    // Lengths are cumulative distance from the first point: lengthAt(1) is the first segment's 5,
    // and the total is 5 + 6 = 11.
    EXPECT_FLOAT_EQ(line->lengthAt(1), 5.0f);
    EXPECT_FLOAT_EQ(line->totalLength(), 11.0f);
    // The first segment runs (3,4), so its angle is atan2(4,3), about 53.13 degrees; the second
    // runs straight up (0,6), giving 90.
    EXPECT_NEAR(line->angleAt(0), 53.1301f, 1e-3f);
    EXPECT_NEAR(line->angleAt(1), 90.0f, 1e-4f);
    // The last point starts no segment, so its angle is exactly 0.
    EXPECT_EQ(line->angleAt(2), 0.0f);
    expectBounds(line->bounds(), 0, 0, 3, 10);

    // Directions wrap into [0, 360).
    const struct {
        float dx, dy, angle;
    } directions[] = {{0, -2, 270}, {-2, 0, 180}, {1, -1, 315}, {-1, 1, 135}};
    for (const auto& d : directions) {
        VylRef<VylPolyline2F> segment(new VylPolyline2F(2, VylPolyline::AnglesTable));
        segment->addPoint(5, 5);
        segment->addPoint(5 + d.dx, 5 + d.dy);
        EXPECT_NEAR(segment->angleAt(0), d.angle, 1e-3f) << d.dx << "," << d.dy;
        // A polyline built without BoundsRect has no rectangle at all, not an empty one.
        EXPECT_EQ(segment->bounds(), nullptr);
    }

    VylPoint2F v;
    // segmentVector(i) fills the vector from point i to point i+1; for the last point there is no
    // next point, so it answers -1.
    EXPECT_EQ(line->segmentVector(1, &v), 0);
    EXPECT_FLOAT_EQ(v.y(), 6.0f);
    EXPECT_EQ(line->segmentVector(2, &v), -1);
    EXPECT_EQ(line->addPoint(nullptr), -1);
    // Index 3 is one past the three points, so pointAt answers null rather than reading past them.
    EXPECT_EQ(line->pointAt(3), nullptr);
}

TEST(Polyline, GrowsSafelyFromAnyCapacity)
{
    // The default doubles its room at the 201st point and keeps every point.
    VylRef<VylPolyline2F> line(new VylPolyline2F());
    for (int i = 0; i <= 200; ++i) {
        ASSERT_EQ(line->addPoint(static_cast<float>(i), 0), 0);
    }
    // Points at x = 0..200 are 201 points, one more than the default room of 200; the room doubles
    // to 400.
    EXPECT_EQ(line->capacity(), 400u);
    EXPECT_FLOAT_EQ(line->pointAt(137)->x(), 137.0f);
    // Unit steps from x = 0 to x = 200 give a total length of 200.
    EXPECT_FLOAT_EQ(line->totalLength(), 200.0f);

    // Room or growth of 0 still grows, by one at least; so do tables cleared under points.
    VylRef<VylPolyline2F> tiny(new VylPolyline2F(1, kAllTables));
    VylRef<VylPolyline2F> zero(new VylPolyline2F(0, 0));
    VylRef<VylPolyline2F> stalled(new VylPolyline2F(8, 0));
    stalled->setGrowBy(0);
    for (VylPolyline2F* p : {tiny.get(), zero.get(), stalled.get()}) {
        for (int i = 0; i < 20; ++i) {
            ASSERT_EQ(p->addPoint(static_cast<float>(i), 1), 0);
        }
        // Each polyline holds 20 points at unit spacing on y = 1, so it needs room for at least 20
        // and has a length of 19.
        EXPECT_GE(p->capacity(), 20u);
        EXPECT_FLOAT_EQ(p->lastPoint()->x(), 19.0f);
        EXPECT_FLOAT_EQ(p->totalLength(), 19.0f);
    }
    VylRef<VylPolyline2F> cleared(makeBent());
    // With the tables cleared, the next addPoint must still grow the points past the room of three
    // and keep the earlier points.
    cleared->clearTables();
    EXPECT_EQ(cleared->addPoint(3, 12), 0);
    EXPECT_EQ(cleared->pointCount(), 4u);
    EXPECT_FLOAT_EQ(cleared->pointAt(1)->y(), 4.0f);
    EXPECT_GT(cleared->capacity(), 3u);
}

TEST(Polyline, MovedPointsWaitForRecompute)
{
    VylRef<VylPolyline2F> line(makeBent());
    const VylPoint2F by(10, 20);
    line->translate(&by);
    EXPECT_FLOAT_EQ(line->pointAt(2)->y(), 30.0f);
    // translate moves the points only: the length still reads 11 and the bounds still read the old
    // origin until recompute(BoundsRect).
    EXPECT_FLOAT_EQ(line->totalLength(), 11.0f);
    expectBounds(line->bounds(), 0, 0, 3, 10);
    EXPECT_EQ(line->recompute(VylPolyline2F::BoundsRect), 0);
    // The bent points (0,0)..(3,10) shifted by (10,20) give x = 10..13 and y = 20..30.
    expectBounds(line->bounds(), 10, 20, 3, 10);

    ASSERT_EQ(line->addPoint(13, 40), 0);
    // The new point (13,40) is 10 above (13,30), so the total becomes 11 + 10 = 21 and the height
    // becomes 20.
    EXPECT_FLOAT_EQ(line->totalLength(), 21.0f);
    expectBounds(line->bounds(), 10, 20, 3, 20);

    // Moving the last point changes its segment only: its direction and the total.
    line->setPoint(3, 33, 30);
    // Point 3 moves from (13,40) to (33,30), so the last segment becomes 20 long and horizontal.
    // The total becomes 5 + 6 + 20 = 31, and the earlier lengths and angles are unchanged.
    EXPECT_EQ(line->recomputeRange(3, 1), 0);
    EXPECT_FLOAT_EQ(line->lengthAt(1), 5.0f);
    EXPECT_FLOAT_EQ(line->totalLength(), 31.0f);
    EXPECT_NEAR(line->angleAt(2), 0.0f, 1e-4f);
    EXPECT_NEAR(line->angleAt(1), 90.0f, 1e-4f);
    // Moving an inner point shifts every later length by the change.
    line->setPoint(1, 10, 24);
    // Point 1 moves from (13,24) to (10,24). The first segment becomes (10,20) to (10,24), length
    // 4. The second becomes (10,24) to (13,30), length sqrt(9 + 36) = sqrt(45). Both change every
    // later cumulative length.
    EXPECT_EQ(line->recompute(VylPolyline::LengthsTable, 1, 1), 0);
    const float bent = 4.0f + std::sqrt(45.0f);
    EXPECT_FLOAT_EQ(line->lengthAt(1), 4.0f);
    EXPECT_NEAR(line->lengthAt(2), bent, 1e-5f);
    EXPECT_NEAR(line->totalLength(), bent + 20.0f, 1e-5f);

    const VylPoint2F twice(2, 2);
    line->scale(&twice);
    EXPECT_EQ(line->recomputeAll(), 0);
    EXPECT_NEAR(line->totalLength(), 2 * (bent + 20.0f), 1e-4f);
    // Scaling by 2 puts the points at (20,40), (20,48), (26,60) and (66,60), so the box is x
    // 20..66 (width 46) and y 40..60 (height 20).
    expectBounds(line->bounds(), 20, 40, 46, 20);

    // With four points, start 4 is out of range; a count of 0 is refused too.
    EXPECT_EQ(line->recompute(kAllTables, 4, 1), -1);
    EXPECT_EQ(line->recompute(kAllTables, 0, 0), -1);
}

TEST(Polyline, PositionsAlongTheLineThroughALocator)
{
    VylRef<VylPolyline2F> line(makeBent(VylPolyline::LengthsTable));
    VylPolylineLocator locator(line.get());
    const struct {
        float distance, x, y;
    } cases[] = {{0, 0, 0}, {2.5f, 1.5f, 2}, {5, 3, 4}, {7, 3, 6}, {11, 3, 10}, {50, 3, 10}};
    for (const auto& c : cases) {
        locator.setPosition(c.distance);
        VylPoint2F at;
        ASSERT_EQ(line->positionAt(&locator, &at), 0) << c.distance;
        EXPECT_NEAR(at.x(), c.x, 1e-5f) << c.distance;
        EXPECT_NEAR(at.y(), c.y, 1e-5f) << c.distance;
    }
    VylPoint2F at;
    EXPECT_EQ(line->positionAt(nullptr, &at), -1);
    EXPECT_EQ(line->positionAt(&locator, nullptr), -1);

    // A repeated point makes a segment of length 0, which answers its start.
    VylRef<VylPolyline2F> stutter(new VylPolyline2F(4, VylPolyline::LengthsTable));
    stutter->addPoint(0, 0);
    stutter->addPoint(0, 0);
    stutter->addPoint(4, 0);
    VylPolylineLocator onStutter(stutter.get());
    onStutter.setPosition(1);
    ASSERT_EQ(stutter->positionAt(&onStutter, &at), 0);
    // Distance 1 passes over the zero-length first segment and lands 1 along the (0,0)-(4,0)
    // segment.
    EXPECT_FLOAT_EQ(at.x(), 1.0f);
    // Forcing the locator onto the zero-length segment makes positionAt answer that segment's
    // start rather than divide by its zero length.
    onStutter.setSegmentIndex(0);
    ASSERT_EQ(stutter->positionAt(&onStutter, &at), 0);
    EXPECT_FLOAT_EQ(at.x(), 0.0f);

    // A locator of no polyline.
    VylRef<VylPolyline2F> empty(new VylPolyline2F());
    VylPolylineLocator onEmpty(empty.get());
    // A polyline with no points answers -2, which differs from the -1 given for null arguments.
    EXPECT_EQ(empty->positionAt(&onEmpty, &at), -2);
}

TEST(PolylineFile, RoundTrip)
{
    TempFolder folder;
    ASSERT_TRUE(folder.ok());
    VylRef<VylPolyline2F> line(makeBent());
    line->setName("stroke");
    const std::string path = folder.file("line.json");
    // Both the compact and the formatted output must load back the same way.
    for (bool formatted : {false, true}) {
        ASSERT_EQ(line->saveFile(path.c_str(), formatted), 0);
        // Loaded into a polyline with a rectangle, which the load removes.
        VylRef<VylPolyline2F> back(new VylPolyline2F(2, kAllTables));
        ASSERT_EQ(back->loadFile(path.c_str()), 0);
        EXPECT_STREQ(back->name(), "stroke");
        ASSERT_EQ(back->pointCount(), 3u);
        EXPECT_FLOAT_EQ(back->pointAt(1)->x(), 3.0f);
        EXPECT_FLOAT_EQ(back->pointAt(2)->y(), 10.0f);
        // The loaded polyline's lengths and angles are filled from the loaded points: the total is
        // 11 and the second angle is 90.
        EXPECT_FLOAT_EQ(back->totalLength(), 11.0f);
        EXPECT_NEAR(back->angleAt(1), 90.0f, 1e-4f);
        EXPECT_EQ(back->bounds(), nullptr);
    }
    // The saved JSON contains the key "polyline".
    EXPECT_NE(folder.read("line.json").find("\"polyline\""), std::string::npos);
    EXPECT_EQ(line->saveFile(nullptr, false), -1);
    // A path inside a folder that does not exist cannot be written and answers -2, unlike -1 for a
    // null path.
    EXPECT_EQ(line->saveFile(folder.file("missing/line.json").c_str(), false), -2);
}

TEST(PolylineFile, LoadsWhatTheFileHolds)
{
    TempFolder folder;
    ASSERT_TRUE(folder.ok());
    const struct {
        const char* text;
        int32_t answer;
        uint32_t points;
    } cases[] = {
        {R"({"paths":[{"points":[]}]})", 0, 0},
        {R"({"path_type":"bezier_curve"})", 0, 0},
        {R"({"paths":[{"points":[{"point_coords":[1,2]},{"point_coords":"x"},{}]}]})", 0, 3},
        {R"({"paths":{"points":[{"point_coords":[1,2]}]}})", 0, 0},
        {R"({"paths":[{"points":[)", -4, 0},
        {"", -4, 0},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(folder.write("in.json", c.text));
        VylRef<VylPolyline2F> line(makeBent());
        EXPECT_EQ(line->loadFile(folder.file("in.json").c_str()), c.answer) << c.text;
        if (c.answer == 0) {
            EXPECT_EQ(line->pointCount(), c.points) << c.text;
        }
    }
    VylRef<VylPolyline2F> line(new VylPolyline2F());
    // A file that does not exist answers -2, and a null path answers -1.
    EXPECT_EQ(line->loadFile(folder.file("none.json").c_str()), -2);
    EXPECT_EQ(line->loadFile(nullptr), -1);
}

TEST(PolylineTables, AllocateAndInitAnswers)
{
    VylRef<VylPolyline> bare(new VylPolyline());
    // A bare VylPolyline starts with room for 200 points and no tables, and it reports 0
    // dimensions, so segmentVector has nothing to compute.
    EXPECT_EQ(bare->capacity(), 200u);
    EXPECT_EQ(bare->lengths(), nullptr);
    EXPECT_EQ(bare->numDimensions(), 0);
    VylPoint2F v;
    EXPECT_EQ(bare->segmentVector(0, &v), -1);
    // init with room 1 and the lengths table answers -1.
    EXPECT_EQ(bare->init(1, VylPolyline::LengthsTable), -1);
    EXPECT_EQ(bare->growBy(), 0u);
    // With room 5 and only AnglesTable, just the angles table exists.
    EXPECT_EQ(bare->init(5, VylPolyline::AnglesTable), 0);
    EXPECT_EQ(bare->lengths(), nullptr);
    EXPECT_NE(bare->angles(), nullptr);
    // Allocating makes both tables whatever was asked at first.
    EXPECT_EQ(bare->allocate(3), 0);
    EXPECT_NE(bare->lengths(), nullptr);
    EXPECT_NE(bare->angles(), nullptr);
    EXPECT_EQ(bare->grow(), 0);
    // One grow from the allocated room leaves room for 8 points.
    EXPECT_EQ(bare->capacity(), 8u);
    bare->clear();
    // clear frees the points and tables, leaving a room of 0.
    EXPECT_EQ(bare->capacity(), 0u);
    EXPECT_EQ(bare->angles(), nullptr);

    VylRef<VylPolyline2F> line(new VylPolyline2F(4, 0));
    // On VylPolyline2F, init with BoundsRect creates the rectangle, and clear removes it along
    // with the points.
    EXPECT_EQ(line->init(6, VylPolyline2F::BoundsRect), 0);
    EXPECT_NE(line->bounds(), nullptr);
    EXPECT_EQ(line->capacity(), 6u);
    line->clear();
    EXPECT_EQ(line->bounds(), nullptr);
    EXPECT_EQ(line->points(), nullptr);
}

}  // namespace
