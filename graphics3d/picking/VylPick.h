#pragma once

#include <GL/gl.h>

#include <cstdint>

#include "core/VylObject.h"

class VylObject3D;
class VylPoint2F;
class VylPoint3F;
class VylTriangle3F;

// Maps between the screen and the scene under the GL matrices of a moment:
// capture takes the viewport and the modelview and projection matrices,
// then scene points project to the window and window points back into the
// scene. Screen points are window pixels with y growing downwards, as the
// pointer reports them; every conversion flips y within the viewport.
class VylPick : public VylObject {
public:
    VylPick() = default;

    // Reads the current viewport and matrices.
    void capture();
    void setCaptured(int8_t captured) { captured_ = captured; }
    bool isCaptured() const { return captured_ != 0; }
    const GLint* viewport() const { return viewport_; }
    const double* modelview() const { return modelview_; }
    const double* projection() const { return projection_; }

    // A scene point to the screen (window z as the depth): 0; -1 nothing
    // captured or a null point, -2 when the point does not project.
    int32_t projectPoint(const VylPoint3F* point, VylPoint3F* out) const;
    // Where the line from the captured space's origin through the screen
    // point's far-plane point reaches depth z: 0; -1 nothing captured or a
    // null point, -2 when it does not unproject (or lies at depth 0).
    int32_t unprojectToDepth(const VylPoint2F* screen, VylPoint3F* out, float z) const;
    // The ray through the screen point from the near plane (origin) to the far
    // plane (origin + direction): 0; -1 nothing captured, a null argument or
    // no near point, -2 no far point.
    int32_t rayFromScreen(VylPoint3F* origin, VylPoint3F* direction, const VylPoint2F* screen) const;

    // Captures the current modelview with the translation, rotation (degrees)
    // and scale given (null ones skipped) multiplied on, then tests the ray of
    // the screen point against the triangles: 1 a hit, 0 none; -1 a null
    // array or screen point, -2 no ray. The GL matrices are left as they were.
    int32_t pickTriangles(VylTriangle3F* const* triangles, uint32_t count, const VylPoint3F* translation,
                          const VylPoint3F* rotation, const VylPoint3F* scale, const VylPoint2F* screen);
    // The same with the object's own position, rotation and scale against its
    // mesh's triangles: 1 a hit, 0 none; -1 a null object or screen point, -2
    // no mesh, -3 no ray, -4 a triangle that could not be made.
    int32_t pickObject(VylObject3D* object, const VylPoint2F* screen);
    // Where the ray of the screen point meets the triangle's plane: 1 with
    // the point in out, 0 when parallel; -1 a null argument, -2 no ray.
    int32_t screenPointOnPlane(VylTriangle3F* plane, const VylPoint2F* screen, VylPoint3F* out) const;

private:
    // The window y of a screen y for the unprojecting operations.
    double flippedY(float y) const;
    // Captures the current modelview with the transform multiplied on.
    void captureTransformed(const VylPoint3F* translation, const VylPoint3F* rotation, const VylPoint3F* scale);

    GLint viewport_[4] = {0, 0, 0, 0};
    double modelview_[16] = {};
    double projection_[16] = {};
    int8_t captured_ = 0;
};
