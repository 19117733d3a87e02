#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/keyframes/VylFrameAnimUpdater.h"

namespace {

// A float updater of two components built on the shared evaluation.
class FloatPlayer : public VylFrameAnimUpdater {
public:
    explicit FloatPlayer(bool exactOnFirstTick, uint16_t components = 2)
        : VylFrameAnimUpdater(1), exact_(exactOnFirstTick), components_(components)
    {
    }
    int8_t advance(float dt) override
    {
        if (!controller()) {
            return VylStep::None;
        }
        return evaluateFloatKeys(controller()->advance(dt), values, components_, exact_);
    }
    void applyKey(uint32_t index) override
    {
        readKeyFloats(frameAnim() ? frameAnim()->keyAt(index) : nullptr, 0, components_, values);
    }
    void* value() override { return values; }

    float values[3] = {-1.0f, -1.0f, -1.0f};

private:
    bool exact_;
    uint16_t components_;
};

// An integer updater: it delivers only when the key changes.
class IntPlayer : public VylFrameAnimUpdater {
public:
    IntPlayer() : VylFrameAnimUpdater(2) {}
    int8_t advance(float dt) override
    {
        int8_t step = stepKeyChanged(controller()->advance(dt));
        if (step > VylStep::None) {
            number = controller()->currentInt32Value();
        }
        return step;
    }
    void* value() override { return &number; }

    int32_t number = 0;
};

// Writes down every value delivered to it.
class FrameAnimReceiver : public VylObject {
public:
    void handleMessage(VylObject*, uint16_t message, uint32_t, void* data) override
    {
        if (message == 1) {
            const float* v = static_cast<const float*>(data);
            floats.push_back({v[0], v[1]});
        } else {
            ints.push_back(*static_cast<const int32_t*>(data));
        }
    }
    std::vector<std::vector<float>> floats;
    std::vector<int32_t> ints;
};

VylFrameAnimKey* floatKey(std::initializer_list<float> values, float duration, uint8_t mode)
{
    std::vector<float> copy(values);
    VylFrameAnimKey* key = new VylFrameAnimKeyFloat(copy.data(), static_cast<uint16_t>(copy.size()), duration);
    key->setInterpolation(mode);
    return key;
}

// Keys of 1 s, 1 s and 2 s holding (0, 10), (4, 20) and (8, 0).
VylFrameAnim* pointKeys(uint8_t mode)
{
    VylFrameAnim* animation = new VylFrameAnim();
    animation->setKeyCount(3);
    animation->setKeyAt(0, floatKey({0, 10}, 1.0f, mode));
    animation->setKeyAt(1, floatKey({4, 20}, 1.0f, mode));
    animation->setKeyAt(2, floatKey({8, 0}, 2.0f, mode));
    return animation;
}

using Values = std::vector<std::vector<float>>;

// Drives the updater through its update for `frames` frames of 0.5 s and
// answers what the target received.
Values play(FloatPlayer* player, int frames)
{
    VylRef<FrameAnimReceiver> target(new FrameAnimReceiver());
    player->addTarget(target.get());
    for (int frame = 0; frame < frames; ++frame) {
        player->update(nullptr, 0.5);
    }
    player->removeTarget(target.get(), true);
    return target->floats;
}

void expectValues(const Values& got, const Values& expected)
{
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE("delivery " + std::to_string(i + 1));
        EXPECT_FLOAT_EQ(got[i][0], expected[i][0]);
        EXPECT_FLOAT_EQ(got[i][1], expected[i][1]);
    }
}

TEST(FrameAnimUpdater, FloatKeysAtExactTimes)
{
    struct Case {
        const char* name;
        uint8_t mode;
        bool exactOnFirstTick;
        uint32_t loops;
        bool pingPong;
        int frames;
        Values expected;
    };
    const Case cases[] = {
        // 0.5 s into each key; the last key interpolates towards the first.
        {"linear", VylInterpolation::Linear, true, 1, false, 8,
         {{0, 10}, {4, 20}, {6, 10}, {8, 0}, {6, 2.5f}, {4, 5}, {2, 7.5f}, {8, 0}}},
        // The first tick interpolated like any other frame.
        {"linear, first tick interpolated", VylInterpolation::Linear, false, 1, false, 2, {{2, 15}, {4, 20}}},
        // Step keys deliver only when the key changes.
        {"step", VylInterpolation::Step, true, 1, false, 8, {{0, 10}, {4, 20}, {8, 0}, {8, 0}}},
        // Endless: at the wrap the first key's values come back.
        {"step, wrapping", VylInterpolation::Step, true, 0, false, 10, {{0, 10}, {4, 20}, {8, 0}, {0, 10}, {4, 20}}},
        // Ping-pong: backwards the last key moves towards the middle one.
        {"linear ping-pong", VylInterpolation::Linear, true, 2, true, 12,
         {{0, 10}, {4, 20}, {6, 10}, {8, 0}, {6, 2.5f}, {4, 5}, {2, 7.5f}, {8, 0}, {7, 5}, {6, 10}, {5, 15},
          {4, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VylRef<VylFrameAnim> animation(pointKeys(c.mode));
        VylRef<FloatPlayer> player(new FloatPlayer(c.exactOnFirstTick));
        player->controller()->setNumLoops(c.loops);
        player->controller()->setPingPong(c.pingPong);
        player->setFrameAnim(animation.get());
        // Setting the animation applies its first key at once.
        EXPECT_FLOAT_EQ(player->values[1], 10.0f);
        expectValues(play(player.get(), c.frames), c.expected);
    }
}

TEST(FrameAnimUpdater, BezierKeysFollowTheirControls)
{
    // Value, incoming control, outgoing control for each of two components.
    VylRef<VylFrameAnim> animation(new VylFrameAnim());
    animation->setKeyCount(3);
    animation->setKeyAt(0, floatKey({0, 0, 9, 9, 1, 2}, 1.0f, VylInterpolation::Bezier));
    animation->setKeyAt(1, floatKey({4, 4, 3, 2, 9, 9}, 1.0f, VylInterpolation::Bezier));
    // Without controls the curve takes the end points as its controls.
    animation->setKeyAt(2, floatKey({8, 0}, 1.0f, VylInterpolation::Bezier));
    VylRef<FloatPlayer> player(new FloatPlayer(false));
    player->setFrameAnim(animation.get());
    // The first key's control (1, 2) and the second's (3, 2) at t = 0.5, then
    // 0.25 through the second key (its outgoing control (9, 9), the third's
    // value standing in for its missing incoming control), then half-way
    // from (8, 0) back to (0, 0) with the first key's incoming control (9, 9).
    player->controller()->setEndless();
    VylRef<FrameAnimReceiver> target(new FrameAnimReceiver());
    player->addTarget(target.get());
    player->update(nullptr, 0.5);
    player->update(nullptr, 0.75);
    player->update(nullptr, 1.25);
    expectValues(target->floats, {{2.0f, 2.0f},
                                  {0.421875f * 4 + 0.421875f * 9 + 0.140625f * 8 + 0.015625f * 8,
                                   0.421875f * 4 + 0.421875f * 9},
                                  {0.125f * 8 + 0.375f * 8 + 0.375f * 9, 0.375f * 9}});
}

TEST(FrameAnimUpdater, ShortEmptyAndForeignKeysNeverReadBeyondTheirValues)
{
    VylRef<VylFrameAnim> animation(new VylFrameAnim());
    animation->setKeyCount(4);
    // One value for three components, then an empty slot, then an integer key.
    animation->setKeyAt(0, floatKey({5}, 1.0f, VylInterpolation::Linear));
    const int32_t number = 7;
    animation->setKeyAt(2, new VylFrameAnimKeyInt32(&number, 1, 1.0f));
    // A Bezier key too short for its outgoing control.
    animation->setKeyAt(3, floatKey({1, 2, 3, 4, 5, 6, 7}, 1.0f, VylInterpolation::Bezier));
    VylRef<FloatPlayer> player(new FloatPlayer(true, 3));
    player->setFrameAnim(animation.get());
    EXPECT_FLOAT_EQ(player->values[0], 5.0f);
    EXPECT_FLOAT_EQ(player->values[1], 0.0f);
    EXPECT_FLOAT_EQ(player->values[2], 0.0f);
    VylFrameAnimController* controller = player->controller();
    // Towards an empty slot the key holds its value.
    EXPECT_EQ(player->advance(0.5f), VylStep::FirstTick);
    EXPECT_EQ(player->advance(0.25f), VylStep::Running);
    EXPECT_FLOAT_EQ(player->values[0], 5.0f);
    // The empty slot lasts 0 s; the integer key delivers nothing.
    EXPECT_EQ(player->advance(0.25f), VylStep::None);
    EXPECT_EQ(controller->currentKeyIndex(), 2u);
    // The Bezier key holds no controls in full (its outgoing one would need
    // nine values), nor does the first key: the curve runs straight.
    EXPECT_EQ(player->advance(1.0f), VylStep::NextKey);
    EXPECT_EQ(controller->currentKeyIndex(), 3u);
    EXPECT_FLOAT_EQ(player->values[2], 3.0f);
    EXPECT_EQ(player->advance(0.5f), VylStep::Running);
    EXPECT_NEAR(player->values[0], 3.0f, 1e-5);
    EXPECT_NEAR(player->values[1], 1.0f, 1e-5);
    EXPECT_NEAR(player->values[2], 1.5f, 1e-5);
    EXPECT_EQ(player->advance(0.5f), VylStep::Finished);
    EXPECT_FLOAT_EQ(player->values[0], 1.0f);

    // Finishing on a key without floats keeps the value and still ends.
    VylRef<VylFrameAnim> integers(new VylFrameAnim());
    integers->setKeyCount(1);
    integers->setKeyAt(0, new VylFrameAnimKeyInt32(&number, 1, 1.0f));
    VylRef<FloatPlayer> ending(new FloatPlayer(true, 3));
    ending->setFrameAnim(integers.get());
    EXPECT_EQ(ending->advance(2.0f), VylStep::Finished);
    EXPECT_FLOAT_EQ(ending->values[0], -1.0f);
}

TEST(FrameAnimUpdater, IntegerKeysDeliverOnlyWhenTheKeyChanges)
{
    VylRef<VylFrameAnim> animation(new VylFrameAnim());
    animation->setKeyCount(3);
    for (uint32_t i = 0; i < 3; ++i) {
        const int32_t number = static_cast<int32_t>(10 * (i + 1));
        animation->setKeyAt(i, new VylFrameAnimKeyInt32(&number, 1, i == 2 ? 2.0f : 1.0f));
    }
    struct Case {
        uint32_t loops;
        bool pingPong;
        int frames;
        std::vector<int32_t> expected;
    };
    const Case cases[] = {
        // First tick, two key changes, the finish.
        {1, false, 8, {10, 20, 30, 30}},
        // The wrap delivers the first key again.
        {0, false, 10, {10, 20, 30, 10, 20}},
        // The reversal delivers the key it turns on.
        {0, true, 14, {10, 20, 30, 30, 20, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        VylRef<IntPlayer> player(new IntPlayer());
        player->controller()->setNumLoops(c.loops);
        player->controller()->setPingPong(c.pingPong);
        player->setFrameAnim(animation.get());
        VylRef<FrameAnimReceiver> target(new FrameAnimReceiver());
        player->addTarget(target.get());
        int32_t answer = 0;
        for (int frame = 0; frame < c.frames; ++frame) {
            answer = player->update(nullptr, 0.5);
        }
        EXPECT_EQ(target->ints, c.expected);
        EXPECT_EQ(answer, c.loops == 1 ? 2 : 1);
    }
}

TEST(FrameAnimUpdater, PauseRewindAndController)
{
    VylRef<VylFrameAnim> animation(pointKeys(VylInterpolation::Linear));
    VylRef<FloatPlayer> player(new FloatPlayer(true));
    ASSERT_NE(player->controller(), nullptr);
    EXPECT_GE(player->controller()->progress(), 0.0f);
    player->setFrameAnim(animation.get());
    EXPECT_EQ(player->frameAnim(), animation.get());
    player->advance(1.5f);

    player->setPaused(true);
    EXPECT_TRUE(player->isPaused());
    EXPECT_EQ(player->advance(0.5f), VylStep::None);
    player->setPaused(false);
    EXPECT_FALSE(player->isPaused());
    EXPECT_EQ(player->advance(0.25f), VylStep::FirstTick);
    EXPECT_EQ(player->controller()->currentKeyIndex(), 1u);
    EXPECT_FLOAT_EQ(player->controller()->keyTime(), 0.75f);

    // Rewinding goes back to the first key without stopping.
    player->rewind();
    EXPECT_FALSE(player->isPaused());
    EXPECT_EQ(player->controller()->currentKeyIndex(), 0u);

    VylFrameAnimController* own = player->controller();
    EXPECT_EQ(player->setController(own), 1);
    VylRef<VylFrameAnimController> other(new VylFrameAnimController());
    EXPECT_EQ(player->setController(other.get()), 0);
    EXPECT_EQ(other->refCount(), 2);
    EXPECT_EQ(player->frameAnim(), nullptr);
    EXPECT_EQ(player->setController(nullptr), 0);
    EXPECT_EQ(player->advance(0.5f), VylStep::None);
    // Setting an animation makes a controller again.
    player->setFrameAnim(animation.get());
    ASSERT_NE(player->controller(), nullptr);
    EXPECT_EQ(player->frameAnim(), animation.get());
    EXPECT_EQ(player->createController(), 0);
    EXPECT_EQ(player->frameAnim(), nullptr);
}

}  // namespace
