/*
 * Runs an object tree's two passes over fixed-function OpenGL. updateTree walks the tree under the
 * matrix stack and captures each object's world matrix. It also refreshes vertex colours, tests
 * bounding spheres against the current camera's frustum and hands visible objects to the rendering
 * manager. drawTree then walks the tree again, loading each captured matrix, setting cull, depth
 * and blend state, and drawing the mesh. The second pass reads the Visible state bit that the
 * first one sets, so an update must come before a draw.
 */
#include <GL/gl.h>
#include <new>

#include "graphics3d/VylCamera.h"
#include "graphics3d/lights/VylLightingManager.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/meshes/VylMeshRenderer.h"
#include "graphics3d/meshes/VylMeshVertexColorsLayer.h"
#include "graphics3d/objects/VylAxisRotation.h"
#include "graphics3d/objects/VylObject3D.h"
#include "graphics3d/objects/VylObject3DDelegate.h"
#include "graphics3d/objects/VylObjectRenderingManager.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "math/VylBoundingSpheres.h"
#include "math/VylColor4F.h"
#include "math/VylFrustum.h"
#include "math/VylGLMatrix4x4.h"
#include "math/VylMatrixStack.h"

int32_t VylObject3D::updateTree(VylObject* /*context*/, VylLightingManager* lightingManager,
                                VylObjectRenderingManager* renderingManager, double time)
{
    // A disabled object is not transformed and its children are not updated; returning 0 tells the
    // caller it was skipped.
    if (flags_ & Disabled) {
        state_ &= uint8_t(~Visible);
        return 0;
    }
    if (delegate_) {
        delegate_->objectWillUpdate(this, lightingManager, renderingManager, time);
    }
    // The push and pop bracket the children, so each child's transform starts from this object's
    // matrix and siblings do not see each other's.
    VylMatrixStack::pushCurrent();
    // Only static objects clear TransformDirty, so every other object applies its transform again
    // on each update.
    if (state_ & TransformDirty) {
        applyTransform();
        if (matrix_) {
            matrix_->readGLModelview();
        }
        if (flags_ & StaticTransform) {
            state_ &= uint8_t(~TransformDirty);
        }
    } else if (matrix_) {
        // The captured matrix is a world matrix and the update pass starts
        // from identity, so it is loaded rather than multiplied: a static
        // object under a moved parent does not get the parents twice.
        matrix_->loadGLModelview();
    }
    for (uint32_t i = 0; i < childCount(); ++i) {
        childAt(i)->updateTree(this, lightingManager, renderingManager, time);
    }
    VylMatrixStack::popCurrent();

    int32_t answer = 1;
    if (!mesh_) {
        // A group without a mesh counts as visible when it has at least one child.
        setState(Visible, childCount() > 0);
    } else {
        // Lit objects rebuild their colours on every update, since the lighting result depends on
        // the lights and the world matrix.
        if (lightingManager && (flags_ & Lit)) {
            state_ |= ColorsDirty;
        }
        if (state_ & ColorsDirty) {
            updateColors(lightingManager);
            state_ &= uint8_t(~ColorsDirty);
        }
        // The spheres are updated with the largest scale component, so they still enclose the mesh
        // after uneven scaling.
        if (boundingSpheres_) {
            boundingSpheres_->update(mesh_, matrix_, scaleFactor());
        }
        // With both flags set, a failed test would give the same visibility and answer as a passed
        // one, so the test is skipped.
        const bool skipTest = (flags_ & (VisibleOutsideFrustum | GoesOnOutsideFrustum))
                              == (VisibleOutsideFrustum | GoesOnOutsideFrustum);
        if (skipTest || insideFrustum()) {
            state_ |= Visible;
        } else {
            // Outside the frustum, VisibleOutsideFrustum keeps the object visible and
            // GoesOnOutsideFrustum keeps the answer at 1. The children have already been updated
            // either way.
            setState(Visible, flags_ & VisibleOutsideFrustum);
            answer = (flags_ & GoesOnOutsideFrustum) ? 1 : 0;
        }
    }
    // Hidden overrides every case above, so a hidden object is never added to the rendering
    // manager.
    if (flags_ & Hidden) {
        state_ &= uint8_t(~Visible);
    }
    if (renderingManager && (state_ & Visible)) {
        renderingManager->add(this);
    }
    return answer;
}

// An object that cannot be tested, because there are no spheres, no camera or no frustum, counts
// as inside.
bool VylObject3D::insideFrustum() const
{
    VylCamera* camera = VylCamera::current();
    const VylFrustum* frustum = camera ? camera->viewFrustum() : nullptr;
    if (!boundingSpheres_ || !frustum) {
        return true;
    }
    return frustum->intersectsSphere(boundingSpheres_->sphere());
}

// Builds vertexColors_ from the mesh's layer at vertexColorsLayerIndex_, or from white for lit
// objects. It then applies the tint, the alpha and the light, in that order. With neither a source
// nor lighting, the object ends with no vertex colours.
void VylObject3D::updateColors(VylLightingManager* lightingManager)
{
    if (!mesh_) {
        releaseVertexColors();
        return;
    }
    const bool lit = lightingManager && (flags_ & Lit);
    VylMeshVertexColorsLayer* source = mesh_->vertexColorsLayer(vertexColorsLayerIndex_);
    if (source && (flags_ & SharedVertexColors)) {
        // The mesh's own layer is drawn as it is: tinting, alpha and
        // lighting would change it for every object that shows the mesh.
        if (vertexColors_ != source) {
            source->retain();
            releaseVertexColors();
            vertexColors_ = source;
        }
        return;
    }
    if (source) {
        // A private layer is refilled in place. A layer still shared with the mesh, or no layer,
        // is replaced by a clone, so the steps below never write into the mesh's own data.
        if (vertexColors_ && vertexColors_ != source) {
            source->copyTo(vertexColors_);
        } else {
            releaseVertexColors();
            vertexColors_ = source->clone();
        }
    } else if (lit) {
        // A layer for lighting alone, sized for the mesh shown now and white
        // again every frame: the tint and the light work on what they find,
        // and what they would find is new memory or the last frame's result.
        if (!vertexColors_) {
            vertexColors_ = new (std::nothrow) VylMeshVertexColorsLayer();
        }
        if (vertexColors_) {
            // Four channels are used only when alpha_ is below 1, since only then is there an
            // alpha to multiply.
            vertexColors_->alloc(mesh_->vertexCount(), alpha_ < 1.0f ? 4 : 3);
            vertexColors_->fillOnes();
        }
    } else {
        // Without a source the old layer belongs to another mesh.
        releaseVertexColors();
    }
    if (!vertexColors_) {
        return;
    }
    if (const VylColor4F* tint = effectiveColor()) {
        vertexColors_->applyColor(tint, colorMode_);
    }
    if (alpha_ < 1.0f) {
        vertexColors_->multiplyAlpha(alpha_);
    }
    if (lit) {
        // Only light 0 is applied.
        vertexColors_->applyLight(lightingManager->lightAt(0), mesh_, matrix_);
    }
}

// OpenGL post-multiplies, so vertices are scaled first, then turned by the axis rotation, then by
// the X, Z and Y angles, and translated last. Under LookAt the Euler angles are skipped because
// rotation_ may hold the look-at target instead.
void VylObject3D::applyTransform()
{
    if (position_) {
        glTranslatef(position_->x(), position_->y(), position_->z());
    }
    if (rotation_ && !(flags_ & LookAt)) {
        glRotatef(rotation_->y(), 0.0f, 1.0f, 0.0f);
        glRotatef(rotation_->z(), 0.0f, 0.0f, 1.0f);
        glRotatef(rotation_->x(), 1.0f, 0.0f, 0.0f);
    }
    if (axisRotation_) {
        glMultMatrixd(axisRotation_->matrix());
    }
    if (scale_) {
        glScalef(scale_->x(), scale_->y(), scale_->z());
    }
    if (flags_ & LookAt) {
        applyLookAt();
    }
}

// The target is the camera's position in camera mode, otherwise the point stored in rotation_, and
// a default-constructed point when neither exists. The current modelview is read into matrix_, and
// the unit direction to the target is taken from that matrix's translation.
void VylObject3D::applyLookAt()
{
    VylCamera* camera = VylCamera::current();
    VylPoint3F target;
    if (flags_ & LookAtCamera) {
        if (camera && camera->position()) {
            target = *camera->position();
        }
    } else if (rotation_) {
        target = *rotation_;
    }
    if (!matrix_) {
        return;
    }
    matrix_->readGLModelview();
    matrix_->setIdentity(true);
    matrix_->loadGLModelview();
    VylPoint3F direction = target - matrix_->translation();
    if (!direction.isZero()) {
        direction.normalize();
    }
    multiplyLookAt(direction, camera ? camera->up() : nullptr);
}

// Multiplies the current matrix by a rotation whose columns are minus side, the up column and
// minus direction.
void VylObject3D::multiplyLookAt(const VylPoint3F& direction, const VylPoint3F* up)
{
    if (direction.isZero()) {
        return;
    }
    VylPoint3F side;
    VylPoint3F column;
    if (up) {
        side.cross(*up, direction);
        column = *up;
    } else {
        // An exactly vertical direction would give a zero cross product with the Y reference, so X
        // is used instead. For direction (0,1,0), side = (1,0,0)×(0,1,0) = (0,0,1) and column =
        // (0,1,0)×(0,0,1) = (1,0,0).
        const bool vertical = direction.x() == 0.0f && direction.z() == 0.0f
                              && (direction.y() == 1.0f || direction.y() == -1.0f);
        const VylPoint3F reference = vertical ? VylPoint3F(1.0f, 0.0f, 0.0f) : VylPoint3F(0.0f, 1.0f, 0.0f);
        side.cross(reference, direction);
    }
    // A zero side means the up vector is parallel to the direction, and the matrix is left
    // unchanged.
    if (side.isZero()) {
        return;
    }
    side.normalize();
    // With a camera up vector, the column is that vector as given and is not recomputed from side
    // and direction.
    if (!up) {
        column.cross(direction, side);
        column.normalize();
    }
    const GLdouble m[16] = {-side.x(),      -side.y(),      -side.z(),      0.0,
                            column.x(),     column.y(),     column.z(),     0.0,
                            -direction.x(), -direction.y(), -direction.z(), 0.0,
                            0.0,            0.0,            0.0,            1.0};
    glMultMatrixd(m);
}

// Returns 0 without touching the matrix stack for an object that the last update left invisible or
// that is hidden.
int32_t VylObject3D::draw()
{
    if (!(state_ & Visible) || (flags_ & Hidden)) {
        return 0;
    }
    VylMatrixStack::pushCurrent();
    if (matrix_) {
        matrix_->multGLModelview();
    }
    if (delegate_) {
        delegate_->objectWillDraw(this);
    }
    render();
    VylMatrixStack::popCurrent();
    return 1;
}

int32_t VylObject3D::drawTree()
{
    // The children of an object that did not draw are skipped too, so hiding a parent hides its
    // whole subtree.
    if (draw() <= 0) {
        return 0;
    }
    for (uint32_t i = 0; i < childCount(); ++i) {
        childAt(i)->drawTree();
    }
    return 1;
}

void VylObject3D::render()
{
    if (!mesh_) {
        return;
    }
    if (mesh_->isVisible()) {
        VylDrawStyle::applyBlending(blending_);
        // CullBack alone gives GL_BACK, both flags give GL_FRONT_AND_BACK, and neither flag
        // disables culling.
        const uint16_t culled = flags_ & (CullFront | CullBack);
        if (culled == 0) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(culled == (CullFront | CullBack) ? GL_FRONT_AND_BACK
                       : culled == CullBack             ? GL_BACK
                                                        : GL_FRONT);
        }
        // Additive blending never writes depth, whatever DepthMaskOff says.
        glDepthMask((flags_ & DepthMaskOff) || blending_ == VylBlending::Additive ? GL_FALSE : GL_TRUE);
        if (flags_ & DepthTestOff) {
            glDisable(GL_DEPTH_TEST);
        } else {
            glEnable(GL_DEPTH_TEST);
        }
        // An index past the table tests as the default, LESS.
        glDepthFunc(GL_NEVER + (depthFunction_ < DepthFunctionCount ? depthFunction_ : uint8_t(DepthLess)));
    }
    // renderMesh runs whether or not the mesh reports itself visible; the visibility check only
    // governs the state setup above.
    renderMesh(mesh_);
    // Resets depth and texture-generation state to the defaults, so the next object does not
    // inherit this one's state.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
}

void VylObject3D::renderMesh(VylMesh* mesh)
{
    VylMeshDrawOptions options;
    options.colors = vertexColors_;
    options.color = color();
    options.alpha = alpha_;
    options.textured = !(flags_ & TexturesOff);
    options.normals = !(flags_ & NormalsOff);
    if (flags_ & ObjectColorOff) {
        // Ignoring the object's colour still sends white x alpha, so the
        // colour never depends on what was drawn before.
        static const VylColor4F kWhite(1.0f, 1.0f, 1.0f, 1.0f);
        options.color = &kWhite;
    }
    VylMeshRenderer::render(mesh, options);
}
