/*
 * Tests for three fogged parts of the show (states 5, 9 and 11), each started over the generated
 * show data through the shared fixture and driven on its fake clock. Each test reads the fog
 * configuration from the object tagged 100 and checks its distance and fog ranges. It then
 * collects every object tagged 100 or more, expecting each to share that one configuration.
 * Finally it recomputes each object's fog factor from its z distance to the current camera and
 * compares that factor with the object's colour, fog factor or disabled state. The last test
 * removes the bad trip scene's delegate and prepare hook first, to see the part without fog
 * objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "GeneratedShow.h"
#include "core/VylMessageIds.h"
#include "demo/fog/FogConfig.h"
#include "demo/fog/FoggableObject3D.h"
#include "demo/fog/TwilightObject3D.h"
#include "demo/parts/BadTrip.h"
#include "demo/parts/GoodTrip.h"
#include "demo/parts/Temple.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/meshes/VylMeshTextureLayer.h"
#include "graphics3d/objects/VylObject3D.h"
#include "math/VylColor4F.h"
#include "ui/sprites/VylSprite2D.h"

namespace {

using FoggedPartsTest = GeneratedShowTest;

// Pins a raw fog factor into [0, 1], the range texture-fog objects are expected to store; for
// example 1.3 becomes 1 and -0.2 becomes 0.
float clamped(float factor)
{
    return std::clamp(factor, 0.0f, 1.0f);
}

// Only the z gap counts, so x and y offsets are ignored; a camera at z -2 and an object at z -5
// give 3. It reads whichever camera is current, so it is only meaningful once the part has made
// its camera current.
float distanceToCamera(const VylObject3D* object)
{
    return std::fabs(VylCamera::current()->positionZ() - object->positionZ());
}

// The scene's fog objects, each checked to hold the one configuration.
template <class Fog>
std::vector<Fog*> fogObjects(VylScene3D* scene, const FogConfig* config)
{
    std::vector<Fog*> found;
    for (uint32_t i = 0; i < scene->objectCount(); ++i) {
        VylObject3D* object = scene->objectAt(i);
        // Objects tagged below 100 are skipped. Every other object is expected to be a Fog; a
        // failed cast is reported by name but not collected.
        if (object->tag() < 100) {
            continue;
        }
        Fog* fog = dynamic_cast<Fog*>(object);
        EXPECT_NE(fog, nullptr) << object->name();
        if (fog) {
            // Compares pointers, so each object must hold the very same configuration object, not
            // an equal copy.
            EXPECT_EQ(fog->fogConfig(), config) << object->name() << " shares the scene's configuration";
            found.push_back(fog);
        }
    }
    return found;
}

// The ASSERT returns only from this helper, so the calling test goes on after a null
// configuration. Each bound is compared with gtest's float equality, within a few units in the
// last place.
void expectRanges(const FogConfig* config, float d0, float d1, float f0, float f1)
{
    ASSERT_NE(config, nullptr);
    EXPECT_FLOAT_EQ(config->distanceRange().min(), d0);
    EXPECT_FLOAT_EQ(config->distanceRange().max(), d1);
    EXPECT_FLOAT_EQ(config->fogRange().min(), f0);
    EXPECT_FLOAT_EQ(config->fogRange().max(), f1);
}

TEST_F(FoggedPartsTest, TempleFogsGreyScrollsItsFloorAndSwitchesOffWhatFallsBehindTheCamera)
{
    Temple* temple = startPart<Temple>(5);
    ASSERT_NE(temple, nullptr);
    VylScene3D* scene = temple->scene();
    ASSERT_NE(scene, nullptr);
    // The object tagged 100 supplies the reference configuration that every fogged object in the
    // scene must share.
    const FogConfig* config = dynamic_cast<FoggableObject3D*>(scene->objectByTag(100))->fogConfig();
    expectRanges(config, 0.33f, 1.0f, 0.0f, 0.91f);
    const std::vector<FoggableObject3D*> fogged = fogObjects<FoggableObject3D>(scene, config);
    ASSERT_GT(fogged.size(), 4u);

    ASSERT_NE(temple->scrollingMesh(), nullptr);
    VylMeshTextureLayer* floor = temple->scrollingMesh()->textureLayer(0);
    const VylPoint2F before = floor->texCoords()[0];
    // Ten frames of 0.1 s. After them the floor's first texture coordinate must have moved by 0.06
    // in x and by -0.03 in y, within 1e-4.
    run(1.0);
    EXPECT_NEAR(floor->texCoords()[0].x() - before.x(), 0.06f, 1e-4f);
    EXPECT_NEAR(floor->texCoords()[0].y() - before.y(), -0.03f, 1e-4f);

    // Eleven more seconds, 12 s in all, so the camera has travelled far enough for some columns to
    // be behind it.
    run(11.0);
    int behind = 0;
    for (FoggableObject3D* object : fogged) {
        const float factor = config->fogFactor(distanceToCamera(object));
        // Texture-fog objects are expected to store the clamped factor. Alpha-fog objects store
        // the unclamped factor as their alpha and are disabled exactly when it is zero or below.
        if (object->mode() == FoggableObject3D::TextureFog) {
            EXPECT_FLOAT_EQ(object->fogFactor(), clamped(factor)) << object->name();
            // A texture-fog object whose z is greater than the camera's counts as behind it and
            // must be disabled. Only these objects are checked for being disabled.
            if (object->positionZ() > camera()->positionZ()) {
                ++behind;
                EXPECT_TRUE(object->isDisabled()) << object->name() << " is behind the camera";
            }
        } else {
            EXPECT_FLOAT_EQ(object->color()->alpha(), factor) << object->name();
            EXPECT_EQ(object->isDisabled(), factor <= 0.0f) << object->name();
        }
    }
    EXPECT_GT(behind, 0) << "the camera has passed some columns";
}

TEST_F(FoggedPartsTest, GoodTripFogsWhiteKeepsItsTunnelWithTheCameraAndFadesTheFigure)
{
    GoodTrip* trip = startPart<GoodTrip>(9);
    ASSERT_NE(trip, nullptr);
    VylScene3D* scene = trip->scene();
    ASSERT_NE(scene, nullptr);
    // The figure's alpha action must be delivered to the part and not to the scene.
    EXPECT_TRUE(routedToPart(trip, scene, "smoked_man_alpha", VylMessageId::FloatProperty));
    const FogConfig* config = dynamic_cast<FoggableObject3D*>(scene->objectByTag(100))->fogConfig();
    expectRanges(config, 0.4f, 3.1f, 0.0f, 1.0f);
    const std::vector<FoggableObject3D*> fogged = fogObjects<FoggableObject3D>(scene, config);
    ASSERT_FALSE(fogged.empty());
    ASSERT_NE(trip->follower(), nullptr);

    // After 9 s the follower's z must equal the camera's exactly, and the camera must be below
    // -0.5.
    run(9.0);
    EXPECT_FLOAT_EQ(trip->follower()->positionZ(), camera()->positionZ());
    EXPECT_LT(camera()->positionZ(), -0.5f) << "the camera has moved on";
    for (FoggableObject3D* object : fogged) {
        EXPECT_EQ(object->mode(), FoggableObject3D::TextureFog);
        EXPECT_FLOAT_EQ(object->fogFactor(), clamped(config->fogFactor(distanceToCamera(object))));
        // The first texture layer's tint is the fog colour; a red of 1 marks the white fog.
        const VylColor4F* tint = object->mesh()->textureLayer(0)->color();
        ASSERT_NE(tint, nullptr);
        EXPECT_FLOAT_EQ(tint->red(), 1.0f) << "white fog";
    }
    // The scene's alpha goes from 0 at 6 s to 0.8 at 12 s.
    EXPECT_NEAR(trip->overlayMain()->colorAt(0)->alpha(), 0.4f, 0.03f);
    // The second overlay must match the main one's alpha exactly, so both fade in step.
    EXPECT_FLOAT_EQ(trip->overlaySecond()->colorAt(0)->alpha(), trip->overlayMain()->colorAt(0)->alpha());
}

TEST_F(FoggedPartsTest, BadTripDarkensWithDistanceShiftedByTheGradientOffset)
{
    BadTrip* trip = startPart<BadTrip>(11);
    ASSERT_NE(trip, nullptr);
    VylScene3D* scene = trip->scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(routedToPart(trip, scene, "wiseman_alpha", VylMessageId::FloatProperty));
    EXPECT_TRUE(routedToPart(trip, scene, "twilight_gradient_pos_z", VylMessageId::FloatProperty));
    ASSERT_NE(trip->fogConfig(), nullptr);
    // The part and the object tagged 100 must hold the same configuration pointer.
    EXPECT_EQ(trip->fogConfig(), TwilightObject3D::cast(scene->objectByTag(100))->fogConfig());
    const std::vector<TwilightObject3D*> twilight = fogObjects<TwilightObject3D>(scene, trip->fogConfig());
    ASSERT_FALSE(twilight.empty());
    EXPECT_FALSE(trip->overlay()->isHidden());

    run(12.0);
    const float offset = trip->gradientOffset();
    EXPECT_LT(offset, -0.5f) << "the scene moves the offset from -1.5 toward 1.2";
    EXPECT_GT(offset, -1.5f);
    // The base distance range of 0.5 to 3.4 is shifted by minus the offset; an offset of -1.0
    // gives 1.5 to 4.4. The fog range stays 0 to 1.
    expectRanges(trip->fogConfig(), 0.5f - offset, 3.4f - offset, 0.0f, 1.0f);
    ASSERT_NE(trip->gradient(), nullptr);
    // The gradient is placed at the offset plus the camera's z, so it moves with the camera.
    EXPECT_FLOAT_EQ(trip->gradient()->positionZ(), offset + camera()->positionZ());
    int darkened = 0;
    for (TwilightObject3D* object : twilight) {
        const float factor = clamped(trip->fogConfig()->fogFactor(distanceToCamera(object)));
        // Red is 1 minus the clamped factor, so an unfogged object keeps red 1 and a fully fogged
        // one reaches 0.
        EXPECT_FLOAT_EQ(object->color()->red(), 1.0f - factor) << object->name();
        // Counts only the objects whose factor lies strictly between 0 and 1; the bool adds as 0
        // or 1.
        darkened += factor > 0.0f && factor < 1.0f;
    }
    EXPECT_GT(darkened, 0) << "some objects lie inside the twilight";
    // The overlay's grey goes from 0 at 8 s to 0.7 at 16 s.
    EXPECT_NEAR(trip->overlay()->colorAt(0)->red(), 0.35f, 0.03f);
}

// A twilight scene read without its delegate holds plain objects: the part
// then has no fog configuration, and the offset is only stored.
TEST_F(FoggedPartsTest, BadTripOverPlainObjectsHasNoFogConfiguration)
{
    // Clearing both entries before startPart loads the scene without them. The fixture's SetUp
    // clears and re-registers the scene hooks, so this change lasts for this test only.
    SceneRegistry::shared().setDelegateMaker(ShowResources::BadTripScene, nullptr);
    SceneRegistry::shared().setPrepareHook(ShowResources::BadTripScene, nullptr);
    BadTrip* trip = startPart<BadTrip>(11);
    ASSERT_NE(trip, nullptr);
    ASSERT_NE(trip->scene(), nullptr);
    EXPECT_EQ(TwilightObject3D::cast(trip->scene()->objectByTag(100)), nullptr);
    EXPECT_EQ(trip->fogConfig(), nullptr);
    run(1.0);
    // With no configuration the offset is still kept, and it is below zero after one second.
    EXPECT_LT(trip->gradientOffset(), 0.0f);
}

}  // namespace
