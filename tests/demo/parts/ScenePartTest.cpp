/*
 * Tests ScenePart and the scene hooks over a temporary data tree. The show fixture writes the
 * show's files, then a quad mesh is added and kScene is written over the scene of each listed id,
 * so every part loads the same small scene. The tests check how each delegate changes objects by
 * tag and when load and prepare hooks run. They also check how a part picks its camera and routes
 * actions to itself, and that a late first frame seeks the scene. The last test covers
 * BaseActivity's seek and direction helpers on scenes with no time, looping time and one-shot
 * time.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <vector>

#include "core/VylFileUtils.h"
#include "core/VylMessageIds.h"
#include "core/VylProgress.h"
#include "core/VylUpdater.h"
#include "demo/Application.h"
#include "demo/ShowActivities.h"
#include "demo/fog/FoggableObject3D.h"
#include "demo/fog/TwilightObject3D.h"
#include "demo/parts/ScenePart.h"
#include "demo/resources/ResourcesManager.h"
#include "demo/resources/SceneRegistry.h"
#include "demo/timeline/DemoTimeLine.h"
#include "graphics3d/VylCamera.h"
#include "graphics3d/resources/VylResourceEntry.h"
#include "graphics3d/scenes/VylScene3D.h"
#include "graphics3d/scenes/VylScene3DAction.h"
#include "math/VylColor4F.h"
#include "demo/fixtures/ShowDataFixture.h"
#include "support/GLContext.h"
#include "support/TempFolder.h"

namespace {

// One square of four vertices at z 0, drawn as two triangles, and loaded under the mesh name
// "quad" that every object in kScene uses.
constexpr const char* kQuad = R"({"vertices_xyz": [-1,-1,0, 1,-1,0, 1,1,0, -1,1,0], "triangles": [0,1,2, 0,2,3]})";

// A scene for every part: its camera, objects of the tags the delegates
// look for, a float and an integer action, and 10 s of time.
constexpr const char* kScene = R"({
  "name": "part",
  "cameras": [{"name": "camera_0", "position": [0, 0, 9]}, {"name": "camera_1", "position": [0, 0, 2]}],
  "objects": [
    {"name": "plain", "tag": 10, "mesh_name": "quad"},
    {"name": "near", "tag": 150, "position": [0, 0, 1], "mesh_name": "quad"},
    {"name": "far", "tag": 250, "position": [0, 0, -3], "mesh_name": "quad"},
    {"name": "flare", "tag": 30, "mesh_name": "quad"},
    {"name": "sleeper", "tag": 60, "mesh_name": "quad"}],
  "time": 10000,
  "actions": [
    {"type": "property_float", "name": "glow", "listeners": [{"name": "part"}],
     "frame_anim": {"frame_anim_keys": [{"time": 1000, "float_values": 0, "interpolation": "linear"},
                                        {"time": 0, "float_values": 1}]}},
    {"type": "property_int32", "name": "credit", "start_time": 500, "listeners": [{"name": "part"}],
     "frame_anim": {"frame_anim_keys": [{"time": 500, "int32_values": 3}, {"time": 500, "int32_values": 9}]}}]})";

// The show's resource manager over a data tree whose scenes all hold kScene.
class ScenePartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VYL_REQUIRE_GL(gl);
        ASSERT_TRUE(roots.ok());
        VylFileUtils::setDataDirectory("PROGDIR:");
        ASSERT_TRUE(showfixture::write(roots.program, showfixture::Options()));
        // mkdir's result is not checked; the write that follows reports any failure.
        mkdir(roots.program.file("data/meshes").c_str(), 0755);
        ASSERT_TRUE(roots.program.write("data/meshes/quad.vms", kQuad));
        // Writes over each listed id's scene file, so every delegate sees the same five objects
        // with tags 10, 150, 250, 30 and 60.
        for (uint32_t id : {7u, 10u, 11u, 13u, 22u, 23u, 25u, 28u}) {
            ASSERT_TRUE(roots.program.write("data/scenes/res_" + std::to_string(id) + ".vsc", kScene));
        }
        SceneRegistry::shared().clear();
        ShowActivities::registerSceneHooks();
        manager = new ResourcesManager();
        VylResourceManager::setShared(manager);
        ASSERT_EQ(manager->loadList(), VylResourceManager::ListLoaded);
    }
    // Re-registering the default hooks after clearing undoes any hook a test changed, so later
    // tests start from the default registry.
    void TearDown() override
    {
        VylActivity::setCurrent(nullptr);
        VylResourceManager::setShared(nullptr);
        delete manager;
        SceneRegistry::shared().clear();
        ShowActivities::registerSceneHooks();
        VylCamera::releaseCurrent();
        VylFileUtils::setDataDirectory(nullptr);
    }

    // Only valid for an id that has already been acquired or fetched, since it reads the manager
    // entry's loaded object.
    VylScene3D* scene(uint32_t id) { return static_cast<VylScene3D*>(manager->entry(id)->object()); }

    GLContext gl;
    TempRoots roots;
    ResourcesManager* manager = nullptr;
};

template <class T>
T* objectAs(VylScene3D* scene, const char* name)
{
    // Null both when no object has the name and when the object is of another type.
    return dynamic_cast<T*>(scene->objectByName(name));
}

TEST_F(ScenePartTest, DelegatesReplaceOrChangeTheirObjects)
{
    for (uint32_t id : {10u, 22u, 23u, 25u, 28u, 11u}) {
        // Acquiring each scene loads it and runs its delegate.
        ASSERT_GE(manager->acquire(id), 1) << id;
        ASSERT_NE(scene(id), nullptr) << id;
        EXPECT_EQ(scene(id)->delegate(), nullptr) << "no scene points at its delegate after the load";
    }
    // The temple: grey fog, by texture below tag 200 and by alpha above.
    FoggableObject3D* near = objectAs<FoggableObject3D>(scene(10), "near");
    FoggableObject3D* far = objectAs<FoggableObject3D>(scene(10), "far");
    ASSERT_NE(near, nullptr);
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(near->mode(), FoggableObject3D::TextureFog);
    EXPECT_EQ(far->mode(), FoggableObject3D::AlphaFog);
    EXPECT_EQ(near->tag(), 150u);
    EXPECT_FLOAT_EQ(near->positionZ(), 1.0f) << "the copy keeps the place";
    EXPECT_NE(near->mesh(), nullptr);
    EXPECT_TRUE(far->isDisabled()) << "alpha fog at factor 0 starts invisible";
    ASSERT_NE(far->color(), nullptr);
    // The alpha-fog object carries the grey fog colour, red 0.5.
    EXPECT_FLOAT_EQ(far->color()->red(), 0.5f);
    EXPECT_EQ(objectAs<FoggableObject3D>(scene(10), "plain"), nullptr);

    EXPECT_NE(objectAs<FoggableObject3D>(scene(22), "near"), nullptr) << "good trip: fog above 99";
    EXPECT_EQ(objectAs<FoggableObject3D>(scene(22), "flare"), nullptr);
    TwilightObject3D* twilight = TwilightObject3D::cast(scene(23)->objectByName("far"));
    ASSERT_NE(twilight, nullptr) << "bad trip: twilight above 99";
    EXPECT_FLOAT_EQ(twilight->fogFactor(), 0.0f);
    EXPECT_EQ(TwilightObject3D::cast(scene(23)->objectByName("plain")), nullptr);
    EXPECT_EQ(TwilightObject3D::cast(scene(11)->objectByName("far")), nullptr) << "the room keeps every object";

    VylObject3D* flare = scene(25)->objectByName("flare");
    // In scene 25 the object tagged 30 is given blend mode 3 and has depth writes turned off; the
    // object tagged 10 does not get that blending.
    EXPECT_EQ(flare->blending(), 3) << "good bad: additive from tag 22";
    EXPECT_TRUE(flare->flags() & VylObject3D::DepthMaskOff);
    EXPECT_NE(scene(25)->objectByName("plain")->blending(), 3);
    VylObject3D* sleeper = scene(28)->objectByName("sleeper");
    // In scene 28 the object tagged 60 starts disabled with red 0, while the one tagged 30 stays
    // enabled.
    EXPECT_TRUE(sleeper->isDisabled()) << "sleepers from tag 50 start dark";
    EXPECT_FLOAT_EQ(sleeper->color()->red(), 0.0f);
    EXPECT_FALSE(scene(28)->objectByName("flare")->isDisabled());
}

// The counters live at namespace scope so the captureless hook lambdas can reach them.
int prepareRuns = 0;
int loadRuns = 0;

TEST_F(ScenePartTest, HooksRunAfterEachLoadAndAtEachPreparation)
{
    // Reset here because the counters outlive each test.
    prepareRuns = 0;
    loadRuns = 0;
    SceneRegistry::shared().setPrepareHook(10, [](VylScene3D*) { ++prepareRuns; });
    SceneRegistry::shared().setLoadHook(11, [](VylScene3D*) { ++loadRuns; });
    // Each prepared fetch runs the prepare hook once more, so after fetch n the count is n.
    for (int fetch = 1; fetch <= 2; ++fetch) {
        VylObject::releaseObject(manager->getPrepared(10));
        EXPECT_EQ(prepareRuns, fetch);
    }
    EXPECT_EQ(loadRuns, 0);
    // The scene is released at once, so nothing keeps it loaded and the second get loads it again
    // and reruns the load hook.
    VylObject::releaseObject(manager->get(11));
    EXPECT_EQ(loadRuns, 1);
    VylObject::releaseObject(manager->get(11));
    EXPECT_EQ(loadRuns, 2) << "nobody held it, so it was loaded again";
}

// A part that hears its routed actions.
class ListeningPart : public ScenePart {
public:
    // Loads scene 13, which also holds kScene.
    ListeningPart() : ScenePart(13) {}
    void setUpPart() override
    {
        // Each route result is weighted by its own power of two, so the sum shows which calls
        // succeeded: 3 means only the first two did.
        routed = routeAction("glow", VylMessageId::FloatProperty, 111) +
                 2 * routeAction("credit", VylMessageId::IntProperty, 90) +
                 4 * routeAction("missing", VylMessageId::FloatProperty, 5) +
                 8 * routeAction("glow", VylMessageId::IntProperty, 6);
    }
    void handleMessage(VylObject*, uint16_t message, uint32_t param, void* data) override
    {
        // Records every message, including its raw data pointer, for the test to inspect after the
        // frames.
        heard.push_back({message, param, data});
    }
    struct Heard {
        uint16_t message;
        uint32_t param;
        void* data;
    };
    int routed = 0;
    std::vector<Heard> heard;
};

TEST_F(ScenePartTest, StartsItsSceneWithItsCameraAndRoutedActions)
{
    VylRef<ListeningPart> part(new ListeningPart());
    VylActivity::setCurrent(part.get());
    ASSERT_NE(part->scene(), nullptr);
    EXPECT_EQ(part->routed, 3) << "both actions routed, the missing and mistyped names skipped";
    VylCamera* camera = VylCamera::current();
    ASSERT_NE(camera, nullptr);
    EXPECT_STREQ(camera->name(), "camera_1");
    // The camera's aspect ratio is expected to be 16:9, 1.7777778.
    EXPECT_FLOAT_EQ(camera->aspectRatio(), 1.7777778f);
    EXPECT_TRUE(camera->autoApply());
    VylScene3DAction* glow = part->scene()->actionByName("glow", VylMessageId::FloatProperty);
    EXPECT_EQ(glow->updater()->indexOfTarget(part->scene()), -1) << "the scene no longer hears the action";
    // The updater carries the tag given to routeAction, which reaches the handler as param.
    EXPECT_EQ(glow->updater()->tag(), 111u);

    VylScene3D* scene = part->scene();
    // Starting again returns 0 and keeps the same scene pointer.
    EXPECT_EQ(part->start(false), 0) << "a second start changes nothing";
    EXPECT_EQ(part->scene(), scene);

    // Ten frames of 0.1 s cover the first second of the scene.
    for (int i = 0; i < 10; ++i) {
        part->frame(0.1);
    }
    int glows = 0;
    bool credit = false;
    for (const auto& h : part->heard) {
        if (h.param == 111) {
            ++glows;
            EXPECT_EQ(h.message, VylMessageId::FloatProperty);
        }
        if (h.param == 90 && h.message == VylMessageId::IntProperty && h.data) {
            credit = true;
        }
    }
    // Ten frames ran, so at least nine glow deliveries are expected.
    EXPECT_GE(glows, 9) << "a float action delivers in every frame it runs";
    EXPECT_TRUE(credit);
}

TEST_F(ScenePartTest, AFirstFrameThatComesLateStartsTheSceneAsFarIn)
{
    Application show;
    show.startTimeLine();
    DemoTimeLine* line = show.showTimeLine();
    ASSERT_NE(line, nullptr);
    line->resume();
    // Advances the show's timeline 0.3 s before the part exists.
    line->update(nullptr, 0.3);
    EXPECT_NEAR(ScenePart::timeSinceShowPoint(), 0.3, 1e-9);

    VylRef<ScenePart> part(new ScenePart(13));
    VylActivity::setCurrent(part.get());
    ASSERT_NE(part->scene(), nullptr);
    ASSERT_TRUE(part->isFirstFrame());
    // The first frame seeks to 0.3 plus its own 0.05, giving 0.35. The second frame only adds
    // 0.05, giving 0.4.
    part->frame(0.05);
    EXPECT_FALSE(part->isFirstFrame());
    EXPECT_NEAR(part->scene()->timeProgress()->position(), 0.35f, 1e-5f);
    part->frame(0.05);
    EXPECT_NEAR(part->scene()->timeProgress()->position(), 0.4f, 1e-5f) << "only the first frame seeks";
    VylActivity::setCurrent(nullptr);
    // The show's stop ends the shared resource manager too.
    show.stop();
    // Nulling the pointer keeps TearDown from deleting the manager a second time, since deleting
    // null does nothing.
    manager = nullptr;
}

TEST(BaseActivityTest, SeekAndDirectionNeedAScene)
{
    // Null scenes are accepted and nothing happens. A scene without time progress is left without
    // one.
    BaseActivity::seekScene(nullptr, 1.25);
    BaseActivity::resetSceneDirection(nullptr);
    VylRef<VylScene3D> still(new VylScene3D());
    BaseActivity::seekScene(still.get(), 1.25);
    BaseActivity::resetSceneDirection(still.get());
    EXPECT_EQ(still->timeProgress(), nullptr);

    VylRef<VylScene3D> timed(new VylScene3D());
    VylProgress* progress = timed->setTimeProgress(0, VylProgress::Endless, 1.0f);
    ASSERT_NE(progress, nullptr);
    progress->setPaused(true);
    // Resetting the direction unpauses the scene's progress.
    BaseActivity::resetSceneDirection(timed.get());
    EXPECT_FALSE(progress->isPaused());
    BaseActivity::seekScene(timed.get(), 1.25);
    // An endless progress of length 1.0 wraps a seek to 1.25 into 0.25.
    EXPECT_NEAR(progress->position(), 0.25f, 1e-6f) << "wrapped into a looping scene's length";
    VylRef<VylScene3D> once(new VylScene3D());
    // Set up with 0 in place of Endless and a length of 4.0, the scene keeps a seek to 1.25 as it
    // is.
    once->setTimeProgress(1, 0, 4.0f);
    BaseActivity::seekScene(once.get(), 1.25);
    EXPECT_EQ(once->timeProgress()->position(), 1.25f);
}

}  // namespace
