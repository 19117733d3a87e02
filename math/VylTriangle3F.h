#pragma once

#include <cstdint>

#include "math/VylPoint3F.h"

// A 3D triangle face with lazily computed, cached derived values (normal,
// plane distance, centroid, bounding radius), and the engine's plane and
// ray geometry. A cached value is used unchanged while its bit is set.
// Edge-plane builders use a triangle as a plane holder, where only the
// normal and the plane distance matter.
class VylTriangle3F {
public:
    // Validity bits of `flags`.
    static constexpr uint8_t kPlaneDistanceValid = 1;
    static constexpr uint8_t kNormalValid = 2;
    static constexpr uint8_t kRadiusValid = 4;
    static constexpr uint8_t kCentroidValid = 8;
    static constexpr uint8_t kVerticesSet = 16;

    // Everything 0, flags 0.
    VylTriangle3F();
    // A null vertex counts as (0, 0, 0).
    VylTriangle3F(const VylPoint3F* a, const VylPoint3F* b, const VylPoint3F* c);
    // The normal is taken as given (not checked) and marked valid.
    VylTriangle3F(const VylPoint3F* a, const VylPoint3F* b, const VylPoint3F* c, const VylPoint3F* normal);
    // Copies the vertices and every cached value; the other's normal is
    // worked out first (so its cache changes). Null gives an empty triangle.
    explicit VylTriangle3F(VylTriangle3F* other);

    void setVertices(const VylPoint3F* a, const VylPoint3F* b, const VylPoint3F* c);
    void setVertices(float x0, float y0, float z0, float x1, float y1, float z1, float x2, float y2,
                     float z2);
    // An index above 2 is ignored.
    void setVertex(uint32_t index, const VylPoint3F* point);
    void setVertex(uint32_t index, float x, float y, float z);
    void setVertexXY(uint32_t index, float x, float y);
    // Copies the vertices only; every cached value becomes invalid. Null changes nothing.
    void assign(const VylTriangle3F* other);

    // Null when the index is above 2 or the vertices are not set.
    const VylPoint3F* vertex(uint32_t index) const;
    float vertexX(uint32_t index) const;
    float vertexY(uint32_t index) const;
    float vertexZ(uint32_t index) const;
    uint8_t flags() const { return flags_; }

    // Both move the vertices but keep the cached plane distance, centroid and
    // radius as they were until something invalidates them.
    void translate(const VylPoint3F* vector);
    void offsetAlongNormal(float distance);
    // Exchanges the second and third vertices; a valid normal is recomputed.
    void reverseWinding();

    void computeNormal(bool normalize);
    const VylPoint3F* normal();
    void setNormal(const VylPoint3F* normal);
    void setNormal(float x, float y, float z);
    void computePlaneDistance();
    float planeDistance();
    void setPlaneDistance(float d);
    void computeCentroid();
    const VylPoint3F* centroid();
    void computeRadius();
    float radius();
    void invalidateNormal() { flags_ &= static_cast<uint8_t>(~kNormalValid); }
    void invalidatePlaneDistance() { flags_ &= static_cast<uint8_t>(~kPlaneDistanceValid); }
    void invalidateRadius() { flags_ &= static_cast<uint8_t>(~kRadiusValid); }
    void invalidateCentroid() { flags_ &= static_cast<uint8_t>(~kCentroidValid); }

    // normal . point + d of this triangle's plane (0 for a null point).
    float signedDistance(const VylPoint3F* point);
    static float distanceToPlane(const VylPoint3F* normal, const VylPoint3F* point, float d);

    // The plane through vertices i and j perpendicular to this triangle, its
    // normal pointing into the triangle for counter-clockwise winding: -1
    // when i equals j or either is above 2 (or out is null), else 0.
    int8_t makeEdgePlane(VylTriangle3F* out, uint32_t i, uint32_t j);
    int8_t edgePlane(VylPoint3F* outNormal, float* outDistance, uint32_t i, uint32_t j);
    // The same through the segment p-q: -1 when p equals q.
    int8_t makePlaneThroughSegment(VylTriangle3F* out, const VylPoint3F* p, const VylPoint3F* q);
    int8_t planeThroughSegment(VylPoint3F* outNormal, float* outDistance, const VylPoint3F* p,
                               const VylPoint3F* q);

    // Where the infinite line through p and q meets the plane: 1 with the
    // point in out (when given), 0 when the line is (nearly) parallel.
    int8_t intersectLine(const VylPoint3F* p, const VylPoint3F* q, VylPoint3F* out);
    // 0 when p and q lie strictly on one side, else as intersectLine.
    int8_t segmentCrossesPlane(const VylPoint3F* p, const VylPoint3F* q, VylPoint3F* out);
    // 1 when the segment (or the infinite line) passes strictly inside the
    // triangle; a hit on an edge or a vertex is not a hit. out is written on a hit.
    int8_t intersectsSegment(const VylPoint3F* p, const VylPoint3F* q, VylPoint3F* out);
    int8_t intersectsLine(const VylPoint3F* p, const VylPoint3F* q, VylPoint3F* out);
    // Tests only the other triangle's edges against this one; a triangle lying
    // in this plane does not intersect.
    int8_t intersectsTriangle(VylTriangle3F* other);

private:
    VylPoint3F* vertexSlot(uint32_t index);
    void buildPlane(VylPoint3F* outNormal, float* outDistance, const VylPoint3F& edge,
                    const VylPoint3F& through);
    int8_t hitInside(const VylPoint3F* p, const VylPoint3F* q, VylPoint3F* out);

    VylPoint3F a_;
    VylPoint3F b_;
    VylPoint3F c_;
    VylPoint3F normal_;
    VylPoint3F centroid_;
    float radius_ = 0.0f;
    float planeDistance_ = 0.0f;
    uint8_t flags_ = 0;
};
