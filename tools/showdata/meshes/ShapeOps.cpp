/*
 * Edits a Shape in place: normals, merging, moving, scaling, turning, flipping, bounds, texture
 * scaling, and vertex colours that stand in for lighting. Turns go through one row-matrix
 * transform that moves positions and renormalises normals. reverseWinding keeps faces pointing out
 * after a mirroring scale or a flip. bakeLight reads normals and positions, so it belongs after
 * the last turn or move.
 */
#include "tools/showdata/meshes/ShapeOps.h"

#include <algorithm>
#include <cmath>

namespace showdata::meshes {

namespace {

constexpr float kDegree = 3.14159265358979f / 180.0f;

// Applies a 3 x 3 matrix (rows) to positions and normals.
void transform(Shape* shape, const Vec3 rows[3])
{
    // Each output coordinate is one row dotted with the input.
    auto apply = [&](Vec3 p) { return Vec3{dot(rows[0], p), dot(rows[1], p), dot(rows[2], p)}; };
    for (Vec3& p : shape->positions) {
        p = apply(p);
    }
    for (Vec3& n : shape->normals) {
        n = normalized(apply(n));
    }
}

void rotate(Shape* shape, float degrees, int axis)
{
    const float c = std::cos(degrees * kDegree), s = std::sin(degrees * kDegree);
    // E.g. rotating (1, 0, 0) by 90 degrees about z gives (0, 1, 0).
    const Vec3 x[3] = {{1, 0, 0}, {0, c, -s}, {0, s, c}};
    const Vec3 y[3] = {{c, 0, s}, {0, 1, 0}, {-s, 0, c}};
    const Vec3 z[3] = {{c, -s, 0}, {s, c, 0}, {0, 0, 1}};
    transform(shape, axis == 0 ? x : axis == 1 ? y : z);
}

void reverseWinding(Shape* shape)
{
    // Swapping the second and third index of a triple reverses its order and so the side it faces.
    for (size_t i = 0; i + 2 < shape->triangles.size(); i += 3) {
        std::swap(shape->triangles[i + 1], shape->triangles[i + 2]);
    }
}

}  // namespace

void computeNormals(Shape* shape)
{
    std::vector<Vec3> sums(shape->positions.size());
    for (size_t i = 0; i + 2 < shape->triangles.size(); i += 3) {
        const uint32_t a = shape->triangles[i], b = shape->triangles[i + 1], c = shape->triangles[i + 2];
        // The cross product's length is twice the triangle's area, which is where the weighting
        // comes from; vertices no triangle uses keep a zero sum.
        const Vec3 face = cross(shape->positions[b] - shape->positions[a], shape->positions[c] - shape->positions[a]);
        sums[a] = sums[a] + face;
        sums[b] = sums[b] + face;
        sums[c] = sums[c] + face;
    }
    for (Vec3& sum : sums) {
        sum = normalized(sum);
    }
    shape->normals = std::move(sums);
}

void merge(Shape* shape, const Shape& other)
{
    // The other shape's indices are shifted by this shape's vertex count, e.g. its vertex 0
    // becomes 120 when this one already holds 120.
    const uint32_t base = shape->vertexCount();
    shape->positions.insert(shape->positions.end(), other.positions.begin(), other.positions.end());
    shape->normals.insert(shape->normals.end(), other.normals.begin(), other.normals.end());
    shape->uvs.insert(shape->uvs.end(), other.uvs.begin(), other.uvs.end());
    shape->colors.insert(shape->colors.end(), other.colors.begin(), other.colors.end());
    for (uint32_t index : other.triangles) {
        shape->triangles.push_back(base + index);
    }
}

void translate(Shape* shape, Vec3 offset)
{
    for (Vec3& p : shape->positions) {
        p = p + offset;
    }
}

void mergeAt(Shape* shape, Shape part, Vec3 offset)
{
    translate(&part, offset);
    merge(shape, part);
}

void scale(Shape* shape, Vec3 factors)
{
    for (Vec3& p : shape->positions) {
        p = {p.x * factors.x, p.y * factors.y, p.z * factors.z};
    }
    for (Vec3& n : shape->normals) {
        // Dividing by the factors keeps normals perpendicular: squashing y by 0.5 doubles a
        // normal's y before renormalising.
        n = normalized({n.x / factors.x, n.y / factors.y, n.z / factors.z});
    }
    if (factors.x * factors.y * factors.z < 0.0f) {
        reverseWinding(shape);
    }
}

void rotateX(Shape* shape, float degrees) { rotate(shape, degrees, 0); }
void rotateY(Shape* shape, float degrees) { rotate(shape, degrees, 1); }
void rotateZ(Shape* shape, float degrees) { rotate(shape, degrees, 2); }

void alignY(Shape* shape, Vec3 direction)
{
    const Vec3 up = normalized(direction);
    // The helper switches to x when up is near ±y so the cross product does not vanish.
    const Vec3 helper = std::fabs(up.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    const Vec3 side = normalized(cross(helper, up));
    // side and up are unit and perpendicular, so side, up, front form a right-handed frame with
    // side x up = front.
    const Vec3 front = cross(side, up);
    // Columns side, up, front: old x goes to side, y to up, z to front.
    const Vec3 rows[3] = {{side.x, up.x, front.x}, {side.y, up.y, front.y}, {side.z, up.z, front.z}};
    transform(shape, rows);
}

void flip(Shape* shape)
{
    reverseWinding(shape);
    for (Vec3& n : shape->normals) {
        n = n * -1.0f;
    }
}

void bounds(const Shape& shape, Vec3* low, Vec3* high)
{
    *low = *high = shape.positions.empty() ? Vec3{} : shape.positions[0];
    for (const Vec3& p : shape.positions) {
        *low = {std::min(low->x, p.x), std::min(low->y, p.y), std::min(low->z, p.z)};
        *high = {std::max(high->x, p.x), std::max(high->y, p.y), std::max(high->z, p.z)};
    }
}

void scaleUVs(Shape* shape, float su, float sv)
{
    for (size_t i = 0; i + 1 < shape->uvs.size(); i += 2) {
        shape->uvs[i] *= su;
        shape->uvs[i + 1] *= sv;
    }
}

void paint(Shape* shape, Rgb color)
{
    std::fill(shape->colors.begin(), shape->colors.end(), color);
}

void bakeLight(Shape* shape, Rgb base, const Lighting& lighting)
{
    // key points away from the light, so it is negated to point towards it.
    const Vec3 toLight = normalized(lighting.key * -1.0f);
    for (size_t i = 0; i < shape->positions.size(); ++i) {
        const float lit = lighting.ambient + lighting.diffuse * std::max(0.0f, dot(shape->normals[i], toLight));
        float occlusion = 1.0f;
        if (lighting.aoHeight > 0.0f) {
            // E.g. floorY 0, aoHeight 2, aoDepth 0.55: a vertex at y = 1 gets above = 0.5 and
            // occlusion 0.775.
            const float above = std::clamp((shape->positions[i].y - lighting.floorY) / lighting.aoHeight, 0.0f, 1.0f);
            occlusion = lighting.aoDepth + (1.0f - lighting.aoDepth) * above;
        }
        // Capped at 1 so the base colour is never brightened; ambient 0.35 plus full diffuse 0.75
        // would give 1.1.
        const float f = std::min(1.0f, lit * occlusion);
        shape->colors[i] = {base.r * f, base.g * f, base.b * f};
    }
}

void shadeBy(Shape* shape, const std::function<float(Vec3)>& factor)
{
    for (size_t i = 0; i < shape->positions.size(); ++i) {
        const float f = factor(shape->positions[i]);
        Rgb& c = shape->colors[i];
        c = {std::clamp(c.r * f, 0.0f, 1.0f), std::clamp(c.g * f, 0.0f, 1.0f), std::clamp(c.b * f, 0.0f, 1.0f)};
    }
}

}  // namespace showdata::meshes
