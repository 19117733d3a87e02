/*
 * Tests the Title part, which plays a first scene and then switches to a second one. The fixture
 * test starts it as state 4 and checks which scene properties reach the part. It then steps time
 * with run to follow the black screen, the logo, the scrolling texture and the switch. The second
 * test writes show data that holds only the first scene and drives frames by hand. Both tests
 * check the camera that the part makes current, which changes at the switch.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "GeneratedShow.h"
#include "core/VylMessageIds.h"
#include "core/VylProgress.h"
#include "demo/fixtures/ShowDataFixture.h"
#include "demo/parts/Title.h"
#include "graphics3d/VylCamera3D.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/meshes/VylMeshTextureLayer.h"
#include "graphics3d/styles/VylBlending.h"
#include "support/TempFolder.h"
#include "ui/sprites/VylSprite2D.h"

namespace {

using TitleTest = GeneratedShowTest;

float alphaOf(VylSprite2D* sprite)
{
    // Reads the alpha of the sprite's first color. The sprite must not be null.
    return sprite->colorAt(0)->alpha();
}

TEST_F(TitleTest, BlackScreenAndLogoFollowTheFirstSceneThenTheSecondTakesOverWithAWideningView)
{
    Title* title = startPart<Title>(4);
    ASSERT_NE(title, nullptr);
    VylScene3D* first = title->firstScene();
    VylScene3D* second = title->secondScene();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(routedToPart(title, first, "black_screen", VylMessageId::FloatProperty));
    EXPECT_TRUE(routedToPart(title, first, "morvandyle_logo", VylMessageId::FloatProperty));
    EXPECT_EQ(title->currentScene(), first);
    EXPECT_FALSE(title->blackScreen()->isHidden()) << "opaque black before any delivery";
    EXPECT_FLOAT_EQ(alphaOf(title->blackScreen()), 1.0f);
    EXPECT_TRUE(title->logo()->isHidden());
    // Before the switch the logo is drawn with additive blending.
    EXPECT_EQ(title->logoBlending(), VylBlending::Additive);

    ASSERT_NE(title->scrollingMesh(), nullptr);
    VylMeshTextureLayer* layer = title->scrollingMesh()->textureLayer(0);
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->texCoords(), nullptr);
    // The first texture coordinate is kept so that the scroll can be measured as a difference.
    const VylPoint2F before = layer->texCoords()[0];

    run(2.0);
    // The scroll moves 0.03 per second in x and 0.042 per second in y, so 2 s shift the coordinate
    // by 0.06 and 0.084.
    EXPECT_NEAR(layer->texCoords()[0].x() - before.x(), 0.03f * 2.0f, 1e-4f);
    EXPECT_NEAR(layer->texCoords()[0].y() - before.y(), 0.042f * 2.0f, 1e-4f);
    EXPECT_FALSE(title->blackScreen()->isHidden());
    EXPECT_GT(alphaOf(title->blackScreen()), 0.2f) << "the scene fades the black screen out";
    EXPECT_LT(alphaOf(title->blackScreen()), 0.9f);
    run(3.0);
    EXPECT_TRUE(title->blackScreen()->isHidden()) << "a delivery of 0 hides it";

    const float firstLength = first->timeProgress()->length();
    // Since 5 s have already run, this stops 0.1 s before the first scene's end.
    run(firstLength - 5.0 - 0.1);
    EXPECT_EQ(title->currentScene(), first);
    EXPECT_FALSE(title->logo()->isHidden()) << "the logo was faded in by the first scene";
    // Steps of 0.05 s find the frame in which the switch happens. The bound of one extra second
    // keeps the loop finite if the switch never comes.
    while (title->currentScene() == first && elapsed < firstLength + 1.0) {
        run(0.05, 0.05);
    }
    EXPECT_NEAR(elapsed, firstLength, 0.06) << "the switch comes in the frame the first scene ends";
    EXPECT_EQ(title->currentScene(), second);
    // At the switch the scrolling mesh is gone, the second scene's first camera becomes current
    // and the logo turns to alpha blending.
    EXPECT_EQ(title->scrollingMesh(), nullptr);
    EXPECT_EQ(camera(), second->cameraAt(0));
    EXPECT_TRUE(title->blackScreen()->isHidden());
    EXPECT_EQ(title->logoBlending(), VylBlending::Alpha);

    const float secondLength = second->timeProgress()->length();
    run(secondLength / 2.0);
    // Halfway through the second scene, the field of view is midway between 28 and 56, that is 42.
    EXPECT_NEAR(camera()->fov(), 42.0f, 0.5f) << "28 to 56 degrees over the second scene";
    EXPECT_TRUE(title->logo()->isHidden()) << "the logo faded out in 6 s and was hidden";
    EXPECT_NEAR(alphaOf(title->logo()), 0.0f, 1e-4f);
}

// A quad of four vertices and two triangles. It is the only mesh the short scene uses.
constexpr const char* kTitleQuad = R"({"vertices_xyz": [-1,-1,0, 1,-1,0, 1,1,0, -1,1,0], "triangles": [0,1,2, 0,2,3]})";
// A scene with one camera and one object of tag 50. Written as the only scene file, it gives the
// title a first scene while the second stays absent.
constexpr const char* kShortScene = R"({
  "name": "short", "cameras": [{"name": "camera_1", "position": [0, 0, 2]}],
  "objects": [{"name": "land", "tag": 50, "mesh_name": "quad"}], "time": 1000})";

// Without its second scene the title keeps playing the first: the switch
// needs both scenes' time.
TEST(TitleWithoutSecondScene, KeepsTheFirstScene)
{
    GLContext gl;
    VYL_REQUIRE_GL(gl);
    TempRoots roots;
    ASSERT_TRUE(roots.ok());
    // The data written below roots.program is found through this data directory.
    VylFileUtils::setDataDirectory("PROGDIR:");
    ASSERT_TRUE(showfixture::write(roots.program, showfixture::Options()));
    mkdir(roots.program.file("data/meshes").c_str(), 0755);
    ASSERT_TRUE(roots.program.write("data/meshes/quad.vms", kTitleQuad));
    ASSERT_TRUE(roots.program.write("data/scenes/res_7.vsc", kShortScene));
    // The scene registry is cleared and the show's hooks are registered again, so no scene state
    // from an earlier test remains.
    SceneRegistry::shared().clear();
    ShowActivities::registerSceneHooks();
    {
        ResourcesManager manager;
        VylResourceManager::setShared(&manager);
        ASSERT_EQ(manager.loadList(), VylResourceManager::ListLoaded);
        VylRef<Title> title(new Title());
        VylActivity::setCurrent(title.get());
        ASSERT_NE(title->firstScene(), nullptr);
        EXPECT_EQ(title->secondScene(), nullptr);
        VylCamera* firstCamera = VylCamera::current();
        // Fifteen frames of 0.1 s each run. The title must stay on the first scene, keep its
        // scrolling mesh and keep the camera it made current.
        for (int i = 0; i < 15; ++i) {
            title->frame(0.1);
        }
        EXPECT_EQ(title->currentScene(), title->firstScene());
        EXPECT_NE(title->scrollingMesh(), nullptr);
        EXPECT_EQ(VylCamera::current(), firstCamera);
        VylActivity::setCurrent(nullptr);
        VylResourceManager::setShared(nullptr);
    }
    // The camera made current by the title outlives the manager block, so it is released here.
    VylCamera::releaseCurrent();
    VylFileUtils::setDataDirectory(nullptr);
}

}  // namespace
