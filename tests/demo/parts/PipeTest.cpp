/*
 * Tests the pipe part (state 8). An integer scene action named "event", routed to the part, drives
 * five phases keyed by the values 1 to 5. These show and move a glow sprite, start a smoke
 * particle pool and fade in two overlays, then fade in a cover. Once the cover is opaque it drops
 * the scene and the pool, leaving overlay A as a growing echo. A second test checks that stopping
 * and restarting the part takes its pool out of the particle system's registry and puts it back,
 * without rebuilding the scene.
 */
#include <gtest/gtest.h>

#include "GeneratedShow.h"
#include "core/VylMessageIds.h"
#include "demo/parts/Pipe.h"
#include "graphics3d/objects/VylObject3D.h"
#include "graphics3d/particles/VylParticlesEmiter.h"
#include "graphics3d/particles/VylParticlesPool.h"
#include "graphics3d/particles/VylParticlesSystem.h"
#include "ui/sprites/VylSprite2D.h"

namespace {

using PipeTest = GeneratedShowTest;

// The top-left V coordinate shows which band of the glow texture is in view: 1.0 after event 1,
// 0.75 after event 2 and 0.25 after event 4.
float glowTop(const VylSprite2D* glow)
{
    return glow->texCoordV(VylSprite::TopLeft);
}

TEST_F(PipeTest, EventsDriveGlowSmokeFigureCoverAndEcho)
{
    Pipe* pipe = startPart<Pipe>(8);
    ASSERT_NE(pipe, nullptr);
    VylScene3D* scene = pipe->scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(routedToPart(pipe, scene, "event", VylMessageId::IntProperty));
    ASSERT_NE(pipe->pool(), nullptr);
    ASSERT_NE(pipe->emitter(), nullptr);
    const VylObject3D* source = scene->objectByName("smoke_emiter");
    ASSERT_NE(source, nullptr);
    // The emitter must sit at the z of the scene object named smoke_emiter.
    EXPECT_FLOAT_EQ(pipe->emitter()->position().z(), source->positionZ());
    EXPECT_EQ(pipe->pool()->state(), VylParticlesPool::StateStopped) << "no smoke before the first glow";
    for (VylSprite2D* sprite : {pipe->glow(), pipe->overlayMain(), pipe->overlaySecond(), pipe->cover()}) {
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(sprite->isHidden());
    }
    // Values outside the five phases are ignored.
    for (int32_t value : {0, 6, -1}) {
        // Calls the handler directly, with a null sender and the event tag; none of 0, 6 or -1 may
        // show the glow or cover or start the pool.
        pipe->handleMessage(nullptr, VylMessageId::IntProperty, Pipe::TagEvent, &value);
    }
    EXPECT_TRUE(pipe->glow()->isHidden());
    EXPECT_TRUE(pipe->cover()->isHidden());
    EXPECT_EQ(pipe->pool()->state(), VylParticlesPool::StateStopped);

    // runUntil counts from the part's start, so the times in these comments are absolute.
    runUntil(3.1);  // event 1 at 3 s
    EXPECT_FALSE(pipe->glow()->isHidden());
    EXPECT_FLOAT_EQ(glowTop(pipe->glow()), 1.0f);
    // Event 1 shows the band from V 1.0 down to 0.75, and event 2 the band from 0.75 to 0.5, a
    // quarter of the texture per event.
    EXPECT_FLOAT_EQ(pipe->glow()->texCoordV(VylSprite::BottomLeft), 0.75f);
    EXPECT_EQ(pipe->pool()->state(), VylParticlesPool::StateRunning);
    runUntil(7.1);  // event 2 at 7 s
    EXPECT_FLOAT_EQ(glowTop(pipe->glow()), 0.75f);
    EXPECT_FLOAT_EQ(pipe->glow()->texCoordV(VylSprite::BottomRight), 0.5f);
    runUntil(9.0);  // half way through phase 2
    EXPECT_FLOAT_EQ(pipe->glow()->x(), 0.4f);
    // The midpoints checked here are 0.43 for y and 1.55 for the scale, with red near 0.7. Two
    // seconds after event 2 is half way, so this phase's tween lasts 4 s.
    EXPECT_NEAR(pipe->glow()->y(), (0.47f + 0.39f) / 2.0f, 0.005f);
    EXPECT_NEAR(pipe->glow()->scaleX(), (1.0f + 2.1f) / 2.0f, 0.06f);
    EXPECT_NEAR(pipe->glow()->colorAt(0)->red(), 0.7f, 0.08f);
    runUntil(15.6);  // event 3 at 11 s, 4.5 s of the figure's 9 s fade
    EXPECT_FALSE(pipe->overlayMain()->isHidden());
    EXPECT_FALSE(pipe->overlaySecond()->isHidden());
    EXPECT_NEAR(pipe->overlayMain()->colorAt(0)->alpha(), 0.5f, 0.03f);
    // Overlay B must carry exactly the same alpha as A.
    EXPECT_FLOAT_EQ(pipe->overlaySecond()->colorAt(0)->alpha(), pipe->overlayMain()->colorAt(0)->alpha());
    EXPECT_FLOAT_EQ(glowTop(pipe->glow()), 0.25f) << "event 4 at 15 s";

    runUntil(21.1);  // event 5 at 20 s
    EXPECT_FALSE(pipe->cover()->isHidden());
    // About 1.1 s after event 5 the cover is near half opacity.
    EXPECT_NEAR(pipe->cover()->colorAt(0)->alpha(), 0.5f, 0.06f);
    EXPECT_NE(pipe->scene(), nullptr);
    runUntil(22.6);
    // By 22.6 s the cover has become opaque and the part has released its scene and pool.
    EXPECT_EQ(pipe->scene(), nullptr) << "the opaque cover drops the scene";
    EXPECT_EQ(pipe->pool(), nullptr);
    EXPECT_TRUE(pipe->cover()->isHidden());
    EXPECT_TRUE(pipe->overlaySecond()->isHidden()) << "B faded out with the cover";
    // After the cover, A is left at exactly a quarter alpha.
    EXPECT_FLOAT_EQ(pipe->overlayMain()->colorAt(0)->alpha(), 0.25f);
    ASSERT_NE(pipe->overlayMain()->scale(), nullptr);
    runUntil(26.6);
    EXPECT_GT(pipe->overlayMain()->scaleX(), 1.05f) << "the echo grows";
    EXPECT_LT(pipe->overlayMain()->scaleX(), 1.2f);
    const float scale = pipe->overlayMain()->scaleX();
    // A zero-length frame draws without advancing time, so any change to A's scale could only come
    // from drawing the echo.
    pipe->frame(0.0);
    EXPECT_FLOAT_EQ(pipe->overlayMain()->scaleX(), scale) << "drawing the echo leaves A's scale as it was";
}

TEST_F(PipeTest, ThePoolLeavesTheRegistryWhileThePartIsStopped)
{
    Pipe* pipe = startPart<Pipe>(8);
    ASSERT_NE(pipe, nullptr);
    ASSERT_NE(pipe->pool(), nullptr);
    // Counts the registered pools before stopping, so the checks below do not depend on how many
    // other pools exist.
    const uint32_t registered = VylParticlesSystem::poolCount();
    EXPECT_EQ(pipe->stop(), 0);
    EXPECT_EQ(VylParticlesSystem::poolCount(), registered - 1);
    EXPECT_EQ(pipe->start(false), 0);
    EXPECT_EQ(VylParticlesSystem::poolCount(), registered);
    // Restarting with false re-registers the pool but keeps the scene pointer non-null.
    EXPECT_NE(pipe->scene(), nullptr) << "a later start builds nothing again";
}

}  // namespace
