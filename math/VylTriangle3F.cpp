/*
 * A 3D triangle that lazily caches its normal, plane distance, centroid and bounding radius, each
 * guarded by a bit in flags_. Every vertex setter resets flags_ to kVerticesSet alone, which drops
 * all caches. A newly computed or newly set normal calls invalidatePlaneDistance, and
 * computePlaneDistance computes the normal first. The plane is n·x + d = 0 with d = -n·a, which
 * signedDistance evaluates. The line and segment tests find where a line meets that plane, then
 * check the hit against three edge planes built by buildPlane.
 */
#include "math/VylTriangle3F.h"

#include <cmath>
#include <initializer_list>

namespace {

float dot(const VylPoint3F& u, const VylPoint3F& v)
{
    return u.x() * v.x() + u.y() * v.y() + u.z() * v.z();
}

// Right-handed cross product u × v.
VylPoint3F cross(const VylPoint3F& u, const VylPoint3F& v)
{
    return VylPoint3F(u.y() * v.z() - u.z() * v.y(), u.z() * v.x() - u.x() * v.z(),
                      u.x() * v.y() - u.y() * v.x());
}

// Returns u - v.
VylPoint3F difference(const VylPoint3F& u, const VylPoint3F& v)
{
    return VylPoint3F(u.x() - v.x(), u.y() - v.y(), u.z() - v.z());
}

// Divides by the length unless it is 0: a zero vector stays zero.
VylPoint3F normalized(const VylPoint3F& v)
{
    const float length = std::sqrt(dot(v, v));
    if (length == 0.0f) {
        return v;
    }
    return VylPoint3F(v.x() / length, v.y() / length, v.z() / length);
}

}  // namespace

VylTriangle3F::VylTriangle3F() = default;

VylTriangle3F::VylTriangle3F(const VylPoint3F* a, const VylPoint3F* b, const VylPoint3F* c)
    : a_(a), b_(b), c_(c), flags_(kVerticesSet)
{
}

VylTriangle3F::VylTriangle3F(const VylPoint3F* a, const VylPoint3F* b, const VylPoint3F* c,
                             const VylPoint3F* normal)
    : a_(a), b_(b), c_(c), normal_(normal), flags_(kVerticesSet | kNormalValid)
{
}

// The source is non-const because its normal is computed first, so the copy carries a valid normal
// and its bit. A null source leaves the defaults.
VylTriangle3F::VylTriangle3F(VylTriangle3F* other)
{
    if (!other) {
        return;
    }
    other->computeNormal(true);
    a_ = other->a_;
    b_ = other->b_;
    c_ = other->c_;
    normal_ = other->normal_;
    centroid_ = other->centroid_;
    radius_ = other->radius_;
    planeDistance_ = other->planeDistance_;
    flags_ = other->flags_;
}

void VylTriangle3F::setVertices(const VylPoint3F* a, const VylPoint3F* b, const VylPoint3F* c)
{
    a_ = VylPoint3F(a);
    b_ = VylPoint3F(b);
    c_ = VylPoint3F(c);
    // Assigning rather than or-ing flags_ discards every cached value, including a normal given
    // through setNormal.
    flags_ = kVerticesSet;
}

void VylTriangle3F::setVertices(float x0, float y0, float z0, float x1, float y1, float z1, float x2,
                                float y2, float z2)
{
    a_.set(x0, y0, z0);
    b_.set(x1, y1, z1);
    c_.set(x2, y2, z2);
    flags_ = kVerticesSet;
}

// Indices 0 to 2 map to a, b and c; any other index gives null, which every caller checks.
VylPoint3F* VylTriangle3F::vertexSlot(uint32_t index)
{
    switch (index) {
    case 0:
        return &a_;
    case 1:
        return &b_;
    case 2:
        return &c_;
    default:
        return nullptr;
    }
}

void VylTriangle3F::setVertex(uint32_t index, const VylPoint3F* point)
{
    VylPoint3F* slot = vertexSlot(index);
    if (slot) {
        *slot = VylPoint3F(point);
        // An out-of-range index changes nothing, not even the flags.
        flags_ = kVerticesSet;
    }
}

void VylTriangle3F::setVertex(uint32_t index, float x, float y, float z)
{
    VylPoint3F* slot = vertexSlot(index);
    if (slot) {
        slot->set(x, y, z);
        flags_ = kVerticesSet;
    }
}

void VylTriangle3F::setVertexXY(uint32_t index, float x, float y)
{
    VylPoint3F* slot = vertexSlot(index);
    if (slot) {
        // Only x and y change; z keeps its old value.
        slot->set(x, y, slot->z());
        flags_ = kVerticesSet;
    }
}

// Copies vertices only. The other's cached normal, centroid and radius are not taken, so they are
// recomputed here on demand.
void VylTriangle3F::assign(const VylTriangle3F* other)
{
    if (!other) {
        return;
    }
    a_ = other->a_;
    b_ = other->b_;
    c_ = other->c_;
    // A triangle without vertices passes on only that it has none.
    flags_ = other->flags_ & kVerticesSet;
}

const VylPoint3F* VylTriangle3F::vertex(uint32_t index) const
{
    // Before any vertices are set this gives null, so vertexX, vertexY and vertexZ return 0.
    if (!(flags_ & kVerticesSet)) {
        return nullptr;
    }
    return const_cast<VylTriangle3F*>(this)->vertexSlot(index);
}

float VylTriangle3F::vertexX(uint32_t index) const
{
    const VylPoint3F* v = vertex(index);
    return v ? v->x() : 0.0f;
}

float VylTriangle3F::vertexY(uint32_t index) const
{
    const VylPoint3F* v = vertex(index);
    return v ? v->y() : 0.0f;
}

float VylTriangle3F::vertexZ(uint32_t index) const
{
    const VylPoint3F* v = vertex(index);
    return v ? v->z() : 0.0f;
}

void VylTriangle3F::translate(const VylPoint3F* vector)
{
    if (!vector) {
        return;
    }
    a_.add(*vector);
    b_.add(*vector);
    c_.add(*vector);
}

void VylTriangle3F::offsetAlongNormal(float distance)
{
    // The normal is normalised again because one supplied through setNormal need not be unit
    // length. For example, normal (0, 0, 5) with distance 2 moves every vertex by (0, 0, 2).
    computeNormal(true);
    const VylPoint3F unit = normalized(normal_);
    const VylPoint3F offset(unit.x() * distance, unit.y() * distance, unit.z() * distance);
    translate(&offset);
}

void VylTriangle3F::reverseWinding()
{
    const VylPoint3F second = b_;
    b_ = c_;
    c_ = second;
    // invalidateNormal is needed because computeNormal returns early while the bit is set.
    // Recomputing makes the normal flip with the swapped winding.
    if (flags_ & kNormalValid) {
        invalidateNormal();
        computeNormal(true);
    }
}

void VylTriangle3F::computeNormal(bool normalize)
{
    // An existing normal wins regardless of normalize, so the first computation decides whether it
    // is unit length.
    if (flags_ & kNormalValid) {
        return;
    }
    // Example: a = (0, 0, 0), b = (1, 0, 0), c = (0, 1, 0) gives (0, 0, 1).
    normal_ = cross(difference(b_, a_), difference(c_, a_));
    if (normalize) {
        normal_ = normalized(normal_);
    }
    flags_ |= kNormalValid;
    // The plane distance depends on the normal, so it must be recomputed.
    invalidatePlaneDistance();
}

const VylPoint3F* VylTriangle3F::normal()
{
    computeNormal(true);
    return &normal_;
}

void VylTriangle3F::setNormal(const VylPoint3F* normal)
{
    if (normal) {
        setNormal(normal->x(), normal->y(), normal->z());
    }
}

void VylTriangle3F::setNormal(float x, float y, float z)
{
    // Setting the same normal again keeps the cached plane distance.
    if ((flags_ & kNormalValid) && normal_.x() == x && normal_.y() == y && normal_.z() == z) {
        return;
    }
    normal_.set(x, y, z);
    flags_ |= kNormalValid;
    invalidatePlaneDistance();
}

void VylTriangle3F::computePlaneDistance()
{
    if (flags_ & kPlaneDistanceValid) {
        return;
    }
    computeNormal(true);
    // Choosing d = -n·a puts vertex a on the plane. With normal (0, 0, 1) and a = (0, 0, 3), d is
    // -3 and the point (0, 0, 5) lies at distance 2.
    planeDistance_ = -dot(a_, normal_);
    flags_ |= kPlaneDistanceValid;
}

float VylTriangle3F::planeDistance()
{
    computePlaneDistance();
    return planeDistance_;
}

void VylTriangle3F::setPlaneDistance(float d)
{
    // Only the distance is set; the normal and its bit are left as they are.
    if ((flags_ & kPlaneDistanceValid) && planeDistance_ == d) {
        return;
    }
    planeDistance_ = d;
    flags_ |= kPlaneDistanceValid;
}

void VylTriangle3F::computeCentroid()
{
    // Without vertices nothing is computed, and centroid_ keeps whatever it held.
    if ((flags_ & kCentroidValid) || !(flags_ & kVerticesSet)) {
        return;
    }
    // Example: (0, 0, 0), (3, 0, 0) and (0, 3, 0) give (1, 1, 0).
    centroid_.set((a_.x() + b_.x() + c_.x()) / 3.0f, (a_.y() + b_.y() + c_.y()) / 3.0f,
                  (a_.z() + b_.z() + c_.z()) / 3.0f);
    flags_ |= kCentroidValid;
}

const VylPoint3F* VylTriangle3F::centroid()
{
    computeCentroid();
    return &centroid_;
}

void VylTriangle3F::computeRadius()
{
    if (flags_ & kRadiusValid) {
        return;
    }
    computeCentroid();
    float largest = 0.0f;
    // Squared distances are compared and only the largest is rooted. For the example centroid, the
    // squares are 2, 5 and 5, so the radius is √5.
    for (const VylPoint3F* v : {&a_, &b_, &c_}) {
        const VylPoint3F d = difference(*v, centroid_);
        const float squared = dot(d, d);
        if (squared > largest) {
            largest = squared;
        }
    }
    radius_ = std::sqrt(largest);
    flags_ |= kRadiusValid;
}

float VylTriangle3F::radius()
{
    computeRadius();
    return radius_;
}

float VylTriangle3F::signedDistance(const VylPoint3F* point)
{
    // A null point reports 0, the same as a point on the plane.
    if (!point) {
        return 0.0f;
    }
    computePlaneDistance();
    // Positive on the side the normal points to, negative on the other.
    return dot(normal_, *point) + planeDistance_;
}

// Reads only its arguments, not this triangle's state.
float VylTriangle3F::distanceToPlane(const VylPoint3F* normal, const VylPoint3F* point, float d)
{
    if (!normal || !point) {
        return 0.0f;
    }
    return dot(*normal, *point) + d;
}

void VylTriangle3F::buildPlane(VylPoint3F* outNormal, float* outDistance, const VylPoint3F& edge,
                               const VylPoint3F& through)
{
    computeNormal(true);
    // The edge crossed with the triangle normal gives a plane that contains the edge and stands
    // perpendicular to the triangle. d is chosen so the through point lies on it.
    const VylPoint3F m = normalized(cross(edge, normal_));
    *outNormal = m;
    *outDistance = -dot(through, m);
}

int8_t VylTriangle3F::makeEdgePlane(VylTriangle3F* out, uint32_t i, uint32_t j)
{
    if (!out || i == j || i > 2 || j > 2) {
        return -1;
    }
    VylPoint3F m;
    float d = 0.0f;
    // setNormal runs before d is written because it calls invalidatePlaneDistance when the normal
    // changes. Writing d first would let that call undo it.
    edgePlane(&m, &d, i, j);
    out->setNormal(&m);
    out->planeDistance_ = d;
    out->flags_ |= kPlaneDistanceValid;
    return 0;
}

int8_t VylTriangle3F::edgePlane(VylPoint3F* outNormal, float* outDistance, uint32_t i, uint32_t j)
{
    // Rejecting equal or out-of-range indices ensures vertexSlot cannot return null below.
    if (!outNormal || !outDistance || i == j || i > 2 || j > 2) {
        return -1;
    }
    const VylPoint3F& vi = *vertexSlot(i);
    const VylPoint3F& vj = *vertexSlot(j);
    buildPlane(outNormal, outDistance, difference(vi, vj), vi);
    return 0;
}

int8_t VylTriangle3F::makePlaneThroughSegment(VylTriangle3F* out, const VylPoint3F* p,
                                              const VylPoint3F* q)
{
    VylPoint3F m;
    float d = 0.0f;
    if (!out || planeThroughSegment(&m, &d, p, q) != 0) {
        return -1;
    }
    out->setNormal(&m);
    out->planeDistance_ = d;
    out->flags_ |= kPlaneDistanceValid;
    return 0;
}

int8_t VylTriangle3F::planeThroughSegment(VylPoint3F* outNormal, float* outDistance,
                                          const VylPoint3F* p, const VylPoint3F* q)
{
    // Equal points have no direction, so no plane can be built through them.
    if (!outNormal || !outDistance || !p || !q ||
        (p->x() == q->x() && p->y() == q->y() && p->z() == q->z())) {
        return -1;
    }
    buildPlane(outNormal, outDistance, difference(*p, *q), *p);
    return 0;
}

int8_t VylTriangle3F::intersectLine(const VylPoint3F* p, const VylPoint3F* q, VylPoint3F* out)
{
    if (!p || !q) {
        return 0;
    }
    computePlaneDistance();
    // The line is X = q - e·t, with X = q at t = 0 and X = p at t = 1. No range is imposed on t,
    // so the whole infinite line counts.
    const VylPoint3F e = difference(*p, *q);
    const float den = dot(normal_, e);
    // Also catches a zero-length line and a zero-area triangle (zero normal).
    if (!(std::fabs(den) >= 0.001f)) {
        return 0;
    }
    // Example: plane z = 0 with p = (0, 0, 1) and q = (0, 0, -1) gives e = (0, 0, 2), den = 2 and
    // t = -0.5, which is the origin.
    const float t = (dot(normal_, *q) + planeDistance_) / den;
    if (out) {
        out->set(q->x() - e.x() * t, q->y() - e.y() * t, q->z() - e.z() * t);
    }
    return 1;
}

int8_t VylTriangle3F::segmentCrossesPlane(const VylPoint3F* p, const VylPoint3F* q, VylPoint3F* out)
{
    // Only ends strictly on the same side are rejected; an end lying on the plane makes a zero
    // product and passes through.
    if (!p || !q || signedDistance(p) * signedDistance(q) > 0.0f) {
        return 0;
    }
    return intersectLine(p, q, out);
}

int8_t VylTriangle3F::hitInside(const VylPoint3F* p, const VylPoint3F* q, VylPoint3F* out)
{
    VylPoint3F x;
    if (intersectLine(p, q, &x) != 1) {
        return 0;
    }
    // Default-constructed triangles serve only as holders for the normal and distance of each edge
    // plane.
    VylTriangle3F edges[3];
    makeEdgePlane(&edges[0], 0, 1);
    makeEdgePlane(&edges[1], 1, 2);
    makeEdgePlane(&edges[2], 2, 0);
    const float s0 = edges[0].signedDistance(&x);
    const float s1 = edges[1].signedDistance(&x);
    const float s2 = edges[2].signedDistance(&x);
    // The point must lie strictly on one side of all three edge planes, either sign depending on
    // winding. A hit exactly on an edge counts as outside.
    const bool inside = (s0 < 0.0f && s1 < 0.0f && s2 < 0.0f) || (s0 > 0.0f && s1 > 0.0f && s2 > 0.0f);
    if (!inside) {
        return 0;
    }
    if (out) {
        *out = x;
    }
    return 1;
}

int8_t VylTriangle3F::intersectsSegment(const VylPoint3F* p, const VylPoint3F* q, VylPoint3F* out)
{
    if (!p || !q || signedDistance(p) * signedDistance(q) > 0.0f) {
        return 0;
    }
    return hitInside(p, q, out);
}

int8_t VylTriangle3F::intersectsLine(const VylPoint3F* p, const VylPoint3F* q, VylPoint3F* out)
{
    // Unlike intersectsSegment, this skips the side test, so a hit anywhere on the infinite line
    // counts.
    return hitInside(p, q, out);
}

int8_t VylTriangle3F::intersectsTriangle(VylTriangle3F* other)
{
    if (!other) {
        return 0;
    }
    const float d0 = signedDistance(&other->a_);
    const float d1 = signedDistance(&other->b_);
    const float d2 = signedDistance(&other->c_);
    // Three vertices strictly below the plane, or three at or above it, mean no crossing. The
    // mixed test also rejects a triangle lying wholly in the plane.
    if (d0 < 0.0f && d1 < 0.0f && d2 < 0.0f) {
        return 0;
    }
    if (d0 >= 0.0f && d1 >= 0.0f && d2 >= 0.0f) {
        return 0;
    }
    // Only the other triangle's three edges are tested against this triangle's interior, stopping
    // at the first hit.
    if (intersectsSegment(&other->a_, &other->b_, nullptr) == 1 ||
        intersectsSegment(&other->b_, &other->c_, nullptr) == 1) {
        return 1;
    }
    return intersectsSegment(&other->c_, &other->a_, nullptr);
}
