/*
 * Implements the vector helpers and the Shape builders. addVertex grows all four per-vertex arrays
 * together, with two floats going to uvs, so their sizes stay in step as writeMesh requires.
 */
#include "tools/showdata/meshes/Shape.h"

#include <cmath>

namespace showdata::meshes {

Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float length(Vec3 a) { return std::sqrt(dot(a, a)); }

Vec3 normalized(Vec3 a)
{
    const float size = length(a);
    return size > 0.0f ? a * (1.0f / size) : Vec3{};
}

uint32_t Shape::addVertex(Vec3 position, Vec3 normal, float u, float v)
{
    positions.push_back(position);
    normals.push_back(normal);
    uvs.push_back(u);
    uvs.push_back(v);
    colors.push_back(Rgb{});
    // The new vertex's index is the size minus one, e.g. 0 for the first vertex.
    return uint32_t(positions.size() - 1);
}

void Shape::addTriangle(uint32_t a, uint32_t b, uint32_t c)
{
    triangles.push_back(a);
    triangles.push_back(b);
    triangles.push_back(c);
}

}  // namespace showdata::meshes
