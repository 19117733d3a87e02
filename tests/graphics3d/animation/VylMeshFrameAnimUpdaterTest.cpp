/*
 * Checks VylMeshFrameAnimUpdater, which plays frame-id keys as a flip-book over a
 * VylMeshAnimFramer and delivers the chosen mesh to its targets. SetUp loads a four-slot list that
 * every test shares: a, b, a frame whose mesh file is missing, and colored. flipBook wires the
 * keys and the list in the order scene actions use. play steps the updater and records the
 * object's mesh after each step until update answers 2. A Recorder added as a second target
 * captures each delivery's message id and mesh pointer. This lets the tests check when deliveries
 * happen, what they carry, and that every reference to the list and meshes is returned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/VylMessageIds.h"
#include "graphics3d/animation/VylMeshAnimFramer.h"
#include "graphics3d/animation/VylMeshFrameAnimUpdater.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/objects/VylObject3D.h"
#include "tests/graphics3d/animation/AnimationFixtures.h"

using animfixtures::frameIdKeys;
using animfixtures::meshName;
using animfixtures::Recorder;

namespace {

class VylMeshFlipBook : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string path = data_.frames("flip.vmf", R"({"mesh_anim_frames": [
            {"frame_id": 0, "mesh_name": "a"}, {"frame_id": 1, "mesh_name": "b"},
            {"frame_id": 2, "mesh_name": "missing"}, {"frame_id": 3, "mesh_name": "colored"}]})");
        VylMeshAnimFramer* loaded = nullptr;
        ASSERT_EQ(VylMeshAnimFramer::createFromFile(path.c_str(), &loaded), 0);
        list_ = loaded;
    }
    // SetUp keeps only a raw pointer carrying the loaded list's creation reference, so that
    // reference is released here.
    void TearDown() override { VylObject::releaseObject(list_); }

    // A flip-book over the list, in the order scene actions build one.
    VylMeshFrameAnimUpdater* flipBook(VylFrameAnim* keys)
    {
        VylMeshFrameAnimUpdater* updater = new VylMeshFrameAnimUpdater();
        updater->setFrameAnim(keys);
        // The creation reference to the keys is dropped right after handing them over, so from
        // here only the updater's reference keeps them alive.
        VylObject::releaseObject(keys);
        EXPECT_EQ(updater->setFramer(list_), 0);
        return updater;
    }
    // Steps of `dt` until the updater finishes (at most `limit` steps): the
    // object's mesh after each step.
    static std::vector<std::string> play(VylMeshFrameAnimUpdater* updater, VylObject3D* object, double dt, int limit)
    {
        std::vector<std::string> shown;
        for (int i = 0; i < limit; ++i) {
            // update answers 2 on the step that finishes the animation; `limit` stops the loop if
            // that never happens.
            const int32_t answer = updater->update(nullptr, dt);
            shown.push_back(meshName(object->mesh()));
            if (answer == 2) {
                break;
            }
        }
        return shown;
    }

    animfixtures::MeshFolder data_;
    VylMeshAnimFramer* list_ = nullptr;
};

TEST_F(VylMeshFlipBook, DrivesAnObjectThroughItsMeshesAtKeyChangesOnly)
{
    VylRef<VylObject3D> object(new VylObject3D());
    VylRef<Recorder> recorder(new Recorder());
    VylRef<VylMeshFrameAnimUpdater> updater(flipBook(frameIdKeys({0, 1, 0}, {1.0f, 1.0f, 1.0f})));
    updater->addTarget(object.get());
    updater->addTarget(recorder.get());

    // The three keys last 3 s, so 0.25 s steps reach the end on the twelfth step.
    const std::vector<std::string> shown = play(updater.get(), object.get(), 0.25, 20);
    // Key 1 starts after 1 s (the fourth step), key 2 after 2 s; the last
    // step ends the animation.
    EXPECT_EQ(shown, (std::vector<std::string>{"a.vms", "a.vms", "a.vms", "b.vms", "b.vms", "b.vms", "b.vms",
                                               "a.vms", "a.vms", "a.vms", "a.vms", "a.vms"}));
    // One delivery per key and one at the end, all of property 16.
    std::vector<std::string> delivered;
    for (size_t i = 0; i < recorder->messages.size(); ++i) {
        EXPECT_EQ(recorder->messages[i], VylMessageId::Mesh);
        delivered.push_back(meshName(static_cast<VylMesh*>(recorder->data_[i])));
    }
    // Deliveries happen only when the key changes: a at the start, b at 1 s, a at 2 s, then the
    // final delivery repeats a. Steps within a key send nothing.
    EXPECT_EQ(delivered, (std::vector<std::string>{"a.vms", "b.vms", "a.vms", "a.vms"}));
}

TEST_F(VylMeshFlipBook, FramesWithoutMeshDeliverNullAndTheObjectKeepsItsMesh)
{
    VylRef<VylObject3D> object(new VylObject3D());
    VylRef<Recorder> recorder(new Recorder());
    // Id 2 is a frame without mesh, id 9 lies beyond the list.
    VylRef<VylMeshFrameAnimUpdater> updater(flipBook(frameIdKeys({1, 2, 9}, {1.0f, 1.0f, 1.0f})));
    updater->addTarget(object.get());
    updater->addTarget(recorder.get());

    const std::vector<std::string> shown = play(updater.get(), object.get(), 0.5, 10);
    // Six 0.5 s steps cover 3 s. Id 2 is a meshless frame and id 9 lies past the four slots, so
    // both deliver null, and the object keeps b throughout.
    for (const std::string& name : shown) {
        EXPECT_EQ(name, "b.vms");
    }
    ASSERT_GE(recorder->data_.size(), 3u);
    EXPECT_NE(recorder->data_[0], nullptr);
    EXPECT_EQ(recorder->data_[1], nullptr);
    EXPECT_EQ(recorder->data_.back(), nullptr);
    EXPECT_EQ(updater->mesh(), nullptr);
}

TEST_F(VylMeshFlipBook, AColouredMeshLeavesNoColoursOnTheNextMesh)
{
    VylRef<VylObject3D> object(new VylObject3D());
    VylRef<VylMeshFrameAnimUpdater> updater(flipBook(frameIdKeys({3, 0}, {1.0f, 1.0f})));
    updater->addTarget(object.get());

    // 0.5 s falls in key 0, id 3, which is colored. The next 1.0 s reaches 1.5 s, inside key 1, id
    // 0, which is a.
    updater->update(nullptr, 0.5);
    // The object is updated with zero time after each flip-book step, before its colour layers are
    // read.
    object->update(nullptr, 0.0);
    ASSERT_EQ(meshName(object->mesh()), "colored.vms");
    EXPECT_NE(object->vertexColors(), nullptr);

    updater->update(nullptr, 1.0);
    object->update(nullptr, 0.0);
    ASSERT_EQ(meshName(object->mesh()), "a.vms");
    EXPECT_EQ(object->vertexColors(), nullptr);
}

TEST_F(VylMeshFlipBook, DestroyingTheUpdaterRestoresEveryReferenceCount)
{
    std::vector<int32_t> before;
    for (uint32_t i = 0; i < list_->count(); ++i) {
        // Slots without a mesh record 0, so the before and after lists line up index by index.
        before.push_back(list_->meshAt(i) ? list_->meshAt(i)->refCount() : 0);
    }
    const int32_t listCount = list_->refCount();
    {
        VylRef<Recorder> recorder(new Recorder());
        VylRef<VylMeshFrameAnimUpdater> updater(flipBook(frameIdKeys({0, 1, 3, 0}, {0.5f, 0.5f, 0.5f, 0.5f})));
        updater->addTarget(recorder.get());
        // 0.75 s with 0.5 s keys lies in key 1, id 1, so the updater holds b: one reference more
        // than before[1]. The list also gains one reference for the updater.
        updater->update(nullptr, 0.75);
        EXPECT_EQ(list_->refCount(), listCount + 1);
        EXPECT_NE(updater->mesh(), nullptr);
        EXPECT_EQ(updater->mesh()->refCount(), before[1] + 1);
    }
    // Leaving the scope destroys the updater, which must give back both references.
    EXPECT_EQ(list_->refCount(), listCount);
    for (uint32_t i = 0; i < list_->count(); ++i) {
        EXPECT_EQ(list_->meshAt(i) ? list_->meshAt(i)->refCount() : 0, before[i]) << "frame " << i;
    }
}

TEST_F(VylMeshFlipBook, RewindDeliversTheFirstKeysMeshAtOnce)
{
    VylRef<Recorder> recorder(new Recorder());
    VylRef<VylMeshFrameAnimUpdater> updater(flipBook(frameIdKeys({1, 0}, {1.0f, 1.0f})));
    updater->addTarget(recorder.get());
    // 1.5 s lies in key 1, id 0, which is a.
    updater->update(nullptr, 1.5);
    ASSERT_EQ(meshName(updater->mesh()), "a.vms");
    const size_t deliveries = recorder->data_.size();

    // rewind goes back to key 0 and delivers its mesh, b, at once, without an update call.
    updater->rewind();
    ASSERT_EQ(recorder->data_.size(), deliveries + 1);
    EXPECT_EQ(meshName(static_cast<VylMesh*>(recorder->data_.back())), "b.vms");
}

TEST_F(VylMeshFlipBook, ListOwnership)
{
    VylRef<VylMeshFrameAnimUpdater> updater(new VylMeshFrameAnimUpdater());
    EXPECT_EQ(updater->propertyId(), VylMessageId::Mesh);
    // Without a list nothing is delivered and the key's mesh is cleared.
    VylRef<VylFrameAnim> keys(frameIdKeys({0}, {1.0f}));
    updater->setFrameAnim(keys.get());
    EXPECT_EQ(updater->advance(0.5f), VylStep::None);
    EXPECT_EQ(updater->mesh(), nullptr);

    const int32_t count = list_->refCount();
    EXPECT_EQ(updater->setFramer(list_), 0);
    // Setting the list already held answers 1 and adds no reference; setting null answers 0 and
    // releases it.
    EXPECT_EQ(updater->setFramer(list_), 1);
    EXPECT_EQ(list_->refCount(), count + 1);
    EXPECT_EQ(updater->setFramer(nullptr), 0);
    EXPECT_EQ(list_->refCount(), count);
    // createFramer gives the updater a new, empty list of its own, and releaseAll drops it.
    EXPECT_EQ(updater->createFramer(), 0);
    EXPECT_NE(updater->framer(), nullptr);
    EXPECT_EQ(updater->framer()->count(), 0u);
    updater->releaseAll();
    EXPECT_EQ(updater->framer(), nullptr);
}

}  // namespace
