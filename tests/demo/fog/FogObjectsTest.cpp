/*
 * Tests the fog pieces one by one. FogConfig turns a distance into a factor. FoggableObject3D
 * makes a mask byte per pixel; for TextureFog it puts a mask layer under the mesh's own texture,
 * and the factor then drives that texture's alpha. AlphaFog puts the factor into the object's
 * colour, and TwilightObject3D greys by it. The last test places objects before a camera so that
 * updateTree derives each factor from the z distance. twoPixelTexture and the TextureFogTest
 * fixture supply the small textures and the one-layer mesh.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "support/GLContext.h"
#include "demo/fog/FogConfig.h"
#include "demo/fog/FoggableObject3D.h"
#include "demo/fog/TwilightObject3D.h"
#include "graphics3d/VylCamera3D.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/meshes/VylMeshTextureLayer.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/VylColor4F.h"

namespace {

TEST(FogConfigTest, FactorByDistance)
{
    const struct {
        float d0, d1, f0, f1, distance, factor;
    } cases[] = {
        {0.5f, 3.4f, 0.0f, 1.0f, 0.2f, 0.0f},    {0.5f, 3.4f, 0.0f, 1.0f, 0.5f, 0.0f},
        {0.5f, 3.4f, 0.0f, 1.0f, 1.95f, 0.5f},   {0.5f, 3.4f, 0.0f, 1.0f, 3.4f, 1.0f},
        {0.5f, 3.4f, 0.0f, 1.0f, 50.0f, 1.0f},   {0.33f, 1.0f, 0.0f, 0.91f, 1.0f, 0.91f},
        {0.33f, 1.0f, 0.0f, 0.91f, 0.665f, 0.455f}, {0.33f, 1.0f, 0.0f, 0.91f, 7.0f, 0.91f},
        // A maximum below the minimum is raised to it: an empty range, no
        // fog before it and full fog from it, never 0 / 0.
        {2.0f, 1.0f, 0.2f, 1.0f, 0.5f, 0.2f},    {2.0f, 1.0f, 0.2f, 1.0f, 2.0f, 1.0f},
    };
    // Between the two distances the factor is linear: 1.95 is (1.95 - 0.5) / 2.9 = 0.5 of the way
    // and gives 0.5, and 0.665 is halfway through 0.33..1.0 and gives 0.455 of 0.91; outside the
    // range it holds at the nearer end.
    for (const auto& c : cases) {
        VylRef<FogConfig> config(new FogConfig(c.d0, c.d1, c.f0, c.f1));
        EXPECT_NEAR(config->fogFactor(c.distance), c.factor, 1e-5f) << c.d0 << ".." << c.d1 << " at " << c.distance;
    }
}

TEST(FogConfigTest, InvertedDistanceRangeKeptAsGiven)
{
    // Unlike the constructor, setDistanceRange stores 3..1 as given; the factor is then 0.8 at 1.0
    // and 9.0, and 0.2 at 0.5, below both bounds.
    VylRef<FogConfig> config(new FogConfig(0.0f, 1.0f, 0.2f, 0.8f));
    config->setDistanceRange(3.0f, 1.0f);
    EXPECT_EQ(config->distanceRange().min(), 3.0f);
    EXPECT_EQ(config->distanceRange().max(), 1.0f);
    EXPECT_FLOAT_EQ(config->fogFactor(1.0f), 0.8f);
    EXPECT_FLOAT_EQ(config->fogFactor(9.0f), 0.8f);
    EXPECT_FLOAT_EQ(config->fogFactor(0.5f), 0.2f);
}

TEST(FogMaskTest, MaskBytes)
{
    const struct {
        uint8_t r, g, b, a, mask;
    } cases[] = {
        {10, 20, 30, 255, 255}, {10, 20, 30, 128, 10}, {255, 255, 255, 0, 0},
        {255, 255, 255, 254, 254}, {0, 0, 2, 200, 0},
    };
    // An opaque pixel gives 255 whatever its colour; in the other cases here the byte equals the
    // smallest of the four, as 10 for 10,20,30,128.
    for (const auto& c : cases) {
        EXPECT_EQ(FoggableObject3D::maskValue(c.r, c.g, c.b, c.a), c.mask)
            << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a);
    }
}

// A texture of two pixels, made blank and filled, in one of the formats.
VylTexture* twoPixelTexture(const char* name, uint8_t format, const uint8_t* bytes, size_t count)
{
    // The byte count is compared with two pixels of the real format before the copy; a failed
    // createBlank leaves the result null and copies nothing.
    VylTexture* texture = nullptr;
    EXPECT_GE(VylTexture::createBlank(name, &texture, 0, 0, 2, 1, format), 0);
    if (texture) {
        EXPECT_EQ(size_t(texture->bytesPerPixel()) * 2, count);
        std::memcpy(texture->pixels(), bytes, count);
    }
    return texture;
}

TEST(FogMaskTest, MaskFollowsTheRealPixelFormat)
{
    const uint8_t rgba[] = {10, 20, 30, 128, 1, 2, 3, 255};
    const uint8_t rgb[] = {10, 20, 30, 1, 2, 3};
    const uint8_t greyAlpha[] = {60, 128, 90, 255};
    const uint8_t alpha[] = {0, 100};
    const struct {
        const char* name;
        uint8_t format;
        const uint8_t* bytes;
        size_t count;
        uint8_t mask0, mask1;
    } cases[] = {
        {"fog_rgba", VylTexture::FormatRGBA, rgba, sizeof rgba, 10, 255},
        {"fog_rgb", VylTexture::FormatRGB, rgb, sizeof rgb, 255, 255},
        {"fog_grey_alpha", VylTexture::FormatGreyAlpha, greyAlpha, sizeof greyAlpha, 30, 255},
        {"fog_alpha", VylTexture::FormatAlpha, alpha, sizeof alpha, 0, 100},
    };
    // RGB has no alpha, so both of its pixels count as opaque; for the alpha format the mask takes
    // the alpha byte itself.
    for (const auto& c : cases) {
        VylRef<VylTexture> texture(twoPixelTexture(c.name, c.format, c.bytes, c.count));
        VylTexture* raw = nullptr;
        ASSERT_GE(VylTexture::createBlank((std::string(c.name) + "_mask").c_str(), &raw, 0, 0, 2, 1,
                                          VylTexture::FormatAlpha), 0);
        VylRef<VylTexture> mask(raw);
        // The mask is written into a separate two-pixel alpha texture; once the source pixels are
        // freed, computeMask reports false.
        ASSERT_TRUE(FoggableObject3D::computeMask(*texture.get(), mask.get())) << c.name;
        EXPECT_EQ(mask->pixels()[0], c.mask0) << c.name;
        EXPECT_EQ(mask->pixels()[1], c.mask1) << c.name;
        texture->freePixels();
        EXPECT_FALSE(FoggableObject3D::computeMask(*texture.get(), mask.get())) << "no pixels any more: " << c.name;
    }
}

// An object of texture fog over a fresh mesh with one layer and one texture.
class TextureFogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const uint8_t pixels[] = {10, 20, 30, 128, 1, 2, 3, 255};
        // texture keeps the reference made by createBlank, and TearDown releases it.
        texture = twoPixelTexture("stone", VylTexture::FormatRGBA, pixels, sizeof pixels);
        VylRef<VylMesh> mesh(new VylMesh());
        ASSERT_GE(mesh->allocTextureLayers(1), 0);
        // Mirrored-repeat on one axis and clip on the other let the test see both wraps copied
        // onto the new mask layer.
        mesh->textureLayer(0)->setWrap(VylMeshTextureLayer::WrapMirroredRepeat, VylMeshTextureLayer::WrapClip);
        mesh->textureLayer(0)->setTexIndex(0);
        ASSERT_EQ(mesh->allocTextures(1), 0);
        mesh->setTexture(0, texture);
        object = new FoggableObject3D(nullptr, FoggableObject3D::TextureFog);
        object->setMesh(mesh.get());
    }
    void TearDown() override
    {
        VylObject::releaseObject(object);
        VylObject::releaseObject(texture);
    }

    VylTexture* texture = nullptr;
    FoggableObject3D* object = nullptr;
};

TEST_F(TextureFogTest, BuildsMaskUnderTheOwnTexture)
{
    const VylColor4F grey(0.5f, 0.5f, 0.5f, 1.0f);
    object->buildFogLayers(&grey);
    VylMesh* mesh = object->mesh();
    // The mask goes first, as layer 0 at texture index 0, tinted with the fog colour; the own
    // texture moves to layer 1 at index 1 in opaque white.
    ASSERT_EQ(mesh->textureLayerCount(), 2u);
    VylMeshTextureLayer* maskLayer = mesh->textureLayer(0);
    VylMeshTextureLayer* ownLayer = mesh->textureLayer(1);
    EXPECT_EQ(maskLayer->texIndex(), 0);
    EXPECT_EQ(ownLayer->texIndex(), 1);
    for (VylMeshTextureLayer* layer : {maskLayer, ownLayer}) {
        EXPECT_EQ(layer->wrap(0), VylMeshTextureLayer::WrapMirroredRepeat);
        EXPECT_EQ(layer->wrap(1), VylMeshTextureLayer::WrapClip);
        ASSERT_NE(layer->color(), nullptr);
    }
    EXPECT_FLOAT_EQ(maskLayer->color()->red(), 0.5f);
    EXPECT_FLOAT_EQ(ownLayer->color()->red(), 1.0f);
    EXPECT_FLOAT_EQ(ownLayer->color()->alpha(), 1.0f);
    EXPECT_EQ(mesh->texture(1), texture);
    VylTexture* mask = mesh->texture(0);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->pixelFormat(), VylTexture::FormatAlpha);
    // The mask is alpha-only with mipmaps on, and its bytes 10 and 255 are the mask values of the
    // stone pixels.
    EXPECT_EQ(mask->flags() & VylTexture::FlagMipmaps, VylTexture::FlagMipmaps);
    ASSERT_NE(mask->pixels(), nullptr);
    EXPECT_EQ(mask->pixels()[0], 10);
    EXPECT_EQ(mask->pixels()[1], 255);

    // A second conversion finds two layers and changes nothing.
    object->buildFogLayers(&grey);
    // The same texture and the same layer object show that the second call neither rebuilt the
    // mask nor added a layer.
    EXPECT_EQ(mesh->texture(0), mask);
    EXPECT_EQ(mesh->textureLayer(0), maskLayer);
}

TEST_F(TextureFogTest, TextureWithoutPixelsKeepsThePlainMesh)
{
    // Without pixels no mask can be made, so the mesh stays at one layer and setFogFactor leaves
    // the factor at -1.
    texture->freePixels();
    const VylColor4F grey(0.5f, 0.5f, 0.5f, 1.0f);
    object->buildFogLayers(&grey);
    EXPECT_EQ(object->mesh()->textureLayerCount(), 1u);
    EXPECT_EQ(object->mesh()->texture(0), texture);
    object->setFogFactor(0.5f);
    EXPECT_EQ(object->fogFactor(), -1.0f);
}

TEST_F(TextureFogTest, FactorDrivesTheOwnTexture)
{
    const VylColor4F white(1.0f, 1.0f, 1.0f, 1.0f);
    object->buildFogLayers(&white);
    VylMeshTextureLayer* own = object->mesh()->textureLayer(1);
    const struct {
        float factor;
        bool enabled;
        float stored, alpha;
    } cases[] = {
        {0.0f, true, 0.0f, 1.0f}, {0.25f, true, 0.25f, 0.75f}, {1.0f, false, 1.0f, 0.0f},
        {3.0f, false, 1.0f, 0.0f}, {-2.0f, true, 0.0f, 1.0f},
    };
    // The factor is clamped to 0..1, and the own layer's alpha is 1 minus it; from 1 upward that
    // layer is switched off.
    for (const auto& c : cases) {
        object->setFogFactor(c.factor);
        EXPECT_EQ(own->isEnabled(), c.enabled) << c.factor;
        EXPECT_FLOAT_EQ(object->fogFactor(), c.stored) << c.factor;
        EXPECT_FLOAT_EQ(own->color()->alpha(), c.alpha) << c.factor;
    }
}

TEST(AlphaFogTest, AlphaAndVisibility)
{
    VylRef<FoggableObject3D> object(new FoggableObject3D(nullptr, FoggableObject3D::AlphaFog));
    const VylColor4F blue(0.0f, 0.0f, 1.0f, 1.0f);
    object->buildFogLayers(&blue);
    ASSERT_NE(object->color(), nullptr);
    EXPECT_FLOAT_EQ(object->color()->blue(), 1.0f);
    // In alpha fog the factor is the alpha itself, and at 0 the object is disabled; the blue given
    // to buildFogLayers stays.
    object->setFogFactor(0.0f);
    EXPECT_TRUE(object->isDisabled());
    EXPECT_FLOAT_EQ(object->color()->alpha(), 0.0f);
    object->setFogFactor(0.5f);
    EXPECT_FALSE(object->isDisabled());
    EXPECT_FLOAT_EQ(object->color()->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(object->color()->blue(), 1.0f);
}

TEST(TwilightTest, GreyByFactor)
{
    VylRef<TwilightObject3D> object(new TwilightObject3D(nullptr));
    const struct {
        float factor, stored, grey;
    } cases[] = {{0.25f, 0.25f, 0.75f}, {1.5f, 1.0f, 0.0f}, {-1.0f, 0.0f, 1.0f}, {0.6f, 0.6f, 0.4f}};
    for (const auto& c : cases) {
        // Grey is 1 minus the factor clamped to 0..1: 1.5 stores 1 and gives black, -1 stores 0
        // and gives white; alpha stays 1.
        object->setFogFactor(c.factor);
        ASSERT_NE(object->color(), nullptr);
        EXPECT_FLOAT_EQ(object->fogFactor(), c.stored) << c.factor;
        EXPECT_NEAR(object->color()->red(), c.grey, 1e-6f) << c.factor;
        EXPECT_NEAR(object->color()->blue(), c.grey, 1e-6f) << c.factor;
        EXPECT_FLOAT_EQ(object->color()->alpha(), 1.0f) << c.factor;
    }
    VylRef<VylObject3D> plain(new VylObject3D());
    EXPECT_EQ(TwilightObject3D::cast(plain.get()), nullptr);
    EXPECT_EQ(TwilightObject3D::cast(object.get()), object.get());
}

// The fog step of the object-tree update, by the z distance to the camera.
TEST(FogUpdateTest, ObjectsFogByTheirDistanceFromTheCamera)
{
    GLContext gl;
    VYL_REQUIRE_GL(gl);
    VylRef<VylCamera3D> camera(new VylCamera3D());
    // Only z counts here: the twilight object sits at x = -4, far from the camera's x = 5, yet z =
    // -0.95 is 1.95 away and gives grey 0.5.
    camera->setPositionXYZ(5.0f, 0.0f, 1.0f);
    VylCamera::setCurrent(camera.get());
    VylRef<FogConfig> config(new FogConfig(0.5f, 3.4f, 0.0f, 1.0f));

    VylRef<TwilightObject3D> twilight(new TwilightObject3D(config.get()));
    VylRef<FoggableObject3D> fading(new FoggableObject3D(config.get(), FoggableObject3D::AlphaFog));
    VylRef<TwilightObject3D> unconfigured(new TwilightObject3D(nullptr));
    const struct {
        float z, grey;
    } cases[] = {{1.0f, 1.0f}, {-0.95f, 0.5f}, {3.0f, 0.48275862f}, {-10.0f, 0.0f}};
    // z = 3 is 2 from the camera, which is (2 - 0.5) / 2.9 = 0.5172 of the range and gives grey
    // 0.4828; z = 1 gives no fog and z = -10 full fog.
    for (const auto& c : cases) {
        twilight->setPositionXYZ(-4.0f, 2.0f, c.z);
        fading->setPositionZ(c.z);
        twilight->updateTree(nullptr, nullptr, nullptr, 0.016);
        fading->updateTree(nullptr, nullptr, nullptr, 0.016);
        unconfigured->updateTree(nullptr, nullptr, nullptr, 0.016);
        ASSERT_NE(twilight->color(), nullptr);
        EXPECT_NEAR(twilight->color()->red(), c.grey, 1e-5f) << c.z;
        ASSERT_NE(fading->color(), nullptr);
        // The alpha-fog object's alpha is its factor, which is 1 minus the twilight grey.
        EXPECT_NEAR(fading->color()->alpha(), 1.0f - c.grey, 1e-5f) << c.z;
        EXPECT_EQ(unconfigured->fogFactor(), -1.0f);
    }
    // Three references: the test's own and one for each of the two objects given the config.
    EXPECT_EQ(config->refCount(), 3);
    VylCamera::releaseCurrent();
}

}  // namespace
