#pragma once

#include <functional>

#include "tools/showdata/meshes/Shape.h"

namespace showdata::meshes {

// Smooth normals: each vertex gets the area-weighted sum of the normals of
// the triangles that use it, normalised (zero for an unused vertex).
void computeNormals(Shape* shape);
// Appends the other shape's vertices and triangles.
void merge(Shape* shape, const Shape& other);
void translate(Shape* shape, Vec3 offset);
// Appends the part moved by the offset.
void mergeAt(Shape* shape, Shape part, Vec3 offset);
// Scales positions; normals follow the inverse scale. A negative product
// reverses the winding so the faces keep facing out.
void scale(Shape* shape, Vec3 factors);
// Degrees about one axis, counter-clockwise looking down the axis.
void rotateX(Shape* shape, float degrees);
void rotateY(Shape* shape, float degrees);
void rotateZ(Shape* shape, float degrees);
// Turns the shape so that its +y axis points along the direction.
void alignY(Shape* shape, Vec3 direction);
// Turns every triangle and normal around: the inside becomes the outside.
void flip(Shape* shape);
// Lowest and highest corner of the vertices (zero for an empty shape).
void bounds(const Shape& shape, Vec3* low, Vec3* high);
void scaleUVs(Shape* shape, float su, float sv);
void paint(Shape* shape, Rgb color);

// Painted light: the engine draws unlit, so shading lives in the vertex
// colours. Each vertex becomes base x (ambient + diffuse x max(0, n . -key))
// x occlusion, where occlusion darkens vertices towards `floorY` (1 at
// `floorY + aoHeight` and above, `aoDepth` at the floor).
struct Lighting {
    Vec3 key{-0.4f, -0.8f, -0.45f};
    float ambient = 0.35f;
    float diffuse = 0.75f;
    float floorY = 0.0f;
    float aoHeight = 0.0f;
    float aoDepth = 0.55f;
};
void bakeLight(Shape* shape, Rgb base, const Lighting& lighting);
// The colour of each vertex scaled by factor (position).
void shadeBy(Shape* shape, const std::function<float(Vec3)>& factor);

}  // namespace showdata::meshes
