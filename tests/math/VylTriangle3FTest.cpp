/*
 * Exercises VylTriangle3F, a triangle that works out its normal, plane distance, centroid and
 * radius only when asked and caches each behind a flag bit, together with its plane tests and its
 * segment, line and triangle hit tests. Most tests start from unitTriangle, whose normal is (0, 0,
 * 1). They check both the returned values and the flags word, so they pin down which calls
 * compute, keep or drop each cached value. The plane follows n·p + d = 0, so signedDistance is n·p
 * + d; for example, vertices at z = 3 with normal (0, 0, 1) give d = -3. The hit tests run every
 * case against both windings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "math/VylTriangle3F.h"

namespace {

// Checks each coordinate to within 1e-6, so results such as 1/3 need not match to the last bit.
void expectTrianglePoint(const VylPoint3F& p, float x, float y, float z)
{
    EXPECT_NEAR(p.x(), x, 1e-6f);
    EXPECT_NEAR(p.y(), y, 1e-6f);
    EXPECT_NEAR(p.z(), z, 1e-6f);
}

// The unit right triangle in the plane z = 0, wound counter-clockwise seen from +z.
VylTriangle3F unitTriangle()
{
    VylTriangle3F t;
    // Nine floats are vertices a, b, c in order; (b - a) × (c - a) = (1,0,0) × (0,1,0) gives the
    // +z normal.
    t.setVertices(0, 0, 0, 1, 0, 0, 0, 1, 0);
    return t;
}

TEST(VylTriangle3F, DerivedValuesAreComputedOnDemand)
{
    VylTriangle3F t = unitTriangle();
    // Setting vertices marks nothing as computed; each getter below computes its value on first
    // use.
    EXPECT_EQ(t.flags(), VylTriangle3F::kVerticesSet);
    expectTrianglePoint(*t.normal(), 0, 0, 1);
    EXPECT_FLOAT_EQ(t.planeDistance(), 0.0f);
    const VylPoint3F above(0, 0, 2);
    // With d = 0 and normal +z, n·p + d is simply the height, 2.
    EXPECT_FLOAT_EQ(t.signedDistance(&above), 2.0f);
    expectTrianglePoint(*t.centroid(), 1.0f / 3.0f, 1.0f / 3.0f, 0);

    VylTriangle3F equilateral;
    equilateral.setVertices(0, 0, 0, 1, 0, 0, 0.5f, std::sqrt(3.0f) / 2.0f, 0);
    // The circumradius of a unit-sided equilateral triangle is 1/√3; the flag check shows that
    // computing it also computes the centroid but not the normal.
    EXPECT_NEAR(equilateral.radius(), 1.0f / std::sqrt(3.0f), 1e-6f);
    EXPECT_EQ(equilateral.flags(), VylTriangle3F::kVerticesSet | VylTriangle3F::kRadiusValid |
                                       VylTriangle3F::kCentroidValid);
}

TEST(VylTriangle3F, CachedValuesStayUntilInvalidated)
{
    // A normal given at construction is trusted, even a wrong one.
    const VylPoint3F a(0, 0, 0), b(1, 0, 0), c(0, 1, 0), wrong(0, 1, 0);
    // The fourth pointer is the normal; it is stored as given and marked valid, so normal()
    // returns (0, 1, 0) without looking at the vertices.
    VylTriangle3F given(&a, &b, &c, &wrong);
    EXPECT_EQ(given.flags(), VylTriangle3F::kVerticesSet | VylTriangle3F::kNormalValid);
    expectTrianglePoint(*given.normal(), 0, 1, 0);

    // An unnormalised normal stays unnormalised.
    VylTriangle3F big;
    big.setVertices(0, 0, 0, 2, 0, 0, 0, 2, 0);
    // false skips normalisation: (2,0,0) × (0,2,0) = (0,0,4).
    big.computeNormal(false);
    expectTrianglePoint(*big.normal(), 0, 0, 4);

    // Any vertex setter drops every cached value.
    big.setVertex(2, 0, 0, 2);
    EXPECT_EQ(big.flags(), VylTriangle3F::kVerticesSet);
    // The new c = (0,0,2) gives (2,0,0) × (0,0,2) = (0,-4,0), which a plain normal() call
    // normalises to (0,-1,0).
    expectTrianglePoint(*big.normal(), 0, -1, 0);

    // An index above 2 changes nothing, flags included.
    const uint8_t flags = big.flags();
    big.setVertex(3, 9, 9, 9);
    big.setVertexXY(3, 9, 9);
    EXPECT_EQ(big.flags(), flags);
    // Out-of-range reads give nullptr for the vertex pointer and 0 for a coordinate.
    EXPECT_EQ(big.vertex(3), nullptr);
    EXPECT_FLOAT_EQ(big.vertexX(3), 0.0f);
}

TEST(VylTriangle3F, SettingAnEqualNormalOrDistanceKeepsTheCache)
{
    VylTriangle3F t = unitTriangle();
    EXPECT_FLOAT_EQ(t.planeDistance(), 0.0f);
    const uint8_t planeValid = VylTriangle3F::kNormalValid | VylTriangle3F::kPlaneDistanceValid;
    // planeDistance() needs the normal, so computing it has set both flags.
    ASSERT_EQ(t.flags() & planeValid, planeValid);

    t.setNormal(0, 0, 1);
    EXPECT_EQ(t.flags() & planeValid, planeValid) << "the same normal keeps the distance";
    t.setNormal(0, 0, -1);
    // A different normal keeps the normal flag but clears the distance flag.
    EXPECT_EQ(t.flags() & planeValid, VylTriangle3F::kNormalValid);
    // Worked out again with the new normal: the vertices lie in the plane.
    EXPECT_FLOAT_EQ(t.planeDistance(), 0.0f);
    const VylPoint3F above(0, 0, 2);
    EXPECT_FLOAT_EQ(t.signedDistance(&above), -2.0f);

    t.setPlaneDistance(1.5f);
    // n·p + d = -2 + 1.5 = -0.5.
    EXPECT_FLOAT_EQ(t.signedDistance(&above), -0.5f);
    // Setting an equal distance again leaves the stored value as it is.
    t.setPlaneDistance(1.5f);
    EXPECT_FLOAT_EQ(t.planeDistance(), 1.5f);
}

TEST(VylTriangle3F, TranslateKeepsTheStalePlaneAndCentroid)
{
    VylTriangle3F t = unitTriangle();
    EXPECT_FLOAT_EQ(t.planeDistance(), 0.0f);
    t.computeCentroid();
    const VylPoint3F up(0, 0, 1);
    // Translation moves only the vertices; the cached distance 0 and the old centroid are still
    // returned afterwards.
    t.translate(&up);
    expectTrianglePoint(*t.vertex(0), 0, 0, 1);
    EXPECT_FLOAT_EQ(t.planeDistance(), 0.0f);
    expectTrianglePoint(*t.centroid(), 1.0f / 3.0f, 1.0f / 3.0f, 0);

    // The vertices move by 2 × the cached normal (0,0,1), so b goes from z = 1 to z = 3; the
    // cached distance is again left alone.
    t.offsetAlongNormal(2.0f);
    expectTrianglePoint(*t.vertex(1), 1, 0, 3);
    EXPECT_FLOAT_EQ(t.planeDistance(), 0.0f);

    t.invalidatePlaneDistance();
    // With its flag cleared, d is worked out from the moved vertices: -(0,0,1)·(0,0,3) = -3.
    EXPECT_FLOAT_EQ(t.planeDistance(), -3.0f);
    t.invalidateCentroid();
    expectTrianglePoint(*t.centroid(), 1.0f / 3.0f, 1.0f / 3.0f, 3);
}

TEST(VylTriangle3F, ReverseWindingFlipsAValidNormal)
{
    VylTriangle3F t = unitTriangle();
    // Reversal swaps vertices 1 and 2; with no valid normal, none is computed here.
    t.reverseWinding();
    expectTrianglePoint(*t.vertex(1), 0, 1, 0);
    expectTrianglePoint(*t.vertex(2), 1, 0, 0);
    EXPECT_FALSE(t.flags() & VylTriangle3F::kNormalValid);

    t.normal();
    // normal() has cached (0,0,-1) for the swapped order, and reversing again negates the cached
    // normal instead of clearing it.
    t.reverseWinding();
    EXPECT_TRUE(t.flags() & VylTriangle3F::kNormalValid);
    expectTrianglePoint(*t.normal(), 0, 0, 1);
    t.reverseWinding();
    expectTrianglePoint(*t.normal(), 0, 0, -1);
}

TEST(VylTriangle3F, CopiesAndAssignment)
{
    VylTriangle3F source = unitTriangle();
    // Copying through a pointer; the check below expects the source's normal flag to be set
    // afterwards.
    VylTriangle3F copy(&source);
    // The copy works out the source's normal and takes every cached value.
    EXPECT_TRUE(source.flags() & VylTriangle3F::kNormalValid);
    EXPECT_EQ(copy.flags(), source.flags());
    expectTrianglePoint(*copy.normal(), 0, 0, 1);

    // A null source yields a triangle with no flags and no vertex storage.
    VylTriangle3F fromNull(static_cast<VylTriangle3F*>(nullptr));
    EXPECT_EQ(fromNull.flags(), 0);
    EXPECT_EQ(fromNull.vertex(0), nullptr);

    VylTriangle3F assigned;
    assigned.assign(&copy);
    // assign copies the vertices but no cached values, leaving only kVerticesSet.
    EXPECT_EQ(assigned.flags(), VylTriangle3F::kVerticesSet);
    expectTrianglePoint(*assigned.vertex(1), 1, 0, 0);
    // A null argument leaves the target unchanged.
    assigned.assign(nullptr);
    expectTrianglePoint(*assigned.vertex(1), 1, 0, 0);
    // A triangle without vertices passes on none.
    assigned.assign(&fromNull);
    EXPECT_EQ(assigned.vertex(0), nullptr);
}

TEST(VylTriangle3F, EdgePlanesPointIntoTheTriangle)
{
    VylTriangle3F t = unitTriangle();
    VylTriangle3F plane;
    // 0 means success; the plane through edge a-b gets normal (0,1,0), pointing into the triangle.
    ASSERT_EQ(t.makeEdgePlane(&plane, 0, 1), 0);
    expectTrianglePoint(*plane.normal(), 0, 1, 0);
    EXPECT_FLOAT_EQ(plane.planeDistance(), 0.0f);
    const VylPoint3F inside(0.2f, 0.2f, 0);
    EXPECT_GT(plane.signedDistance(&inside), 0.0f);

    VylPoint3F n;
    float d = 1.0f;
    // Edge b-c gives n = (-√½, -√½, 0) and d = √½, so n·b + d = 0 and the inside point scores
    // about 0.42.
    ASSERT_EQ(t.edgePlane(&n, &d, 1, 2), 0);
    expectTrianglePoint(n, -std::sqrt(0.5f), -std::sqrt(0.5f), 0);
    EXPECT_NEAR(d, std::sqrt(0.5f), 1e-6f);

    // -1 marks a bad pair of indices: equal indices or an index above 2.
    EXPECT_EQ(t.makeEdgePlane(&plane, 1, 1), -1);
    EXPECT_EQ(t.makeEdgePlane(&plane, 0, 3), -1);
    EXPECT_EQ(t.edgePlane(&n, &d, 3, 0), -1);

    const VylPoint3F p(1, 1, 0), q(1, 2, 0);
    // The plane through p and q here is x = 1, facing the triangle with normal (-1,0,0) and d = 1,
    // so the inside point at x = 0.2 scores 0.8.
    ASSERT_EQ(t.makePlaneThroughSegment(&plane, &p, &q), 0);
    EXPECT_NEAR(plane.signedDistance(&inside), 0.8f, 1e-6f);
    // A zero-length segment defines no plane and gives -1.
    EXPECT_EQ(t.planeThroughSegment(&n, &d, &p, &p), -1);
}

// segment and line are the expected return codes of intersectsSegment and intersectsLine; hit is
// the expected point, compared only where that code is 1.
struct HitCase {
    const char* name;
    VylPoint3F p;
    VylPoint3F q;
    int8_t segment;
    int8_t line;
    VylPoint3F hit;
};

// Hit value for rows that expect none; it is never compared, because out is checked against the
// sentinel in those rows.
const VylPoint3F kNone;

// Edges and vertices count as outside. A line ignores where the segment ends, as bothEndsAbove
// shows. A change of 0.0009 along the normal, as in nearlyParallel, is treated as parallel.
const HitCase kHitCases[] = {
    {"inside", {0.25f, 0.25f, 1}, {0.25f, 0.25f, -1}, 1, 1, {0.25f, 0.25f, 0}},
    {"insideFromBelow", {0.25f, 0.25f, -1}, {0.25f, 0.25f, 1}, 1, 1, {0.25f, 0.25f, 0}},
    {"slanted", {0, 0, 1}, {0.5f, 0.5f, -1}, 1, 1, {0.25f, 0.25f, 0}},
    {"endOnThePlane", {0.25f, 0.25f, 1}, {0.25f, 0.25f, 0}, 1, 1, {0.25f, 0.25f, 0}},
    {"bothEndsAbove", {0.25f, 0.25f, 1}, {0.25f, 0.25f, 0.5f}, 0, 1, {0.25f, 0.25f, 0}},
    {"justInsideEdgeAB", {0.5f, 0.001f, 1}, {0.5f, 0.001f, -1}, 1, 1, {0.5f, 0.001f, 0}},
    {"onEdgeAB", {0.5f, 0, 1}, {0.5f, 0, -1}, 0, 0, kNone},
    {"justOutsideEdgeAB", {0.5f, -0.001f, 1}, {0.5f, -0.001f, -1}, 0, 0, kNone},
    {"justInsideEdgeBC", {0.499f, 0.499f, 1}, {0.499f, 0.499f, -1}, 1, 1, {0.499f, 0.499f, 0}},
    {"onEdgeBC", {0.5f, 0.5f, 1}, {0.5f, 0.5f, -1}, 0, 0, kNone},
    {"justOutsideEdgeBC", {0.501f, 0.501f, 1}, {0.501f, 0.501f, -1}, 0, 0, kNone},
    {"onVertexA", {0, 0, 1}, {0, 0, -1}, 0, 0, kNone},
    {"onVertexC", {0, 1, 1}, {0, 1, -1}, 0, 0, kNone},
    {"farOutside", {3, 3, 1}, {3, 3, -1}, 0, 0, kNone},
    {"nearlyParallel", {0.25f, 0.25f, 0.0009f}, {0.75f, 0.25f, 0}, 0, 0, kNone},
    // Shallow but beyond the parallel threshold of 0.001 along the normal.
    {"shallow0011", {0.2f, 0.2f, 0.00055f}, {0.4f, 0.2f, -0.00055f}, 1, 1, {0.3f, 0.2f, 0}},
    {"shallow004", {0.1f, 0.3f, 0.002f}, {0.5f, 0.3f, -0.002f}, 1, 1, {0.3f, 0.3f, 0}},
    {"shallow009", {0.1f, 0.1f, 0.0045f}, {0.3f, 0.1f, -0.0045f}, 1, 1, {0.2f, 0.1f, 0}},
    {"inThePlane", {0.1f, 0.1f, 0}, {0.3f, 0.3f, 0}, 0, 0, kNone},
    {"zeroLength", {0.25f, 0.25f, 0}, {0.25f, 0.25f, 0}, 0, 0, kNone},
    {"zeroLengthAbove", {0.25f, 0.25f, 1}, {0.25f, 0.25f, 1}, 0, 0, kNone},
};

// Either winding is hit alike; out is written only on a hit.
TEST(VylTriangle3F, SegmentAndLineHits)
{
    // A sentinel far from any hit, so an out that was not written shows up.
    const VylPoint3F untouched(-7, -7, -7);
    for (const HitCase& c : kHitCases) {
        for (bool reversed : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (reversed ? ", back face" : ", front face"));
            VylTriangle3F t = unitTriangle();
            if (reversed) {
                t.reverseWinding();
            }
            VylPoint3F out = untouched;
            EXPECT_EQ(t.intersectsSegment(&c.p, &c.q, &out), c.segment);
            // Where no hit is expected, out must still hold the sentinel.
            const VylPoint3F& segmentHit = c.segment == 1 ? c.hit : untouched;
            expectTrianglePoint(out, segmentHit.x(), segmentHit.y(), segmentHit.z());
            out = untouched;
            EXPECT_EQ(t.intersectsLine(&c.p, &c.q, &out), c.line);
            const VylPoint3F& lineHit = c.line == 1 ? c.hit : untouched;
            expectTrianglePoint(out, lineHit.x(), lineHit.y(), lineHit.z());
            // A null out is accepted and gives the same code.
            EXPECT_EQ(t.intersectsSegment(&c.p, &c.q, nullptr), c.segment);
        }
    }
}

TEST(VylTriangle3F, IntersectLineFindsThePlanePointOffTheSegment)
{
    VylTriangle3F t = unitTriangle();
    const VylPoint3F p(5, 5, 2), q(5, 5, 1);
    VylPoint3F out;
    // The line meets the plane at (5,5,0), far outside the triangle and beyond both ends, and
    // intersectLine still returns that point.
    ASSERT_EQ(t.intersectLine(&p, &q, &out), 1);
    expectTrianglePoint(out, 5, 5, 0);
    // Both ends, at z = 2 and z = 1, lie on one side, so the segment does not cross.
    EXPECT_EQ(t.segmentCrossesPlane(&p, &q, &out), 0);
    const VylPoint3F below(5, 5, -1);
    EXPECT_EQ(t.segmentCrossesPlane(&p, &below, &out), 1);
    const VylPoint3F side(6, 5, 2);
    // From p to side the line stays at z = 2, parallel to the plane, so there is no meeting point.
    EXPECT_EQ(t.intersectLine(&p, &side, &out), 0);
}

TEST(VylTriangle3F, DegenerateTrianglesAreNeverHit)
{
    const VylPoint3F p(0.5f, 0.0f, 1), q(0.5f, 0.0f, -1);
    VylTriangle3F collinear;
    collinear.setVertices(0, 0, 0, 1, 0, 0, 2, 0, 0);
    VylTriangle3F point;
    point.setVertices(0.5f, 0, 0, 0.5f, 0, 0, 0.5f, 0, 0);
    VylTriangle3F unset;
    // Collinear, single-point and never-set triangles must report no hit in every test and in
    // either role of intersectsTriangle.
    for (VylTriangle3F* t : {&collinear, &point, &unset}) {
        VylPoint3F out;
        EXPECT_EQ(t->intersectsSegment(&p, &q, &out), 0);
        EXPECT_EQ(t->intersectsLine(&p, &q, &out), 0);
        EXPECT_EQ(t->intersectLine(&p, &q, &out), 0);
        VylTriangle3F other = unitTriangle();
        EXPECT_EQ(t->intersectsTriangle(&other), 0);
        EXPECT_EQ(other.intersectsTriangle(t), 0);
    }
}

TEST(VylTriangle3F, TriangleIntersectionTestsOnlyTheOtherTrianglesEdges)
{
    VylTriangle3F small = unitTriangle();
    // A tall triangle in the plane x = 0.25 that the small one's edge a-b
    // pierces, while its own edges pass beside the small one.
    VylTriangle3F tall;
    tall.setVertices(0.25f, -5, -5, 0.25f, 5, -5, 0.25f, 0, 5);
    EXPECT_EQ(small.intersectsTriangle(&tall), 0);
    // The reverse call tests small's edges against tall; edge a-b crosses x = 0.25 at (0.25,0,0),
    // which lies inside tall, so the result is 1.
    EXPECT_EQ(tall.intersectsTriangle(&small), 1);

    VylTriangle3F crossing;
    crossing.setVertices(0.2f, 0.2f, -1, 0.3f, 0.2f, 1, 0.2f, 0.3f, 1);
    // Edge a-b of crossing runs from z = -1 to z = 1 and passes z = 0 at (0.25,0.2), inside small.
    EXPECT_EQ(small.intersectsTriangle(&crossing), 1);

    VylTriangle3F above;
    above.setVertices(0, 0, 1, 1, 0, 1, 0, 1, 2);
    EXPECT_EQ(small.intersectsTriangle(&above), 0);

    VylTriangle3F coplanar;
    coplanar.setVertices(0.1f, 0.1f, 0, 0.2f, 0.1f, 0, 0.1f, 0.2f, 0);
    // Edges lying in the plane never cross it, so they count as no hit, and a null triangle gives
    // 0.
    EXPECT_EQ(small.intersectsTriangle(&coplanar), 0);
    EXPECT_EQ(small.intersectsTriangle(nullptr), 0);
}

}  // namespace
