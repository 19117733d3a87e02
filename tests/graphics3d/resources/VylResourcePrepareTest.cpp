/*
 * Checks that preparing a resource uploads to GL the textures it reaches, and only once per entry.
 * A scene reaches textures through its objects' meshes, a texture resource is uploaded itself, and
 * prepareMesh follows sub-meshes even when they form loops. The fixture needs a GL context and
 * writes two textures, a textured quad mesh and a scene using it. It then loads a list naming them
 * and puts the default texture flags back in TearDown.
 */
#include <gtest/gtest.h>

#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/objects/VylObject3D.h"
#include "graphics3d/resources/VylResourceEntry.h"
#include "graphics3d/resources/VylResourceManager.h"
#include "graphics3d/scenes/VylScene3D.h"
#include "graphics3d/textures/VylTexture.h"
#include "support/GLContext.h"
#include "ResourceFixtures.h"

namespace {

// Ids in the written list; the other members name time lines whose files do not exist.
constexpr uint32_t kPrepareScene = 7;
constexpr uint32_t kPrepareTexture = 9;
constexpr uint32_t kPrepareMesh = 11;

// A quad whose one layer shows the texture "brick".
constexpr const char* kTexturedQuad = R"({
  "vertices_xyz": [-1,-1,0, 1,-1,0, 1,1,0, -1,1,0],
  "triangles": [0,1,2, 0,2,3],
  "texture_layers": [{"tex_index": 0, "tex_coords_uv": [0,0, 1,0, 1,1, 0,1]}],
  "textures": [{"name": "brick"}]})";

class ResourcePrepare : public ::testing::Test {
protected:
    void SetUp() override
    {
        VYL_REQUIRE_GL(gl_);
        // Textures keep their pixels, so a second preparation could upload again.
        VylTexture::setDefaultFlags(uint8_t(oldFlags_ | VylTexture::FlagKeepPixels));
        ASSERT_TRUE(folder_.texture("brick", 200, 10, 10));
        ASSERT_TRUE(folder_.texture("stone", 10, 10, 200));
        ASSERT_TRUE(folder_.write("data/meshes/textured.vms", kTexturedQuad));
        ASSERT_TRUE(folder_.write("data/scenes/hall.vsc", R"({"objects": [{"name": "wall", "mesh_name": "textured"}]})"));
        ASSERT_TRUE(folder_.list({{kPrepareScene, R"({"type": "scene", "file_name": "hall"})"},
                                  {kPrepareTexture, R"({"type": "texture", "file_name": "stone"})"},
                                  {kPrepareMesh, R"({"type": "mesh", "file_name": "textured"})"}}));
        ASSERT_EQ(manager_.loadList(), VylResourceManager::ListLoaded);
    }
    void TearDown() override { VylTexture::setDefaultFlags(oldFlags_); }
    // Read when the fixture is constructed, before SetUp changes the defaults, so TearDown
    // restores the value from before the test.
    const uint8_t oldFlags_ = VylTexture::defaultFlags();
    GLContext gl_;
    resourcefixtures::ResourceFolder folder_;
    VylResourceManager manager_;
};

}  // namespace

TEST_F(ResourcePrepare, PreparedFetchesUploadTexturesOnce)
{
    VylRef<VylObject> object(manager_.getPrepared(kPrepareScene));
    ASSERT_TRUE(object);
    // The scene's first object is the wall, whose textured mesh names brick.
    VylTexture* brick = static_cast<VylScene3D*>(object.get())->objectAt(0)->mesh()->texture(0);
    ASSERT_NE(brick, nullptr);
    EXPECT_TRUE(brick->isUploaded());
    EXPECT_TRUE(manager_.entry(kPrepareScene)->isPrepared());

    // The flag stays set: a second fetch does not upload again.
    ASSERT_NE(brick->pixels(), nullptr);
    // Deleting the GL texture undoes the upload, so only a new upload could make isUploaded true
    // again.
    brick->deleteGLTexture();
    // The entry is already prepared, so getPrepared returns the scene without uploading.
    VylRef<VylObject> again(manager_.getPrepared(kPrepareScene));
    EXPECT_FALSE(brick->isUploaded());
    EXPECT_EQ(manager_.prepareResource(kPrepareScene, manager_.entry(kPrepareScene)), VylResourceManager::AlreadyPrepared);

    // A plain get loads the texture without uploading it; prepareResource then uploads it and
    // reports Prepared.
    VylRef<VylObject> stone(manager_.get(kPrepareTexture));
    ASSERT_TRUE(stone);
    EXPECT_FALSE(static_cast<VylTexture*>(stone.get())->isUploaded());
    EXPECT_EQ(manager_.prepareResource(kPrepareTexture, manager_.entry(kPrepareTexture)), VylResourceManager::Prepared);
    EXPECT_TRUE(static_cast<VylTexture*>(stone.get())->isUploaded());
}

TEST_F(ResourcePrepare, MeshesThatListEachOtherArePreparedOnce)
{
    VylRef<VylObject> object(manager_.get(kPrepareMesh));
    ASSERT_TRUE(object);
    VylMesh* textured = static_cast<VylMesh*>(object.get());
    VylRef<VylMesh> other(new VylMesh());
    VylTexture* stone = nullptr;
    // stone is made outside the manager and adopted by holdStone.
    ASSERT_GE(VylTexture::createFromFile(folder_.path("data/textures/stone.tga").c_str(), &stone,
                                         VylTexture::ShareShareable, VylTexture::FlagShareable),
              0);
    VylRef<VylTexture> holdStone(stone);
    other->allocTextures(1);
    other->setTexture(0, stone);
    // textured and other now list each other, and other also lists itself.
    textured->addSubMesh(other.get());
    other->addSubMesh(textured);
    other->addSubMesh(other.get());

    // prepareMesh must reach both textures and return despite the loops.
    EXPECT_EQ(VylResourceManager::prepareMesh(other.get()), 0);
    EXPECT_TRUE(stone->isUploaded());
    ASSERT_NE(textured->texture(0), nullptr);
    EXPECT_TRUE(textured->texture(0)->isUploaded());
    // Clearing both sub-mesh lists removes the loops before the references are dropped.
    other->clearSubMeshes();
    textured->clearSubMeshes();
}
