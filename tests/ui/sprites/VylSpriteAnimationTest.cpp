/*
 * Drives sprite animations through the update manager of the current activity and checks the
 * sprite's colour, position, size and visibility after chosen frames. Each updater is created for
 * the fixture's sprite and moves only when frame is called, starting with a frame of zero length.
 */
#include <gtest/gtest.h>

#include "core/VylMessageIds.h"
#include "math/VylColor4F.h"
#include "math/animators/VylColor1FUpdater.h"
#include "math/animators/VylColor4FUpdater.h"
#include "math/animators/VylPoint2FUpdater.h"
#include "math/animators/VylSize2FUpdater.h"
#include "support/CurrentActivity.h"
#include "ui/sprites/VylSprite2D.h"

// Sprites animated by the colour, point and size updaters of the current
// activity's update manager, frame by frame.
namespace {

class SpriteAnimation : public ::testing::Test {
protected:
    // Passes the time to the activity's frame step, which runs the registered updaters.
    void frame(double dt) { current.frame(dt); }

    CurrentActivity current;
    VylRef<VylSprite2D> sprite{new VylSprite2D()};
};

TEST_F(SpriteAnimation, AColourUpdaterFadesTheSprite)
{
    const VylColor4F clear(1, 0.5f, 0, 0);
    const VylColor4F opaque(1, 0.5f, 0, 1);
    // From alpha 0 to 1 over 2 seconds, so after 0.5 alpha is a quarter of the way, 0.25; green is
    // 0.5 at both ends and stays 0.5.
    ASSERT_NE(VylColor4FUpdater::animate(0, clear, opaque, sprite.get(), 2.0f), nullptr);
    frame(0.0);
    frame(0.5);
    ASSERT_NE(sprite->colorAt(0), nullptr);
    EXPECT_NEAR(sprite->colorAt(0)->alpha(), 0.25f, 1e-5f);
    EXPECT_EQ(sprite->colorAt(0)->green(), 0.5f);
    frame(2.0);
    EXPECT_EQ(sprite->colorAt(0)->alpha(), 1.0f);

    // An alpha animation changes the alpha alone.
    ASSERT_NE(VylColor1FUpdater::animate(VylMessageId::Alpha, 255, sprite.get(), 1.0f, 1.0f, 0.0f), nullptr);
    frame(0.0);
    frame(0.25);
    // After 0.25, alpha has fallen from 1 to 0.75, while red keeps the 1 the colour animation
    // left.
    EXPECT_NEAR(sprite->colorAt(0)->alpha(), 0.75f, 1e-5f);
    EXPECT_EQ(sprite->colorAt(0)->red(), 1.0f);
}

TEST_F(SpriteAnimation, PointAndSizeUpdatersMoveAndGrowIt)
{
    const VylPoint2F from(0, 0);
    const VylPoint2F to(100, 50);
    const VylSize2F small(16, 16);
    const VylSize2F large(48, 32);
    // Both updaters run on the same frames. Halfway through one second the position is (50, 25),
    // halfway to (100, 50), and the size is 32 x 24, halfway from 16 x 16 to 48 x 32; the size
    // change marks the geometry dirty.
    ASSERT_NE(VylPoint2FUpdater::animate(VylMessageId::Position2D, &from, &to, sprite.get(), 1.0f), nullptr);
    ASSERT_NE(VylSize2FUpdater::animate(&small, &large, sprite.get(), 1.0f), nullptr);
    frame(0.0);
    frame(0.5);
    EXPECT_FLOAT_EQ(sprite->x(), 50.0f);
    EXPECT_FLOAT_EQ(sprite->y(), 25.0f);
    EXPECT_FLOAT_EQ(sprite->width(), 32.0f);
    EXPECT_FLOAT_EQ(sprite->height(), 24.0f);
    EXPECT_TRUE(sprite->isGeometryDirty());
    frame(1.0);
    EXPECT_EQ(sprite->x(), 100.0f);
    EXPECT_EQ(sprite->width(), 48.0f);
}

TEST_F(SpriteAnimation, ACompletionEventHidesTheSprite)
{
    const VylPoint2F from(0, 0);
    const VylPoint2F to(1, 1);
    VylPoint2FUpdater* updater = VylPoint2FUpdater::animate(VylMessageId::Position2D, &from, &to, sprite.get(), 1.0f);
    ASSERT_NE(updater, nullptr);
    // On completion the updater sends Hide with parameter 1, which hides the sprite; at the
    // halfway frame the sprite is still visible.
    updater->setCompletionEvent(VylMessageId::Hide, 1);
    frame(0.0);
    frame(0.5);
    EXPECT_FALSE(sprite->isHidden());
    frame(1.0);
    EXPECT_TRUE(sprite->isHidden());
}

}  // namespace
