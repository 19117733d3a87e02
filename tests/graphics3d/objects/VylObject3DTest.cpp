/*
 * Unit tests for the 3D scene object that need no GL context. They check the defaults, points
 * created on demand, flags, order ranges and names, colour setters and colour messages, and
 * transform messages. They also check mesh references, shape-weight morphing, scene-file
 * properties, saved transforms and loading meshes from a data folder. Most tests are tables of
 * named cases, and each case makes a fresh object, acts on it and checks one result under
 * SCOPED_TRACE. Colour tests clear the colours-dirty mark before acting, so only the action under
 * test can set it again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/VylMessageIds.h"
#include "core/VylPropertyDictionary.h"
#include "core/VylTypeId.h"
#include "core/VylUtils.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/objects/VylAxisRotation.h"
#include "graphics3d/objects/VylObject3D.h"
#include "graphics3d/objects/VylShapedMesh.h"
#include "graphics3d/styles/VylBlending.h"
#include "math/VylColor3F.h"
#include "math/VylColor4F.h"
#include "math/VylGLMatrix4x4.h"
#include "math/VylPoint2F.h"
#include "math/VylQuaternion4F.h"
#include "../meshes/MeshFixtures.h"

namespace {

// ASSERT_NE stops only this helper on a null point, so a missing part is reported as a failure
// instead of being dereferenced; the coordinates are then compared as floats.
void expectObjectPoint(const VylPoint3F* p, float x, float y, float z)
{
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->x(), x);
    EXPECT_FLOAT_EQ(p->y(), y);
    EXPECT_FLOAT_EQ(p->z(), z);
}

// Same pattern as the point helper, for the four colour channels.
void expectColor(const VylColor4F* c, float r, float g, float b, float a)
{
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->red(), r);
    EXPECT_FLOAT_EQ(c->green(), g);
    EXPECT_FLOAT_EQ(c->blue(), b);
    EXPECT_FLOAT_EQ(c->alpha(), a);
}

}  // namespace

TEST(VylObject3D, ANewObjectCullsBackFacesBlendsWithAlphaAndTestsDepthWithLess)
{
    VylRef<VylObject3D> object(new VylObject3D());
    EXPECT_EQ(object->typeId(), VylTypeId::Object3D);
    // Only CullBack is set at start: back faces are hidden and front faces shown.
    EXPECT_EQ(object->flags(), VylObject3D::CullBack);
    EXPECT_FALSE(object->backFaceVisible());
    EXPECT_TRUE(object->frontFaceVisible());
    EXPECT_EQ(object->blending(), VylBlending::Alpha);
    EXPECT_EQ(object->depthFunction(), VylObject3D::DepthLess);
    EXPECT_FALSE(object->isDepthMaskDisabled());
    // A new object starts visible, with both colours and transform marked dirty.
    EXPECT_EQ(object->state(), VylObject3D::Visible | VylObject3D::ColorsDirty | VylObject3D::TransformDirty);
    EXPECT_EQ(object->alpha(), 1.0f);
    EXPECT_EQ(object->colorAlpha(), 1.0f);
    EXPECT_EQ(object->scaleFactor(), 1.0f);
    EXPECT_EQ(object->name(), nullptr);
    EXPECT_EQ(object->nameHash(), 0u);
    // The matrix exists from the start but holds sixteen zeros, not the identity.
    ASSERT_NE(object->matrix(), nullptr);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(object->matrix()->elements()[i], 0.0);
    }
}

TEST(VylObject3D, SingleComponentSettersCreateTheirDefaults)
{
    struct Case {
        const char* name;
        std::function<void(VylObject3D*)> set;
        std::function<const VylPoint3F*(VylObject3D*)> part;
        VylPoint3F expected;
    };
    const auto position = [](VylObject3D* o) { return o->position(); };
    const auto rotation = [](VylObject3D* o) { return o->rotation(); };
    const auto scale = [](VylObject3D* o) { return o->scale(); };
    // Setting one component creates the missing point with defaults of 0 for position and rotation
    // and 1 for scale, so setScaleY(2) gives (1, 2, 1). Add and subtract also start from those
    // defaults: subtracting (1, 2, 3) from a new position gives (-1, -2, -3).
    const Case cases[] = {
        {"positionX", [](VylObject3D* o) { o->setPositionX(5); }, position, {5, 0, 0}},
        {"positionXY", [](VylObject3D* o) { o->setPositionXY(1, 2); }, position, {1, 2, 0}},
        {"subtractPosition", [](VylObject3D* o) { o->subtractPosition({1, 2, 3}); }, position, {-1, -2, -3}},
        {"addPosition", [](VylObject3D* o) { o->addPosition({1, 2, 3}); }, position, {1, 2, 3}},
        {"rotationZ", [](VylObject3D* o) { o->setRotationZ(30); }, rotation, {0, 0, 30}},
        {"addRotationY", [](VylObject3D* o) { o->addRotationY(10); }, rotation, {0, 10, 0}},
        {"subtractRotation", [](VylObject3D* o) { o->subtractRotation({1, 2, 3}); }, rotation, {-1, -2, -3}},
        {"scaleY", [](VylObject3D* o) { o->setScaleY(2); }, scale, {1, 2, 1}},
        {"scaleUniform", [](VylObject3D* o) { o->setScaleUniform(3); }, scale, {3, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VylRef<VylObject3D> object(new VylObject3D());
        c.set(object.get());
        const VylPoint3F* p = c.part(object.get());
        expectObjectPoint(p, c.expected.x(), c.expected.y(), c.expected.z());
    }
}

TEST(VylObject3D, NullDeletesPositionAndScaleButKeepsTheRotation)
{
    VylRef<VylObject3D> object(new VylObject3D());
    object->setPositionXYZ(1, 2, 3);
    object->setRotationXYZ(4, 5, 6);
    object->setScaleXYZ(2, 1, 0.5f);
    // With scale (2, 1, 0.5) the single scale factor reads 2.
    EXPECT_EQ(object->scaleFactor(), 2.0f);
    // A null rotation is ignored, while null position and scale delete those points; the component
    // getters then answer the defaults, 0 for position x and 1 for scale z.
    object->setRotation(nullptr);
    object->setPosition(nullptr);
    object->setScale(nullptr);
    EXPECT_EQ(object->position(), nullptr);
    EXPECT_EQ(object->scale(), nullptr);
    expectObjectPoint(object->rotation(), 4, 5, 6);
    EXPECT_EQ(object->positionX(), 0.0f);
    EXPECT_EQ(object->scaleZ(), 1.0f);

    object->setPositionXYZ(1, 1, 1);
    object->setAxisRotationEnabled(true);
    object->setScaleUniform(2);
    // clearTransform drops position, scale and the axis rotation, but the rotation point survives.
    object->clearTransform();
    EXPECT_EQ(object->position(), nullptr);
    EXPECT_EQ(object->scale(), nullptr);
    EXPECT_EQ(object->axisRotation(), nullptr);
    EXPECT_NE(object->rotation(), nullptr);
}

TEST(VylObject3D, VisibilityAndFlagSetters)
{
    VylRef<VylObject3D> object(new VylObject3D());
    // 0 and -1 both hide; 1 shows again.
    object->setVisible(0);
    EXPECT_TRUE(object->isHidden());
    object->setVisible(-1);
    EXPECT_TRUE(object->isHidden());
    object->setVisible(1);
    EXPECT_FALSE(object->isHidden());
    // A value of 7 counts as disabled, which also counts as disabled-or-hidden; 0 enables.
    object->setDisabled(7);
    EXPECT_TRUE(object->isDisabledOrHidden());
    object->setDisabled(0);
    EXPECT_FALSE(object->isDisabled());

    // After setLookAt(true, true) the object looks at the camera; after setLookAt(true, false) it
    // looks at a point and no longer at the camera.
    object->setLookAt(true, true);
    EXPECT_TRUE(object->isLookingAt(true));
    object->setLookAt(true, false);
    EXPECT_TRUE(object->isLookingAt(false));
    EXPECT_FALSE(object->isLookingAt(true));
    // Hiding both sides sets both cull flags together.
    object->setFaceVisibility(0, 0);
    EXPECT_EQ(object->flags() & (VylObject3D::CullFront | VylObject3D::CullBack),
              VylObject3D::CullFront | VylObject3D::CullBack);
    // compareOrderToRange answers -1 below the range, 1 above it and 0 inside; a new object's
    // order falls below 1, and order 3 counts as inside, so the upper bound is included.
    EXPECT_EQ(object->compareOrderToRange(1, 3), -1);
    object->setOrder(4);
    EXPECT_EQ(object->compareOrderToRange(1, 3), 1);
    object->setOrder(3);
    EXPECT_EQ(object->compareOrderToRange(1, 3), 0);

    // The name is kept along with its VylUtils::hashString hash; an empty name clears the name to
    // null.
    object->setName("rock");
    EXPECT_STREQ(object->name(), "rock");
    EXPECT_EQ(object->nameHash(), VylUtils::hashString("rock"));
    object->setName("");
    EXPECT_EQ(object->name(), nullptr);
}

// Every colour setter and colour message, with the dirty mark it must leave.
TEST(VylObject3D, ColourSettersAndMessagesMarkTheColoursDirtyOnlyOnChange)
{
    struct Case {
        const char* name;
        std::function<void(VylObject3D*)> prepare;
        std::function<void(VylObject3D*)> act;
        bool dirty;
    };
    const auto none = [](VylObject3D*) {};
    const auto grey = [](VylObject3D* o) { o->setColorRGBA(0.5f, 0.5f, 0.5f, 0.25f); };
    // Static, so the capture-free lambdas in the table can take their addresses.
    static float half = 0.5f;
    static float one = 1.0f;
    static VylColor3F red(1, 0, 0);
    static VylColor4F blue(0, 0, 1, 1);
    // Builds an action that sends one message with the given id, parameter and data pointer, all
    // captured by value.
    const auto send = [](uint16_t id, uint32_t param, void* data) {
        return [=](VylObject3D* o) { o->handleMessage(nullptr, id, param, data); };
    };
    // setColor(nullptr) marks dirty even on an object with no colour. setColorGrey compares only
    // the grey, so the same grey over another alpha is no change. The same red over alpha 0.5
    // counts as a change. setColorMode marks dirty only when a colour exists. The GreyAlt message
    // with parameter 255 and ColorRGBA with parameter 2 change nothing. The Alpha message with
    // null data or an equal alpha leaves the mark clear.
    const Case cases[] = {
        {"setColor new", none, [](VylObject3D* o) { o->setColor(&blue); }, true},
        {"setColor equal", [](VylObject3D* o) { o->setColor(&blue); }, [](VylObject3D* o) { o->setColor(&blue); },
         false},
        {"setColor null without colour", none, [](VylObject3D* o) { o->setColor(nullptr); }, true},
        {"setColorGrey same grey, other alpha", grey, [](VylObject3D* o) { o->setColorGrey(0.5f); }, false},
        {"setColorGrey other grey", grey, [](VylObject3D* o) { o->setColorGrey(0.6f); }, true},
        {"setColor3F equal", [](VylObject3D* o) { o->setColorRGB(1, 0, 0); },
         [](VylObject3D* o) { o->setColor3F(&red); }, false},
        {"setColor3F over alpha", [](VylObject3D* o) { o->setColorRGBA(1, 0, 0, 0.5f); },
         [](VylObject3D* o) { o->setColor3F(&red); }, true},
        {"setColorAlpha", none, [](VylObject3D* o) { o->setColorAlpha(0.5f); }, true},
        {"removeColor", none, [](VylObject3D* o) { o->removeColor(); }, true},
        {"setAlpha equal", none, [](VylObject3D* o) { o->setAlpha(1.0f); }, false},
        {"setColorMode without colour", none, [](VylObject3D* o) { o->setColorMode(3); }, false},
        {"setColorMode with colour", grey, [](VylObject3D* o) { o->setColorMode(3); }, true},
        {"layer index", none, [](VylObject3D* o) { o->setVertexColorsLayerIndex(1); }, true},
        {"message 9 grey", none, send(VylMessageId::Grey, 0, &half), true},
        {"message 13 param 255 ignored", none, send(VylMessageId::GreyAlt, 255, &half), false},
        {"message 10 param 1", none, send(VylMessageId::ColorRGB, 1, &red), true},
        {"message 11 param 2 ignored", none, send(VylMessageId::ColorRGBA, 2, &blue), false},
        {"message 14 same alpha", none, send(VylMessageId::Alpha, 0, &one), false},
        {"message 14 new alpha", none, send(VylMessageId::Alpha, 0, &half), true},
        {"message 14 null data", none, send(VylMessageId::Alpha, 0, nullptr), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VylRef<VylObject3D> object(new VylObject3D());
        c.prepare(object.get());
        // Clearing the mark after prepare leaves only the action able to set it.
        object->setColorsDirty(false);
        c.act(object.get());
        EXPECT_EQ(object->colorsDirty(), c.dirty);
    }
}

TEST(VylObject3D, ColourValuesAfterSetters)
{
    VylRef<VylObject3D> object(new VylObject3D());
    // Setting only the alpha creates a white colour, so it reads (1, 1, 1, 0.5).
    object->setColorAlpha(0.5f);
    expectColor(object->color(), 1, 1, 1, 0.5f);
    EXPECT_EQ(object->colorAlpha(), 0.5f);
    // setColorGrey sets the alpha back to 1 as well as the grey.
    object->setColorGrey(0.25f);
    expectColor(object->color(), 0.25f, 0.25f, 0.25f, 1);
    const float rgba[4] = {0.1f, 0.2f, 0.3f, 0.4f};
    object->setColorFromArray(rgba);
    expectColor(object->color(), 0.1f, 0.2f, 0.3f, 0.4f);
    // Disabling keeps the colour, but effectiveColor answers null; enabling hands back the same
    // colour object.
    object->disableObjectColor();
    EXPECT_EQ(object->effectiveColor(), nullptr);
    object->enableObjectColor();
    EXPECT_EQ(object->effectiveColor(), object->color());
    // A null array removes the colour entirely.
    object->setColorFromArray(nullptr);
    EXPECT_EQ(object->color(), nullptr);
}

TEST(VylObject3D, TransformMessages)
{
    VylRef<VylObject3D> object(new VylObject3D());
    VylPoint2F xy(1, 2);
    VylPoint3F xyz(3, 4, 5);
    float v = 7.0f;
    struct Case {
        uint16_t id;
        void* data;
        std::function<void(VylObject3D*)> check;
    };
    // The cases run in order on one object, so each check sees the earlier messages. Position2DAlt
    // leaves z at 0. Y then sets 7 over the position (3, 4, 5). ScaleXY keeps the earlier z of 7,
    // giving (1, 2, 7). ScaleXEqualsY with 7 ends at (7, 7, 7).
    const Case cases[] = {
        {VylMessageId::Position2DAlt, &xy, [](VylObject3D* o) { expectObjectPoint(o->position(), 1, 2, 0); }},
        {VylMessageId::Position3D, &xyz, [](VylObject3D* o) { expectObjectPoint(o->position(), 3, 4, 5); }},
        {VylMessageId::Y, &v, [](VylObject3D* o) { expectObjectPoint(o->position(), 3, 7, 5); }},
        {VylMessageId::RotationX, &v, [](VylObject3D* o) { expectObjectPoint(o->rotation(), 7, 0, 0); }},
        {VylMessageId::Rotation, &xyz, [](VylObject3D* o) { expectObjectPoint(o->rotation(), 3, 4, 5); }},
        {VylMessageId::ScaleZ, &v, [](VylObject3D* o) { expectObjectPoint(o->scale(), 1, 1, 7); }},
        {VylMessageId::ScaleXY, &xy, [](VylObject3D* o) { expectObjectPoint(o->scale(), 1, 2, 7); }},
        {VylMessageId::ScaleXEqualsY, &v, [](VylObject3D* o) { expectObjectPoint(o->scale(), 7, 7, 7); }},
        {VylMessageId::ScaleXYZ, &xyz, [](VylObject3D* o) { expectObjectPoint(o->scale(), 3, 4, 5); }},
        {VylMessageId::RotationAxis, &xyz, [](VylObject3D* o) {
             // The RotationAxis message creates the axis rotation; the RotationAngle case relies
             // on it existing already.
             ASSERT_NE(o->axisRotation(), nullptr);
             expectObjectPoint(o->axisRotation()->axis(), 3, 4, 5);
         }},
        {VylMessageId::RotationAngle, &v, [](VylObject3D* o) { EXPECT_EQ(o->axisRotation()->angle(), 7.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        object->handleMessage(nullptr, c.id, 0, c.data);
        c.check(object.get());
    }
    VylQuaternion4F q;
    q.setIdentity();
    // A quaternion message drops the axis, as setQuaternion does on VylAxisRotation.
    object->handleMessage(nullptr, VylMessageId::Quaternion, 0, &q);
    EXPECT_EQ(object->axisRotation()->axis(), nullptr);

    // Hide reads an int8_t through the data pointer: 1 disables the object, 0 enables it.
    int8_t off = 1;
    object->handleMessage(nullptr, VylMessageId::Hide, 0, &off);
    EXPECT_TRUE(object->isDisabled());
    off = 0;
    object->handleMessage(nullptr, VylMessageId::Hide, 0, &off);
    EXPECT_FALSE(object->isDisabled());
    // Ids past the last one are ignored.
    object->handleMessage(nullptr, 55, 0, &xyz);
    // The position still holds the value left by the Y case.
    expectObjectPoint(object->position(), 3, 7, 5);
}

TEST(VylObject3D, MeshMessageAndSettersHoldOneReference)
{
    VylRef<VylMesh> mesh(meshfixtures::meshFromText(meshfixtures::kQuad));
    {
        VylRef<VylObject3D> object(new VylObject3D());
        object->setColorsDirty(false);
        // The Mesh message takes the mesh as its data pointer, adds one reference (count 2 with
        // the test's) and marks the colours dirty.
        object->handleMessage(nullptr, VylMessageId::Mesh, 0, mesh.get());
        EXPECT_EQ(object->mesh(), mesh.get());
        EXPECT_EQ(mesh->refCount(), 2);
        EXPECT_TRUE(object->colorsDirty());
        // setMesh with the mesh already held answers 1 and adds no reference; after removeMesh the
        // same call answers 0.
        EXPECT_EQ(object->setMesh(mesh.get()), 1);
        EXPECT_EQ(mesh->refCount(), 2);
        object->removeMesh();
        EXPECT_EQ(mesh->refCount(), 1);
        EXPECT_EQ(object->setMesh(mesh.get()), 0);
    }
    // Destroying the object releases its reference, leaving only the test's.
    EXPECT_EQ(mesh->refCount(), 1);
}

TEST(VylObject3D, ShapeWeightMessageMakesAShapedMeshOverTheOldMesh)
{
    VylRef<VylMesh> mesh(meshfixtures::meshFromText(R"({
      "vertices_xyz": [0,0,0, 1,0,0, 0,1,0], "triangles": [0,1,2],
      "shapes": [{"name": "smile", "vertices_xyz": [0,2,0, 1,2,0, 0,3,0]}]})"));
    VylRef<VylObject3D> object(new VylObject3D());
    float weight = 0.5f;
    // The parameter is the shape's name hash; without a mesh the weight message does nothing.
    object->handleMessage(nullptr, VylMessageId::ShapeWeight, VylUtils::hashString("smile"), &weight);
    EXPECT_EQ(object->mesh(), nullptr);

    object->setMesh(mesh.get());
    object->setColorsDirty(false);
    // With a mesh, the object replaces it with a new shaped mesh over the original: the object
    // holds the only reference to the shaped mesh, which holds one on the original (count 2).
    object->handleMessage(nullptr, VylMessageId::ShapeWeight, VylUtils::hashString("smile"), &weight);
    ASSERT_NE(object->mesh(), mesh.get());
    EXPECT_EQ(object->mesh()->meshKind(), VylMesh::KindShaped);
    EXPECT_TRUE(object->colorsDirty());
    VylShapedMesh* shaped = static_cast<VylShapedMesh*>(object->mesh());
    EXPECT_EQ(shaped->refCount(), 1);
    EXPECT_EQ(shaped->source(), mesh.get());
    EXPECT_EQ(mesh->refCount(), 2);
    // Weight 0.5 moves vertex 2 from y 1 towards the shape's 3: 1 + 0.5 * (3 - 1) = 2.
    EXPECT_FLOAT_EQ(shaped->vertices()[2].y(), 2.0f);

    // The next weight goes to the same shaped mesh and morphs it further.
    weight = 1.0f;
    // The second message reuses the same shaped mesh, and weight 1 takes vertex 2 all the way to
    // 3.
    object->handleMessage(nullptr, VylMessageId::ShapeWeight, VylUtils::hashString("smile"), &weight);
    EXPECT_EQ(object->mesh(), shaped);
    EXPECT_FLOAT_EQ(shaped->vertices()[2].y(), 3.0f);
    // The original mesh's vertex stays at y 1.
    EXPECT_FLOAT_EQ(mesh->vertices()[2].y(), 1.0f);
}

TEST(VylObject3D, SceneFilePropertiesSetBlendingFacesLookAtAndDepth)
{
    struct Case {
        const char* name;
        std::function<void(VylPropertyDictionary*)> fill;
        std::function<void(VylObject3D*)> check;
    };
    using D = VylPropertyDictionary;
    // An unknown blending string gives None, while a non-string value leaves the default Alpha. An
    // unknown face string leaves only CullBack set. depth_test is off both for the integer 0 and
    // for the text false.
    const Case cases[] = {
        {"blending additive", [](D* d) { D::setString(d, "blending", "additive"); },
         [](VylObject3D* o) { EXPECT_EQ(o->blending(), VylBlending::Additive); }},
        {"blending unknown", [](D* d) { D::setString(d, "blending", "glow"); },
         [](VylObject3D* o) { EXPECT_EQ(o->blending(), VylBlending::None); }},
        {"blending not a string", [](D* d) { D::setInt(d, "blending", 3); },
         [](VylObject3D* o) { EXPECT_EQ(o->blending(), VylBlending::Alpha); }},
        {"faces front", [](D* d) { D::setString(d, "face_visibility", "front"); },
         [](VylObject3D* o) {
             EXPECT_TRUE(o->frontFaceVisible());
             EXPECT_FALSE(o->backFaceVisible());
         }},
        {"faces back", [](D* d) { D::setString(d, "face_visibility", "back"); },
         [](VylObject3D* o) {
             EXPECT_FALSE(o->frontFaceVisible());
             EXPECT_TRUE(o->backFaceVisible());
         }},
        {"faces unknown", [](D* d) { D::setString(d, "face_visibility", "sideways"); },
         [](VylObject3D* o) { EXPECT_EQ(o->flags(), VylObject3D::CullBack); }},
        {"look at camera", [](D* d) { D::setString(d, "look_at", "camera"); },
         [](VylObject3D* o) { EXPECT_TRUE(o->isLookingAt(true)); }},
        {"look at point", [](D* d) { D::setString(d, "look_at", "point"); },
         [](VylObject3D* o) { EXPECT_EQ(o->flags() & 0x1800, VylObject3D::LookAt); }},
        {"depth mask false", [](D* d) { D::setBool(d, "depth_mask", false); },
         [](VylObject3D* o) { EXPECT_TRUE(o->isDepthMaskDisabled()); }},
        {"depth mask true", [](D* d) { D::setBool(d, "depth_mask", true); },
         [](VylObject3D* o) { EXPECT_FALSE(o->isDepthMaskDisabled()); }},
        {"depth test 0", [](D* d) { D::setInt(d, "depth_test", 0); },
         [](VylObject3D* o) { EXPECT_TRUE(o->isDepthTestDisabled()); }},
        {"depth test text", [](D* d) { D::setString(d, "depth_test", "false"); },
         [](VylObject3D* o) { EXPECT_TRUE(o->isDepthTestDisabled()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VylRef<VylObject3D> object(new VylObject3D());
        // createProperties answers Created the first time and Present after, keeping one
        // dictionary; applyProperties reads that dictionary after the case fills it.
        EXPECT_EQ(object->createProperties(), VylObject3D::Created);
        EXPECT_EQ(object->createProperties(), VylObject3D::Present);
        c.fill(object->properties());
        object->applyProperties();
        c.check(object.get());
    }
}

TEST(VylObject3D, SavedTransformRestoresOnlySavedPartsTheObjectHas)
{
    VylRef<VylObject3D> object(new VylObject3D());
    // Restoring slot 7 before anything was saved creates no position.
    object->restoreTransform(7);
    EXPECT_EQ(object->position(), nullptr);

    object->setPositionXYZ(1, 2, 3);
    object->setRotationXYZ(10, 20, 30);
    object->setScaleUniform(2);
    // Saving into slot 7 records position, rotation and scale; the changes that follow are undone
    // by the restore.
    object->saveTransform(7);
    object->setPositionXYZ(9, 9, 9);
    object->setRotationX(0);
    object->setScaleX(5);
    object->restoreTransform(7);
    expectObjectPoint(object->position(), 1, 2, 3);
    expectObjectPoint(object->rotation(), 10, 20, 30);
    expectObjectPoint(object->scale(), 2, 2, 2);

    object->clearSavedTransform(1);
    object->setPositionXYZ(4, 4, 4);
    // After clearSavedTransform(1), restoring with 1 leaves the new position (4, 4, 4) alone.
    object->restoreTransform(1);
    expectObjectPoint(object->position(), 4, 4, 4);
    object->setPosition(nullptr);
    // Restoring does not recreate a point the object no longer has, so the deleted position stays
    // null.
    object->restoreTransform(2);
    EXPECT_EQ(object->position(), nullptr);
    // Deleting the saved transform leaves savedTransform answering null.
    object->deleteSavedTransform();
    EXPECT_EQ(object->savedTransform(), nullptr);
}

TEST(VylObject3D, LoadMeshSharesTheFileMeshOrReportsTheFailure)
{
    meshfixtures::DataFolder data;
    // Writes the quad fixture text as a mesh file under the data folder.
    ASSERT_TRUE(data.write("data/meshes/rock.vms", meshfixtures::kQuad));
    const std::string rock = data.path("data/meshes/rock.vms");
    VylRef<VylObject3D> first(new VylObject3D());
    VylRef<VylObject3D> second(new VylObject3D());
    ASSERT_EQ(first->loadMesh(rock.c_str()), 0);
    ASSERT_EQ(second->loadMesh(rock.c_str()), 0);
    // Two loads of the same path share one mesh object, held twice.
    EXPECT_EQ(first->mesh(), second->mesh());
    EXPECT_EQ(first->mesh()->refCount(), 2);
    EXPECT_EQ(first->mesh()->vertexCount(), 4u);

    second->setColorsDirty(false);
    // A failed load answers kMeshNotLoaded and also drops the mesh held before, leaving the first
    // object as its only holder.
    EXPECT_EQ(second->loadMesh(data.path("data/meshes/none.vms").c_str()), VylObject3D::kMeshNotLoaded);
    EXPECT_EQ(second->mesh(), nullptr);
    EXPECT_EQ(first->mesh()->refCount(), 1);
    // A null path fails with the same answer.
    EXPECT_EQ(second->loadMesh(nullptr), VylObject3D::kMeshNotLoaded);
}
