/*
 * Tests four small show parts, each started through the fixture's startPart with its state number
 * and then advanced with run or runUntil, which move the shared elapsed clock. The logo parts are
 * checked against entries of the shared resource manager and against the camera's size, before and
 * after a screen resize. The scene parts are checked object by object. Object tags split the
 * objects into groups, and the camera's Z position decides which objects must be disabled or lit.
 */
#include <gtest/gtest.h>

#include <map>

#include "GeneratedShow.h"
#include "core/VylMessageIds.h"
#include "demo/parts/GoodBad.h"
#include "demo/parts/Greetings.h"
#include "demo/parts/SleepingMan.h"
#include "demo/parts/SpikeBall.h"
#include "graphics3d/objects/VylObject3D.h"
#include "graphics3d/resources/VylResourceEntry.h"
#include "graphics3d/styles/VylBlending.h"
#include "math/VylColor4F.h"
#include "ui/sprites/VylSprite2D.h"

namespace {

using SmallPartsTest = GeneratedShowTest;

TEST_F(SmallPartsTest, LogoPartsFillTheViewportWithTheirBackgroundAlsoAfterAResize)
{
    // Both logo states use the SpikeBall part. Each row gives the state, whether it is the
    // co-maker variant, and the resource ids its scene and background must come from.
    const struct {
        int32_t state;
        bool coMaker;
        uint32_t scene, background;
    } logos[] = {
        {7, true, ShowResources::CoMakerLogoScene, ShowResources::CoMakerLogoBackground},
        {12, false, ShowResources::MakerLogoScene, ShowResources::MakerLogoBackground},
    };
    for (const auto& logo : logos) {
        SCOPED_TRACE(logo.state);
        // The screen size is reset to the context size on each pass, because the previous pass
        // left it at 320 x 90.
        VylDeviceInfo::instance()->setScreenSize(float(gl.width()), float(gl.height()));
        SpikeBall* part = startPart<SpikeBall>(logo.state);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->isCoMaker(), logo.coMaker);
        EXPECT_EQ(part->scene(), manager->entry(logo.scene)->object());
        ASSERT_NE(part->background(), nullptr);
        EXPECT_EQ(part->background()->texture(), manager->entry(logo.background)->object());
        EXPECT_FLOAT_EQ(part->background()->width(), camera()->width());
        EXPECT_FLOAT_EQ(part->background()->height(), camera()->height());
        run(0.5);

        // A wider screen: the viewport is letterboxed to 16:9 again.
        VylDeviceInfo::instance()->setScreenSize(320.0f, 90.0f);
        // screenResized gets the old size and then the new one, each with a scale of 1.
        part->screenResized(float(gl.width()), float(gl.height()), 1.0f, 320.0f, 90.0f, 1.0f);
        // Height 90 bounds the view, so the width is 90 * 16 / 9 = 160. The tolerance absorbs
        // float rounding.
        EXPECT_FLOAT_EQ(camera()->height(), 90.0f);
        EXPECT_NEAR(camera()->width(), 160.0f, 0.01f);
        // The background follows the camera's new size, not the size it was built for.
        EXPECT_FLOAT_EQ(part->background()->width(), camera()->width());
        EXPECT_FLOAT_EQ(part->background()->height(), camera()->height());
        run(0.2);
        // Clearing the current activity ends this part before the next pass starts another one.
        VylActivity::setCurrent(nullptr);
    }
}

TEST_F(SmallPartsTest, GoodBadSwitchesOffWhatTheCameraPassedAndFadesTheFigureBehindItsFlares)
{
    GoodBad* part = startPart<GoodBad>(10);
    ASSERT_NE(part, nullptr);
    VylScene3D* scene = part->scene();
    ASSERT_NE(scene, nullptr);
    // The scene's smoked_man_alpha float property is delivered to the part rather than to a scene
    // object.
    EXPECT_TRUE(routedToPart(part, scene, "smoked_man_alpha", VylMessageId::FloatProperty));
    uint32_t flares = 0;
    for (uint32_t i = 0; i < scene->objectCount(); ++i) {
        const VylObject3D* object = scene->objectAt(i);
        // Tag 22 and above marks the flares. Exactly those objects draw with additive blending,
        // and every other object draws with some other blending.
        EXPECT_EQ(object->blending() == VylBlending::Additive, object->tag() >= 22) << i;
        flares += object->tag() >= 22;
    }
    EXPECT_GT(flares, 0u);

    // Runs up to an elapsed time of 2.5 s.
    runUntil(2.5);
    std::map<const VylObject3D*, bool> passed;
    for (uint32_t i = 0; i < scene->objectCount(); ++i) {
        const VylObject3D* object = scene->objectAt(i);
        // An object whose Z is greater than the camera's counts as passed. The map remembers this
        // set so that the check at 4 s looks at the same objects.
        if (object->positionZ() > camera()->positionZ()) {
            passed[object] = true;
            EXPECT_TRUE(object->isDisabled()) << "object " << i << " is behind the camera";
        }
    }
    EXPECT_FALSE(passed.empty()) << "the camera has passed some flares";
    // The scene's alpha goes from 1 at 0 s to 0.35 at 5 s.
    EXPECT_NEAR(part->overlayMain()->colorAt(0)->alpha(), 0.675f, 0.03f);
    // At 2.5 s the linear fade gives 1 + (0.35 - 1) * 2.5 / 5 = 0.675. The second overlay must
    // carry exactly the same alpha.
    EXPECT_FLOAT_EQ(part->overlaySecond()->colorAt(0)->alpha(), part->overlayMain()->colorAt(0)->alpha());
    runUntil(4.0);
    // Objects passed by 2.5 s must still be disabled at 4 s, so switching off is never undone.
    for (const auto& entry : passed) {
        EXPECT_TRUE(entry.first->isDisabled()) << "a passed object stays off";
    }
}

TEST_F(SmallPartsTest, GreetingsDrawTheirBackgroundUnderTheScene)
{
    Greetings* part = startPart<Greetings>(13);
    ASSERT_NE(part, nullptr);
    ASSERT_NE(part->scene(), nullptr);
    ASSERT_NE(part->background(), nullptr);
    EXPECT_EQ(part->background()->texture(), manager->entry(ShowResources::GreetingsBackground)->object());
    // The background's size is given in units of the view width: 1 wide and inverseAspect high.
    EXPECT_FLOAT_EQ(part->background()->width(), 1.0f);
    EXPECT_FLOAT_EQ(part->background()->height(), camera()->inverseAspect());
    run(1.0);
    unsigned char corner[4];
    // Pixel (1,1) is a corner the scene leaves empty, so any non-zero RGB there comes from the
    // background.
    gl.pixel(1, 1, corner);
    EXPECT_GT(corner[0] + corner[1] + corner[2], 0) << "the background fills the corner the scene leaves";
}

TEST_F(SmallPartsTest, SleepersLightUpOnceTheCameraHasPassedThem)
{
    SleepingMan* part = startPart<SleepingMan>(14);
    ASSERT_NE(part, nullptr);
    VylScene3D* scene = part->scene();
    ASSERT_NE(scene, nullptr);
    // Holds the elapsed time at which each object of tag 50 or above was first seen enabled.
    std::map<VylObject3D*, double> litAt;
    double checkedGrey = 0;
    while (elapsed < 9.0) {
        run(0.05, 0.05);
        // An object counts as passed once its Z is more than 0.6 below the camera's Z.
        const float passed = camera()->positionZ() - 0.6f;
        for (uint32_t i = 0; i < scene->objectCount(); ++i) {
            VylObject3D* object = scene->objectAt(i);
            if (object->tag() < 50) {
                EXPECT_FALSE(object->isDisabled()) << "objects below tag 50 are left alone";
                continue;
            }
            // An object is enabled exactly when it was lit earlier or the camera has passed it, so
            // once lit it never goes dark again.
            EXPECT_EQ(object->isDisabled(), !litAt.count(object) && !(object->positionZ() < passed)) << i;
            if (!object->isDisabled() && !litAt.count(object)) {
                litAt[object] = elapsed;
            }
            // After 0.35 s, which is longer than the 0.3 s fade, the red channel must have reached
            // its final value.
            if (litAt.count(object) && elapsed - litAt[object] > 0.35) {
                EXPECT_FLOAT_EQ(object->color()->red(), 0.45f) << "lit to grey 0.45 in 0.3 s";
                ++checkedGrey;
            }
        }
    }
    EXPECT_GT(litAt.size(), 1u);
    EXPECT_GT(checkedGrey, 0);
    // At 9 s some tagged objects are still ahead of the camera, and those must be disabled with
    // red at 0.
    uint32_t dark = 0;
    for (uint32_t i = 0; i < scene->objectCount(); ++i) {
        VylObject3D* object = scene->objectAt(i);
        if (object->tag() >= 50 && object->isDisabled()) {
            ++dark;
            EXPECT_FLOAT_EQ(object->color()->red(), 0.0f);
        }
    }
    EXPECT_GT(dark, 0u) << "the camera has not passed them all yet";
}

}  // namespace
