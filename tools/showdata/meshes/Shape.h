#pragma once

#include <cstdint>
#include <vector>

namespace showdata::meshes {

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

Vec3 operator+(Vec3 a, Vec3 b);
Vec3 operator-(Vec3 a, Vec3 b);
Vec3 operator*(Vec3 a, float s);
float dot(Vec3 a, Vec3 b);
Vec3 cross(Vec3 a, Vec3 b);
float length(Vec3 a);
// The unit vector along a; zero stays zero.
Vec3 normalized(Vec3 a);

struct Rgb {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
};

// A triangle mesh under construction: one normal, texture coordinate and
// colour per vertex, triangles counter-clockwise seen from the outside.
struct Shape {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<float> uvs;
    std::vector<Rgb> colors;
    std::vector<uint32_t> triangles;

    uint32_t vertexCount() const { return uint32_t(positions.size()); }
    uint32_t triangleCount() const { return uint32_t(triangles.size() / 3); }
    // Appends a vertex (white) and answers its index.
    uint32_t addVertex(Vec3 position, Vec3 normal, float u, float v);
    void addTriangle(uint32_t a, uint32_t b, uint32_t c);
};

}  // namespace showdata::meshes
