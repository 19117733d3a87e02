/*
 * Extracts six clipping planes from a projection and a modelview matrix and tests points, spheres,
 * boxes and cuboids against them. Every test reads planes_ as last set by updateFromGL or
 * updateFromMatrices. Those methods multiply the column-major matrices, form each plane from row 3
 * plus or minus another row, and normalise it. Each containment query funnels into sphereTest,
 * which rejects on the first plane the shape lies fully behind and can report that plane's index.
 * The box tests pass as soon as one corner passes.
 */
#include "math/VylFrustum.h"

#include <GL/gl.h>

#include <cmath>

void VylFrustum::updateFromGL()
{
    double projection[16];
    double modelview[16];
    // glGetDoublev needs a current GL context and reads the matrices as they stand, so the planes
    // follow the camera only after a fresh call.
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    updateFromMatrices(projection, modelview);
}

void VylFrustum::updateFromMatrices(const double projection[16], const double modelview[16])
{
    // Clip matrix K = P x M; element 4c + r is row r, column c.
    double k[16];
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            double sum = 0.0;
            for (int i = 0; i < 4; ++i) {
                // Row r of P times column c of M: element i of P's row r sits at 4i + r, and
                // element i of M's column c sits at 4c + i.
                sum += projection[4 * i + r] * modelview[4 * c + i];
            }
            k[4 * c + r] = sum;
        }
    }
    // Each plane is row 4 plus or minus row 1, 2 or 3 (rows 0-based below).
    static const struct {
        int row;
        double sign;
    } combos[kPlaneCount] = {{0, -1.0}, {0, 1.0}, {1, 1.0}, {1, -1.0}, {2, 1.0}, {2, -1.0}};
    // Plane order: index 0 is row 3 minus row 0 (right), 1 is plus row 0 (left), 2 is plus row 1
    // (bottom), 3 is minus row 1 (top), 4 is plus row 2 (near), and 5 is minus row 2 (far).
    for (uint32_t i = 0; i < kPlaneCount; ++i) {
        float* p = planes_[i];
        for (int c = 0; c < 4; ++c) {
            // k[4c + 3] is row 3, column c, so p holds the plane's a, b, c and d in that order.
            p[c] = static_cast<float>(k[4 * c + 3] + combos[i].sign * k[4 * c + combos[i].row]);
        }
        // Dividing by the normal's length turns a x + b y + c z + d into a length. For example,
        // (0, 0, 2, 4) becomes (0, 0, 1, 2), so the point z = 1 gives 3.
        const float length = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
        // A degenerate matrix can leave a plane without a normal; it keeps
        // its values rather than becoming infinite.
        if (length > 0.0f) {
            for (int c = 0; c < 4; ++c) {
                p[c] /= length;
            }
        }
    }
}

bool VylFrustum::isInFrontOfPlane(const VylPoint3F* point, uint32_t plane) const
{
    return point && isInFrontOfPlane(point->x(), point->y(), point->z(), plane);
}

bool VylFrustum::isInFrontOfPlane(float x, float y, float z, uint32_t plane) const
{
    // Written as !(d <= 0), so a NaN distance counts as in front, while a point exactly on the
    // plane does not. An out-of-range plane answers false.
    return plane < kPlaneCount && !(distance(x, y, z, plane) <= 0.0f);
}

bool VylFrustum::containsPoint(const VylPoint3F* point) const
{
    return containsPoint(point, nullptr);
}

bool VylFrustum::containsPoint(float x, float y, float z) const
{
    return containsPoint(x, y, z, nullptr);
}

bool VylFrustum::containsPoint(const VylPoint3F* point, uint8_t* failingPlane) const
{
    return point && containsPoint(point->x(), point->y(), point->z(), failingPlane);
}

bool VylFrustum::containsPoint(float x, float y, float z, uint8_t* failingPlane) const
{
    return sphereTest(x, y, z, 0.0f, failingPlane);
}

bool VylFrustum::sphereTest(float x, float y, float z, float radius, uint8_t* failingPlane) const
{
    // A sphere fails only when its centre lies at least radius behind some plane. With radius 3, a
    // distance of -2 passes and -3 fails. Radius 0 makes this the point test, where a point
    // exactly on a plane is outside.
    const float limit = -radius;
    for (uint32_t i = 0; i < kPlaneCount; ++i) {
        if (distance(x, y, z, i) <= limit) {
            if (failingPlane) {
                *failingPlane = static_cast<uint8_t>(i);
            }
            return false;
        }
    }
    // Reached only when all six planes pass, so failingPlane holds either the first failing index
    // or kInside.
    if (failingPlane) {
        *failingPlane = kInside;
    }
    return true;
}

bool VylFrustum::intersectsSphere(const VylPoint3F* center, float radius) const
{
    return center && sphereTest(center->x(), center->y(), center->z(), radius, nullptr);
}

bool VylFrustum::intersectsSphere(float x, float y, float z, float radius) const
{
    return sphereTest(x, y, z, radius, nullptr);
}

bool VylFrustum::intersectsSphere(const VylSphereF* sphere) const
{
    return sphere && sphereTest(sphere->centerX(), sphere->centerY(), sphere->centerZ(), sphere->radius(),
                                nullptr);
}

bool VylFrustum::intersectsSphere(const VylPoint3F* center, uint8_t* failingPlane, float radius) const
{
    return center && sphereTest(center->x(), center->y(), center->z(), radius, failingPlane);
}

bool VylFrustum::intersectsSphere(float x, float y, float z, uint8_t* failingPlane, float radius) const
{
    return sphereTest(x, y, z, radius, failingPlane);
}

bool VylFrustum::intersectsSphere(const VylSphereF* sphere, uint8_t* failingPlane) const
{
    return sphere && sphereTest(sphere->centerX(), sphere->centerY(), sphere->centerZ(), sphere->radius(),
                                failingPlane);
}

bool VylFrustum::boxTest(float x0, float y0, float z0, float x1, float y1, float z1) const
{
    const float corners[8][3] = {
        {x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1},
        {x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1},
    };
    // A box passes only when some corner is inside all six planes. A box enclosing the whole
    // frustum, with every corner outside, answers false.
    for (const float* corner : corners) {
        if (sphereTest(corner[0], corner[1], corner[2], 0.0f, nullptr)) {
            return true;
        }
    }
    return false;
}

bool VylFrustum::intersectsBox(const VylPoint3F* min, const VylPoint3F* max) const
{
    return min && max && boxTest(min->x(), min->y(), min->z(), max->x(), max->y(), max->z());
}

bool VylFrustum::intersectsBox(const VylBox3F* box) const
{
    return box && intersectsBox(box->min(), box->max());
}

bool VylFrustum::intersectsBox(const VylPoint3F* offset, const VylBox3F* box) const
{
    if (!offset || !box) {
        return false;
    }
    const VylPoint3F* min = box->min();
    const VylPoint3F* max = box->max();
    // An offset of (1, 0, 0) with box min (0, 0, 0) and max (2, 2, 2) tests the box from (1, 0, 0)
    // to (3, 2, 2).
    return boxTest(offset->x() + min->x(), offset->y() + min->y(), offset->z() + min->z(),
                   offset->x() + max->x(), offset->y() + max->y(), offset->z() + max->z());
}

bool VylFrustum::intersectsCuboid(const VylCuboid3F* cuboid) const
{
    if (!cuboid) {
        return false;
    }
    const float cx = cuboid->centerX();
    const float cy = cuboid->centerY();
    const float cz = cuboid->centerZ();
    const float w = cuboid->halfWidth();
    const float h = cuboid->halfHeight();
    const float d = cuboid->halfDepth();
    // A centre of (1, 2, 3) with half-size (0.5, 0.5, 0.5) tests the box from (0.5, 1.5, 2.5) to
    // (1.5, 2.5, 3.5).
    return boxTest(cx - w, cy - h, cz - d, cx + w, cy + h, cz + d);
}

float VylFrustum::distanceToPlane(const VylPoint3F* point, uint32_t plane) const
{
    return point ? distanceToPlane(point->x(), point->y(), point->z(), plane) : 0.0f;
}

float VylFrustum::distanceToPlane(float x, float y, float z, uint32_t plane) const
{
    // An out-of-range plane answers 0, the same as a point lying on a plane.
    return plane < kPlaneCount ? distance(x, y, z, plane) : 0.0f;
}

void VylFrustum::copyTo(VylFrustum* other) const
{
    if (!other || other == this) {
        return;
    }
    for (uint32_t i = 0; i < kPlaneCount; ++i) {
        for (int c = 0; c < 4; ++c) {
            other->planes_[i][c] = planes_[i][c];
        }
    }
}
