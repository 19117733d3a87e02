/*
 * Tests check how a 3D scene runs its timed actions, keeps its object and camera lists, lets a
 * delegate swap loaded objects and cameras, looks up actions, and moves additive objects to the
 * end of its list. Most checks read list positions and reference counts. A count of 2 means the
 * test's VylRef plus the scene's own reference. CountingObject reports each update pass and can
 * ask to be removed. `named` builds plain objects with a name, tag and order. TimedScene gives
 * each test one action driven by a RecordingUpdater.
 */
#include <gtest/gtest.h>

#include "core/VylProgress.h"
#include "core/VylUpdateResult.h"
#include "core/VylWeakRef.h"
#include "graphics3d/VylCamera3D.h"
#include "graphics3d/objects/VylObject3D.h"
#include "graphics3d/scenes/VylScene3D.h"
#include "graphics3d/scenes/VylScene3DAction.h"
#include "graphics3d/scenes/VylScene3DDelegate.h"
#include "graphics3d/styles/VylBlending.h"
#include "SceneFixtures.h"

namespace {

using scenefixtures::RecordingUpdater;

// An object that counts its update passes and may declare itself finished.
class CountingObject : public VylObject3D {
public:
    // `finishes` fixes the result that updateTree returns on every pass, so one instance either
    // always stays or leaves on its first pass.
    explicit CountingObject(bool finishes) : finishes_(finishes) {}
    // Ignores all of its arguments. It only counts the call and answers Finished or GoOn, so the
    // scene's update pass can be seen keeping or dropping the object.
    int32_t updateTree(VylObject*, VylLightingManager*, VylObjectRenderingManager*, double) override
    {
        ++updates;
        return finishes_ ? VylUpdateResult::Finished : VylUpdateResult::GoOn;
    }
    int updates = 0;

private:
    bool finishes_;
};

// The caller gets the creation reference and must hand it to a VylRef or release it. Tag and order
// default to 0, which keeps objects made without them equal in lookups and sorting.
VylObject3D* named(const char* name, uint32_t tag = 0, int16_t order = 0)
{
    VylObject3D* object = new VylObject3D();
    object->setName(name);
    object->setTag(tag);
    object->setOrder(order);
    return object;
}

// A scene of `loops` passes over `length` seconds with one action from time 0.
class TimedScene : public ::testing::Test {
protected:
    // Each test starts with the updater attached to the action and the action in the scene. No
    // timeline is set yet, so until a test calls setTimeProgress the scene has no time to pass to
    // the action.
    void SetUp() override
    {
        action_->setUpdater(updater_.get());
        scene_->addAction(action_.get());
    }
    VylRef<VylScene3D> scene_{new VylScene3D()};
    VylRef<RecordingUpdater> updater_{new RecordingUpdater(100.0f)};
    VylRef<VylScene3DAction> action_{new VylScene3DAction()};
};

}  // namespace

TEST_F(TimedScene, WrapsToTimeZeroExactlyAndEndsAfterItsLastLoop)
{
    // Two loops of 2 seconds each. A null result would mean no timeline was created, and every
    // later step would be meaningless.
    ASSERT_NE(scene_->setTimeProgress(2, 0, 2.0f), nullptr);
    // Six frames of 0.3 s reach 1.8 s, which is still inside the first loop, so each frame runs
    // the action once.
    for (int frame = 0; frame < 6; ++frame) {
        scene_->update(nullptr, 0.3);
    }
    EXPECT_EQ(updater_->steps.size(), 6u);
    // 2.1 s: the tenth of a second past the end is dropped and the action
    // starts over at 0.
    scene_->update(nullptr, 0.3);
    EXPECT_EQ(scene_->timeProgress()->position(), 0.0f);
    EXPECT_EQ(updater_->rewinds, 1);
    ASSERT_EQ(updater_->steps.size(), 7u);
    EXPECT_EQ(updater_->steps.back(), 0.0f);

    // Starting from 0, seven frames reach 2.1 s in the last loop. The position stops at 2.0 and
    // that frame still runs the action, giving 7 + 7 = 14 steps.
    for (int frame = 0; frame < 7; ++frame) {
        scene_->update(nullptr, 0.3);
    }
    // The last loop ended: one more run at the final position, then none.
    EXPECT_EQ(scene_->timeProgress()->position(), 2.0f);
    EXPECT_EQ(updater_->steps.size(), 14u);
    // Once the last loop has ended, further frames run nothing.
    scene_->update(nullptr, 0.3);
    EXPECT_EQ(updater_->steps.size(), 14u);
}

TEST_F(TimedScene, PausedOrTimelessScenesRunNoAction)
{
    scene_->update(nullptr, 0.5);
    EXPECT_TRUE(updater_->steps.empty());

    // One loop of 5 seconds.
    ASSERT_NE(scene_->setTimeProgress(1, 0, 5.0f), nullptr);
    // Right after the rewind the timeline does not advance, so the half-second frame never reaches
    // the action.
    scene_->rewind(1);
    scene_->update(nullptr, 0.5);
    EXPECT_TRUE(updater_->steps.empty());

    // resetDirection lets time move again. The two frames give steps at 0.5 and 1.0.
    scene_->timeProgress()->resetDirection();
    scene_->update(nullptr, 0.5);
    scene_->update(nullptr, 0.5);
    ASSERT_EQ(updater_->steps.size(), 2u);
    // Time advances before the action runs, so the first frame reports 0.5 and not 0.
    EXPECT_FLOAT_EQ(updater_->steps[0], 0.5f);

    // Rewinding pauses at 0 and sends the action back to waiting.
    scene_->rewind(1);
    EXPECT_EQ(action_->state(), VylScene3DAction::Waiting);
    EXPECT_EQ(scene_->timeProgress()->position(), 0.0f);
    scene_->update(nullptr, 0.5);
    EXPECT_EQ(updater_->steps.size(), 2u);
}

// The middle object finishes during the pass. The list shrinks from 3 to 2, and the object after
// it is still updated once, so removing an entry does not skip its neighbour.
TEST(Scene3D, FinishedObjectsLeaveDuringTheUpdatePass)
{
    VylRef<VylScene3D> scene(new VylScene3D());
    VylRef<CountingObject> first(new CountingObject(false));
    VylRef<CountingObject> finished(new CountingObject(true));
    VylRef<CountingObject> last(new CountingObject(false));
    for (VylObject3D* object : {static_cast<VylObject3D*>(first.get()), static_cast<VylObject3D*>(finished.get()),
                                static_cast<VylObject3D*>(last.get())}) {
        scene->addObject(object);
    }
    // The test's VylRef plus the reference the scene took in addObject.
    EXPECT_EQ(finished->refCount(), 2);
    scene->updateObjects(nullptr, nullptr, nullptr, 0.1);
    EXPECT_EQ(scene->objectCount(), 2u);
    EXPECT_EQ(scene->objectAt(1), last.get());
    EXPECT_EQ(last->updates, 1);
    // The scene released its reference when it removed the finished object.
    EXPECT_EQ(finished->refCount(), 1);
}

TEST(Scene3D, DelegateReplacementsAreTakenOver)
{
    // Replaces objects named "stand-in" and every camera.
    class Swapper : public VylScene3DDelegate {
    public:
        // The returned camera is new on every call. The scene stores it in place of the one that
        // was passed in.
        VylCamera* cameraForLoadedCamera(VylCamera*) override { return new VylCamera3D(); }
        // Returns nullptr to keep the loaded object, or a fresh object named "actor" to take its
        // place.
        VylObject3D* objectForLoadedObject(VylObject3D* object) override
        {
            const char* name = object->name();
            return name && std::string(name) == "stand-in" ? named("actor") : nullptr;
        }
    } swapper;
    VylRef<VylScene3D> scene(new VylScene3D());
    scene->setDelegate(&swapper);

    VylObject3D* original = named("stand-in");
    // The weak reference shows whether the first object is destroyed once the test lets go of it.
    VylWeakRef* watch = VylWeakRef::hold(original->weakRef());
    VylRef<VylObject3D> kept(named("kept"));
    scene->addObject(original);
    scene->addObject(kept.get());
    // The scene stored the delegate's object instead, so this release drops the last reference and
    // the weak target clears.
    VylObject::releaseObject(original);
    EXPECT_EQ(VylWeakRef::target(watch), nullptr);
    VylWeakRef::drop(watch);
    ASSERT_EQ(scene->objectCount(), 2u);
    EXPECT_STREQ(scene->objectAt(0)->name(), "actor");
    // The scene adopted the delegate's new object without retaining it again, so only the scene's
    // reference remains.
    EXPECT_EQ(scene->objectAt(0)->refCount(), 1);
    EXPECT_EQ(scene->objectAt(1), kept.get());

    VylRef<VylCamera3D> camera(new VylCamera3D());
    scene->addCamera(camera.get());
    // Only the test holds the original camera, because the scene kept the delegate's replacement.
    EXPECT_EQ(camera->refCount(), 1);
    ASSERT_EQ(scene->cameraCount(), 1u);
    EXPECT_NE(scene->cameraAt(0), camera.get());
}

TEST(Scene3D, ListsAndLookups)
{
    VylRef<VylScene3D> scene(new VylScene3D());
    VylRef<VylObject3D> a(named("twin", 5, 3));
    VylRef<VylObject3D> b(named("twin", 6, -2));
    VylRef<VylObject3D> c(named("other", 7, 0));
    scene->addObject(a.get());
    scene->addObject(b.get());
    // Index 2 equals the object count here, and the insert is refused. insertObject only places an
    // object before an existing entry.
    scene->insertObject(c.get(), 2);
    EXPECT_EQ(scene->objectCount(), 2u);
    // Inserting at 1 puts c between a and b.
    scene->insertObject(c.get(), 1);
    EXPECT_EQ(scene->objectAt(1), c.get());
    // Two objects share the name "twin", and the lookup answers the first in list order.
    EXPECT_EQ(scene->objectByName("twin"), a.get());
    EXPECT_EQ(scene->objectByName(nullptr), nullptr);
    EXPECT_EQ(scene->objectByTag(6), b.get());

    // Orders are a = 3, b = -2 and c = 0, so an ascending sort gives b, c, a.
    scene->sortObjectsByOrder();
    EXPECT_EQ(scene->objectAt(0), b.get());
    EXPECT_EQ(scene->objectAt(2), a.get());
    // Disabling b leaves 2 of the 3 objects visible.
    b->disable();
    EXPECT_EQ(scene->visibleObjectCount(), 2u);

    // The prefix "tw" matches both twins. Each loses the scene's reference, which is why a falls
    // back to 1.
    scene->removeObjectsWithNamePrefix("tw");
    EXPECT_EQ(scene->objectCount(), 1u);
    EXPECT_EQ(a->refCount(), 1);
    // Index 5 is out of range and changes nothing. Removing c then empties the list.
    scene->removeObjectAt(5);
    scene->removeObject(c.get());
    EXPECT_EQ(scene->objectCount(), 0u);

    VylRef<VylCamera3D> camera(new VylCamera3D());
    camera->setName("side");
    scene->addCamera(camera.get());
    // The returned vector does not retain its cameras: the count stays at the test's reference
    // plus the scene's.
    std::vector<VylCamera*> cameras = scene->cameras();
    ASSERT_EQ(cameras.size(), 1u);
    EXPECT_EQ(camera->refCount(), 2);
    EXPECT_EQ(scene->cameraByName("side"), camera.get());
    scene->removeCamera(camera.get());
    // removeCamera releases the scene's reference.
    EXPECT_EQ(camera->refCount(), 1);
}

TEST(Scene3D, ActionsAreFoundByNameAndByTarget)
{
    VylRef<VylScene3D> scene(new VylScene3D());
    VylRef<VylObject3D> target(named("door"));
    VylRef<RecordingUpdater> floatUpdater(new RecordingUpdater());
    floatUpdater->setPropertyId(44);
    VylRef<RecordingUpdater> intUpdater(new RecordingUpdater());
    intUpdater->setPropertyId(45);
    intUpdater->addTarget(target.get());
    // Both actions share the name "credit". They differ only in their updaters' property ids, 44
    // and 45, and only the second updater targets the door.
    VylRef<VylScene3DAction> first(new VylScene3DAction("credit", 0, floatUpdater.get()));
    VylRef<VylScene3DAction> second(new VylScene3DAction("credit", 0, intUpdater.get()));
    scene->addAction(first.get());
    scene->addAction(second.get());

    // With no property id the first action added wins.
    EXPECT_EQ(scene->actionByName("credit"), first.get());
    EXPECT_EQ(scene->actionByName("credit", 45), second.get());
    EXPECT_EQ(scene->actionByName("credit", 46), nullptr);
    EXPECT_EQ(scene->actionByTarget(target.get()), second.get());
    // The target matches the second action, but its property id 45 differs from 44, so nothing is
    // found.
    EXPECT_EQ(scene->actionByTarget(target.get(), 44), nullptr);
    EXPECT_EQ(scene->actionByTarget(nullptr), nullptr);
    EXPECT_EQ(scene->actions().size(), 2u);
    EXPECT_EQ(first->refCount(), 2);
    // clear releases the scene's reference to every action.
    scene->clear();
    EXPECT_EQ(first->refCount(), 1);
    EXPECT_EQ(scene->actionCount(), 0u);
}

TEST(Scene3D, AdditiveObjectsMoveToTheEndWithTheirDepthSettings)
{
    VylRef<VylScene3D> scene(new VylScene3D());
    VylRef<VylObject3D> glow(named("glow"));
    VylRef<VylObject3D> wall(named("wall"));
    VylRef<VylObject3D> spark(named("spark"));
    glow->setBlending(VylBlending::Additive);
    spark->setBlending(VylBlending::Additive);
    for (VylObject3D* object : {glow.get(), wall.get(), spark.get()}) {
        scene->addObject(object);
    }
    // With these arguments the additive objects move behind the others and keep their relative
    // order, glow before spark. Their depth mask is disabled while depth testing stays on.
    scene->configureAdditiveObjects(false, true, true);
    const VylObject3D* order[] = {wall.get(), glow.get(), spark.get()};
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(scene->objectAt(i), order[i]);
        // Moving objects neither adds nor drops references, so each still counts the test's and
        // the scene's.
        EXPECT_EQ(order[i]->refCount(), 2);
    }
    EXPECT_TRUE(glow->isDepthMaskDisabled());
    EXPECT_FALSE(glow->isDepthTestDisabled());
    EXPECT_FALSE(wall->isDepthMaskDisabled());
}
