/*
 * Tests reading, playing, writing and rejecting scene files. The `SceneFile` fixture adds a "face"
 * mesh beside the quad from `SceneFolder`. Its `read` writes the text to data/scenes/test.vsc,
 * loads it through `createFromFile` and fails unless the expected code comes back. Most tests load
 * `kStudio` and then check the parsed members, or advance it with `play` and `update` and compare
 * the values the actions deliver frame by frame. The rest cover delegates that swap loaded cameras
 * and objects, malformed members, animations and frame lists kept in files, error codes, and a
 * save/load round trip compared through `toJSON`.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/VylMessageIds.h"
#include "core/VylProgress.h"
#include "core/VylPropertyDictionary.h"
#include "core/VylUtils.h"
#include "core/VylWeakRef.h"
#include "core/keyframes/VylFrameAnim.h"
#include "core/keyframes/VylFrameAnimUpdater.h"
#include "graphics3d/VylCamera3D.h"
#include "graphics3d/animation/VylMeshAnimFramer.h"
#include "graphics3d/animation/VylMeshFrameAnimUpdater.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/objects/VylObject3D.h"
#include "graphics3d/objects/VylShapedMesh.h"
#include "graphics3d/scenes/VylScene3D.h"
#include "graphics3d/scenes/VylScene3DAction.h"
#include "graphics3d/scenes/VylScene3DDelegate.h"
#include "graphics3d/styles/VylBlending.h"
#include "math/VylColor4F.h"
#include "SceneFixtures.h"

namespace {

using scenefixtures::floatValue;
using scenefixtures::play;

// Two cameras, three objects (two with meshes and materials) and one action
// of each kind of value, over a time of 4 s played twice.
constexpr const char* kStudio = R"({
  "name": "studio",
  "cameras": [
    {"name": "camera_1", "hide": true, "position": [0, 0, 5], "fov_y": 60, "near_clip_plane": 0.5,
     "far_clip_plane": 50},
    {"name": "camera_2", "position_x": 1, "rotation": [0, 90], "rotation_y": 45, "properties": {"role": "side"}}],
  "objects": [
    {"name": "floor", "tag": 4000000000, "mesh_name": "quad", "material": {"diffuse_color_rgb": [1, 0, 0]},
     "properties": {"blending": "additive"}},
    {"name": "ball", "order": 2, "position": [0, 1, 0], "scale": [2, 2, 2], "mesh_name": "face",
     "material": {"diffuse_color_rgb": [1, 1, 1]}},
    {"name": "lamp", "order": -1, "hide": true, "layer": 300, "position_y": 3, "mesh_name": "missing",
     "material": {"diffuse_color_rgba": [0, 1, 0, 0.5], "diffuse_color_rgb": [1, 1, 1]}}],
  "time": 4000, "loops": 2,
  "actions": [
    {"type": "position_x", "name": "slide", "listeners": [{"name": "floor"}, {"name": "nobody"}],
     "frame_anim": {"frame_anim_keys": [{"time": 1000, "float_values": 0, "interpolation": "linear"},
                                        {"time": 0, "float_values": 2}]}},
    {"type": "property_int32", "name": "credit", "start_time": 1500, "listeners": [{"name": "studio"}],
     "frame_anim": {"frame_anim_keys": [{"time": 500, "int32_values": 3}, {"time": 500, "int32_values": 9}]}},
    {"type": "diffuse_color_rgb", "listeners": [{"name": "ball"}],
     "frame_anim": {"frame_anim_keys": [{"time": 2000, "float_values": [0, 0, 0], "interpolation": "linear"},
                                        {"time": 0, "float_values": [1, 0.5, 0.25]}]}},
    {"type": "position_xyz", "listeners": [{"name": "camera_2"}], "start_time": 1000,
     "frame_anim": {"frame_anim_keys": [{"time": 1000, "float_values": [1, 2, 3]},
                                        {"time": 0, "float_values": [4, 5, 6]}]}},
    {"type": "mesh_shape", "name": "up", "listeners": [{"name": "ball"}],
     "frame_anim": {"frame_anim_keys": [{"time": 1000, "float_values": 0, "interpolation": "linear"},
                                        {"time": 0, "float_values": 1}]}}],
  "properties": {"fog": 0.5}})";

// Three vertices with a shape "up" that lifts them by 2.
constexpr const char* kSceneFace = R"({
  "vertices_xyz": [0,0,0, 1,0,0, 0,1,0],
  "triangles": [0,1,2],
  "shapes": [{"name": "up", "vertices_xyz": [0,2,0, 1,2,0, 0,3,0]}]})";

// Keeps the last integer property delivered to it.
class IntRecorder : public VylObject {
public:
    // Only integer-property messages that carry data are kept. Anything else is ignored, so `last`
    // stays -1 until such a message arrives.
    void handleMessage(VylObject*, uint16_t message, uint32_t, void* data) override
    {
        if (message == VylMessageId::IntProperty && data) {
            last = *static_cast<const int32_t*>(data);
        }
    }
    int32_t last = -1;
};

class SceneFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder must exist before any mesh or scene file can be written into it.
        ASSERT_TRUE(folder_.ok());
        ASSERT_TRUE(folder_.write("data/meshes/face.vms", kSceneFace));
    }
    VylScene3D* read(const char* text, VylScene3DDelegate* delegate = nullptr, int32_t expected = 0)
    {
        // The scene comes back with the caller's reference, which each test wraps in a `VylRef`.
        return folder_.scene(text, delegate, expected);
    }
    scenefixtures::SceneFolder folder_;
};

}  // namespace

TEST_F(SceneFile, ReadsCamerasObjectsTimeAndProperties)
{
    VylRef<VylScene3D> scene(read(kStudio));
    ASSERT_TRUE(scene);
    EXPECT_STREQ(scene->name(), "studio");
    // The file name keeps only the last path part, not the folder.
    EXPECT_STREQ(scene->fileName(), "test.vsc");

    ASSERT_EQ(scene->cameraCount(), 2u);
    const VylCamera* first = scene->cameraByName("camera_1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->positionZ(), 5.0f);
    EXPECT_EQ(first->fov(), 60.0f);
    EXPECT_EQ(first->nearPlane(), 0.5f);
    EXPECT_EQ(first->farPlane(), 50.0f);
    const VylCamera* second = scene->cameraAt(1);
    EXPECT_EQ(second->positionX(), 1.0f);
    // A rotation of two values is ignored; "rotation_y" alone applies.
    EXPECT_EQ(second->rotationY(), 45.0f);
    // `equalsString` answers 1 when the dictionary holds that key with that string.
    EXPECT_EQ(VylPropertyDictionary::equalsString(second->properties(), "role", "side"), 1);

    // Sorted by draw order: lamp (-1), floor (0), ball (2).
    ASSERT_EQ(scene->objectCount(), 3u);
    // Objects are stored sorted by their "order" value, not in file order.
    const VylObject3D* lamp = scene->objectAt(0);
    const VylObject3D* floor = scene->objectAt(1);
    const VylObject3D* ball = scene->objectAt(2);
    EXPECT_STREQ(lamp->name(), "lamp");
    EXPECT_TRUE(lamp->isDisabled());
    // 300 does not fit eight bits and is kept modulo 256: 300 - 256 = 44.
    EXPECT_EQ(lamp->layer(), 44);
    EXPECT_EQ(lamp->positionY(), 3.0f);
    // An unknown mesh name leaves the object without a mesh but still loaded.
    EXPECT_EQ(lamp->mesh(), nullptr);
    // 4000000000 exceeds the int32 range, so the tag must be read as unsigned.
    EXPECT_EQ(floor->tag(), 4000000000u);
    ASSERT_NE(floor->mesh(), nullptr);
    EXPECT_EQ(floor->blending(), VylBlending::Additive);
    ASSERT_NE(floor->color(), nullptr);
    EXPECT_EQ(floor->color()->red(), 1.0f);
    EXPECT_FALSE(floor->isDisabled());
    // When both colour members are given, alpha 0.5 can only have come from the rgba one.
    ASSERT_NE(lamp->color(), nullptr);
    EXPECT_EQ(lamp->color()->alpha(), 0.5f);
    EXPECT_EQ(lamp->color()->green(), 1.0f);
    EXPECT_EQ(ball->scaleY(), 2.0f);
    EXPECT_NE(ball->color(), nullptr);

    VylProgress* time = scene->timeProgress();
    ASSERT_NE(time, nullptr);
    EXPECT_FLOAT_EQ(time->length(), 4.0f);
    EXPECT_EQ(time->loopLimit(), 2);
    EXPECT_FALSE(time->isEndless());
    // A freshly read scene's clock is paused; `play` starts it through `resetDirection`.
    EXPECT_TRUE(time->isPaused());
    EXPECT_EQ(VylPropertyDictionary::equalsFloat(scene->properties(), "fog", 0.5f), 1);

    ASSERT_EQ(scene->actionCount(), 5u);
    EXPECT_STREQ(scene->actionAt(0)->name(), "slide");
    // Start times are written in milliseconds: 1500 becomes 1.5 s.
    EXPECT_FLOAT_EQ(scene->actionAt(1)->startTime(), 1.5);
    // The mesh_shape updater is tagged with the hash of its shape name.
    EXPECT_EQ(scene->actionAt(4)->updater()->tag(), VylUtils::hashString("up"));
    EXPECT_EQ(scene->actionAt(2)->updater()->tag(), 1u);
}

TEST_F(SceneFile, ListenersAreResolvedByName)
{
    VylRef<VylScene3D> scene(read(kStudio));
    ASSERT_TRUE(scene);
    struct Case {
        const char* action;
        VylObject* target;
    };
    // "slide" lists "floor" and "nobody", and "credit" lists "studio", which is the scene's own
    // name.
    const Case cases[] = {
        {"slide", scene->objectByName("floor")},
        {"credit", scene.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        VylUpdater* updater = scene->actionByName(c.action)->updater();
        // Names that match nothing are skipped.
        ASSERT_EQ(updater->targetCount(), 1u);
        EXPECT_EQ(updater->targetAt(0), c.target);
    }
    // A camera name in a listener list resolves to that camera.
    EXPECT_EQ(scene->actionAt(3)->updater()->targetAt(0), scene->cameraByName("camera_2"));
    // `actionByTarget` finds an action by target object and message id, here the shape-weight
    // action of the ball.
    EXPECT_EQ(scene->actionByTarget(scene->objectByName("ball"), VylMessageId::ShapeWeight), scene->actionAt(4));
}

TEST_F(SceneFile, ActionsDeliverTheirValuesAtExactTimes)
{
    VylRef<VylScene3D> scene(read(kStudio));
    ASSERT_TRUE(scene);
    VylObject3D* floor = scene->objectByName("floor");
    VylObject3D* ball = scene->objectByName("ball");
    VylCamera* side = scene->cameraByName("camera_2");
    // The parts take the scene's integer and float actions over this way.
    VylRef<IntRecorder> recorder(new IntRecorder());
    VylUpdater* credit = scene->actionByName("credit")->updater();
    // The scene is detached as a target so that only the recorder receives the credit values.
    credit->removeAllTargets(true);
    credit->addTarget(recorder.get());
    // Traced on clock times 0.25, 0.5, 1.0, 1.75 and 2.25. The colour runs linearly 0 to 1 over 2
    // s: 0.125, 0.25, 0.5, 0.875, then clamped at 1. The camera's step action is 0.75 s in at
    // 1.75, so it still shows 2, and 1.25 s in at 2.25, so it shows 5. Credit is 0.25 s in at
    // 1.75, giving 3, and 0.75 s in at 2.25, giving 9.
    struct Frame {
        double dt;
        float floorX;
        float ballRed;
        float sideY;
        int32_t credit;
        float weight;
    };
    // Frames of the scene's clock. Reading the scene put every action's
    // first key in place; the point updaters deliver the first key itself on
    // their first tick, the colour interpolates from the start. The camera's
    // action starts at 1 s, the integer one at 1.5 s.
    const Frame frames[] = {
        {0.25, 0.0f, 0.125f, 2.0f, -1, 0.0f},
        {0.25, 1.0f, 0.25f, 2.0f, -1, 0.5f},
        {0.5, 2.0f, 0.5f, 2.0f, -1, 1.0f},
        {0.75, 2.0f, 0.875f, 2.0f, 3, 1.0f},
        {0.5, 2.0f, 1.0f, 5.0f, 9, 1.0f},
    };
    // Zero frames only starts the clock; the first frame below then advances it.
    play(scene.get(), 0.0, 0);
    int index = 0;
    for (const Frame& f : frames) {
        SCOPED_TRACE(index++);
        scene->update(nullptr, f.dt);
        EXPECT_NEAR(floor->positionX(), f.floorX, 1e-5f);
        EXPECT_NEAR(ball->color()->red(), f.ballRed, 1e-5f);
        EXPECT_NEAR(side->positionY(), f.sideY, 1e-5f);
        EXPECT_EQ(recorder->last, f.credit);
        // The shape weight turned the ball's mesh into a shaped mesh.
        ASSERT_NE(ball->mesh(), nullptr);
        // Until a weight has been applied the mesh is still plain, which only happens on the first
        // frame, where the weight expected is 0.
        if (ball->mesh()->meshKind() == VylMesh::KindShaped) {
            const auto* entry = static_cast<VylShapedMesh*>(ball->mesh())->weightEntryByName("up");
            ASSERT_NE(entry, nullptr);
            EXPECT_NEAR(entry->weight, f.weight, 1e-5f);
        } else {
            EXPECT_EQ(f.weight, 0.0f);
        }
    }
}

TEST_F(SceneFile, LoopsEndAndRewind)
{
    VylRef<VylScene3D> scene(read(kStudio));
    ASSERT_TRUE(scene);
    VylObject3D* floor = scene->objectByName("floor");
    // Four frames of 0.5 s reach 2 s; "slide" ended at 1 s holding its last key, 2.
    play(scene.get(), 0.5, 4);
    EXPECT_NEAR(floor->positionX(), 2.0f, 1e-5f);
    EXPECT_EQ(scene->actionAt(0)->state(), VylScene3DAction::Finished);
    // Wrapping into the second loop starts every action again from time 0.
    play(scene.get(), 1.0, 2);
    EXPECT_EQ(scene->timeProgress()->position(), 0.0f);
    EXPECT_EQ(scene->actionAt(0)->state(), VylScene3DAction::Running);
    EXPECT_NEAR(floor->positionX(), 0.0f, 1e-5f);
    play(scene.get(), 0.5, 1);
    // 0.75 s into the loop, slide interpolates 0 to 2 over 1 s: 0.75 × 2 = 1.5.
    play(scene.get(), 0.25, 1);
    EXPECT_NEAR(floor->positionX(), 1.5f, 1e-5f);
    // The end of the second loop: the time stays at its end.
    play(scene.get(), 1.0, 5);
    EXPECT_EQ(scene->timeProgress()->position(), 4.0f);
    EXPECT_TRUE(scene->timeProgress()->isAtEnd());

    // Rewinding pauses the clock at 0 and puts every action back to Waiting.
    scene->rewind(1);
    EXPECT_EQ(scene->timeProgress()->position(), 0.0f);
    EXPECT_TRUE(scene->timeProgress()->isPaused());
    for (VylScene3DAction* action : scene->actions()) {
        EXPECT_EQ(action->state(), VylScene3DAction::Waiting);
    }
}

TEST_F(SceneFile, DelegatesReplaceCamerasAndObjects)
{
    // Swaps the camera named "camera_2" and every object tagged 4000000000.
    class Stage : public VylScene3DDelegate {
    public:
        VylCamera* cameraForLoadedCamera(VylCamera* camera) override
        {
            // Called once per loaded camera. Returning null keeps the loaded camera.
            ++cameras;
            if (std::string(camera->name()) != "camera_2") {
                return nullptr;
            }
            VylCamera3D* replacement = new VylCamera3D();
            replacement->setName("camera_2");
            return replacement;
        }
        VylObject3D* objectForLoadedObject(VylObject3D* object) override
        {
            // Called once per loaded object, replacing only the one with the floor's tag.
            ++objects;
            if (object->tag() != 4000000000u) {
                return nullptr;
            }
            originals.push_back(object->weakRef());
            // Holding a weak reference lets the test see afterwards whether the original object
            // was freed.
            VylWeakRef::hold(object->weakRef());
            VylObject3D* replacement = new VylObject3D();
            replacement->setName("floor");
            replacement->setTag(1);
            return replacement;
        }
        int cameras = 0;
        int objects = 0;
        std::vector<VylWeakRef*> originals;
    } stage;

    VylRef<VylScene3D> scene(read(kStudio, &stage));
    ASSERT_TRUE(scene);
    EXPECT_EQ(stage.cameras, 2);
    EXPECT_EQ(stage.objects, 3);
    VylObject3D* floor = scene->objectByName("floor");
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->tag(), 1u);
    // The scene holds the only reference to the replacement.
    EXPECT_EQ(floor->refCount(), 1);
    // The replaced object is gone; the actions target its replacement.
    ASSERT_EQ(stage.originals.size(), 1u);
    // The original object was freed once it was replaced. `drop` then gives back the weak
    // reference held above.
    EXPECT_EQ(VylWeakRef::target(stage.originals[0]), nullptr);
    VylWeakRef::drop(stage.originals[0]);
    EXPECT_EQ(scene->actionByName("slide")->updater()->targetAt(0), floor);
    VylCamera* camera = scene->cameraByName("camera_2");
    // The replacement keeps its own rotation; the 45 from the file is not copied onto it.
    EXPECT_EQ(camera->rotationY(), 0.0f);
    EXPECT_EQ(scene->actionAt(3)->updater()->targetAt(0), camera);
}

TEST_F(SceneFile, TimeAndLoopsMembers)
{
    struct Case {
        const char* name;
        const char* text;
        bool hasTime;
        float length;
        uint16_t loops;
        bool endless;
    };
    // Traced cases: loops of 0 or below mark the clock endless with a limit of 1. Loops are capped
    // at 65535. A time that is missing or not a number still gives a clock, with length 0 and one
    // pass. With neither member there is no clock at all.
    const Case cases[] = {
        {"loops 0 is endless", R"({"time": 5000, "loops": 0})", true, 5.0f, 1, true},
        {"negative loops are endless", R"({"time": 5000, "loops": -1})", true, 5.0f, 1, true},
        {"without loops one pass", R"({"time": 1500})", true, 1.5f, 1, false},
        {"loops above the 16-bit range", R"({"time": 1000, "loops": 70000})", true, 1.0f, 65535, false},
        {"loops without time", R"({"loops": 3})", true, 0.0f, 1, false},
        {"time that is no number", R"({"time": "5000", "loops": 3})", true, 0.0f, 1, false},
        {"neither", R"({"name": "still"})", false, 0.0f, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VylRef<VylScene3D> scene(read(c.text));
        ASSERT_TRUE(scene);
        VylProgress* time = scene->timeProgress();
        ASSERT_EQ(time != nullptr, c.hasTime);
        if (!time) {
            continue;
        }
        EXPECT_FLOAT_EQ(time->length(), c.length);
        EXPECT_EQ(time->loopLimit(), c.loops);
        EXPECT_EQ(time->isEndless(), c.endless);
    }
}

TEST_F(SceneFile, MillisecondTimesAreMetOnTheFrameThatReachesThem)
{
    // An endless 1.5 s scene wraps on the frame that reaches 1.5 s.
    VylRef<VylScene3D> loop(read(R"({"time": 1500, "loops": 0})"));
    ASSERT_TRUE(loop);
    EXPECT_EQ(loop->timeProgress()->length(), 1.5f);
    // Two 0.5 s frames stop at 1.0. The third reaches 1.5, the length, and wraps to 0 rather than
    // stopping at 1.5.
    play(loop.get(), 0.5, 2);
    EXPECT_EQ(loop->timeProgress()->position(), 1.0f);
    play(loop.get(), 0.5, 1);
    EXPECT_EQ(loop->timeProgress()->position(), 0.0f);

    // An action at 1500 ms starts on the frame where the scene reaches 1.5 s.
    VylRef<VylScene3D> timed(read(R"({"time": 3000, "actions": [{"type": "position_x", "start_time": 1500,
        "frame_anim": {"frame_anim_keys": [{"time": 100, "float_values": 1}]}}]})"));
    ASSERT_TRUE(timed);
    VylScene3DAction* action = timed->actionAt(0);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->startTime(), 1.5);
    // At 1.0 s the action still waits; the frame that reaches exactly 1.5 s starts it.
    play(timed.get(), 0.5, 2);
    EXPECT_EQ(action->state(), VylScene3DAction::Waiting);
    play(timed.get(), 0.5, 1);
    EXPECT_EQ(action->state(), VylScene3DAction::Running);
}

TEST_F(SceneFile, MembersOfTheWrongShapeAreIgnored)
{
    VylRef<VylScene3D> scene(read(R"({
      "name": 5,
      "objects": [
        {"name": "a", "order": 98304, "hide": false, "position": [1, 2], "material": {"diffuse_color_rgb": 7}},
        {"name": "b", "order": 32767, "properties": "none"}],
      "actions": [
        {"type": "Position_x", "frame_anim": {"frame_anim_keys": [{"time": 10, "float_values": 1}]}},
        {"type": "position_x"},
        {"type": "position_x", "frame_anim": 12},
        {"type": "position_x", "frame_anim": "no_such_animation"},
        {"frame_anim": {"frame_anim_keys": [{"time": 10, "float_values": 1}]}},
        {"type": "alpha", "loops": -4, "frame_anim": {"frame_anim_keys": [{"time": 10, "float_values": 1}]}},
        {"type": "hide", "loops": true, "frame_anim": {"frame_anim_keys": [{"time": 10, "uint8_values": 1}]}}]})"));
    ASSERT_TRUE(scene);
    // A name that is not a string leaves the scene unnamed.
    EXPECT_EQ(scene->name(), nullptr);
    // 98304 keeps its low 16 bits: -32768, so "a" sorts first.
    ASSERT_EQ(scene->objectCount(), 2u);
    const VylObject3D* a = scene->objectAt(0);
    EXPECT_STREQ(a->name(), "a");
    EXPECT_EQ(a->order(), -32768);
    // An explicit "hide": false leaves the object enabled.
    EXPECT_FALSE(a->isDisabled());
    // A position of two values and a colour that is not an array are both dropped, leaving null.
    EXPECT_EQ(a->position(), nullptr);
    EXPECT_EQ(a->color(), nullptr);
    // Properties that are not an object leave the object without a property dictionary.
    EXPECT_EQ(scene->objectAt(1)->properties(), nullptr);
    // Only the last two actions are complete; negative loops are endless.
    ASSERT_EQ(scene->actionCount(), 2u);
    for (VylScene3DAction* action : scene->actions()) {
        auto* updater = static_cast<VylFrameAnimUpdater*>(action->updater());
        EXPECT_TRUE(updater->controller()->isEndless());
    }
    // The second kept action is the "hide" one, reading uint8 keys.
    EXPECT_EQ(scene->actionAt(1)->updater()->propertyId(), VylMessageId::Hide);
}

TEST_F(SceneFile, AnimationsAndFrameListsFromFiles)
{
    // A frame_anim given as a string names a file under data/anims.
    ASSERT_TRUE(folder_.write("data/anims/rise.vms",
                              R"({"frame_anim_keys": [{"time": 100, "float_values": 7}]})"));
    ASSERT_TRUE(folder_.write("data/meshes/face2.vms", kSceneFace));
    ASSERT_TRUE(folder_.write("data/anims/faces.vms",
                              R"({"mesh_anim_frames": [{"frame_id": 0, "mesh_name": "quad"},
                                                       {"frame_id": 1, "mesh_name": "face2"}]})"));
    VylRef<VylScene3D> scene(read(R"({
      "objects": [{"name": "box"}],
      "time": 1000,
      "actions": [
        {"type": "position_y", "frame_anim": "rise", "listeners": [{"name": "box"}]},
        {"type": "mesh", "mesh_anim_frames": "faces", "listeners": [{"name": "box"}],
         "frame_anim": {"frame_anim_keys": [{"time": 100, "frame_id": 1}]}},
        {"type": "mesh", "mesh_anim_frames": [{"frame_id": 0, "mesh_name": "quad"}],
         "frame_anim": {"frame_anim_keys": [{"time": 100, "frame_id": 0}]}},
        {"type": "mesh", "mesh_anim_frames": "absent",
         "frame_anim": {"frame_anim_keys": [{"time": 100, "frame_id": 0}]}}]})"));
    ASSERT_TRUE(scene);
    ASSERT_EQ(scene->actionCount(), 4u);
    auto framer = [&](uint32_t index) {
        return static_cast<VylMeshFrameAnimUpdater*>(scene->actionAt(index)->updater())->framer();
    };
    // The frame list named "faces" is read from data/anims and holds both meshes; the inline list
    // below holds one.
    ASSERT_NE(framer(1), nullptr);
    EXPECT_EQ(framer(1)->count(), 2u);
    ASSERT_NE(framer(2), nullptr);
    EXPECT_NE(framer(2)->meshAt(0), nullptr);
    // A frame list that cannot be read leaves the action in place but without a framer.
    EXPECT_EQ(framer(3), nullptr);

    // One short frame delivers each first key: y becomes 7 and the box takes frame 1's mesh.
    play(scene.get(), 0.05);
    const VylObject3D* box = scene->objectByName("box");
    EXPECT_EQ(box->positionY(), 7.0f);
    ASSERT_NE(box->mesh(), nullptr);
    EXPECT_EQ(box->mesh(), framer(1)->meshAt(1));
}

TEST_F(SceneFile, FilesThatDoNotRead)
{
    VylRef<VylScene3D> scene(new VylScene3D());
    scene->setName("kept");
    // A missing file reports FileNotRead. A null path and files that fail to parse, whether empty
    // or cut off, report NotParsed.
    EXPECT_EQ(scene->loadFile(folder_.path("data/scenes/none.vsc").c_str()), VylScene3D::FileNotRead);
    EXPECT_EQ(scene->loadFile(nullptr), VylScene3D::NotParsed);
    ASSERT_TRUE(folder_.write("data/scenes/empty.vsc", ""));
    ASSERT_TRUE(folder_.write("data/scenes/broken.vsc", R"({"name": )"));
    EXPECT_EQ(scene->loadFile(folder_.path("data/scenes/empty.vsc").c_str()), VylScene3D::NotParsed);
    EXPECT_EQ(scene->loadFile(folder_.path("data/scenes/broken.vsc").c_str()), VylScene3D::NotParsed);
    // The file name follows every read file, parsed or not.
    EXPECT_STREQ(scene->fileName(), "broken.vsc");
    // A failed parse leaves the name set before it.
    EXPECT_STREQ(scene->name(), "kept");

    VylScene3D* out = nullptr;
    EXPECT_EQ(VylScene3D::createFromFile(folder_.path("data/scenes/none.vsc").c_str(), &out),
              VylScene3D::LoadFailed);
    // When loading fails the out pointer is left null.
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(VylScene3D::createFromFile(nullptr, &out), VylScene3D::BadArguments);
    // `createFromFile` rejects an out pointer that already holds a scene, before reading the file.
    out = scene.get();
    EXPECT_EQ(VylScene3D::createFromFile(folder_.path("data/scenes/broken.vsc").c_str(), &out),
              VylScene3D::BadArguments);
    // Parsing a null JSON item also reports NotParsed.
    EXPECT_EQ(scene->fromJSON(nullptr), VylScene3D::NotParsed);
}

TEST(SceneFrameAnimValue, PlainValuesAndAnimations)
{
    struct Case {
        const char* name;
        const char* json;
        uint32_t count;
        int32_t result;
        uint32_t floats;
        bool animation;
    };
    // Traced cases: an array needs at least `count` numbers and a bare number only fits a count of
    // 1. A string gives no usable value. An object is read as an animation holder: an inline
    // frame_anim yields an animation, and no frame_anim yields nothing but still succeeds. A
    // frame_anim of the wrong type, or naming a missing file, fails.
    const Case cases[] = {
        {"array", "[1, 2, 3]", 3, VylScene3D::ValueRead, 3, false},
        {"short array", "[1, 2]", 3, VylScene3D::ArrayTooShort, 0, false},
        {"number", "4", 1, VylScene3D::ValueRead, 1, false},
        {"number for three", "4", 3, VylScene3D::NotOneValue, 0, false},
        {"string", "\"x\"", 1, VylScene3D::BadOutput, 0, false},
        {"inline animation", R"({"frame_anim": {"frame_anim_keys": []}})", 1, VylScene3D::ValueRead, 0, true},
        {"no animation", R"({"name": "x"})", 1, VylScene3D::ValueRead, 0, false},
        {"animation of a bad type", R"({"frame_anim": true})", 1, VylScene3D::BadAnimation, 0, false},
        {"missing animation file", R"({"frame_anim": "nothing_here"})", 1, VylScene3D::AnimationFileNotRead, 0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cJSON* item = jsontext::parse(c.json);
        float* floats = nullptr;
        VylFrameAnim* animation = nullptr;
        EXPECT_EQ(VylScene3D::readFrameAnimValue(item, c.count, &floats, &animation), c.result);
        EXPECT_EQ(floats != nullptr, c.floats > 0);
        if (floats) {
            // The last float read is 4 for the bare number and 3 for the array.
            EXPECT_EQ(floats[c.floats - 1], c.floats == 1 ? 4.0f : 3.0f);
        }
        EXPECT_EQ(animation != nullptr, c.animation);
        // The caller owns the float array, the animation and the parsed item, and frees each of
        // them.
        delete[] floats;
        VylObject::releaseObject(animation);
        cJSON_Delete(item);
    }
    // A null item is rejected before any output pointer is used.
    EXPECT_EQ(VylScene3D::readFrameAnimValue(nullptr, 1, nullptr, nullptr), VylScene3D::NoItem);
}

TEST_F(SceneFile, WrittenScenesReadBackTheSame)
{
    VylRef<VylScene3D> scene(read(kStudio));
    ASSERT_TRUE(scene);
    const std::string saved = folder_.path("data/scenes/saved.vsc");
    ASSERT_EQ(scene->save(saved.c_str(), true), 0);
    VylScene3D* loaded = nullptr;
    // The saved file must load back through the same path as a hand-written one.
    ASSERT_EQ(VylScene3D::createFromFile(saved.c_str(), &loaded), VylScene3D::Created);
    VylRef<VylScene3D> again(loaded);

    cJSON* first = scene->toJSON();
    cJSON* second = again->toJSON();
    const std::string text = jsontext::print(first);
    // Both scenes are compared as printed JSON text.
    EXPECT_EQ(text, jsontext::print(second));
    // What the writer adds beyond the source: the header, the shape's name,
    // the mesh names without their extension.
    for (const char* part : {R"("data_type":"VYLSCN")", R"("type":"mesh_shape","name":"up")",
                             R"("mesh_name":"quad")", R"("time":4000,"loops":2)", R"("start_time":1500)"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
    }
    cJSON_Delete(first);
    cJSON_Delete(second);

    // A null path gives -1. A path inside a folder the fixture never creates gives SaveNotOpened.
    EXPECT_EQ(scene->save(nullptr, false), -1);
    EXPECT_EQ(scene->save(folder_.path("data/none/saved.vsc").c_str(), false), VylScene3D::SaveNotOpened);
}
