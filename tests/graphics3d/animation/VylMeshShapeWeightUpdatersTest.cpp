/*
 * Tests the updaters that drive the weight of one mesh shape. Each weight is checked two ways:
 * through the position of a one-vertex mesh, and through a recorder that logs every delivery. A
 * frame-anim updater is set up with setFrameAnim and addTarget and then ticked with
 * update(nullptr, dt). Its answer goes from 0 to 1 when the second key starts and to 2 once all
 * keys are spent. The transition updater takes a shape key, a duration and from/to weights, and
 * create queues one in the current activity's update manager.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/VylActivity.h"
#include "core/VylMessageIds.h"
#include "core/VylObjectUpdateManager.h"
#include "core/VylUtils.h"
#include "graphics3d/animation/VylMeshShapeWeightUpdaters.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/objects/VylObject3D.h"
#include "math/VylPoint3F.h"
#include "tests/graphics3d/animation/AnimationFixtures.h"
#include "tests/graphics3d/meshes/MeshFixtures.h"

using animfixtures::floatKeys;
namespace {

// Writes down each weight as it is delivered.
class WeightRecorder : public VylObject {
public:
    // Every delivery must be a shape-weight message whose data points at one float; the param is
    // kept so weights() can check that it is the shape key.
    void handleMessage(VylObject*, uint16_t message, uint32_t param, void* data) override
    {
        EXPECT_EQ(message, VylMessageId::ShapeWeight);
        params.push_back(param);
        values.push_back(*static_cast<const float*>(data));
    }
    // The two vectors grow together, one entry per delivery, so index i of each belongs to the
    // same message.
    std::vector<uint32_t> params;
    std::vector<float> values;
};

// An object showing one vertex at the origin whose shape "dent" moves it to
// x = 2, so the vertex's x is twice the weight.
class ShapeWeights : public ::testing::Test {
protected:
    void SetUp() override
    {
        VylRef<VylMesh> mesh(meshfixtures::meshFromText(
            R"({"vertices_xyz": [0,0,0], "shapes": [{"name": "dent", "vertices_xyz": [2,0,0]}]})"));
        // Stops the test when the text yields no shape, since every later vertex check depends on
        // "dent".
        ASSERT_EQ(mesh->shapeCount(), 1);
        // The mesh must be on the object before any updater targets it, because deliveries move
        // this mesh's vertex.
        object_->setMesh(mesh.get());
    }
    // With the shape moving the vertex from x = 0 to x = 2, a weight of 0.25 reads here as 0.5.
    float vertexX() const { return object_->mesh()->vertices()[0].x(); }
    // The weights the recorder was given, in order.
    std::vector<float> weights() const
    {
        // Every logged param must equal the hashed shape name the updater was built with.
        for (uint32_t param : recorder_->params) {
            EXPECT_EQ(param, key_);
        }
        return recorder_->values;
    }

    // The same hash is given to each updater and expected back as the message param.
    const uint32_t key_ = VylUtils::hashString("dent");
    VylRef<VylObject3D> object_ {new VylObject3D()};
    VylRef<WeightRecorder> recorder_ {new WeightRecorder()};
};

TEST_F(ShapeWeights, LinearKeysMoveTheVerticesWithTheTimeInTheKey)
{
    VylRef<VylMeshShapeWeightFrameAnimUpdater> updater(new VylMeshShapeWeightFrameAnimUpdater(key_));
    VylRef<VylFrameAnim> keys(floatKeys({0.0f, 1.0f}, {2.0f, 1.0f}, VylInterpolation::Linear));
    updater->setFrameAnim(keys.get());
    updater->addTarget(object_.get());
    updater->addTarget(recorder_.get());

    // The first tick delivers the key itself; then 0.5 s into the 2 s key is
    // a quarter of the way.
    updater->update(nullptr, 0.0);
    // Delivering a weight turns the object's mesh into the shaped kind.
    EXPECT_EQ(object_->mesh()->meshKind(), VylMesh::KindShaped);
    EXPECT_FLOAT_EQ(vertexX(), 0.0f);
    updater->update(nullptr, 0.5);
    EXPECT_FLOAT_EQ(vertexX(), 0.5f);
    updater->update(nullptr, 1.0);
    EXPECT_FLOAT_EQ(vertexX(), 1.5f);
    // The last key holds its value until the end.
    EXPECT_EQ(updater->update(nullptr, 0.5), 1);
    EXPECT_FLOAT_EQ(vertexX(), 2.0f);
    EXPECT_EQ(updater->update(nullptr, 1.0), 2);
    EXPECT_FLOAT_EQ(vertexX(), 2.0f);
    EXPECT_EQ(weights(), (std::vector<float>{0.0f, 0.25f, 0.75f, 1.0f, 1.0f}));
}

TEST_F(ShapeWeights, StepKeysDeliverOnlyAtKeyChanges)
{
    VylRef<VylMeshShapeWeightFrameAnimUpdater> updater(new VylMeshShapeWeightFrameAnimUpdater(key_));
    VylRef<VylFrameAnim> keys(floatKeys({0.25f, 0.75f}, {1.0f, 1.0f}, VylInterpolation::Step));
    updater->setFrameAnim(keys.get());
    updater->addTarget(object_.get());
    updater->addTarget(recorder_.get());

    std::vector<float> shown;
    // Ticks of 0.25 s reach the 2 s end on the eighth pass, so the loop bound and the break on 2
    // agree.
    for (int i = 0; i < 8; ++i) {
        const int32_t answer = updater->update(nullptr, 0.25);
        shown.push_back(vertexX());
        if (answer == 2) {
            break;
        }
    }
    // Step keys hold 0.25 (x = 0.5) for the three ticks before 1.0 s and 0.75 (x = 1.5) from 1.0 s
    // on. Weights are delivered only on the first tick, at the key change and once more at the
    // end.
    EXPECT_EQ(shown, (std::vector<float>{0.5f, 0.5f, 0.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f}));
    EXPECT_EQ(weights(), (std::vector<float>{0.25f, 0.75f, 0.75f}));

    // resetWeight puts the delivered value back to 0 but keeps the shape key, and a default-built
    // updater still reports the shape-weight property.
    updater->resetWeight();
    EXPECT_EQ(*static_cast<const float*>(updater->value()), 0.0f);
    EXPECT_EQ(updater->shapeKey(), key_);
    EXPECT_EQ(VylMeshShapeWeightFrameAnimUpdater().propertyId(), VylMessageId::ShapeWeight);
}

TEST(ShapeWeightFrameAnimUpdater, ConstructorsTellAShapeKeyFromAPropertyId)
{
    // Even a 16-bit value goes to the shape-key constructor; only the ByPropertyId tag turns the
    // number into a property id, and then the shape key and value stay 0.
    const uint16_t shortKey = 44;
    const VylMeshShapeWeightFrameAnimUpdater byKey(shortKey);
    EXPECT_EQ(byKey.propertyId(), VylMessageId::ShapeWeight);
    EXPECT_EQ(byKey.shapeKey(), 44u);

    VylMeshShapeWeightFrameAnimUpdater byProperty(VylMeshShapeWeightFrameAnimUpdater::ByPropertyId,
                                                  VylMessageId::FloatProperty);
    EXPECT_EQ(byProperty.propertyId(), VylMessageId::FloatProperty);
    EXPECT_EQ(byProperty.shapeKey(), 0u);
    EXPECT_EQ(*static_cast<const float*>(byProperty.value()), 0.0f);
}

TEST_F(ShapeWeights, TransitionMovesTheWeightOverItsDuration)
{
    // A 2 s transition from 0 to 1 gives weight 0.5 (x = 1) after one second and weight 1 (x = 2)
    // with answer 2 after the second.
    VylRef<VylMeshShapeWeightUpdater> updater(new VylMeshShapeWeightUpdater(key_, 2.0f, 0.0f, 1.0f));
    EXPECT_EQ(updater->propertyId(), VylMessageId::ShapeWeight);
    EXPECT_EQ(updater->shapeKey(), key_);
    updater->addTarget(object_.get());
    updater->update(nullptr, 1.0);
    EXPECT_FLOAT_EQ(vertexX(), 1.0f);
    EXPECT_EQ(updater->update(nullptr, 1.0), 2);
    EXPECT_FLOAT_EQ(vertexX(), 2.0f);

    // rewind moves the vertex without another update, so it both restores the start weight and
    // delivers it to the targets.
    updater->rewind();
    EXPECT_FLOAT_EQ(vertexX(), 0.0f);
}

TEST(MeshShapeWeightUpdater, SpeedFollowsTheDurationOnlyWhenBothAreNonZero)
{
    struct Case {
        float duration, from, to, speed;
    };
    // Speed is the weight span over the duration, always positive: 1 / 2 = 0.5 and 1 / 0.5 = 2. A
    // zero span, or a zero or negative duration, gives 1.
    const Case cases[] = {
        {2.0f, 0.0f, 1.0f, 0.5f},  {0.5f, 1.0f, 0.0f, 2.0f},  {2.0f, 0.5f, 0.5f, 1.0f},
        {0.0f, 0.0f, 1.0f, 1.0f},  {-1.0f, 0.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        VylRef<VylMeshShapeWeightUpdater> updater(new VylMeshShapeWeightUpdater(7, c.duration, c.from, c.to));
        EXPECT_FLOAT_EQ(updater->speed(), c.speed) << c.duration << " s from " << c.from << " to " << c.to;
    }
    // Each initialise replaces the transition (the leak check sees the old one go).
    VylRef<VylMeshShapeWeightUpdater> updater(new VylMeshShapeWeightUpdater());
    EXPECT_EQ(updater->speed(), 1.0f);
    // The second call's span of 0 to 3 over 1 s gives speed 3 and a transition ending at 3, so
    // nothing of the first call's transition is left.
    updater->initialise(1, 0, 4.0f, 0.0f, 2.0f);
    updater->initialise(2, 0, 1.0f, 0.0f, 3.0f);
    EXPECT_FLOAT_EQ(updater->speed(), 3.0f);
    EXPECT_EQ(updater->transition()->to(), 3.0f);
}

TEST_F(ShapeWeights, CreateQueuesInTheCurrentActivitysManager)
{
    VylActivity* activity = new VylActivity();
    activity->makeCurrent();
    VylObject::releaseObject(activity);
    // updateManager(false) answers null before create, so the manager found afterwards was made by
    // create.
    ASSERT_EQ(activity->updateManager(false), nullptr);

    VylMeshShapeWeightUpdater* updater = VylMeshShapeWeightUpdater::create(key_, object_.get(), 1.0f, 0.0f, 1.0f);
    ASSERT_NE(updater, nullptr);
    VylObjectUpdateManager* manager = activity->updateManager(false);
    ASSERT_NE(manager, nullptr);
    // The test never takes its own reference to the returned updater, so the one count belongs to
    // the manager's queue.
    EXPECT_EQ(updater->refCount(), 1);
    // The first tick at 0 s starts the 1 s transition; 0.5 s later the weight is 0.5 (x = 1), and
    // after another 0.5 s it is 1 (x = 2).
    manager->update(activity, 0.0);
    manager->update(activity, 0.5);
    EXPECT_FLOAT_EQ(vertexX(), 1.0f);
    manager->update(activity, 0.5);
    EXPECT_FLOAT_EQ(vertexX(), 2.0f);
    // Clears the current activity so later tests start with none.
    VylActivity::setCurrent(nullptr);
}

}  // namespace
