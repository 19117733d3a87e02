/*
 * Tests segments and infinite lines against spheres. lineSphereIntersections solves the quadratic
 * in the line parameter in double. The two touch tests project the centre onto the line with
 * nearestParameter and check the nearest point, the segment form clamping it to the ends. All
 * three refuse a null argument or a radius not above 0 through usable.
 */
#include "math/VylMathUtilsSpheres.h"

#include <cmath>

#include "math/VylSphereF.h"

namespace {

bool usable(const VylSegment3F* segment, const VylSphereF* sphere)
{
    return segment && sphere && sphere->radius() > 0.0f;
}

// The point start + (end - start) * t.
VylPoint3F along(const VylPoint3F& s, const VylPoint3F& e, float t)
{
    return VylPoint3F(s.x() + (e.x() - s.x()) * t, s.y() + (e.y() - s.y()) * t,
                      s.z() + (e.z() - s.z()) * t);
}

// s * (1 - t) + e * t, in double.
VylPoint3F blend(const VylPoint3F& s, const VylPoint3F& e, double t)
{
    const double u = 1.0 - t;
    return VylPoint3F(static_cast<float>(s.x() * u + e.x() * t), static_cast<float>(s.y() * u + e.y() * t),
                      static_cast<float>(s.z() * u + e.z() * t));
}

// Parameter of the point of the line s-e nearest to c; false for a zero-length line.
bool nearestParameter(const VylPoint3F& s, const VylPoint3F& e, const VylPoint3F& c, float* t)
{
    const float dx = e.x() - s.x();
    const float dy = e.y() - s.y();
    const float dz = e.z() - s.z();
    const float squaredLength = dx * dx + dy * dy + dz * dz;
    if (!(squaredLength > 0.0f)) {
        return false;
    }
    *t = ((c.x() - s.x()) * dx + (c.y() - s.y()) * dy + (c.z() - s.z()) * dz) / squaredLength;
    return true;
}

}  // namespace

namespace VylMathUtils {

int32_t lineSphereIntersections(const VylSegment3F* segment, const VylSphereF* sphere, VylPoint3F* out1,
                                VylPoint3F* out2)
{
    if (!usable(segment, sphere)) {
        return 0;
    }
    const VylPoint3F& s = *segment->start();
    const VylPoint3F& e = *segment->end();
    const VylPoint3F& c = *sphere->center();
    const double sx = s.x(), sy = s.y(), sz = s.z();
    const double cx = c.x(), cy = c.y(), cz = c.z();
    const double dx = e.x() - sx, dy = e.y() - sy, dz = e.z() - sz;
    const double r = sphere->radius();
    const double qa = dx * dx + dy * dy + dz * dz;
    if (!(qa > 0.0)) {
        return 0;
    }
    // Expands |s + t d - c|^2 = r^2 into qa t^2 + qb t + qc = 0, with qc = |s - c|^2 - r^2.
    const double qb = 2.0 * (dx * (sx - cx) + dy * (sy - cy) + dz * (sz - cz));
    const double qc = cx * cx + cy * cy + cz * cz + sx * sx + sy * sy + sz * sz -
                      2.0 * (cx * sx + cy * sy + cz * sz) - r * r;
    const double disc = qb * qb - 4.0 * qa * qc;
    if (!(disc >= 0.0)) {
        return 0;
    }
    const double root = std::sqrt(disc);
    // With qa > 0 the minus root is the smaller t, so out1 is the crossing nearer the start. For
    // (-2,0,0)-(2,0,0) against radius 1 at the origin, t = 0.25 and 0.75 give (-1,0,0) and
    // (1,0,0).
    if (out1) {
        *out1 = blend(s, e, (-qb - root) / (2.0 * qa));
    }
    // Only an exactly zero discriminant counts as touching.
    if (disc == 0.0) {
        return 1;
    }
    if (out2) {
        *out2 = blend(s, e, (root - qb) / (2.0 * qa));
    }
    return 2;
}

bool lineTouchesSphere(const VylSegment3F* segment, const VylSphereF* sphere)
{
    float t = 0.0f;
    if (!usable(segment, sphere) ||
        !nearestParameter(*segment->start(), *segment->end(), *sphere->center(), &t)) {
        return false;
    }
    const VylPoint3F nearest = along(*segment->start(), *segment->end(), t);
    // Uses the sphere's own containment test for the nearest point.
    return sphere->containsPoint(&nearest);
}

bool segmentTouchesSphere(const VylSegment3F* segment, const VylSphereF* sphere)
{
    if (!usable(segment, sphere)) {
        return false;
    }
    // Equal ends have no parameter; they name one point, the end itself.
    float t = 1.0f;
    nearestParameter(*segment->start(), *segment->end(), *sphere->center(), &t);
    // Clamping to [0, 1] keeps the nearest point on the segment; the negated test also sends NaN
    // to the end.
    if (t < 0.0f) {
        t = 0.0f;
    } else if (!(t <= 1.0f)) {
        t = 1.0f;
    }
    const VylPoint3F nearest = along(*segment->start(), *segment->end(), t);
    const float dx = nearest.x() - sphere->centerX();
    const float dy = nearest.y() - sphere->centerY();
    const float dz = nearest.z() - sphere->centerZ();
    // Squared distances are compared, so a point exactly on the surface counts.
    return sphere->radiusSquared() >= dx * dx + dy * dy + dz * dz;
}

}  // namespace VylMathUtils
