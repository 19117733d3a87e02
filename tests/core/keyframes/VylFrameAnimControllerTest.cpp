/*
 * Drives VylFrameAnimController over the fixture's three float keys of 1 s, 1 s and 2 s, checking
 * after each advance the answer code, the current key and the time spent in it. The traces show
 * what the codes mean: 0 while stopped, 1 inside a key, 2 for a first step that stays in the start
 * key, 3 on entering another key, 4 on a ping-pong turn, 5 on wrapping to the range start and 6
 * when the last loop ends. Other cases cover loop limits, reversed play, key ranges, progress,
 * readers for each key type, and a timed guard over animations parsed from odd JSON.
 */
#include <gtest/gtest.h>

#include <cjson/cJSON.h>

#include <limits>
#include <string>
#include <vector>

#include "core/keyframes/VylFrameAnimController.h"
#include "tests/core/keyframes/FrameAnimFixtures.h"

namespace {

using keyframes::floatKeys;

// One step of a scripted run: the answer expected and where the controller
// stands afterwards.
struct ControllerStep {
    int8_t code;
    uint32_t key;
    float time;
};

// Every step advances by the same dt, and SCOPED_TRACE numbers the step so a failure names the
// advance that went wrong.
void expectRun(VylFrameAnimController* controller, float dt, const std::vector<ControllerStep>& steps)
{
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("advance " + std::to_string(i + 1));
        EXPECT_EQ(controller->advance(dt), steps[i].code);
        EXPECT_EQ(controller->currentKeyIndex(), steps[i].key);
        EXPECT_FLOAT_EQ(controller->keyTime(), steps[i].time);
    }
}

class FrameAnimController : public ::testing::Test {
protected:
    // Keys of 1 s, 1 s and 2 s.
    VylRef<VylFrameAnim> animation{floatKeys({1.0f, 1.0f, 2.0f})};
    // The controller retains the animation, which is why the count is 2 together with the
    // fixture's own reference.
    VylRef<VylFrameAnimController> controller{new VylFrameAnimController(animation.get())};
};

TEST_F(FrameAnimController, OneLoopForwardStopsOnTheLastKeyWithItsTimeElapsed)
{
    EXPECT_EQ(animation->refCount(), 2);
    EXPECT_FALSE(controller->isFinished());
    // Four seconds in half-second steps: the eighth advance reaches the end and answers 6, with
    // key 2 at its full 2 s rather than wrapping. A later advance answers 0 and stays put.
    expectRun(controller.get(), 0.5f,
              {{2, 0, 0.5f}, {3, 1, 0.0f}, {1, 1, 0.5f}, {3, 2, 0.0f}, {1, 2, 0.5f}, {1, 2, 1.0f}, {1, 2, 1.5f},
               {6, 2, 2.0f}});
    EXPECT_TRUE(controller->isStopped());
    EXPECT_TRUE(controller->isFinished());
    EXPECT_EQ(controller->advance(0.5f), 0);
    EXPECT_EQ(controller->currentKeyIndex(), 2u);
}

TEST_F(FrameAnimController, LoopingModes)
{
    struct Case {
        const char* name;
        uint32_t loops;
        bool pingPong;
        std::vector<ControllerStep> steps;
    };
    const Case cases[] = {
        // Endless: at 4 s it wraps to the first key.
        {"endless", 0, false, {{3, 1, 0.0f}, {3, 2, 0.0f}, {1, 2, 1.0f}, {5, 0, 0.0f}, {3, 1, 0.0f}}},
        // Endless ping-pong: the last key plays again backwards, then the
        // first one forwards.
        {"endless ping-pong",
         0,
         true,
         {{3, 1, 0.0f}, {3, 2, 0.0f}, {1, 2, 1.0f}, {4, 2, 0.0f}, {1, 2, 1.0f}, {3, 1, 0.0f}, {3, 0, 0.0f},
          {4, 0, 0.0f}, {3, 1, 0.0f}}},
        // Two loops play the range twice and stop on the last key.
        {"two loops", 2, false, {{3, 1, 0.0f}, {3, 2, 0.0f}, {1, 2, 1.0f}, {5, 0, 0.0f}, {3, 1, 0.0f},
                                 {3, 2, 0.0f}, {1, 2, 1.0f}, {6, 2, 2.0f}}},
        // Ping-pong with two loops: one leg each way, resting on the first key.
        {"ping-pong legs", 2, true, {{3, 1, 0.0f}, {3, 2, 0.0f}, {1, 2, 1.0f}, {4, 2, 0.0f}, {1, 2, 1.0f},
                                     {3, 1, 0.0f}, {3, 0, 0.0f}, {6, 0, 0.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VylRef<VylFrameAnimController> player(new VylFrameAnimController(animation.get()));
        player->setNumLoops(c.loops);
        player->setPingPong(c.pingPong);
        // In one-second steps, the endless forward run wraps at 4 s to key 0 with code 5. A
        // ping-pong turn at either end answers 4 and restarts the turned key at time 0, so the
        // endless ping-pong run is moving forward again after nine steps, while the two-loop
        // ping-pong run ends reversed. Only the runs with a loop limit finish.
        expectRun(player.get(), 1.0f, c.steps);
        EXPECT_EQ(player->isReversed(), c.pingPong && c.loops == 0 ? false : c.pingPong);
        EXPECT_EQ(player->isFinished(), c.loops > 0);
    }
}

TEST_F(FrameAnimController, ReversedPlaybackCountsItsPassesLikeForward)
{
    struct Case {
        uint32_t loops;
        std::vector<ControllerStep> steps;
    };
    const Case cases[] = {
        {1, {{3, 1, 0.5f}, {3, 0, 0.0f}, {1, 0, 0.5f}, {6, 0, 0.0f}}},
        {2, {{3, 1, 0.5f}, {3, 0, 0.0f}, {1, 0, 0.5f}, {5, 2, 0.0f}, {1, 2, 0.5f}, {1, 2, 1.0f}, {1, 2, 1.5f},
             {3, 1, 0.0f}, {1, 1, 0.5f}, {3, 0, 0.0f}, {1, 0, 0.5f}, {6, 0, 0.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops);
        VylRef<VylFrameAnimController> player(new VylFrameAnimController());
        player->setNumLoops(c.loops);
        // Reversed play is set before the animation, so setFrameAnim places the start at the last
        // key. Reversed passes count loops like forward ones, and a finished controller reports
        // the loop limit minus one.
        player->playReversed();
        player->setFrameAnim(animation.get());
        // The reversed start rests on the last key with its time elapsed.
        EXPECT_EQ(player->currentKeyIndex(), 2u);
        EXPECT_FLOAT_EQ(player->keyTime(), 2.0f);
        EXPECT_EQ(player->nextKeyIndex(), 1u);
        // Passing the first key's start on the last pass finishes on the
        // first key at time 0.
        expectRun(player.get(), 0.5f, c.steps);
        EXPECT_TRUE(player->isFinished());
        EXPECT_EQ(player->currentLoop(), c.loops - 1);
    }
}

TEST_F(FrameAnimController, ManyWrapsInOneAdvanceAnswerTheLastEvent)
{
    VylRef<VylFrameAnim> seconds(floatKeys({1.0f, 1.0f, 1.0f}));
    struct Case {
        float dt;
        int8_t code;
        uint32_t key;
        float time;
    };
    // 10 s is three passes and a key; 1000.25 s is far enough to skip whole
    // passes at once, 2.5 s ends within a key right after a wrap.
    const Case cases[] = {{10.0f, 3, 1, 0.0f}, {2.5f, 3, 2, 0.5f}, {3.25f, 5, 0, 0.25f}, {1000.25f, 3, 1, 0.25f}};
    // With 1-s keys a pass is 3 s. 10 s is three passes plus 1 s, landing on key 1 at time 0. 3.25
    // s ends 0.25 s into key 0 after a wrap (code 5). 1000.25 s leaves 1000.25 - 999 = 1.25 s,
    // which is key 1 at 0.25. Each answer is the code of the last event.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dt);
        VylRef<VylFrameAnimController> player(new VylFrameAnimController(seconds.get()));
        player->setEndless();
        EXPECT_EQ(player->advance(c.dt), c.code);
        EXPECT_EQ(player->currentKeyIndex(), c.key);
        EXPECT_FLOAT_EQ(player->keyTime(), c.time);
        EXPECT_LT(player->keyTime(), 1.0f);
    }
    // An endless clock starts the pass again.
    VylRef<VylFrameAnimController> endless(new VylFrameAnimController(seconds.get()));
    endless->setEndless();
    endless->advance(std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(endless->keyTime(), 0.0f);
    // From that restart, 1.5 s enters key 1 with 0.5 s spent in it.
    EXPECT_EQ(endless->advance(1.5f), 3);
    EXPECT_FLOAT_EQ(endless->keyTime(), 0.5f);

    // A huge step on a limited controller still plays its last pass out.
    VylRef<VylFrameAnimController> limited(new VylFrameAnimController(seconds.get()));
    limited->setNumLoops(1000000000u);
    // 1000000.5 s is 333333 passes of 3 s (999999 s) plus 1.5 s, giving loop 333333 with key 1 at
    // 0.5. 4e9 s exceeds the remaining passes, so the run finishes on loop 999999999, the last of
    // the billion.
    EXPECT_EQ(limited->advance(1.0e6f + 0.5f), 3);
    EXPECT_EQ(limited->currentLoop(), 333333u);
    EXPECT_EQ(limited->currentKeyIndex(), 1u);
    EXPECT_FLOAT_EQ(limited->keyTime(), 0.5f);
    EXPECT_EQ(limited->advance(4.0e9f), 6);
    EXPECT_TRUE(limited->isFinished());
    EXPECT_EQ(limited->currentLoop(), 999999999u);
}

TEST_F(FrameAnimController, ProgressFollowsTheKeyWhenTracked)
{
    // Progress reads ProgressUntracked until enableProgress and is filled in only by an advance.
    // After 3 s the run is 1 s into key 2's 2 s, so a 0-s advance gives 0.5. Finishing leaves it
    // at 1.0, and disabling returns it to untracked at once.
    EXPECT_FLOAT_EQ(controller->progress(), VylFrameAnimController::ProgressUntracked);
    controller->advance(3.0f);
    EXPECT_FLOAT_EQ(controller->progress(), VylFrameAnimController::ProgressUntracked);
    controller->enableProgress();
    controller->advance(0.0f);
    // Half-way through the 2-s key.
    EXPECT_FLOAT_EQ(controller->progress(), 0.5f);
    controller->advance(5.0f);
    EXPECT_FLOAT_EQ(controller->progress(), 1.0f);
    controller->disableProgress();
    EXPECT_FLOAT_EQ(controller->progress(), VylFrameAnimController::ProgressUntracked);
}

TEST_F(FrameAnimController, StoppedOrEmptyControllersDoNothing)
{
    // A stopped controller answers 0 and keeps its position. play resumes it, and 1.5 s from the
    // start enters key 1 with code 3.
    controller->stop();
    EXPECT_EQ(controller->advance(1.5f), 0);
    EXPECT_EQ(controller->currentKeyIndex(), 0u);
    EXPECT_FLOAT_EQ(controller->keyTime(), 0.0f);
    controller->play();
    EXPECT_EQ(controller->advance(1.5f), 3);

    // Without an animation, every reader gives null or zero and advance answers 0.
    VylRef<VylFrameAnimController> none(new VylFrameAnimController());
    EXPECT_EQ(none->advance(1.0f), 0);
    EXPECT_EQ(none->currentKey(), nullptr);
    EXPECT_EQ(none->nextKey(), nullptr);
    EXPECT_EQ(none->currentFloatValues(), nullptr);
    EXPECT_EQ(none->currentInt32Value(), 0);
    EXPECT_FLOAT_EQ(none->currentDuration(), 0.0f);
    EXPECT_EQ(none->keyCount(), 0u);
}

TEST_F(FrameAnimController, RewindAndEndPositions)
{
    // 2.5 s puts the run in key 2. toEnd stops it there with the key's full 2 s elapsed, but does
    // not mark it finished.
    controller->advance(2.5f);
    controller->toEnd();
    EXPECT_TRUE(controller->isStopped());
    EXPECT_EQ(controller->currentKeyIndex(), 2u);
    EXPECT_FLOAT_EQ(controller->keyTime(), 2.0f);
    EXPECT_FALSE(controller->isFinished());
    // Played again from the end, a one-loop controller finishes at once.
    controller->play();
    EXPECT_EQ(controller->advance(0.1f), 6);
    // rewind also stops the run, at key 0 time 0, and the next first step answers 2 again.
    controller->rewind();
    EXPECT_TRUE(controller->isStopped());
    EXPECT_EQ(controller->currentKeyIndex(), 0u);
    EXPECT_FLOAT_EQ(controller->keyTime(), 0.0f);
    controller->play();
    EXPECT_EQ(controller->advance(0.5f), 2);
}

TEST_F(FrameAnimController, RangeLimitsThePlayedKeys)
{
    EXPECT_EQ(controller->keyCount(), 3u);
    EXPECT_EQ(controller->lastKeyIndex(), 2u);
    // setLastKeyIndex rejects 3, since there is no such key, and any index below the first key.
    // setFirstKeyIndex rejects an index above the last key, and moving the first key up brings the
    // current key into the range.
    EXPECT_EQ(controller->setLastKeyIndex(3), -1);
    EXPECT_EQ(controller->setFirstKeyIndex(1), 0);
    EXPECT_EQ(controller->currentKeyIndex(), 1u);
    EXPECT_EQ(controller->setLastKeyIndex(0), -1);
    EXPECT_EQ(controller->setLastKeyIndex(1), 0);
    EXPECT_EQ(controller->setFirstKeyIndex(2), -1);
    controller->setEndless();
    // A one-key range wraps onto itself.
    EXPECT_EQ(controller->nextKeyIndex(), 1u);
    expectRun(controller.get(), 1.0f, {{5, 1, 0.0f}, {5, 1, 0.0f}});
    // setCurrentKeyIndex clamps 7 to the last key, 2. Forward, the key after the range end wraps
    // to the first key, 1; in reversed play, the key before key 1 wraps to 2.
    controller->setLastKeyIndex(2);
    controller->setCurrentKeyIndex(7);
    EXPECT_EQ(controller->currentKeyIndex(), 2u);
    EXPECT_EQ(controller->nextKeyIndex(), 1u);
    controller->playReversed();
    EXPECT_EQ(controller->nextKeyIndex(), 1u);
    controller->setCurrentKeyIndex(1);
    EXPECT_EQ(controller->nextKeyIndex(), 2u);
}

TEST_F(FrameAnimController, SettingTheSameAnimationStartsOverInsideItsRange)
{
    ASSERT_EQ(controller->setFirstKeyIndex(1), 0);
    ASSERT_EQ(controller->setLastKeyIndex(1), 0);
    // Setting the same animation keeps the range and the single retain but restarts the run:
    // forward, it starts at key 1 with time 0.
    controller->advance(0.5f);
    controller->setFrameAnim(animation.get());
    EXPECT_EQ(animation->refCount(), 2) << "held once, not retained again";
    EXPECT_EQ(controller->firstKeyIndex(), 1u);
    EXPECT_EQ(controller->lastKeyIndex(), 1u);
    EXPECT_EQ(controller->currentKeyIndex(), 1u);
    EXPECT_FLOAT_EQ(controller->keyTime(), 0.0f);
    // Reversed, the start is the range's last key with its time elapsed.
    controller->playReversed();
    controller->setFrameAnim(animation.get());
    EXPECT_EQ(controller->currentKeyIndex(), 1u);
    EXPECT_FLOAT_EQ(controller->keyTime(), 1.0f);
    // Another animation brings its whole range.
    VylRef<VylFrameAnim> other(floatKeys({1.0f, 1.0f, 1.0f, 1.0f}));
    // The controller is still reversed, so the new four-key animation starts on its last key, 3.
    controller->setFrameAnim(other.get());
    EXPECT_EQ(controller->firstKeyIndex(), 0u);
    EXPECT_EQ(controller->lastKeyIndex(), 3u);
    EXPECT_EQ(controller->currentKeyIndex(), 3u);
}

TEST_F(FrameAnimController, LoopLimitChanges)
{
    // With 3 loops of 4 s, two 4-s advances complete two passes, so the zero-based loop counter is
    // 2. Lowering the limit to 2 pulls the counter back to 1, the last allowed loop.
    // finishAfterCurrentLoop sets the limit to the current loop plus one, so 5 becomes 2. A limit
    // of 0 means endless and resets the counter.
    controller->setNumLoops(3);
    controller->advance(4.0f);
    controller->advance(4.0f);
    EXPECT_EQ(controller->currentLoop(), 2u);
    controller->setNumLoops(2);
    EXPECT_EQ(controller->currentLoop(), 1u);
    controller->setNumLoops(5);
    controller->finishAfterCurrentLoop();
    EXPECT_EQ(controller->numLoops(), 2u);
    controller->setNumLoops(0);
    EXPECT_TRUE(controller->isEndless());
    EXPECT_EQ(controller->currentLoop(), 0u);
}

TEST_F(FrameAnimController, KeyReadersGoThroughTheAnimation)
{
    VylRef<VylFrameAnim> mixed(new VylFrameAnim());
    // Slot 3 is left empty. Readers for the wrong key type answer 0, and so does a value index
    // past the key's count (2 for a two-value key).
    mixed->setKeyCount(4);
    const int32_t ints[] = {-7, 9};
    const uint8_t bytes[] = {200, 3};
    mixed->setKeyAt(0, new VylFrameAnimKeyId(12, 1.0f));
    mixed->setKeyAt(1, new VylFrameAnimKeyInt32(ints, 2, 1.0f));
    mixed->setKeyAt(2, new VylFrameAnimKeyUint8(bytes, 2, 1.0f));
    VylRef<VylFrameAnimController> player(new VylFrameAnimController(mixed.get()));
    EXPECT_EQ(player->currentFrameId(), 12u);
    EXPECT_EQ(player->currentInt32Value(), 0);
    EXPECT_EQ(player->int32ValueAt(1), -7);
    EXPECT_EQ(player->int32ValueAt(1, 1), 9);
    EXPECT_EQ(player->int32ValueAt(1, 2), 0);
    EXPECT_EQ(player->uint8ValueAt(2), 200);
    EXPECT_EQ(player->uint8ValueAt(2, 1), 3);
    EXPECT_EQ(player->frameIdAt(1), 0u);
    // The empty slot reads as a key of 0 s with value 0.
    EXPECT_EQ(player->keyAt(3), nullptr);
    EXPECT_FLOAT_EQ(player->durationAt(3), 0.0f);
    EXPECT_EQ(player->floatValuesAt(3), nullptr);
    // One second moves the run to key 1, whose second value, 9, is then current.
    player->advance(1.0f);
    EXPECT_EQ(player->currentInt32Value(1), 9);
}

// Animations read from files that must never hang the controller: each is
// played for many frames, on its own thread, within a few seconds.
TEST(FrameAnimControllerSafety, NoFileHangsThePlayer)
{
    // The documents cover a missing and an empty key list, keys with no values, zero, negative and
    // very large times, and mixed value types.
    const char* files[] = {
        "{}",
        "{\"frame_anim_keys\": []}",
        "{\"frame_anim_keys\": [{\"time\": 100}, {\"time\": 200}]}",
        "{\"frame_anim_keys\": [{\"time\": 0, \"float_values\": 1}, {\"time\": 0, \"float_values\": 2}]}",
        "{\"frame_anim_keys\": [{\"time\": -500, \"float_values\": 1}, {\"time\": 300, \"int32_values\": 2}]}",
        "{\"frame_anim_keys\": [{\"time\": -5, \"frame_id\": 1}, {\"time\": -7, \"frame_id\": 2}]}",
        "{\"frame_anim_keys\": [{\"time\": 1, \"float_values\": 1}, {\"time\": 4294967295, \"frame_id\": 2}]}",
    };
    struct Mode {
        uint32_t loops;
        bool pingPong;
        bool reversed;
    };
    static const Mode modes[] = {{0, false, false}, {0, true, false}, {0, false, true}, {0, true, true},
                          {1000000000u, false, false}, {1000000000u, true, true}};
    // Steps cycle through a frame-sized time, a huge one, one near the float maximum and a
    // negative one, across endless, ping-pong, reversed and billion-loop modes.
    static const float steps[] = {0.016f, 1.0e9f, 3.0e38f, -1.0f};
    for (const char* text : files) {
        SCOPED_TRACE(text);
        std::string document = text;
        // The document is captured by value because the worker thread is detached and may outlive
        // this loop iteration. Every frame must keep the current key within the range and the key
        // time non-negative.
        bool finished = keyframes::finishesWithin(std::chrono::seconds(5), [document] {
            cJSON* parsed = cJSON_Parse(document.c_str());
            VylRef<VylFrameAnim> animation(new VylFrameAnim());
            animation->fromJSON(parsed);
            cJSON_Delete(parsed);
            for (const Mode& mode : modes) {
                VylRef<VylFrameAnimController> player(new VylFrameAnimController());
                player->setNumLoops(mode.loops);
                player->setPingPong(mode.pingPong);
                if (mode.reversed) {
                    player->playReversed();
                }
                player->setFrameAnim(animation.get());
                for (int frame = 0; frame < 200; ++frame) {
                    player->advance(steps[frame % 4]);
                    ASSERT_LE(player->currentKeyIndex(), player->lastKeyIndex());
                    ASSERT_GE(player->keyTime(), 0.0f);
                }
            }
        });
        // finished is false when the work ran past 5 s, which marks this document as failed while
        // the other documents are still tried.
        EXPECT_TRUE(finished);
    }
}

}  // namespace
