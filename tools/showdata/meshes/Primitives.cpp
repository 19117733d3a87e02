/*
 * Builds the show's mesh primitives. Most are surfaces: surface lays a parameter grid, calls a
 * placing function per vertex and derives smooth normals. tube, sphere, torus, cone and terrain
 * differ only in the function they pass. Box faces, disc caps and extruded outlines instead get
 * flat normals of their own. spikeBall, capsule and lyingFigure are put together from these with
 * ShapeOps' transforms and merge.
 */
#include "tools/showdata/meshes/Primitives.h"

#include <cmath>

#include "tools/showdata/meshes/ShapeOps.h"

namespace showdata::meshes {

namespace {

constexpr float kPi = 3.14159265358979f;

// z is negated so growing angles turn counter-clockwise seen from +y; e.g. angle pi/2 gives (0, y,
// -radius).
Vec3 onCircle(float radius, float angle, float y)
{
    return {radius * std::cos(angle), y, -radius * std::sin(angle)};
}

// A flat disc closing a shape at height y; `up` chooses the side it faces.
void addDisc(Shape* shape, float radius, float y, uint32_t segments, bool up)
{
    const Vec3 normal{0.0f, up ? 1.0f : -1.0f, 0.0f};
    // The rim has segments + 1 vertices whose first and last coincide, so the fan closes without
    // wrapping its indices; texture coordinates are the rim point's x and z in world units.
    const uint32_t centre = shape->addVertex({0.0f, y, 0.0f}, normal, 0.0f, 0.0f);
    for (uint32_t i = 0; i <= segments; ++i) {
        const float angle = 2.0f * kPi * float(i) / float(segments);
        const Vec3 p = onCircle(radius, angle, y);
        shape->addVertex(p, normal, p.x, p.z);
    }
    for (uint32_t i = 0; i < segments; ++i) {
        // The downward disc swaps the last two indices so each fan is counter-clockwise seen from
        // the side it faces.
        if (up) {
            shape->addTriangle(centre, centre + 1 + i, centre + 2 + i);
        } else {
            shape->addTriangle(centre, centre + 2 + i, centre + 1 + i);
        }
    }
}

}  // namespace

// Vertices go row by row, t outer and s inner, so vertex (i, j) has index j x (columns + 1) + i.
// Normals start zero and come from the triangles via computeNormals. E.g. 2 columns and 1 row give
// 6 vertices, stride 3, and the first cell becomes triangles (0, 1, 4) and (0, 4, 3).
Shape surface(uint32_t columns, uint32_t rows, const std::function<Vec3(float, float)>& place, float uSpan,
              float vSpan)
{
    Shape shape;
    for (uint32_t j = 0; j <= rows; ++j) {
        for (uint32_t i = 0; i <= columns; ++i) {
            // The last column has s exactly 1, so closed surfaces get a seam of duplicate
            // positions carrying u = 0 and u = uSpan.
            const float s = float(i) / float(columns);
            const float t = float(j) / float(rows);
            shape.addVertex(place(s, t), {}, s * uSpan, t * vSpan);
        }
    }
    const uint32_t stride = columns + 1;
    for (uint32_t j = 0; j < rows; ++j) {
        for (uint32_t i = 0; i < columns; ++i) {
            const uint32_t a = j * stride + i;
            shape.addTriangle(a, a + 1, a + stride + 1);
            shape.addTriangle(a, a + stride + 1, a + stride);
        }
    }
    computeNormals(&shape);
    return shape;
}

// Each face is centred at normal x half and spans ±uSize along u and ±vSize along v. Texture
// coordinates run from 0 to the full size, e.g. a 2 x 1 front face gets u in 0..2 and v in 0..1.
Shape box(float width, float height, float depth)
{
    struct Face {
        Vec3 normal, u, v;
        float uSize, vSize, half;
    };
    const float w = width * 0.5f, h = height * 0.5f, d = depth * 0.5f;
    // On every face u x v equals the normal, so the corner order below is counter-clockwise seen
    // from outside.
    const Face faces[] = {
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, w, h, d},   {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}, w, h, d},
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}, d, h, w},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}, d, h, w},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}, w, d, h},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, w, d, h},
    };
    Shape shape;
    for (const Face& face : faces) {
        const Vec3 centre = face.normal * face.half;
        const uint32_t first = shape.vertexCount();
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& c : corners) {
            const Vec3 p = centre + face.u * (c[0] * face.uSize) + face.v * (c[1] * face.vSize);
            shape.addVertex(p, face.normal, (c[0] + 1.0f) * face.uSize, (c[1] + 1.0f) * face.vSize);
        }
        shape.addTriangle(first, first + 1, first + 2);
        shape.addTriangle(first, first + 2, first + 3);
    }
    return shape;
}

Shape tube(float radius, float height, uint32_t segments)
{
    return surface(
        segments, 1,
        [=](float s, float t) { return onCircle(radius, 2.0f * kPi * s, (t - 0.5f) * height); },
        2.0f * kPi * radius, height);
}

Shape cylinder(float radius, float height, uint32_t segments)
{
    Shape shape = tube(radius, height, segments);
    addDisc(&shape, radius, height * 0.5f, segments, true);
    addDisc(&shape, radius, -height * 0.5f, segments, false);
    return shape;
}

Shape sphere(float radius, uint32_t segments, uint32_t rings)
{
    return surface(
        segments, rings,
        [=](float s, float t) {
            // polar runs from pi at t = 0 to 0 at t = 1, so rows climb from the bottom pole (y =
            // -radius) to the top; each pole row is segments + 1 vertices at one point.
            const float polar = kPi * (1.0f - t);
            return onCircle(radius * std::sin(polar), 2.0f * kPi * s, radius * std::cos(polar));
        },
        2.0f * kPi * radius, kPi * radius);
}

Shape torus(float major, float minor, uint32_t segments, uint32_t sides)
{
    return surface(
        segments, sides,
        [=](float s, float t) {
            const float a = 2.0f * kPi * t;
            return onCircle(major + minor * std::cos(a), 2.0f * kPi * s, minor * std::sin(a));
        },
        2.0f * kPi * major, 2.0f * kPi * minor);
}

Shape cone(float radius, float height, uint32_t segments)
{
    // The radius shrinks linearly to zero at the tip, whose row collapses to one point; only the
    // base at y = 0 is closed.
    Shape shape = surface(
        segments, 1, [=](float s, float t) { return onCircle(radius * (1.0f - t), 2.0f * kPi * s, height * t); },
        2.0f * kPi * radius, height);
    addDisc(&shape, radius, 0.0f, segments, false);
    return shape;
}

// Both caps are fans from the outline's centroid. Each side edge gets four vertices of its own so
// its flat normal does not blend with its neighbours'. Fewer than three points give an empty
// shape.
Shape extrude(const std::vector<std::pair<float, float>>& outline, float depth)
{
    Shape shape;
    const uint32_t n = uint32_t(outline.size());
    if (n < 3) {
        return shape;
    }
    float cx = 0.0f, cy = 0.0f;
    for (const auto& point : outline) {
        // Dividing each point before summing gives the mean; e.g. (0, 0), (2, 0), (1, 3) give (1,
        // 1).
        cx += point.first / float(n);
        cy += point.second / float(n);
    }
    const float half = depth * 0.5f;
    for (int side = 0; side < 2; ++side) {
        const float z = side == 0 ? half : -half;
        const Vec3 normal{0.0f, 0.0f, side == 0 ? 1.0f : -1.0f};
        const uint32_t centre = shape.addVertex({cx, cy, z}, normal, cx, cy);
        for (const auto& point : outline) {
            shape.addVertex({point.first, point.second, z}, normal, point.first, point.second);
        }
        for (uint32_t i = 0; i < n; ++i) {
            const uint32_t a = centre + 1 + i, b = centre + 1 + (i + 1) % n;
            if (side == 0) {
                shape.addTriangle(centre, a, b);
            } else {
                shape.addTriangle(centre, b, a);
            }
        }
    }
    // run accumulates edge lengths so the sides' u continues round the outline in world units,
    // with v spanning the depth.
    float run = 0.0f;
    for (uint32_t i = 0; i < n; ++i) {
        const auto& p = outline[i];
        const auto& q = outline[(i + 1) % n];
        // (dy, -dx) turns the edge clockwise, outward for a counter-clockwise outline; e.g. the
        // edge (0, 0) to (2, 0) gives (0, -2), normalised to (0, -1).
        const Vec3 normal = normalized({q.second - p.second, p.first - q.first, 0.0f});
        const float edge = std::hypot(q.first - p.first, q.second - p.second);
        const uint32_t a = shape.addVertex({p.first, p.second, half}, normal, run, 0.0f);
        shape.addVertex({q.first, q.second, half}, normal, run + edge, 0.0f);
        shape.addVertex({q.first, q.second, -half}, normal, run + edge, depth);
        shape.addVertex({p.first, p.second, -half}, normal, run, depth);
        shape.addTriangle(a, a + 3, a + 2);
        shape.addTriangle(a, a + 2, a + 1);
        run += edge;
    }
    return shape;
}

Shape terrain(float width, float depth, uint32_t columns, uint32_t rows, const std::function<float(float, float)>& height)
{
    return surface(
        columns, rows,
        [=](float s, float t) {
            // s maps x from -width/2 to width/2 and t maps z from +depth/2 to -depth/2. With dt
            // pointing along -z, ds x dt points to +y, so the triangles face up.
            const float x = (s - 0.5f) * width, z = (0.5f - t) * depth;
            return Vec3{x, height(x, z), z};
        },
        width, depth);
}

Shape spikeBall(float radius, float spikeLength, uint32_t spikes)
{
    Shape shape = sphere(radius, 24, 12);
    // Directions on a Fibonacci spiral: even cover without a pattern at the poles.
    const float golden = kPi * (3.0f - std::sqrt(5.0f));
    for (uint32_t i = 0; i < spikes; ++i) {
        // y steps evenly between just under 1 and just over -1, e.g. 4 spikes give 0.75, 0.25,
        // -0.25, -0.75; ring is the circle radius at that height, giving each direction unit
        // length.
        const float y = 1.0f - 2.0f * (float(i) + 0.5f) / float(spikes);
        const float ring = std::sqrt(1.0f - y * y);
        const Vec3 direction{ring * std::cos(golden * float(i)), y, ring * std::sin(golden * float(i))};
        // The cone's base sits at the sphere's centre, so its tip ends 0.9 x radius + spikeLength
        // from the centre.
        Shape spike = cone(radius * 0.28f, radius * 0.9f + spikeLength, 8);
        alignY(&spike, direction);
        merge(&shape, spike);
    }
    return shape;
}

// Built upright about the origin as a tube of the span's length with a whole sphere at each end.
// It is then turned so +y follows from-to and moved to the midpoint.
Shape capsule(Vec3 from, Vec3 to, float radius, uint32_t segments)
{
    const Vec3 axis = to - from;
    const float span = length(axis);
    Shape shape = tube(radius, span, segments);
    Shape top = sphere(radius, segments, segments / 2);
    translate(&top, {0.0f, span * 0.5f, 0.0f});
    Shape bottom = sphere(radius, segments, segments / 2);
    translate(&bottom, {0.0f, -span * 0.5f, 0.0f});
    merge(&shape, top);
    merge(&shape, bottom);
    alignY(&shape, axis);
    translate(&shape, (from + to) * 0.5f);
    return shape;
}

Shape lyingFigure(float height)
{
    // Proportions of a figure about eight heads tall, lying on its back.
    const float unit = height / 8.0f;
    // Rod ends are in units of height / 8 and scaled by unit when each capsule is built. The head
    // is a sphere of half a unit at x = 3.5 units, and the finished figure is lifted so its lowest
    // vertex rests on y = 0.
    const float limb = unit * 0.32f;
    struct Rod {
        Vec3 from, to;
        float radius;
    };
    const Rod rods[] = {
        {{-0.2f, 0.6f, 0.0f}, {2.3f, 0.6f, 0.0f}, unit * 0.62f},      // torso
        {{2.7f, 0.5f, 0.0f}, {3.0f, 0.5f, 0.0f}, unit * 0.16f},       // neck
        {{-0.4f, 0.4f, 0.45f}, {-4.0f, 0.35f, 0.5f}, limb},           // legs
        {{-0.4f, 0.4f, -0.45f}, {-4.0f, 0.35f, -0.6f}, limb},
        {{2.0f, 0.45f, 0.85f}, {-0.6f, 0.35f, 1.0f}, limb * 0.75f},  // arms
        {{2.0f, 0.45f, -0.85f}, {0.4f, 0.7f, -0.5f}, limb * 0.75f},
    };
    Shape shape;
    for (const Rod& rod : rods) {
        merge(&shape, capsule(rod.from * unit, rod.to * unit, rod.radius, 10));
    }
    mergeAt(&shape, sphere(unit * 0.5f, 12, 8), Vec3{3.5f, 0.55f, 0.0f} * unit);
    Vec3 low, high;
    bounds(shape, &low, &high);
    translate(&shape, {0.0f, -low.y, 0.0f});
    return shape;
}

}  // namespace showdata::meshes
