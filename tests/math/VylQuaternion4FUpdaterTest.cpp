/*
 * Tests VylQuaternion4FUpdater, which turns a quaternion about a fixed axis from a start angle to
 * an end angle. Each update of VylObjectUpdateManager sends the quaternion to the target as a
 * Quaternion message. The fixture counts these messages and the stop callback, then checks speed,
 * the end of the run, rewind, pause and the duration rules.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/VylActivity.h"
#include "core/VylMessageIds.h"
#include "core/VylObjectUpdateManager.h"
#include "math/VylQuaternion4FUpdater.h"
#include "support/CurrentActivity.h"
#include "support/Pi.h"

namespace {

// Keeps a copy of the last quaternion delivered.
class Spinner : public VylObject {
public:
    // Counts every message, but copies the quaternion only for a Quaternion message with non-null
    // data.
    void handleMessage(VylObject*, uint16_t message, uint32_t param, void* data) override
    {
        ++messages;
        lastMessage = message;
        lastParam = param;
        if (data && message == VylMessageId::Quaternion) {
            rotation = *static_cast<const VylQuaternion4F*>(data);
        }
    }
    // Used as the stop callback through a cast to VylUpdaterCallback.
    void stopped(void*, VylUpdater*) { ++stops; }

    int messages = 0;
    int stops = 0;
    uint16_t lastMessage = 0;
    uint32_t lastParam = 0;
    VylQuaternion4F rotation;
};

class QuaternionUpdater : public ::testing::Test {
protected:
    VylRef<Spinner> spinner{new Spinner()};
    const VylPoint3F z{0.0f, 0.0f, 1.0f};
    // Made after the objects the updaters aim at and gone before them.
    CurrentActivity current;
    VylActivity* activity = current.activity();
    VylObjectUpdateManager* manager = current.manager();
};

TEST_F(QuaternionUpdater, TurnsAtTheSpeedThatFitsTheDuration)
{
    VylQuaternion4FUpdater* updater = VylQuaternion4FUpdater::animate(
        &z, spinner.get(), spinner.get(), static_cast<VylUpdaterCallback>(&Spinner::stopped), 2.0f, 0.0f, kPi);
    ASSERT_NE(updater, nullptr);
    EXPECT_EQ(updater->propertyId(), VylMessageId::Quaternion);
    EXPECT_NEAR(updater->speed(), kPi / 2, 1e-6);
    // value() is the transition object itself, not a separate copy of the quaternion.
    EXPECT_EQ(updater->value(), static_cast<void*>(updater->transition()));

    manager->update(activity, 0.0);  // joins the list
    // After 1 second the angle is pi/2, so the half angle pi/4 gives z = sin(pi/4) and w =
    // cos(pi/4).
    manager->update(activity, 1.0);
    EXPECT_EQ(spinner->lastMessage, VylMessageId::Quaternion);
    EXPECT_EQ(spinner->lastParam, 0u);
    EXPECT_NEAR(spinner->rotation.z(), std::sin(kPi / 4), 1e-5);
    EXPECT_NEAR(spinner->rotation.w(), std::cos(kPi / 4), 1e-5);

    // The total time of 2.5 seconds passes the duration, so the angle stops at pi (z = sin(pi/2) =
    // 1). The callback fires once, and the updater leaves the manager.
    manager->update(activity, 1.5);
    EXPECT_NEAR(spinner->rotation.z(), 1.0f, 1e-5);
    EXPECT_EQ(spinner->stops, 1);
    EXPECT_EQ(manager->activeCount(), 0u);
}

TEST_F(QuaternionUpdater, RewindPushesTheStartAndPauseHoldsIt)
{
    VylQuaternion4FUpdater* updater =
        VylQuaternion4FUpdater::animate(&z, spinner.get(), 1, VylProgress::PingPong, 1.0f, 0.0f, kPi / 2);
    ASSERT_NE(updater, nullptr);
    manager->update(activity, 0.0);
    manager->update(activity, 0.5);
    const int before = spinner->messages;
    // rewind sends the start angle 0 at once, outside any update, which is the identity (w = 1).
    updater->rewind();
    EXPECT_EQ(spinner->messages, before + 1);
    EXPECT_NEAR(spinner->rotation.w(), 1.0f, 1e-6);

    updater->setPaused(true);
    EXPECT_TRUE(updater->isPaused());
    // While paused, an update sends no message.
    manager->update(activity, 0.5);
    EXPECT_EQ(spinner->messages, before + 1);
    updater->setPaused(false);
    manager->update(activity, 0.25);
    EXPECT_EQ(spinner->messages, before + 2);
}

TEST(VylQuaternion4FUpdater, DurationRules)
{
    const VylPoint3F x(1, 0, 0);
    VylRef<VylQuaternion4FUpdater> updater(new VylQuaternion4FUpdater(&x, 4.0f, 1.0f, 3.0f));
    // (4, 1, 3) is duration 4 from 1 to 3, so speed = 2 / 4 = 0.5.
    EXPECT_EQ(updater->speed(), 0.5f);
    updater->setDuration(0.0f);
    // A zero duration, and below a zero span, both give speed 1, not the result of the division.
    EXPECT_EQ(updater->speed(), 1.0f);
    updater->setup(&x, 1, 0, 2.0f, 1.0f, 1.0f);
    EXPECT_EQ(updater->speed(), 1.0f);
    updater->setup(&x, 2, 0, 0.5f, 0.0f, 1.0f);
    // Span 1 over 0.5 seconds gives 2. The first setup argument becomes the loop limit.
    EXPECT_EQ(updater->speed(), 2.0f);
    EXPECT_EQ(updater->transition()->progress()->loopLimit(), 2);

    VylRef<VylQuaternion4FUpdater> plain(new VylQuaternion4FUpdater());
    EXPECT_EQ(plain->propertyId(), VylMessageId::Quaternion);
    // The default updater still uses the Quaternion property and starts at the identity.
    EXPECT_EQ(plain->transition()->value()->w(), 1.0f);
}

}  // namespace
