/*
 * Tests the child list, cloning, attaching, subtree setters and order comparators of VylObject3D.
 * The Family fixture builds a parent with three tagged children and keeps its own reference on
 * each child. A child's refCount of 2 therefore means the parent still holds it, and 1 means the
 * parent has let go. TearDown releases the parent first and then expects every fixture child back
 * at one reference, so a test that leaves extra holders on those children fails there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/VylPropertyDictionary.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/meshes/VylMeshShape.h"
#include "graphics3d/objects/VylAxisRotation.h"
#include "graphics3d/objects/VylObject3D.h"
#include "graphics3d/objects/VylSavedTransform.h"
#include "math/VylBoundingSpheres.h"
#include "math/VylColor4F.h"
#include "../meshes/MeshFixtures.h"

namespace {

// A parent holding three children tagged 1, 2, 2; the test keeps its own
// reference on every child, so counts show what the parent holds.
class Family : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Two children share tag 2 and sit next to each other, so tag lookup and tag removal are
        // tested against a duplicate.
        const uint32_t tags[] = {1, 2, 2};
        for (uint32_t tag : tags) {
            VylObject3D* child = new VylObject3D();
            child->setTag(tag);
            children_.push_back(child);
            // The parent takes its own reference, so each child leaves SetUp at refCount 2.
            parent_->addChild(child);
        }
    }
    void TearDown() override
    {
        // The parent goes first so that its holds on the children are dropped before the check
        // below; take() passes the pointer out of the VylRef for this explicit release.
        VylObject::releaseObject(parent_.take());
        for (VylObject3D* child : children_) {
            EXPECT_EQ(child->refCount(), 1);
            VylObject::releaseObject(child);
        }
    }
    VylRef<VylObject3D> parent_{new VylObject3D()};
    std::vector<VylObject3D*> children_;
};

}  // namespace

// Checks lookups, the two not-found codes, no-op removals and the reference the parent takes and
// drops.
TEST_F(Family, ChildListOperations)
{
    EXPECT_EQ(parent_->childCount(), 3u);
    EXPECT_EQ(children_[0]->refCount(), 2);
    // With two children tagged 2, the first match (index 1) is returned, not the last.
    EXPECT_EQ(parent_->childWithTag(2), children_[1]);
    EXPECT_EQ(parent_->lastChild(), children_[2]);
    // Null gives -1, while a real object that is not a child gives -2 on the next check, so
    // callers can tell the two apart.
    EXPECT_EQ(parent_->indexOfChild(nullptr), -1);
    VylRef<VylObject3D> stranger(new VylObject3D());
    EXPECT_EQ(parent_->indexOfChild(stranger.get()), -2);
    // Removing a non-child, or index 3 (one past the end of three), changes nothing.
    parent_->removeChild(stranger.get());
    parent_->removeChildAt(3);
    EXPECT_EQ(parent_->childCount(), 3u);

    // Inserting at index 1 puts stranger before the first child tagged 2, and the parent holds it
    // (refCount 2).
    parent_->insertChild(stranger.get(), 1);
    EXPECT_EQ(parent_->indexOfChild(stranger.get()), 1);
    EXPECT_EQ(stranger->refCount(), 2);
    parent_->removeChild(stranger.get());
    EXPECT_EQ(stranger->refCount(), 1);

    // Two adjacent children with the tag both go; the order of the rest stays.
    parent_->removeChildrenWithTag(2);
    EXPECT_EQ(parent_->childCount(), 1u);
    EXPECT_EQ(parent_->childAt(0), children_[0]);
    EXPECT_EQ(children_[1]->refCount(), 1);
    parent_->removeChild(children_[0]);
    // Removing the last child one by one drops the list itself. childCount, childAt and lastChild
    // then answer 0 or null on that null list.
    EXPECT_EQ(parent_->children(), nullptr);
    EXPECT_EQ(parent_->childCount(), 0u);
    EXPECT_EQ(parent_->childAt(0), nullptr);
    EXPECT_EQ(parent_->lastChild(), nullptr);
}

TEST_F(Family, ListsEmptiedByIndexOrTagStayAndCloneAsEmpty)
{
    // The lambdas capture nothing, so they convert to this plain function pointer.
    struct Case {
        const char* how;
        void (*empty)(VylObject3D* parent);
    };
    const Case cases[] = {
        {"by index", [](VylObject3D* parent) {
             // Removing index 0 until the count is zero takes the three children front to back.
             while (parent->childCount() > 0) {
                 parent->removeChildAt(0);
             }
         }},
        {"by tag", [](VylObject3D* parent) {
             parent->removeChildrenWithTag(1);
             parent->removeChildrenWithTag(2);
         }},
    };
    for (const Case& c : cases) {
        VylRef<VylObject3D> source(new VylObject3D());
        for (uint32_t i = 0; i < 3; ++i) {
            // Source shares the fixture children, which rise to refCount 3 until the list is
            // emptied.
            source->addChild(children_[i]);
        }
        c.empty(source.get());
        // Unlike removing the last child by object, emptying by index or by tag keeps an
        // allocated, empty list.
        ASSERT_NE(source->children(), nullptr) << c.how;
        EXPECT_EQ(source->childCount(), 0u);

        // A shallow copy of it gives the target an empty list of its own,
        // letting go of the target's children.
        VylRef<VylObject3D> target(new VylObject3D());
        VylRef<VylObject3D> own(new VylObject3D());
        target->addChild(own.get());
        source->cloneInto(0, 1, 0, target.get());
        ASSERT_NE(target->children(), nullptr) << c.how;
        EXPECT_EQ(target->childCount(), 0u);
        EXPECT_EQ(own->refCount(), 1);

        // removeAllChildren, unlike the emptying above, drops the list, so children() is null
        // again.
        source->removeAllChildren();
        EXPECT_EQ(source->children(), nullptr);
    }
}

TEST_F(Family, CloneIntoWithChildrenAddsTheClonesToTheTargetsOwn)
{
    VylRef<VylObject3D> target(new VylObject3D());
    VylRef<VylObject3D> own(new VylObject3D());
    target->addChild(own.get());
    // With the last argument 1, each of the three children is cloned and appended after the
    // target's own child: 1 + 3 = 4 children, with own kept first.
    parent_->cloneInto(0, 1, 1, target.get());
    ASSERT_EQ(target->childCount(), 4u);
    EXPECT_EQ(target->childAt(0), own.get());
    // Own is held by the test and the target, so it was kept, not released.
    EXPECT_EQ(own->refCount(), 2);
    EXPECT_EQ(target->childAt(1)->tag(), 1u);
    // The clone carries tag 1 from the first fixture child but is a separate object.
    EXPECT_NE(target->childAt(1), children_[0]);
    target->removeAllChildren();
    EXPECT_EQ(own->refCount(), 1);
}

TEST_F(Family, AttachKeepsAWorldPlacedChildWhereItWas)
{
    parent_->setPositionXYZ(10, 0, 0);
    parent_->setRotationXYZ(0, 90, 0);
    VylRef<VylObject3D> child(new VylObject3D());
    child->setPositionXYZ(12, 1, 0);
    // The expected local values are the world ones less the parent's: x 12 − 10 = 2 and rotation y
    // 0 − 90 = −90.
    parent_->attachChild(child.get(), 1, 1);
    EXPECT_EQ(child->position()->x(), 2.0f);
    EXPECT_EQ(child->rotationY(), -90.0f);
    VylRef<VylObject3D> plain(new VylObject3D());
    // With both flags 0 nothing is computed, and a child that never had a position keeps none.
    parent_->attachChild(plain.get(), 0, 0);
    EXPECT_EQ(plain->position(), nullptr);
    parent_->removeAllChildren();
    EXPECT_EQ(child->refCount(), 1);
}

TEST_F(Family, SubtreeOperationsReachTheirDepth)
{
    VylRef<VylObject3D> grandchild(new VylObject3D());
    children_[0]->addChild(grandchild.get());

    // With first argument 1, the children one level down get grey (red 0.5), while the grandchild
    // two levels down stays without a colour.
    parent_->setColorGreyRecursive(1, 0.5f);
    ASSERT_NE(children_[0]->color(), nullptr);
    EXPECT_EQ(children_[2]->color()->red(), 0.5f);
    EXPECT_EQ(grandchild->color(), nullptr);

    parent_->setLayerRecursive(3);
    parent_->setFaceVisibility(1, 1, 1);
    parent_->enableLighting();
    EXPECT_EQ(grandchild->layer(), 3);
    EXPECT_TRUE(grandchild->backFaceVisible());
    EXPECT_FALSE(grandchild->isLightingDisabled());
    parent_->disableLighting();
    EXPECT_TRUE(grandchild->isLightingDisabled());

    VylRef<VylMesh> withNormals(meshfixtures::meshFromText(R"({"vertices_xyz": [0,0,0, 1,0,0, 0,1,0],
      "vertex_normals_xyz": [0,0,1, 0,0,1, 0,0,1], "triangles": [0,1,2]})"));
    VylRef<VylMesh> bare(meshfixtures::meshFromText(meshfixtures::kQuad));
    children_[0]->setMesh(withNormals.get());
    children_[1]->setMesh(bare.get());
    // Only the child whose mesh has vertex normals is lit. The meshless parent and the child
    // showing the normal-less quad stay disabled from the call above.
    parent_->enableLightingWhereNormals(1, 1);
    EXPECT_TRUE(parent_->isLightingDisabled());
    EXPECT_FALSE(children_[0]->isLightingDisabled());
    EXPECT_TRUE(children_[1]->isLightingDisabled());

    // Argument 0 clears only the parent's own Visible bit; with 1 the clear reaches the
    // grandchild.
    parent_->clearVisible(0);
    EXPECT_FALSE(parent_->state() & VylObject3D::Visible);
    EXPECT_TRUE(grandchild->state() & VylObject3D::Visible);
    parent_->clearVisible(1);
    EXPECT_FALSE(grandchild->state() & VylObject3D::Visible);
    children_[0]->removeAllChildren();
}

TEST_F(Family, CloneSharesTheMeshAndTheChildren)
{
    VylRef<VylMesh> mesh(meshfixtures::meshFromText(meshfixtures::kQuad));
    parent_->setMesh(mesh.get());
    parent_->setName("rock");
    parent_->setTag(9);
    parent_->setOrder(-3);
    parent_->setPositionXYZ(1, 2, 3);
    parent_->setAxisRotationEnabled(true);
    parent_->axisRotation()->setAxisAngle(VylPoint3F(0, 1, 0), 1.0f);
    parent_->setColorRGBA(1, 0, 0, 1);
    parent_->setAlpha(0.5f);
    parent_->setBoundingSpheres(VylBoundingSpheres::kBounding);
    parent_->createProperties();
    VylPropertyDictionary::setInt(parent_->properties(), "speed", 4);
    parent_->saveTransform(1);

    // The copy starts at refCount 1, held only by the VylRef.
    VylRef<VylObject3D> copy(parent_->clone(0, 0));
    ASSERT_TRUE(copy);
    // clone appends " copy" to the name.
    EXPECT_STREQ(copy->name(), "rock copy");
    EXPECT_EQ(copy->refCount(), 1);
    EXPECT_EQ(copy->mesh(), mesh.get());
    // The mesh is shared, not copied: held by the test, the parent and the copy.
    EXPECT_EQ(mesh->refCount(), 3);
    EXPECT_EQ(copy->childCount(), 3u);
    for (VylObject3D* child : children_) {
        // The children are shared too: the test, the parent and the copy each hold one reference.
        EXPECT_EQ(child->refCount(), 3);
    }
    EXPECT_EQ(copy->tag(), 9u);
    EXPECT_EQ(copy->order(), -3);
    EXPECT_EQ(copy->position()->z(), 3.0f);
    // The axis rotation, colour and bounding spheres are separate objects in the copy, with the
    // same values.
    EXPECT_NE(copy->axisRotation(), parent_->axisRotation());
    EXPECT_EQ(copy->axisRotation()->angle(), 1.0f);
    EXPECT_EQ(copy->alpha(), 0.5f);
    EXPECT_NE(copy->color(), parent_->color());
    EXPECT_EQ(copy->color()->red(), 1.0f);
    EXPECT_NE(copy->boundingSpheres(), nullptr);
    EXPECT_NE(copy->boundingSpheres(), parent_->boundingSpheres());
    EXPECT_TRUE(VylPropertyDictionary::equalsInt(copy->properties(), "speed", 4));
    ASSERT_NE(copy->savedTransform(), nullptr);
    // The saved transform was taken at position (1, 2, 3), so its position part has y 2.
    EXPECT_EQ(copy->savedTransform()->part(VylSavedTransform::Position)->y(), 2.0f);
}

TEST_F(Family, CloneIntoCopiesTheMeshKeepsTheNameAndReleasesOldChildren)
{
    VylRef<VylMesh> mesh(meshfixtures::meshFromText(R"({
      "vertices_xyz": [0,0,0, 1,0,0, 0,1,0], "triangles": [0,1,2],
      "shapes": [{"name": "smile", "vertices_xyz": [0,2,0, 1,2,0, 0,3,0]}]})"));
    parent_->setMesh(mesh.get());
    parent_->setName("tree");

    VylRef<VylObject3D> target(new VylObject3D());
    VylRef<VylObject3D> old(new VylObject3D());
    target->addChild(old.get());
    target->setName("mine");
    // With PartsAll the target gets a mesh copy of its own (refCount 1), and the source mesh stays
    // at 2 (test and parent). The name is taken as is, without " copy". With last argument 0 the
    // target shares the fixture children and releases old.
    parent_->cloneInto(VylMesh::PartsAll, 1, 0, target.get());
    EXPECT_STREQ(target->name(), "tree");
    ASSERT_NE(target->mesh(), nullptr);
    EXPECT_NE(target->mesh(), mesh.get());
    EXPECT_EQ(target->mesh()->refCount(), 1);
    EXPECT_EQ(mesh->refCount(), 2);
    // The copy keeps the blend shapes.
    EXPECT_EQ(target->mesh()->shapeCount(), 1);
    EXPECT_EQ(target->childCount(), 3u);
    EXPECT_EQ(target->childAt(0), children_[0]);
    EXPECT_EQ(old->refCount(), 1);

    // With children, each child is a clone of its own.
    VylRef<VylObject3D> deep(parent_->clone(0, 1));
    // The name is set after the deep copy, so only the later clone shows "leaf copy": child clones
    // get the suffix too.
    children_[1]->setName("leaf");
    EXPECT_EQ(deep->childCount(), 3u);
    EXPECT_NE(deep->childAt(0), children_[0]);
    EXPECT_EQ(deep->childAt(0)->refCount(), 1);
    EXPECT_EQ(deep->childAt(0)->tag(), 1u);
    VylRef<VylObject3D> named(parent_->clone(0, 1));
    EXPECT_STREQ(named->childAt(1)->name(), "leaf copy");
    // Releases the target's shares of the fixture children so TearDown sees each at 1.
    target->removeAllChildren();
}

TEST(VylObject3DOrder, ComparatorsSortByOrderAndDepth)
{
    VylRef<VylObject3D> a(new VylObject3D());
    VylRef<VylObject3D> b(new VylObject3D());
    a->setOrder(-1);
    b->setOrder(2);
    a->setSortDepth(5.0f);
    b->setSortDepth(1.0f);
    // Orders −1 and 2 sort a first ascending. Depths 5 and 1 sort a after b ascending and first
    // descending.
    EXPECT_TRUE(VylObject3D::compareOrderAscending(a.get(), b.get()));
    EXPECT_FALSE(VylObject3D::compareOrderDescending(a.get(), b.get()));
    EXPECT_FALSE(VylObject3D::compareSortDepthAscending(a.get(), b.get()));
    EXPECT_TRUE(VylObject3D::compareSortDepthDescending(a.get(), b.get()));
}
