/*
 * Converts between window points and the scene with the viewport and matrices saved by capture,
 * and tests the ray under a window point against triangles. The pick methods capture the modelview
 * with a translation, rotation and scale multiplied on, inside a SavedModelview scope that
 * restores the GL matrix and matrix mode afterwards. They then build a ray from the near to the
 * far plane and test it as a segment. rayFromScreen, the projections and screenPointOnPlane read
 * only the saved arrays, so they answer for the last capture taken.
 */
#include "graphics3d/picking/VylPick.h"

#include <memory>

#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/objects/VylObject3D.h"
#include "math/VylGLUtils.h"
#include "math/VylMatrixStack.h"
#include "math/VylPoint2F.h"
#include "math/VylPoint3F.h"
#include "math/VylTriangle3F.h"

namespace {

// Componentwise a + b; origin plus direction gives the far-plane end of a pick ray.
VylPoint3F sum(const VylPoint3F& a, const VylPoint3F& b)
{
    return VylPoint3F(a.x() + b.x(), a.y() + b.y(), a.z() + b.z());
}

// Saves the GL modelview through the current matrix stack, or through the
// GL's own stack when there is no room in it (or no stack).
class SavedModelview {
public:
    // The matrix mode is read first so the destructor can restore it. A push() answer of 0 is
    // taken as success; any other answer falls back to glPushMatrix, and stack_ records which of
    // the two the destructor must undo.
    SavedModelview()
    {
        glGetIntegerv(GL_MATRIX_MODE, &mode_);
        glMatrixMode(GL_MODELVIEW);
        VylMatrixStack* stack = VylMatrixStack::current();
        stack_ = stack && stack->holdsModelview() && stack->push() == 0 ? stack : nullptr;
        if (!stack_) {
            glPushMatrix();
        }
    }
    ~SavedModelview()
    {
        // Switching back to modelview before popping keeps the pop on the matrix that was pushed.
        glMatrixMode(GL_MODELVIEW);
        if (stack_) {
            stack_->pop();
        } else {
            glPopMatrix();
        }
        glMatrixMode(static_cast<GLenum>(mode_));
    }
    SavedModelview(const SavedModelview&) = delete;
    SavedModelview& operator=(const SavedModelview&) = delete;

private:
    GLint mode_ = GL_MODELVIEW;
    VylMatrixStack* stack_ = nullptr;
};

}  // namespace

void VylPick::capture()
{
    glGetIntegerv(GL_VIEWPORT, viewport_);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview_);
    glGetDoublev(GL_PROJECTION_MATRIX, projection_);
    captured_ = 1;
}

// Window y counts up from the viewport's bottom row: with viewport (0, 0, 800, 600), screen y 0
// maps to 599 and screen y 599 maps to 0.
double VylPick::flippedY(float y) const
{
    return 2.0 * viewport_[1] + viewport_[3] - static_cast<double>(y) - 1.0;
}

int32_t VylPick::projectPoint(const VylPoint3F* point, VylPoint3F* out) const
{
    if (!captured_ || !point || !out) {
        return -1;
    }
    double wx = 0.0;
    double wy = 0.0;
    double wz = 0.0;
    if (!VylGLUtils::project(point->x(), point->y(), point->z(), modelview_, projection_, viewport_, &wx, &wy, &wz)) {
        return -2;
    }
    // Window y goes back to a downward screen y as 2·vy + height − wy: with viewport (0, 0, 800,
    // 600), window y 600 becomes 0.
    const double y = 2.0 * viewport_[1] + viewport_[3] - wy;
    out->set(static_cast<float>(wx), static_cast<float>(y), static_cast<float>(wz));
    return 0;
}

int32_t VylPick::unprojectToDepth(const VylPoint2F* screen, VylPoint3F* out, float z) const
{
    if (!captured_ || !screen || !out) {
        return -1;
    }
    double ox = 0.0;
    double oy = 0.0;
    double oz = 0.0;
    // Unprojects onto the far plane (window depth 1), then scales along the line from the captured
    // space's origin: a far point (4, 2, -100) with z -10 gives (0.4, 0.2, -10). The division by
    // oz is why a far point at depth 0 is refused.
    if (!VylGLUtils::unProject(screen->x(), flippedY(screen->y()), 1.0, modelview_, projection_, viewport_, &ox, &oy,
                               &oz) ||
        oz == 0.0) {
        return -2;
    }
    out->set(static_cast<float>(ox / oz * z), static_cast<float>(oy / oz * z), z);
    return 0;
}

int32_t VylPick::rayFromScreen(VylPoint3F* origin, VylPoint3F* direction, const VylPoint2F* screen) const
{
    if (!captured_ || !origin || !direction || !screen) {
        return -1;
    }
    const double wy = flippedY(screen->y());
    double n[3];
    double f[3];
    // Window depths 0 and 1 are the near and far planes. The direction is their difference and not
    // a unit vector, so origin + direction is the far point.
    if (!VylGLUtils::unProject(screen->x(), wy, 0.0, modelview_, projection_, viewport_, &n[0], &n[1], &n[2])) {
        return -1;
    }
    if (!VylGLUtils::unProject(screen->x(), wy, 1.0, modelview_, projection_, viewport_, &f[0], &f[1], &f[2])) {
        return -2;
    }
    origin->set(static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]));
    direction->set(static_cast<float>(f[0] - n[0]), static_cast<float>(f[1] - n[1]), static_cast<float>(f[2] - n[2]));
    return 0;
}

void VylPick::captureTransformed(const VylPoint3F* translation, const VylPoint3F* rotation, const VylPoint3F* scale)
{
    SavedModelview saved;
    if (translation) {
        glTranslatef(translation->x(), translation->y(), translation->z());
    }
    // The order a 3D object draws its rotation in, so picks match what is
    // drawn for rotations about several axes.
    if (rotation) {
        // glRotatef multiplies on the right, so vertices are turned about x first, then z, then y.
        glRotatef(rotation->y(), 0.0f, 1.0f, 0.0f);
        glRotatef(rotation->z(), 0.0f, 0.0f, 1.0f);
        glRotatef(rotation->x(), 1.0f, 0.0f, 0.0f);
    }
    if (scale) {
        glScalef(scale->x(), scale->y(), scale->z());
    }
    // Taken while the transform is applied; the saved object's destructor restores the GL matrix
    // on return.
    capture();
}

int32_t VylPick::pickTriangles(VylTriangle3F* const* triangles, uint32_t count, const VylPoint3F* translation,
                               const VylPoint3F* rotation, const VylPoint3F* scale, const VylPoint2F* screen)
{
    if (!triangles || !screen) {
        return -1;
    }
    captureTransformed(translation, rotation, scale);
    VylPoint3F origin;
    VylPoint3F direction;
    if (rayFromScreen(&origin, &direction, screen) < 0) {
        return -2;
    }
    const VylPoint3F far = sum(origin, direction);
    for (uint32_t i = 0; i < count; ++i) {
        // Null entries are skipped, the test is against the near-to-far segment, and the first hit
        // ends the loop.
        if (triangles[i] && triangles[i]->intersectsLine(&origin, &far, nullptr) > 0) {
            return 1;
        }
    }
    return 0;
}

int32_t VylPick::pickObject(VylObject3D* object, const VylPoint2F* screen)
{
    if (!object || !screen) {
        return -1;
    }
    VylMesh* mesh = object->mesh();
    if (!mesh) {
        return -2;
    }
    captureTransformed(object->position(), object->rotation(), object->scale());
    VylPoint3F origin;
    VylPoint3F direction;
    if (rayFromScreen(&origin, &direction, screen) < 0) {
        return -3;
    }
    const VylPoint3F far = sum(origin, direction);
    const uint32_t n = mesh->triangleCount();
    for (uint32_t i = 0; i < n; ++i) {
        VylTriangle3F* made = nullptr;
        // The triangle is owned here and deleted on every return path, including the failure and
        // the hit.
        const int32_t answer = mesh->newTriangle(i, &made);
        std::unique_ptr<VylTriangle3F> triangle(made);
        if (answer < 0) {
            return -4;
        }
        if (triangle->intersectsLine(&origin, &far, nullptr) > 0) {
            return 1;
        }
    }
    return 0;
}

int32_t VylPick::screenPointOnPlane(VylTriangle3F* plane, const VylPoint2F* screen, VylPoint3F* out) const
{
    if (!out || !plane || !screen) {
        return -1;
    }
    VylPoint3F origin;
    VylPoint3F direction;
    // No capture is taken here, so the ray comes from the matrices of the last capture or pick
    // call.
    if (rayFromScreen(&origin, &direction, screen) < 0) {
        return -2;
    }
    const VylPoint3F far = sum(origin, direction);
    return plane->intersectLine(&origin, &far, out);
}
