/*
 * Tests VylObjectRenderingManager: the update pass files visible objects into per-layer lists,
 * drawAll draws and empties them, and sortAll orders a list by its compare function and flags.
 */
#include <gtest/gtest.h>

#include "graphics3d/objects/VylObject3D.h"
#include "graphics3d/objects/VylObjectRenderingManager.h"
#include "ObjectScene.h"

namespace {

using objectscene::ObjectScene;
using Manager = VylObjectRenderingManager;

}  // namespace

TEST_F(ObjectScene, TheUpdatePassListsVisibleObjectsByLayerAndDrawAllEmptiesTheLists)
{
    // Two lists, 0 and 1; list(2) is null, and stray on layer 7 lands in neither list.
    VylRef<Manager> manager(new Manager(2));
    VylRef<VylObject3D> root(new VylObject3D());
    VylRef<VylObject3D> red(quad(0, 1, 0, 0));
    VylRef<VylObject3D> blue(quad(0, 0, 0, 1));
    VylRef<VylObject3D> hidden(quad(0, 0, 1, 0));
    VylRef<VylObject3D> stray(quad(0, 0, 1, 0));
    red->disableDepthTest();
    blue->disableDepthTest();
    hidden->hide();
    // Tree order puts blue under red; the lists put red (layer 1) last.
    root->addChild(blue.get());
    root->addChild(red.get());
    root->addChild(hidden.get());
    root->addChild(stray.get());
    red->setLayer(1);
    stray->setLayer(7);

    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        camera_->applyProjection();
        root->updateTreeNoLights(nullptr, manager.get(), 0.0);
        // List 0 holds blue then root, and hidden is not listed.
        ASSERT_EQ(manager->list(0)->objects.count(), 2u);
        EXPECT_EQ(manager->list(0)->objects[0], blue.get());
        EXPECT_EQ(manager->list(0)->objects[1], root.get());
        ASSERT_EQ(manager->list(1)->objects.count(), 1u);
        // The list holds red as a third reference, after the test and root.
        EXPECT_EQ(red->refCount(), 3);

        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        camera_->multiplyViewMatrix();
        manager->drawAll();
        // With depth tests off, red, drawn last from list 1, covers blue at the same depth.
        expectMiddle(255, 0, 0);
        EXPECT_EQ(manager->list(0)->objects.count(), 0u);
        // drawAll gives up the list's reference.
        EXPECT_EQ(red->refCount(), 2);
    }
    EXPECT_EQ(manager->list(2), nullptr);
}

TEST_F(ObjectScene, SortingByOrderAndByDistanceToTheNearPlane)
{
    VylRef<Manager> manager(new Manager());
    Manager::List* list = manager->list(0);
    VylRef<VylObject3D> near(quad(2, 1, 1, 1));
    VylRef<VylObject3D> far(quad(-3, 1, 1, 1));
    VylObject3D* dropped = quad(0, 1, 1, 1);
    near->setOrder(1);
    far->setOrder(5);
    update({near.get(), far.get(), dropped});
    manager->add(near.get());
    manager->add(far.get());
    manager->add(dropped);
    // Only the list holds dropped now.
    VylObject::releaseObject(dropped);

    list->compare = VylObject3D::compareOrderDescending;
    // After one sort, the Sort bit is cleared and SortOnce is left; order 5 sorts far first
    // descending.
    list->flags = Manager::Sort | Manager::SortOnce;
    manager->sortAll();
    EXPECT_EQ(list->objects[0], far.get());
    EXPECT_EQ(list->flags, uint32_t(Manager::SortOnce));
    EXPECT_EQ(list->objects.count(), 3u);

    // Depth sorting drops objects only the list holds and measures the rest.
    list->compare = VylObject3D::compareSortDepthAscending;
    list->flags = Manager::Sort | Manager::DepthFromCamera | Manager::DepthFromNearPlane;
    // Depth sorting drops dropped. Near's depth is 5 − 2 − 0.5 = 2.5 and far's is 5 + 3 − 0.5 =
    // 7.5, so ascending puts near first; without SortOnce the Sort bit stays set.
    manager->sortAll();
    ASSERT_EQ(list->objects.count(), 2u);
    EXPECT_EQ(list->objects[0], near.get());
    EXPECT_NEAR(near->sortDepth(), 5.0f - 2.0f - 0.5f, 1e-3f);
    EXPECT_NEAR(far->sortDepth(), 5.0f + 3.0f - 0.5f, 1e-3f);
    EXPECT_EQ(list->flags & Manager::Sort, uint32_t(Manager::Sort));
    // clearAll releases the list's references, leaving near with the test's alone.
    manager->clearAll();
    EXPECT_EQ(near->refCount(), 1);
}
