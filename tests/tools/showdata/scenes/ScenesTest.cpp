/*
 * Checks the show's scene files against what each part of the show expects of them. A table of
 * parts gives each part's scene file, the time window the part allows it, and the object tags,
 * object names and routed actions the part looks up. Tests load scenes through loadScene, which
 * puts "PROGDIR:" in front of the path sceneFile gives. The ShowScenes fixture supplies the GL
 * context, the screen size and the current modelview stack that loading and drawing need, and
 * releases the camera and stack afterwards. Other tests read integer key tracks through intKeys,
 * check fog textures, floor and passing rules and the smoke particle file, then render every scene
 * at its mid-time and compare the frames.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <cmath>
#include <string>
#include <vector>

#include "core/VylDeviceInfo.h"
#include "core/VylMessageIds.h"
#include "core/VylObject.h"
#include "core/VylProgress.h"
#include "core/keyframes/VylFrameAnim.h"
#include "core/keyframes/VylFrameAnimUpdater.h"
#include "graphics3d/VylCamera3D.h"
#include "graphics3d/images/VylTgaFile.h"
#include "graphics3d/meshes/VylMesh.h"
#include "math/VylPoint3F.h"
#include "math/VylPoint3I.h"
#include "graphics3d/particles/VylParticlesLayer.h"
#include "graphics3d/particles/VylParticlesPool.h"
#include "graphics3d/objects/VylObject3D.h"
#include "graphics3d/scenes/VylScene3D.h"
#include "graphics3d/scenes/VylScene3DAction.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/VylColor4F.h"
#include "math/VylMatrixStack.h"
#include "platform/host/Paths.h"
#include "tests/support/GLContext.h"
#include "tools/showdata/scenes/SceneFiles.h"

namespace {

using namespace showdata::scenes;

// An action a part finds by its name and the message id of the property it drives; actionByName is
// always given both together.
struct RoutedAction {
    const char* name;
    uint16_t propertyId;
};

// What a part looks up in its scene, and its window on the show's time line.
struct PartScene {
    const char* part;
    const char* file;
    // Seconds the part lasts; the scene's time-progress length may not exceed it by more than
    // 1e-3.
    double window;
    // Tags of objects that must exist and have a mesh with at least one triangle.
    std::vector<uint32_t> tags;
    // Names of objects that must exist and have a position.
    std::vector<const char*> names;
    std::vector<RoutedAction> actions;
};

// Property ids that say which action of a given name is meant; intKeys only ever looks up kInt
// actions.
constexpr uint16_t kFloat = VylMessageId::FloatProperty;
constexpr uint16_t kInt = VylMessageId::IntProperty;

const std::vector<PartScene>& partScenes()
{
    // Built on the first call. The order also fixes which earlier frames each frame is compared
    // with in the drawing test, and which index names the part a frame looks like.
    static const std::vector<PartScene> parts = {
        {"title, first", TitleFlightScene, 63.5, {50}, {}, {{"black_screen", kFloat}, {"morvandyle_logo", kFloat}}},
        {"title, second", TitleMonumentScene, 64.0, {}, {}, {}},
        {"temple", TempleScene, 20.0, {10, 100, 200}, {}, {}},
        {"room", RoomScene, 36.5, {100}, {}, {{"credit", kInt}}},
        {"co-maker logo", CoMakerLogoScene, 25.8, {10}, {}, {}},
        {"maker logo", MakerLogoScene, 18.0, {10}, {}, {}},
        {"pipe", PipeScene, 32.0, {}, {"smoke_emiter"}, {{"event", kInt}}},
        {"good trip", GoodTripScene, 37.5, {10, 100}, {}, {{"smoked_man_alpha", kFloat}}},
        {"good-bad", GoodBadScene, 17.2, {22}, {}, {{"smoked_man_alpha", kFloat}}},
        {"bad trip", BadTripScene, 37.0, {10, 100}, {}, {{"wiseman_alpha", kFloat}, {"twilight_gradient_pos_z", kFloat}}},
        {"greetings", GreetingsScene, 36.5, {}, {}, {}},
        {"sleeper", SleepingManScene, 18.3, {50}, {}, {}},
    };
    return parts;
}

VylScene3D* loadScene(const char* file)
{
    VylScene3D* scene = nullptr;
    // The return value of createFromFile is ignored, so a failed load shows only as a null scene,
    // and every caller asserts on it.
    VylScene3D::createFromFile(("PROGDIR:" + sceneFile(file)).c_str(), &scene);
    return scene;
}

// Returns the first integer value of each key of the named integer action, and appends each key's
// start time to times. A start time is the action's start plus the durations of the keys before
// it: a start of 2.0 with durations 1.5 and 3.0 gives 2.0, 3.5 and 6.5. A missing action, an
// updater of another type or no frame anim gives an empty vector and leaves times untouched.
std::vector<int32_t> intKeys(VylScene3D* scene, const char* name, std::vector<double>* times)
{
    std::vector<int32_t> values;
    VylScene3DAction* action = scene->actionByName(name, kInt);
    // dynamic_cast gives null for any other updater type, and the next check turns that into the
    // empty result.
    auto* updater = action ? dynamic_cast<VylFrameAnimUpdater*>(action->updater()) : nullptr;
    if (!updater || !updater->frameAnim()) {
        return values;
    }
    double time = action->startTime();
    for (uint32_t i = 0; i < updater->frameAnim()->keyCount(); ++i) {
        values.push_back(updater->frameAnim()->firstIntAt(i));
        times->push_back(time);
        // The end time of the last key is never pushed, so times grows by exactly one entry per
        // key.
        time += updater->frameAnim()->durationAt(i);
    }
    return values;
}

// Scenes load their meshes and with them their textures, which go to GL.
class ShowScenes : public ::testing::Test {
protected:
    // The screen size and a current modelview stack are set before any scene is loaded or drawn.
    void SetUp() override
    {
        VYL_REQUIRE_GL(context_);
        VylDeviceInfo::instance()->setScreenSize(kWidth, kHeight);
        VylMatrixStack::createCurrent(VylMatrixStack::Modelview);
    }
    void TearDown() override
    {
        VylCamera::releaseCurrent();
        VylMatrixStack::releaseCurrent();
    }

    static constexpr int kWidth = 64;
    static constexpr int kHeight = 36;
    // A 64 x 36 offscreen target that the drawing test reads back; its width over its height is
    // the aspect ratio given to each camera.
    GLContext context_{kWidth, kHeight};
};

// For each part, checks that the scene loads, that camera_1 exists and is the first camera, and
// that time progress is finite, positive and within the window. It also checks that each listed
// tag, name and routed action resolves, and that every object has a mesh.
TEST_F(ShowScenes, EveryPartFindsWhatItLooksUp)
{
    for (const PartScene& part : partScenes()) {
        SCOPED_TRACE(part.part);
        VylRef<VylScene3D> scene(loadScene(part.file));
        ASSERT_TRUE(scene);
        VylCamera* camera = scene->cameraByName("camera_1");
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(scene->cameraAt(0), camera);
        ASSERT_NE(scene->timeProgress(), nullptr);
        EXPECT_FALSE(scene->timeProgress()->isEndless());
        EXPECT_GT(scene->timeProgress()->length(), 0.0f);
        // The 1e-3 slack lets a float length compare with the double window, so a length stored as
        // the float 63.5 still passes.
        EXPECT_LE(scene->timeProgress()->length(), part.window + 1e-3);
        for (uint32_t tag : part.tags) {
            VylObject3D* object = scene->objectByTag(tag);
            ASSERT_NE(object, nullptr) << "tag " << tag;
            ASSERT_NE(object->mesh(), nullptr) << "tag " << tag;
            EXPECT_GT(object->mesh()->triangleCount(), 0u) << "tag " << tag;
        }
        for (const char* name : part.names) {
            VylObject3D* object = scene->objectByName(name);
            ASSERT_NE(object, nullptr) << name;
            EXPECT_NE(object->position(), nullptr) << name;
        }
        for (const RoutedAction& action : part.actions) {
            EXPECT_NE(scene->actionByName(action.name, action.propertyId), nullptr) << action.name;
        }
        for (uint32_t i = 0; i < scene->objectCount(); ++i) {
            EXPECT_NE(scene->objectAt(i)->mesh(), nullptr) << i;
        }
    }
}

// Both title scenes play within the title part. The first ends strictly before 63.5, the two
// together last 64 within 0.01, and the second scene's first camera has a field of view of 28.
TEST_F(ShowScenes, TheTitleScenesFillThePartAndTheSecondOpensNarrow)
{
    VylRef<VylScene3D> first(loadScene(TitleFlightScene));
    VylRef<VylScene3D> second(loadScene(TitleMonumentScene));
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(first->timeProgress() && second->timeProgress());
    EXPECT_LT(first->timeProgress()->length(), 63.5f);
    EXPECT_NEAR(first->timeProgress()->length() + second->timeProgress()->length(), 64.0f, 0.01f);
    EXPECT_FLOAT_EQ(second->cameraAt(0)->fov(), 28.0f);
    EXPECT_NE(second->cameraByName("camera_1"), nullptr);
}

// The room's credit action has 12 keys. Keys 1 to 10 hold the values 0 to 9, and the keys at each
// end hold a value outside 0 to 9. Each value's key lasts at least 3.5 (minus 1e-3), and the last
// key starts by 36.5.
TEST_F(ShowScenes, IntegerActionsHoldThePartsKeys)
{
    VylRef<VylScene3D> room(loadScene(RoomScene));
    ASSERT_TRUE(room);
    std::vector<double> times;
    std::vector<int32_t> credits = intKeys(room.get(), "credit", &times);
    ASSERT_EQ(credits.size(), 12u);
    EXPECT_TRUE(credits.front() < 0 || credits.front() > 9);
    EXPECT_TRUE(credits.back() < 0 || credits.back() > 9);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(credits[size_t(i) + 1], i);
        // times[i + 2] - times[i + 1] is the duration of key i + 1, the key that holds credit i.
        EXPECT_GE(times[size_t(i) + 2] - times[size_t(i) + 1], 3.5 - 1e-3);
    }
    EXPECT_LE(times.back(), 36.5);

    VylRef<VylScene3D> pipe(loadScene(PipeScene));
    ASSERT_TRUE(pipe);
    times.clear();
    // The pipe's event keys run from 0 to 5 and back to 0. Key 5 must start at least 10.3 before
    // the 32-second window ends, so by 21.7 at the latest.
    EXPECT_EQ(intKeys(pipe.get(), "event", &times), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 0}));
    ASSERT_EQ(times.size(), 7u);
    EXPECT_LE(times[5], 32.0 - 10.3);
    EXPECT_LE(times.back(), 32.0);
}

// Fog objects are found by tag range: 100 to 199 in the temple, and 100 or more in the good trip.
// Each needs one texture layer whose TGA file, found from the texture's base name, has 4 bytes per
// pixel. Each scene must hold more than 10 of them.
TEST_F(ShowScenes, FogAndPassingRulesHold)
{
    // Texture-fog objects: one layer showing a 32-bit texture.
    struct FogScene {
        const char* file;
        uint32_t low, high;
    };
    for (const FogScene& fog : {FogScene{TempleScene, 100, 199}, FogScene{GoodTripScene, 100, 0xFFFFFFFF}}) {
        SCOPED_TRACE(fog.file);
        VylRef<VylScene3D> scene(loadScene(fog.file));
        ASSERT_TRUE(scene);
        int found = 0;
        for (uint32_t i = 0; i < scene->objectCount(); ++i) {
            VylObject3D* object = scene->objectAt(i);
            if (object->tag() < fog.low || object->tag() > fog.high) {
                continue;
            }
            ++found;
            ASSERT_EQ(object->mesh()->textureLayerCount(), 1);
            ASSERT_NE(object->mesh()->texture(0), nullptr);
            std::string name = object->mesh()->texture(0)->name();
            // When there is no slash, rfind gives npos and npos + 1 wraps to 0, so the whole name
            // is kept.
            name = name.substr(name.rfind('/') + 1);
            // When the name has no ".tga", rfind gives npos and substr keeps the whole name.
            name = name.substr(0, name.rfind(".tga"));
            uint32_t width = 0, height = 0;
            uint8_t bytes = 0;
            // Only the bytes-per-pixel output is checked; the pixel buffer is freed straight away.
            uint8_t* pixels = VylTgaFile::read(host::resolvePath(("PROGDIR:data/textures/" + name + ".tga").c_str()), &width,
                                               &height, &bytes);
            delete[] pixels;
            EXPECT_EQ(bytes, 4) << name;
        }
        EXPECT_GT(found, 10);
    }

    VylRef<VylScene3D> goodBad(loadScene(GoodBadScene));
    ASSERT_TRUE(goodBad);
    // In the good-bad scene, no object may lie beyond the camera's z, and every tag must be 22 or
    // more.
    const float cameraZ = goodBad->cameraByName("camera_1")->position()->z();
    for (uint32_t i = 0; i < goodBad->objectCount(); ++i) {
        EXPECT_LE(goodBad->objectAt(i)->positionZ(), cameraZ) << i;
        EXPECT_GE(goodBad->objectAt(i)->tag(), 22u) << i;
    }

    VylRef<VylScene3D> badTrip(loadScene(BadTripScene));
    ASSERT_TRUE(badTrip);
    // The bad trip must hold exactly one object tagged 100.
    int hundreds = 0;
    for (uint32_t i = 0; i < badTrip->objectCount(); ++i) {
        hundreds += badTrip->objectAt(i)->tag() == 100 ? 1 : 0;
    }
    EXPECT_EQ(hundreds, 1);

    VylRef<VylScene3D> room(loadScene(RoomScene));
    ASSERT_TRUE(room);
    // In the room, at least one object below tag 100 must have an alpha under 1 for the floor
    // check to pass.
    bool seeThroughFloor = false;
    for (uint32_t i = 0; i < room->objectCount(); ++i) {
        VylObject3D* object = room->objectAt(i);
        if (object->tag() > 99) {
            // Mirrored about their own origin: they must stand on the floor.
            EXPECT_EQ(object->positionY(), 0.0f) << i;
            EXPECT_EQ(object->rotationX(), 0.0f);
            EXPECT_EQ(object->rotationZ(), 0.0f);
            continue;
        }
        // An object without a colour counts as opaque white.
        float rgba[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        if (object->color()) {
            object->color()->toArray(rgba);
        }
        if (rgba[3] < 1.0f) {
            seeThroughFloor = true;
            continue;
        }
        // Nothing opaque lies flat at or below the floor, where it would
        // hide the reflections.
        VylMesh* mesh = object->mesh();
        for (uint32_t t = 0; t < mesh->triangleCount(); ++t) {
            bool low = true;
            for (int32_t corner : {mesh->triangles()[t].x(), mesh->triangles()[t].y(), mesh->triangles()[t].z()}) {
                // A corner's height is the vertex y plus the object's y position; rotation and
                // scale are not applied here.
                low = low && mesh->vertices()[corner].y() + object->positionY() <= 0.01f;
            }
            EXPECT_FALSE(low) << "object " << i << " triangle " << t;
            if (low) {
                // One low triangle per object is enough to report, so the check stops there.
                break;
            }
        }
    }
    EXPECT_TRUE(seeThroughFloor);
}

// The smoke as the engine reads it: textured puffs that grow and are gone
// by the end of their life.
TEST_F(ShowScenes, TheSmokeGrowsAndFadesOut)
{
    // The smoke file must load with the result Read and have a texture and a positive emission
    // rate. Its particle maximum must be at most a sixteenth of kMaxRecords. The first layer's
    // colour track must reach alpha 0 exactly at the pool's life time, and its last size must be
    // more than twice its first.
    VylRef<VylParticlesPool> pool(new VylParticlesPool(false));
    const std::string path = std::string("PROGDIR:data/particles/") + SmokeParticles + ".vpr";
    ASSERT_EQ(pool->loadFromFile(path.c_str()), VylParticlesPool::Read);
    EXPECT_NE(pool->texture(), nullptr);
    EXPECT_GT(pool->maxParticles(), 0);
    EXPECT_LE(pool->maxParticles(), VylParticlesPool::kMaxRecords / 16) << "well within what a frame draws";
    EXPECT_GT(pool->particlesPerSecond(), 0.0f);
    const VylParticlesLayer* layer = pool->layer(0);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->colorComponents(), 4);
    ASSERT_GE(layer->colorKeyCount(), 2);
    ASSERT_GE(layer->sizeKeyCount(), 2);
    // Indices of the final colour key and the final size key; colours are stored four floats per
    // key, so the alpha of key k is at index 4k + 3.
    const uint16_t lastColor = uint16_t(layer->colorKeyCount() - 1), lastSize = uint16_t(layer->sizeKeyCount() - 1);
    EXPECT_EQ(layer->colorValues()[4 * lastColor + 3], 0.0f);
    EXPECT_FLOAT_EQ(layer->colorTimes()[lastColor], pool->lifeTime());
    EXPECT_GT(layer->sizeValues()[lastSize], 2.0f * layer->sizeValues()[0]);
}

// Each part's scene at the middle of its window: a frame with detail, and
// no two parts alike.
TEST_F(ShowScenes, EachSceneDrawsItsOwnFrameAtItsMidTime)
{
    // Every scene's frame must span a grey range of more than 24 and must differ from each earlier
    // frame by more than 2 per byte on average.
    std::vector<std::vector<uint8_t>> frames;
    for (const PartScene& part : partScenes()) {
        SCOPED_TRACE(part.part);
        VylRef<VylScene3D> scene(loadScene(part.file));
        ASSERT_TRUE(scene);
        VylCamera3D* camera = static_cast<VylCamera3D*>(scene->cameraByName("camera_1"));
        camera->setAspectRatio(float(kWidth) / float(kHeight));
        camera->disable(3);
        VylCamera::setCurrent(camera);
        // Loaded scenes wait paused; a part starts them playing forward.
        scene->timeProgress()->resetDirection();
        const double mid = scene->timeProgress()->length() * 0.5;
        // Two updates of a quarter of the length each bring the scene to half its length; a
        // 40-second scene gets 10 and then 10.
        for (int step = 0; step < 2; ++step) {
            scene->update(nullptr, mid * 0.5);
        }
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        // The calls run in this order: the projection, the object update, the camera's view
        // matrix, then the draw.
        camera->applyProjection();
        scene->updateObjects(nullptr, nullptr, nullptr, 0.0);
        camera->multiplyViewMatrix();
        scene->drawObjects();
        std::vector<uint8_t> frame(size_t(kWidth) * kHeight * 4);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
        int low = 255, high = 0;
        for (size_t i = 0; i < frame.size(); i += 4) {
            // Grey is the integer mean of red, green and blue; alpha is skipped.
            const int grey = (frame[i] + frame[i + 1] + frame[i + 2]) / 3;
            low = std::min(low, grey);
            high = std::max(high, grey);
        }
        EXPECT_GT(high - low, 24) << "a flat frame";
        for (size_t other = 0; other < frames.size(); ++other) {
            long difference = 0;
            for (size_t i = 0; i < frame.size(); ++i) {
                difference += std::abs(int(frame[i]) - int(frames[other][i]));
            }
            // The mean absolute difference per byte uses integer division: a total of 27648 over
            // the 9216 bytes of a 64 x 36 RGBA frame gives 3, which passes.
            EXPECT_GT(difference / long(frame.size()), 2) << "like part " << partScenes()[other].part;
        }
        frames.push_back(frame);
        // The current camera is released before the next scene loads, so each scene is drawn only
        // through its own camera.
        VylCamera::releaseCurrent();
    }
}

}  // namespace
