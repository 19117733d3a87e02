#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "tools/showdata/meshes/Shape.h"

// Shapes centred on the origin, with smooth normals and texture
// coordinates in world units (scale them with scaleUVs for the texture's
// repeat), every vertex white.
namespace showdata::meshes {

// A grid of (columns + 1) x (rows + 1) vertices over s, t in [0, 1] placed
// by `place`; u = s x uSpan, v = t x vSpan. Triangles face the side that
// ds x dt points to.
Shape surface(uint32_t columns, uint32_t rows, const std::function<Vec3(float s, float t)>& place, float uSpan,
              float vSpan);
// Six faces with their own vertices.
Shape box(float width, float height, float depth);
// Open along y, from -height/2 to height/2, facing out.
Shape tube(float radius, float height, uint32_t segments);
// The tube with both ends closed.
Shape cylinder(float radius, float height, uint32_t segments);
Shape sphere(float radius, uint32_t segments, uint32_t rings);
// Around the y axis: ring radius `major`, tube radius `minor`.
Shape torus(float major, float minor, uint32_t segments, uint32_t sides);
// Base at y = 0 (closed), tip at y = height.
Shape cone(float radius, float height, uint32_t segments);
// An outline in x, y (counter-clockwise, star-shaped about its first
// point's centroid) extruded along z from -depth/2 to depth/2.
Shape extrude(const std::vector<std::pair<float, float>>& outline, float depth);
// A plane in x, z of the given size, its height from `height` (x, z); faces up.
Shape terrain(float width, float depth, uint32_t columns, uint32_t rows, const std::function<float(float, float)>& height);
// A sphere with `spikes` cones standing out along directions spread evenly.
Shape spikeBall(float radius, float spikeLength, uint32_t spikes);
// A round-ended rod between two points.
Shape capsule(Vec3 from, Vec3 to, float radius, uint32_t segments);
// A sleeping figure lying along x on its back, head at +x, about `height`
// long, its lowest point at y = 0.
Shape lyingFigure(float height);

}  // namespace showdata::meshes
