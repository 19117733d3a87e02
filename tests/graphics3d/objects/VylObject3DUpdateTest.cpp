/*
 * Checks the update pass of VylObject3D: world matrices, static transforms, look-at, disabled and
 * hidden subtrees, frustum culling, bounding spheres, lighting layers and the delegate. Expected
 * matrices are built by GL itself. Each helper pushes the modelview, composes a matrix with GL
 * calls, reads it back and pops, leaving the caller's matrix as it was. The tests drive the update
 * and draw passes through the ObjectScene fixture and compare against these matrices and against
 * expected pixel colours.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <string>

#include "graphics3d/lights/VylLightDirectional.h"
#include "graphics3d/lights/VylLightingManager.h"
#include "graphics3d/meshes/VylMeshVertexColorsLayer.h"
#include "graphics3d/objects/VylAxisRotation.h"
#include "graphics3d/objects/VylObject3DDelegate.h"
#include "graphics3d/objects/VylObject3D.h"
#include "math/VylBoundingSpheres.h"
#include "math/VylGLMatrix4x4.h"
#include "ObjectScene.h"

namespace {

using objectscene::ObjectScene;

// The product a * b of two GL matrices, as GL computes it.
VylGLMatrix4x4 product(const VylGLMatrix4x4& a, const VylGLMatrix4x4& b)
{
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    a.loadGLModelview();
    // GL post-multiplies, so the loaded a times b gives a * b in GL's column-major layout.
    glMultMatrixd(b.elements());
    VylGLMatrix4x4 result;
    result.readGLModelview();
    glPopMatrix();
    return result;
}

// The local matrix of a translation, Euler rotation and scale.
VylGLMatrix4x4 local(VylPoint3F t, VylPoint3F r, VylPoint3F s)
{
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // The rotation calls run y, then z, then x, between the translate and the scale. A vertex is
    // scaled, rotated about x, then z, then y, and then moved; this is the order the object's
    // matrix is expected to match.
    glTranslatef(t.x(), t.y(), t.z());
    glRotatef(r.y(), 0, 1, 0);
    glRotatef(r.z(), 0, 0, 1);
    glRotatef(r.x(), 1, 0, 0);
    glScalef(s.x(), s.y(), s.z());
    VylGLMatrix4x4 result;
    result.readGLModelview();
    glPopMatrix();
    return result;
}

void expectMatrix(const VylGLMatrix4x4* actual, const VylGLMatrix4x4& expected)
{
    ASSERT_NE(actual, nullptr);
    for (int i = 0; i < 16; ++i) {
        // Each of the 16 elements is compared within 1e-5, and the index is reported on failure.
        EXPECT_NEAR(actual->elements()[i], expected.elements()[i], 1e-5) << "element " << i;
    }
}

void expectNear(const VylPoint3F& p, float x, float y, float z)
{
    EXPECT_NEAR(p.x(), x, 1e-5f);
    EXPECT_NEAR(p.y(), y, 1e-5f);
    EXPECT_NEAR(p.z(), z, 1e-5f);
}

}  // namespace

TEST_F(ObjectScene, WorldMatricesAreParentTimesLocalFrameAfterFrame)
{
    VylRef<VylObject3D> parent(new VylObject3D());
    parent->setPositionXYZ(1, 0, 0);
    parent->setRotationXYZ(10, 90, 20);
    parent->setScaleUniform(2);
    VylRef<VylObject3D> first(new VylObject3D());
    first->setPositionXYZ(0, 0, 1);
    VylRef<VylObject3D> second(new VylObject3D());
    second->setPositionXYZ(0, 1, 0);
    second->setAxisRotationEnabled(true);
    second->axisRotation()->setAxisAngle(VylPoint3F(1, 0, 0), float(M_PI / 2));
    parent->addChild(first.get());
    parent->addChild(second.get());

    const VylGLMatrix4x4 parentLocal = local({1, 0, 0}, {10, 90, 20}, {2, 2, 2});
    VylGLMatrix4x4 secondLocal = local({0, 1, 0}, {0, 0, 0}, {1, 1, 1});
    // The axis rotation is multiplied after the (here empty) Euler part of second's local matrix.
    secondLocal = product(secondLocal, VylGLMatrix4x4(second->axisRotation()->matrix()));
    // Two frames show that updating again gives the same matrices instead of compounding them.
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        update({parent.get()});
        expectMatrix(parent->matrix(), parentLocal);
        expectMatrix(first->matrix(), product(parentLocal, local({0, 0, 1}, {0, 0, 0}, {1, 1, 1})));
        // Siblings do not inherit each other's transform.
        expectMatrix(second->matrix(), product(parentLocal, secondLocal));
    }
    // A parent without mesh is visible through its children.
    EXPECT_TRUE(parent->state() & VylObject3D::Visible);
    // First has neither mesh nor children and is not marked visible.
    EXPECT_FALSE(first->state() & VylObject3D::Visible);
}

TEST_F(ObjectScene, AStaticObjectKeepsItsCapturedPlaceAndItsChildrenGetTheParentsOnce)
{
    VylRef<VylObject3D> parent(new VylObject3D());
    parent->setPositionXYZ(1, 0, 0);
    VylRef<VylObject3D> fixed(new VylObject3D());
    fixed->setPositionXYZ(0, 2, 0);
    fixed->setStaticTransform(true);
    VylRef<VylObject3D> child(new VylObject3D());
    child->setPositionXYZ(0, 0, 3);
    parent->addChild(fixed.get());
    fixed->addChild(child.get());

    // The first update captures fixed at x 1 from the parent plus its own y 2, and clears its
    // dirty flag.
    update({parent.get()});
    expectNear(fixed->worldPosition(), 1, 2, 0);
    EXPECT_FALSE(fixed->transformDirty());

    parent->setPositionXYZ(5, 0, 0);
    fixed->setPositionXYZ(0, 7, 0);
    // Both moves are ignored: fixed keeps (1, 2, 0), and its child builds on that captured matrix,
    // (1, 2, 0) + (0, 0, 3).
    update({parent.get()});
    expectNear(fixed->worldPosition(), 1, 2, 0);
    expectNear(child->worldPosition(), 1, 2, 3);

    // Marking the transform dirty recomputes it once with the new values: (5, 0, 0) + (0, 7, 0),
    // and the child follows at z 3.
    fixed->setTransformDirty(true);
    update({parent.get()});
    expectNear(fixed->worldPosition(), 5, 7, 0);
    expectNear(child->worldPosition(), 5, 7, 3);
}

TEST_F(ObjectScene, LookAtTurnsMinusZTowardsTheTargetAndDropsScaleAndParentRotation)
{
    struct Case {
        const char* name;
        bool atCamera;
        VylPoint3F target;
        VylPoint3F expectedAhead;  // world place of the object's (0, 0, -1)
    };
    // The object sits at world (1, 0, 0), so its local (0, 0, −1) lands one unit towards the
    // target. With target (3, 0, 0) that is (2, 0, 0), whatever the scale of 3 and the parent's
    // 45° turn. Towards the camera the expected point is (1, 0, 0) plus (−1, 0, 5) divided by √(1
    // + 25) = √26, a unit step.
    const Case cases[] = {
        {"point on x", false, {3, 0, 0}, {2, 0, 0}},
        {"point above", false, {1, 4, 0}, {1, 1, 0}},
        {"camera", true, {}, VylPoint3F(1, 0, 0) + VylPoint3F(-1, 0, 5) / std::sqrt(26.0f)},
        // The target is the object's own place: no turn, no singular matrix.
        {"own place", false, {1, 0, 0}, {1, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VylRef<VylObject3D> parent(new VylObject3D());
        parent->setPositionXYZ(1, 0, 0);
        parent->setRotationY(45);
        VylRef<VylObject3D> object(new VylObject3D());
        object->setScaleUniform(3);
        object->setLookAt(true, c.atCamera);
        if (!c.atCamera) {
            // For a look-at object the rotation value carries the target point.
            object->setRotation(&c.target);
        }
        parent->addChild(object.get());
        update({parent.get()});
        expectNear(object->worldPosition(), 1, 0, 0);
        expectNear(object->matrix()->transformPoint(VylPoint3F(0, 0, -1)), c.expectedAhead.x(),
                   c.expectedAhead.y(), c.expectedAhead.z());
        for (int i = 0; i < 16; ++i) {
            EXPECT_TRUE(std::isfinite(object->matrix()->elements()[i]));
        }
    }
}

TEST_F(ObjectScene, DisabledSubtreesAreSkippedAndHiddenOnesUpdatedButNotDrawn)
{
    VylRef<VylObject3D> parent(quad(0, 1, 0, 0));
    VylRef<VylObject3D> child(quad(0.5f, 0, 1, 0));
    child->setPositionX(0.5f);
    parent->addChild(child.get());

    // A disabled subtree is skipped: the answer is 0, nothing is marked visible, the child's
    // matrix is never written and nothing draws.
    parent->disable();
    // The answer starts at −1, so the test sees that update wrote it.
    int32_t answer = -1;
    update({parent.get()}, &answer);
    EXPECT_EQ(answer, 0);
    EXPECT_FALSE(parent->state() & VylObject3D::Visible);
    // The child was not reached: its matrix is still the zero one.
    EXPECT_EQ(child->matrix()->elements()[15], 0.0);
    EXPECT_EQ(parent->drawTree(), 0);

    parent->enable();
    // Hidden differs from disabled: update walks the subtree (answer 1, child matrix with w 1,
    // child visible), yet the frame draws nothing.
    parent->hide();
    update({parent.get()}, &answer);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(child->matrix()->elements()[15], 1.0);
    EXPECT_TRUE(child->state() & VylObject3D::Visible);
    frame({parent.get()});
    EXPECT_EQ(parent->drawTree(), 0);
    expectMiddle(0, 0, 0);

    parent->show();
    frame({parent.get()});
    expectMiddle(0, 255, 0);
}

TEST_F(ObjectScene, TheCameraFrustumCullsObjectsBehindIt)
{
    struct Case {
        const char* name;
        float z;
        uint16_t flags;
        int32_t answer;
        bool visible;
    };
    const uint16_t goesOn = VylObject3D::GoesOnOutsideFrustum;
    const uint16_t staysVisible = VylObject3D::VisibleOutsideFrustum;
    // Each case sets a z, extra flags and the expected answer and visibility. At z 10 the quad is
    // behind the camera. GoesOnOutsideFrustum only turns the answer to 1, and
    // VisibleOutsideFrustum only keeps the object visible; with both, both hold.
    const Case cases[] = {
        {"in front", 0.0f, 0, 1, true},
        {"behind", 10.0f, 0, 0, false},
        {"behind, goes on", 10.0f, goesOn, 1, false},
        {"behind, stays visible", 10.0f, staysVisible, 0, true},
        {"behind, both", 10.0f, uint16_t(goesOn | staysVisible), 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VylRef<VylObject3D> object(quad(c.z, 1, 1, 1));
        object->setBoundingSpheres(VylBoundingSpheres::kBounding);
        // The case flags are added to the object's existing ones, not put in their place.
        object->setFlags(uint16_t(object->flags() | c.flags));
        // Without spheres nothing is culled.
        VylRef<VylObject3D> unbounded(quad(c.z, 1, 1, 1));
        int32_t answers[2] = {-1, -1};
        update({object.get(), unbounded.get()}, answers);
        EXPECT_EQ(answers[0], c.answer);
        EXPECT_EQ(bool(object->state() & VylObject3D::Visible), c.visible);
        EXPECT_EQ(object->draw(), c.visible ? 1 : 0);
        EXPECT_EQ(answers[1], 1);
        EXPECT_TRUE(unbounded->state() & VylObject3D::Visible);
        ASSERT_NE(object->boundingSpheres()->sphere(), nullptr);
        // The sphere centre follows the world matrix, so its z equals the quad's z.
        EXPECT_NEAR(object->boundingSpheres()->sphere()->center()->z(), c.z, 1e-5f);
    }
}

TEST_F(ObjectScene, SpheresFollowTheWorldMatrixForCollisions)
{
    VylRef<VylObject3D> a(quad(0, 1, 1, 1));
    VylRef<VylObject3D> b(quad(0, 1, 1, 1));
    VylRef<VylObject3D> bare(quad(0, 1, 1, 1));
    a->setBoundingSpheres(VylBoundingSpheres::kBounding);
    // Only b also has collision spheres; a has bounding ones, and bare has none.
    b->setBoundingSpheres(VylBoundingSpheres::kBounding | VylBoundingSpheres::kCollision);
    b->setPositionX(1.5f);
    update({a.get(), b.get(), bare.get()});
    // b, 1.5 along x, overlaps a. An object without spheres, or null, never collides.
    EXPECT_TRUE(a->collides(b.get()));
    EXPECT_FALSE(a->collides(bare.get()));
    EXPECT_FALSE(a->collides(nullptr));
    // At x 2.2 the point is inside b, centred at 1.5, but not inside a, centred at 0.
    const VylPoint3F inside(2.2f, 0, 0);
    EXPECT_TRUE(b->containsPoint(&inside));
    EXPECT_FALSE(a->containsPoint(&inside));

    b->setPositionX(6.0f);
    // Moving b to x 6 and doubling its scale leaves the two apart, and b's radius doubles.
    b->setScaleUniform(2.0f);
    update({a.get(), b.get()});
    EXPECT_FALSE(a->collides(b.get()));
    // The radius grows with the largest scale component.
    EXPECT_NEAR(b->boundingSpheres()->sphere()->radius(), 2.0f * a->boundingSpheres()->sphere()->radius(), 1e-5f);
}

TEST_F(ObjectScene, LitObjectsGetALayerSizedForTheMeshTheyShow)
{
    VylRef<VylLightingManager> lights(new VylLightingManager());
    VylRef<VylMesh> triangle(meshfixtures::meshFromText(R"({"vertices_xyz": [0,0,0, 1,0,0, 0,1,0],
      "vertex_normals_xyz": [0,0,1, 0,0,1, 0,0,1], "triangles": [0,1,2]})"));
    VylRef<VylMesh> square(meshfixtures::meshFromText(R"({"vertices_xyz": [-1,-1,0, 1,-1,0, 1,1,0, -1,1,0],
      "vertex_normals_xyz": [0,0,1, 0,0,1, 0,0,1, 0,0,1], "triangles": [0,1,2, 0,2,3]})"));
    VylRef<VylObject3D> object(new VylObject3D());
    object->setMesh(triangle.get());
    object->enableLighting();

    // Without a light the layer is made and left white.
    object->updateTree(nullptr, lights.get(), nullptr, 0.0);
    ASSERT_NE(object->vertexColors(), nullptr);
    EXPECT_EQ(object->vertexColors()->count(), 3u);
    EXPECT_EQ(object->vertexColors()->components(), 3);

    VylRef<VylLightDirectional> light(new VylLightDirectional());
    light->setDirectionValue(VylPoint3F(0, 0, -1));
    lights->addLight(light.get());
    object->setMesh(square.get());
    object->setAlpha(0.5f);
    // Showing the square instead, the layer follows the mesh and grows to 4 entries.
    object->updateTree(nullptr, lights.get(), nullptr, 0.0);
    ASSERT_NE(object->vertexColors(), nullptr);
    EXPECT_EQ(object->vertexColors()->count(), 4u);

    // Unlit again, a mesh without colours draws with none.
    object->disableLighting();
    // The dirty mark makes this update rebuild the colours after lighting is turned off.
    object->setColorsDirty(true);
    object->updateTree(nullptr, lights.get(), nullptr, 0.0);
    EXPECT_EQ(object->vertexColors(), nullptr);
}

TEST_F(ObjectScene, ALitTintedObjectWithoutVertexColoursKeepsItsColourFrameAfterFrame)
{
    VylRef<VylLightingManager> lights(new VylLightingManager());
    VylRef<VylLightDirectional> light(new VylLightDirectional());
    // Across the normals: each vertex keeps 0.2 + 0.8 / 2 = 0.6 of its colour.
    light->setDirectionValue(VylPoint3F(1, 0, 0));
    light->setIntensity(0.2f);
    lights->addLight(light.get());
    VylRef<VylMesh> square(meshfixtures::meshFromText(R"({"vertices_xyz": [-1,-1,0, 1,-1,0, 1,1,0, -1,1,0],
      "vertex_normals_xyz": [0,0,1, 0,0,1, 0,0,1, 0,0,1], "triangles": [0,1,2, 0,2,3]})"));
    VylRef<VylObject3D> object(new VylObject3D());
    object->setMesh(square.get());
    object->enableLighting();
    // Half red over white is (1, 0.5, 0.5); lit, (0.6, 0.3, 0.3).
    object->setColorRGBA(1.0f, 0.0f, 0.0f, 0.5f);
    // Three frames show the lit colour is rebuilt from the tint each time. Lighting last frame's
    // result again would give 0.36 × 255 ≈ 92 red on the second frame.
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // Projection is applied before the update and the view matrix after it, ahead of the draw.
        camera_->applyProjection();
        object->updateTree(nullptr, lights.get(), nullptr, 0.0);
        camera_->multiplyViewMatrix();
        object->drawTree();
        // 0.6 × 255 = 153 and 0.3 × 255 = 76.5, read as 77.
        expectMiddle(153, 77, 77);
    }
}

namespace {

class CountingDelegate : public VylObject3DDelegate {
public:
    void objectWillDraw(VylObject3D*) override { ++draws; }
    // Records how many update calls arrive and the time of the last one.
    void objectWillUpdate(VylObject3D*, VylLightingManager*, VylObjectRenderingManager*, double t) override
    {
        ++updates;
        time = t;
    }
    int draws = 0;
    int updates = 0;
    double time = 0.0;
};

}  // namespace

TEST_F(ObjectScene, TheDelegateHearsEachPassOfItsObject)
{
    CountingDelegate delegate;
    VylRef<VylObject3D> object(quad(0, 1, 1, 1));
    object->setDelegate(&delegate);
    // One update reaches the delegate once, with its time.
    object->update(nullptr, 0.25);
    EXPECT_EQ(delegate.updates, 1);
    EXPECT_EQ(delegate.time, 0.25);
    camera_->multiplyViewMatrix();
    object->drawTree();
    EXPECT_EQ(delegate.draws, 1);
    // Once disabled, neither update nor draw reaches the delegate, so both counts stay at 1.
    object->disable();
    object->update(nullptr, 0.5);
    object->drawTree();
    EXPECT_EQ(delegate.updates, 1);
    EXPECT_EQ(delegate.draws, 1);
}
