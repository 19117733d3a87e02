/*
 * Exercises the linear updaters for colours, points and sizes, built either through their static
 * animate creators, which register them with an update manager, or directly with new. The
 * fixture's CurrentActivity supplies the activity and its current manager, and frame advances that
 * manager by a time step. After each step, every running updater sends its value to the receiver
 * as a message. Tests check the speed derived from duration and span, the values delivered after
 * given frame times, which manager an updater joins, rewind, pause and setup.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/VylActivity.h"
#include "core/VylMessageIds.h"
#include "core/VylObjectUpdateManager.h"
#include "math/animators/VylColor1FUpdater.h"
#include "math/animators/VylColor3FUpdater.h"
#include "math/animators/VylColor4FUpdater.h"
#include "math/animators/VylColorMulti4FUpdater.h"
#include "math/animators/VylPoint1FUpdater.h"
#include "math/animators/VylPoint2FUpdater.h"
#include "math/animators/VylPoint3FUpdater.h"
#include "math/animators/VylSize2FUpdater.h"
#include "math/animators/VylSize3FUpdater.h"
#include "support/CurrentActivity.h"

namespace {

// Keeps the last message and a copy of the first float it carried.
class LinearUpdatersReceiver : public VylObject {
public:
    // Counts each message and keeps its id, param and data pointer. Only the pointer is stored, so
    // later reads through lastData see the updater's value as it is now, not as it was when sent.
    void handleMessage(VylObject*, uint16_t message, uint32_t param, void* data) override
    {
        ++messages;
        lastMessage = message;
        lastParam = param;
        lastData = data;
    }
    void finished(void*, VylUpdater*) { ++finishes; }

    int messages = 0;
    int finishes = 0;
    uint16_t lastMessage = 0;
    uint32_t lastParam = 0;
    void* lastData = nullptr;
};

class LinearUpdaters : public ::testing::Test {
protected:
    void frame(double dt) { current.frame(dt); }

    VylRef<LinearUpdatersReceiver> receiver {new LinearUpdatersReceiver()};
    // Points at LinearUpdatersReceiver::finished, cast to the updater callback type. Creators
    // given it call it on the receiver when their run ends, which the finishes counter records.
    const VylUpdaterCallback finished = static_cast<VylUpdaterCallback>(&LinearUpdatersReceiver::finished);
    // Made after the objects the updaters aim at and gone before them.
    CurrentActivity current;
    VylActivity* activity = current.activity();
    VylObjectUpdateManager* manager = current.manager();
};

TEST_F(LinearUpdaters, ColourCreatorsDeliverAtTheDurationsSpeed)
{
    const VylColor4F black(0, 0, 0, 1);
    const VylColor4F white(1, 1, 1, 1);
    // A two-second run from black to white, sending param 7. The speed is 0.5, so after one second
    // of frame time red and blue are both 0.5, while alpha, equal at both ends, stays 1.
    VylColor4FUpdater* updater =
        VylColor4FUpdater::animate(7, black, white, receiver.get(), receiver.get(), finished, 2.0f);
    ASSERT_NE(updater, nullptr);
    EXPECT_EQ(updater->speed(), 0.5f);
    frame(0.0);
    frame(1.0);
    EXPECT_EQ(receiver->lastMessage, VylMessageId::ColorRGBA);
    EXPECT_EQ(receiver->lastParam, 7u);
    const auto* c = static_cast<const VylColor4F*>(receiver->lastData);
    EXPECT_NEAR(c->red(), 0.5f, 1e-6f);
    EXPECT_NEAR(c->blue(), 0.5f, 1e-6f);
    EXPECT_EQ(c->alpha(), 1.0f);
    // 1.0 + 1.5 = 2.5 seconds passes the two-second duration, so the run ends and the finish
    // callback fires once.
    frame(1.5);
    EXPECT_EQ(receiver->finishes, 1);

    // A grey grows by the frame time and stops at 1.
    VylColor1FUpdater* grey = VylColor1FUpdater::animate(VylMessageId::Grey, 255, receiver.get(), 1.0f, 0.0f, 1.0f);
    ASSERT_NE(grey, nullptr);
    frame(0.0);
    const float* value = static_cast<const float*>(grey->value());
    for (float expected : {0.25f, 0.5f, 0.75f}) {
        frame(0.25);
        EXPECT_EQ(receiver->lastData, value);
        EXPECT_FLOAT_EQ(*value, expected);
    }
    // Advancing 0.5 from 0.75 would reach 1.25; the value is held at 1 and advance reports
    // Finished.
    EXPECT_EQ(grey->advance(0.5f), VylStep::Finished);
    EXPECT_EQ(*value, 1.0f);

    const VylColor3F red(1, 0, 0);
    VylColor3FUpdater* rgb =
        VylColor3FUpdater::animate(2, VylColor3F(0, 0, 0), red, receiver.get(), 3, VylProgress::PingPong, 1.0f);
    ASSERT_NE(rgb, nullptr);
    frame(0.0);
    // In ping-pong mode with a one-second duration, 1.25 seconds is one full pass out plus a
    // quarter back, so red reads 1 - 0.25 = 0.75.
    frame(1.25);
    EXPECT_EQ(receiver->lastMessage, VylMessageId::ColorRGB);
    EXPECT_NEAR(static_cast<const VylColor3F*>(receiver->lastData)->red(), 0.75f, 1e-6f);  // on its way back
}

TEST_F(LinearUpdaters, PointAndSizeCreatorsDeliverAtTheDurationsSpeed)
{
    const VylPoint2F origin(0, 0);
    const VylPoint2F end(3, 4);
    // From (0,0) to (3,4) is a distance of 5, so over 2 seconds the speed is 2.5. After one second
    // the point is 2.5 along the line, at (1.5, 2.0).
    VylPoint2FUpdater* updater =
        VylPoint2FUpdater::animate(VylMessageId::Position2D, &origin, &end, receiver.get(), 2.0f);
    ASSERT_NE(updater, nullptr);
    EXPECT_EQ(updater->speed(), 2.5f);
    frame(0.0);
    frame(1.0);
    EXPECT_EQ(receiver->lastMessage, VylMessageId::Position2D);
    const auto* p = static_cast<const VylPoint2F*>(receiver->lastData);
    EXPECT_NEAR(p->x(), 1.5f, 1e-6f);
    EXPECT_NEAR(p->y(), 2.0f, 1e-6f);

    const VylSize3F small(1, 1, 1);
    const VylSize3F big(1, 3, 1);
    // No property id is passed, yet the updater reports Size3D. Height runs from 1 to 3 over 4
    // seconds, so at 2 seconds it is 2.
    VylSize3FUpdater* size = VylSize3FUpdater::animate(&small, &big, receiver.get(), 4.0f);
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->propertyId(), VylMessageId::Size3D);
    frame(0.0);
    frame(2.0);
    EXPECT_EQ(receiver->lastMessage, VylMessageId::Size3D);
    EXPECT_NEAR(static_cast<const VylSize3F*>(receiver->lastData)->height(), 2.0f, 1e-6f);

    // A 0.5-second run between 10 and 0; after 0.25 seconds it is halfway, at 5.
    VylPoint1FUpdater* single =
        VylPoint1FUpdater::animate(VylMessageId::X, receiver.get(), receiver.get(), finished, 0.5f, 10.0f, 0.0f);
    ASSERT_NE(single, nullptr);
    frame(0.0);
    frame(0.25);
    EXPECT_EQ(receiver->lastMessage, VylMessageId::X);
    EXPECT_NEAR(*static_cast<const float*>(receiver->lastData), 5.0f, 1e-5f);
}

TEST_F(LinearUpdaters, CreatorsJoinTheGivenManagerOrTheCurrentOne)
{
    VylRef<VylObjectUpdateManager> other(new VylObjectUpdateManager());
    const VylPoint3F a(0, 0, 0);
    const VylPoint3F b(0, 0, 6);
    VylPoint3FUpdater* there = VylPoint3FUpdater::animate(other.get(), VylMessageId::Position3DAlt, &a, &b,
                                                          receiver.get(), 1, 0, nullptr, nullptr, 3.0f);
    VylPoint3FUpdater* here = VylPoint3FUpdater::animate(nullptr, VylMessageId::Position3D, &a, &b, receiver.get(), 1,
                                                         0, nullptr, nullptr, 3.0f);
    VylRef<LinearUpdatersReceiver> second(new LinearUpdatersReceiver());
    VylPoint1FUpdater* single = VylPoint1FUpdater::animate(other.get(), VylMessageId::Float, second.get(), 1, 0,
                                                           nullptr, nullptr, 1.0f, 0.0f, 1.0f);
    ASSERT_NE(there, nullptr);
    ASSERT_NE(here, nullptr);
    ASSERT_NE(single, nullptr);
    // Only the manager holds a reference, so the returned pointer does not own the updater.
    EXPECT_EQ(there->refCount(), 1);  // the manager's reference only
    other->update(activity, 0.0);
    frame(0.0);
    EXPECT_EQ(other->activeCount(), 2u);
    EXPECT_EQ(manager->activeCount(), 1u);
    // At 1.5 of 3 seconds, z has gone half of 0 to 6. Only other's updaters moved in this call, so
    // the last message is Position3DAlt.
    other->update(activity, 1.5);
    EXPECT_EQ(receiver->lastMessage, VylMessageId::Position3DAlt);
    EXPECT_EQ(receiver->lastData, there->value());
    EXPECT_NEAR(static_cast<const VylPoint3F*>(there->value())->z(), 3.0f, 1e-5f);
    // Across both updates of other, second saw one event in all, counting messages and finish
    // calls together.
    EXPECT_EQ(second->finishes + second->messages, 1);
}

// Zero durations and transitions of no length keep speed 1, for every class.
TEST_F(LinearUpdaters, SpeedIsOneWithoutDurationOrDistance)
{
    const VylColor4F grey(0.5f, 0.5f, 0.5f, 1);
    const VylPoint2F p(1, 1);
    const VylSize2F s(2, 2);
    const std::function<VylUpdater*(float)> makers[] = {
        [](float d) { return new VylColor1FUpdater(VylMessageId::Grey, 0, d, 0.3f, 0.3f); },
        [&](float d) { return new VylColor4FUpdater(0, &grey, &grey, d); },
        [&](float d) { return new VylColorMulti4FUpdater(&grey, &grey, d); },
        [](float d) { return new VylColor3FUpdater(0, nullptr, nullptr, d); },
        [](float d) { return new VylPoint1FUpdater(d, 2.0f, 2.0f); },
        [&](float d) { return new VylPoint2FUpdater(&p, &p, d); },
        [](float d) { return new VylPoint3FUpdater(nullptr, nullptr, d); },
        [&](float d) { return new VylSize2FUpdater(&s, &s, d); },
        [](float d) { return new VylSize3FUpdater(nullptr, nullptr, d); },
    };
    for (const auto& make : makers) {
        for (float duration : {0.0f, 2.0f, -1.0f}) {
            VylRef<VylUpdater> updater(make(duration));
            EXPECT_EQ(updater->speed(), 1.0f);
        }
    }
    // With a null start and zero duration the speed is 1. setDuration recomputes it, giving 2 for
    // 0.25 seconds.
    VylRef<VylColorMulti4FUpdater> multi(new VylColorMulti4FUpdater(nullptr, &grey, 0.0f));
    EXPECT_EQ(multi->speed(), 1.0f);
    multi->setDuration(0.25f);
    EXPECT_EQ(multi->speed(), 2.0f);
}

TEST_F(LinearUpdaters, RewindDeliversTheStartAndPauseHoldsThePlace)
{
    const VylColor4F from(0.2f, 0.2f, 0.2f, 1);
    const VylColor4F to(1, 1, 1, 1);
    // 0.2 to 1 over 1.6 seconds moves 0.5 a second, so after one second red is 0.7.
    VylColorMulti4FUpdater* multi = VylColorMulti4FUpdater::animate(&from, &to, receiver.get(), nullptr, nullptr, 1.6f);
    ASSERT_NE(multi, nullptr);
    frame(0.0);
    frame(1.0);
    EXPECT_EQ(receiver->lastMessage, VylMessageId::ColorMulti);
    EXPECT_EQ(receiver->lastParam, 0u);
    const auto* c = static_cast<const VylColorMulti4F*>(receiver->lastData);
    EXPECT_NEAR(c->red(), 0.7f, 1e-6f);
    const int before = receiver->messages;
    // rewind sends one message and puts the value back at the start, 0.2, which c sees because it
    // points at the updater's value.
    multi->rewind();
    EXPECT_EQ(receiver->messages, before + 1);
    EXPECT_NEAR(c->red(), 0.2f, 1e-6f);

    multi->setPaused(true);
    EXPECT_TRUE(multi->isPaused());
    frame(1.0);
    EXPECT_NEAR(c->red(), 0.2f, 1e-6f);
    multi->setPaused(false);
    // After unpausing, half a second at 0.5 a second gives 0.2 + 0.25 = 0.45.
    frame(0.5);
    EXPECT_NEAR(c->red(), 0.45f, 1e-6f);

    const VylSize2F a(0, 0);
    const VylSize2F b(6, 8);
    VylRef<VylSize2FUpdater> size(new VylSize2FUpdater(&a, &b, 1.0f));
    // setup replaces the ends, loop limit, progress mode and duration of an existing updater. Ends
    // 10 apart over 5 seconds give speed 2, and the loop limit reads back as 2.
    size->setup(&b, &a, 2, VylProgress::PingPong, 5.0f);
    EXPECT_EQ(size->speed(), 2.0f);
    EXPECT_EQ(size->transition()->progress()->loopLimit(), 2);
    EXPECT_EQ(size->advance(2.5f), VylStep::Running);
    EXPECT_NEAR(static_cast<const VylSize2F*>(size->value())->width(), 4.5f, 1e-6f);
}

}  // namespace
