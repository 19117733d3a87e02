/*
 * Tests key-frame updaters that turn a VylFrameAnim's keys into a float, point, colour or integer
 * value, step through the keys with a controller and report each step. animation() builds an
 * animation from JSON. Each test attaches it with setFrameAnim, sets loops, ping-pong or reversal
 * on the controller, then calls advance and reads value() through a pointer that stays the same
 * across calls. One table of timed frames runs against all six float updaters, and further tests
 * cover Bezier controls, keys of the wrong size or type, integer keys and message delivery.
 */
#include <gtest/gtest.h>

#include <cjson/cJSON.h>
#include <functional>
#include <vector>

#include "core/VylActivity.h"
#include "core/VylMessageIds.h"
#include "core/VylObjectUpdateManager.h"
#include "core/keyframes/VylFrameAnim.h"
#include "math/animators/VylColorFrameAnimUpdaters.h"
#include "math/animators/VylIntKeyUpdater.h"
#include "math/animators/VylPointFrameAnimUpdaters.h"

namespace {

// Parses the JSON, loads it into a new animation and frees the parse tree; the caller owns the
// result and wraps it in VylRef.
VylFrameAnim* animation(const char* json)
{
    cJSON* document = cJSON_Parse(json);
    auto* anim = new VylFrameAnim();
    EXPECT_EQ(anim->fromJSON(document), 0);
    cJSON_Delete(document);
    return anim;
}

// Three keys of four floats: linear, linear, then a step key of half a second.
constexpr const char* kKeys = R"({"frame_anim_keys": [
    {"time": 1000, "float_values": [0, 0, 0, 0], "interpolation": "linear"},
    {"time": 1000, "float_values": [10, 20, -10, 1], "interpolation": "linear"},
    {"time": 500, "float_values": [4, 4, 4, 0.5]}]})";

// Each float-valued updater, seen as its first n components.
struct Kind {
    const char* name;
    // make returns a new updater of this kind, and read turns its value() pointer into n floats.
    std::function<VylFrameAnimUpdater*()> make;
    int n;
    std::function<void(void*, float*)> read;
};

const std::vector<Kind>& kinds()
{
    // Built once and shared by every test case.
    static const std::vector<Kind> all = {
        {"point 1F", [] { return new VylPoint1FFrameAnimUpdater(); }, 1,
         [](void* v, float* out) { out[0] = *static_cast<float*>(v); }},
        {"point 2F", [] { return new VylPoint2FFrameAnimUpdater(); }, 2,
         [](void* v, float* out) {
             auto* p = static_cast<VylPoint2F*>(v);
             out[0] = p->x();
             out[1] = p->y();
         }},
        {"point 3F", [] { return new VylPoint3FFrameAnimUpdater(); }, 3,
         [](void* v, float* out) {
             auto* p = static_cast<VylPoint3F*>(v);
             out[0] = p->x();
             out[1] = p->y();
             out[2] = p->z();
         }},
        {"grey", [] { return new VylColor1FFrameAnimUpdater(); }, 1,
         [](void* v, float* out) { out[0] = *static_cast<float*>(v); }},
        {"RGB", [] { return new VylColor3FFrameAnimUpdater(); }, 3,
         [](void* v, float* out) {
             auto* c = static_cast<VylColor3F*>(v);
             for (int i = 0; i < 3; ++i) {
                 out[i] = c->component(i);
             }
         }},
        {"RGBA", [] { return new VylColor4FFrameAnimUpdater(); }, 4,
         [](void* v, float* out) {
             auto* c = static_cast<VylColor4F*>(v);
             for (int i = 0; i < 4; ++i) {
                 out[i] = c->component(i);
             }
         }},
    };
    return all;
}

// Advance by dt seconds, then expect step and the first n values.
struct Frame {
    float dt;
    int8_t step;
    float value[4];
};

struct PlayCase {
    const char* name;
    uint32_t loops;
    bool pingPong;
    bool reversed;
    std::vector<Frame> frames;
};

TEST(FloatKeyUpdaters, PlayLinearAndStepKeysThroughLoopsPingPongAndReversal)
{
    // Key times are in milliseconds, so the keys start at 0, 1 and 2 s and a pass ends at 2.5 s.
    // In the first case, 1.25 s is a quarter of the way through key 1's segment: 10 + 0.25 × (4 -
    // 10) = 8.5. In the wrap case, 2.75 s is 0.25 s into the second pass.
    const PlayCase cases[] = {
        {"forward once",
         1,
         false,
         false,
         {{0.0f, VylStep::FirstTick, {0, 0, 0, 0}},
          {0.25f, VylStep::Running, {2.5f, 5, -2.5f, 0.25f}},
          {1.0f, VylStep::NextKey, {8.5f, 16, -6.5f, 0.875f}},  // a quarter of the way to the step key
          {0.75f, VylStep::NextKey, {4, 4, 4, 0.5f}},
          {0.25f, VylStep::None, {4, 4, 4, 0.5f}},  // a step key says nothing inside itself
          {0.25f, VylStep::Finished, {4, 4, 4, 0.5f}},
          {1.0f, VylStep::None, {4, 4, 4, 0.5f}}}},
        {"wraps for a second pass",
         2,
         false,
         false,
         {{0.0f, VylStep::FirstTick, {0, 0, 0, 0}},
          {2.75f, VylStep::Wrapped, {2.5f, 5, -2.5f, 0.25f}},
          {2.0f, VylStep::NextKey, {4, 4, 4, 0.5f}},
          {0.25f, VylStep::Finished, {4, 4, 4, 0.5f}}}},
        {"ping-pong comes back",
         2,
         true,
         false,
         {{0.0f, VylStep::FirstTick, {0, 0, 0, 0}},
          {2.5f, VylStep::Reversed, {4, 4, 4, 0.5f}},
          {0.75f, VylStep::NextKey, {7.5f, 15, -7.5f, 0.75f}},  // key 1 towards key 0
          {1.0f, VylStep::NextKey, {1, 1, 1, 0.125f}},  // key 0 towards the wrapped-round key 2
          {1.0f, VylStep::Finished, {0, 0, 0, 0}}}},
        {"reversed from the end",
         1,
         false,
         true,
         {{0.0f, VylStep::NextKey, {10, 20, -10, 1}},
          {0.5f, VylStep::Running, {5, 10, -5, 0.5f}},
          {0.75f, VylStep::NextKey, {1, 1, 1, 0.125f}},
          {0.75f, VylStep::Finished, {0, 0, 0, 0}}}},
    };
    for (const Kind& kind : kinds()) {
        for (const PlayCase& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ", " + c.name);
            VylRef<VylFrameAnimUpdater> updater(kind.make());
            VylRef<VylFrameAnim> anim(animation(kKeys));
            updater->setFrameAnim(anim.get());
            VylFrameAnimController* controller = updater->controller();
            // With ping-pong the second pass runs back. 0.75 s after turning, less the step key's
            // 0.5 s, is a quarter of the way from key 1 back to key 0: 10 × 0.75 = 7.5.
            controller->setNumLoops(c.loops);
            controller->setPingPong(c.pingPong);
            if (c.reversed) {
                // Reversed play is moved to its start before the first tick, which then reports
                // NextKey with key 1's values.
                controller->playReversed();
                controller->moveToStart();
            }
            for (const Frame& f : c.frames) {
                EXPECT_EQ(updater->advance(f.dt), f.step) << "after " << f.dt;
                float got[4];
                // Only the first n components of got are filled and compared.
                kind.read(updater->value(), got);
                for (int j = 0; j < kind.n; ++j) {
                    EXPECT_NEAR(got[j], f.value[j], 1e-5f) << "component " << j << " after " << f.dt;
                }
            }
            // Every case ends finished, even after a final advance that returns None.
            EXPECT_EQ(controller->isFinished(), true);
        }
    }
}

TEST(FloatKeyUpdaters, ColoursInterpolateTheFirstTickWhilePointsSnapToTheKey)
{
    VylRef<VylFrameAnim> anim(animation(kKeys));
    VylColor4FFrameAnimUpdater colour;
    VylPoint3FFrameAnimUpdater point;
    colour.setFrameAnim(anim.get());
    point.setFrameAnim(anim.get());
    // Half a second in, on the first tick, the colour is already halfway to key 1 (red 5, alpha
    // 0.5) while the point still holds key 0.
    EXPECT_EQ(colour.advance(0.5f), VylStep::FirstTick);
    EXPECT_EQ(point.advance(0.5f), VylStep::FirstTick);
    const auto* c = static_cast<VylColor4F*>(colour.value());
    const auto* p = static_cast<VylPoint3F*>(point.value());
    EXPECT_FLOAT_EQ(c->red(), 5.0f);
    EXPECT_FLOAT_EQ(c->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(p->x(), 0.0f);
}

TEST(FloatKeyUpdaters, BezierKeysTakeTheOutgoingAndIncomingControls)
{
    // Per key: value, incoming control, outgoing control.
    VylRef<VylFrameAnim> planar(animation(R"({"frame_anim_keys": [
        {"time": 1000, "float_values": [0, 0, 9, 9, 0, 3], "interpolation": "bezier"},
        {"time": 1000, "float_values": [3, 0, 3, 3, 9, 9], "interpolation": "bezier"}]})"));
    VylPoint2FFrameAnimUpdater point;
    point.setFrameAnim(planar.get());
    // The first tick is spent at 0, so the next 0.5 s lands halfway along the curve.
    point.advance(0.0f);
    EXPECT_EQ(point.advance(0.5f), VylStep::Running);
    // Controls (0, 3) and (3, 3): x = 3(.5)(.25)3 + .125(3), y = 3(.25)(.5)3 + 3(.5)(.25)3.
    const auto* p = static_cast<VylPoint2F*>(point.value());
    EXPECT_NEAR(p->x(), 1.5f, 1e-5f);
    EXPECT_NEAR(p->y(), 2.25f, 1e-5f);

    // Colour keys hold twelve floats: the value, the incoming control and the outgoing control,
    // four each.
    VylRef<VylFrameAnim> rgba(animation(R"({"frame_anim_keys": [
        {"time": 2000, "float_values": [0,0,0,1, 9,9,9,9, 1,0,0,1], "interpolation": "bezier"},
        {"time": 2000, "float_values": [1,1,1,1, 1,1,0,1, 9,9,9,9], "interpolation": "bezier"}]})"));
    VylColor4FFrameAnimUpdater colour;
    colour.setFrameAnim(rgba.get());
    EXPECT_EQ(colour.advance(1.0f), VylStep::FirstTick);
    // Red: controls 1 and 1: 3(.25)(.5) + 3(.5)(.25) + .125; green: controls 0 and 1; blue: 0 and 0.
    const auto* c = static_cast<VylColor4F*>(colour.value());
    EXPECT_NEAR(c->red(), 0.875f, 1e-5f);
    EXPECT_NEAR(c->green(), 0.5f, 1e-5f);
    EXPECT_NEAR(c->blue(), 0.125f, 1e-5f);
    EXPECT_NEAR(c->alpha(), 1.0f, 1e-5f);
}

// Short keys fill with zeros, long ones give their first values, and a
// missing key or one of another type delivers nothing.
TEST(FloatKeyUpdaters, CheckKeysAgainstTheAnimatedType)
{
    VylRef<VylFrameAnim> anim(animation(R"({"frame_anim_keys": [
        {"time": 1000, "float_values": [1, 2]},
        {"time": 1000, "float_values": [5, 6, 7, 8, 9]},
        {"time": 1000},
        {"time": 1000, "int32_values": [4, 4, 4]},
        {"time": 1000, "float_values": 3.5}]})"));
    VylPoint3FFrameAnimUpdater point;
    point.setFrameAnim(anim.get());
    const auto* p = static_cast<VylPoint3F*>(point.value());
    // setFrameAnim already applies key 0, so the two given floats and a zero z show before any
    // advance.
    EXPECT_TRUE(p->equals(VylPoint3F(1, 2, 0)));
    EXPECT_EQ(point.advance(0.0f), VylStep::FirstTick);
    EXPECT_EQ(point.advance(1.0f), VylStep::NextKey);
    EXPECT_TRUE(p->equals(VylPoint3F(5, 6, 7)));
    // The empty slot lasts no time: straight on to the integer key, which says nothing.
    EXPECT_EQ(point.advance(1.0f), VylStep::None);
    EXPECT_TRUE(p->equals(VylPoint3F(5, 6, 7)));
    EXPECT_EQ(point.advance(1.0f), VylStep::NextKey);
    EXPECT_TRUE(p->equals(VylPoint3F(3.5f, 0, 0)));
    EXPECT_EQ(point.advance(1.0f), VylStep::Finished);

    // Neither the empty key nor an index past the end changes the value.
    point.applyKey(2);
    point.applyKey(99);
    EXPECT_TRUE(p->equals(VylPoint3F(3.5f, 0, 0)));
    point.clearValue();
    EXPECT_TRUE(p->isZero());

    VylColor3FFrameAnimUpdater rgb;
    rgb.applyKey(0);  // no animation yet
    rgb.clearValue();
    // After clearing, the RGB value has blue 1, unlike the point's zeros.
    EXPECT_EQ(static_cast<VylColor3F*>(rgb.value())->component(2), 1.0f);
}

TEST(IntKeyUpdaters, DeliverOnlyWhenTheKeyChanges)
{
    VylRef<VylFrameAnim> anim(animation(R"({"frame_anim_keys": [
        {"time": 1000, "int32_values": [-5, 1]},
        {"time": 1000, "float_values": [2]},
        {"time": 1000, "int32_values": 70000, "interpolation": "linear"}]})"));
    // The frames expect only -5 or 70000 and never a value in between, despite the float key and
    // the linear interpolation.
    VylPoint1IFrameAnimUpdater ints;
    ints.setFrameAnim(anim.get());
    ints.controller()->setNumLoops(2);
    ints.controller()->setPingPong(true);
    const auto* v = static_cast<int32_t*>(ints.value());
    EXPECT_EQ(*v, -5);
    const struct {
        float dt;
        int8_t step;
        int32_t value;
    } frames[] = {
        {0.0f, VylStep::FirstTick, -5},   {0.5f, VylStep::None, -5},       {0.5f, VylStep::None, -5},  // the float key
        {0.5f, VylStep::None, -5},        {0.5f, VylStep::NextKey, 70000}, {0.5f, VylStep::None, 70000},
        {0.5f, VylStep::Reversed, 70000}, {1.0f, VylStep::None, 70000},    {1.0f, VylStep::NextKey, -5},
        {1.0f, VylStep::Finished, -5},    {1.0f, VylStep::None, -5},
    };
    for (const auto& f : frames) {
        EXPECT_EQ(ints.advance(f.dt), f.step);
        EXPECT_EQ(*v, f.value);
    }

    VylRef<VylFrameAnim> bytes(animation(R"({"frame_anim_keys": [
        {"time": 1000, "uint8_values": 300}, {"time": 1000, "uint8_values": [7]}]})"));
    VylPoint1UBFrameAnimUpdater ub;
    ub.setFrameAnim(bytes.get());
    // With zero loops the run keeps wrapping instead of finishing: 2.25 s in total reports
    // Wrapped.
    ub.controller()->setNumLoops(0);
    const auto* b = static_cast<uint8_t*>(ub.value());
    EXPECT_EQ(*b, 44);  // 300, low 8 bits
    EXPECT_EQ(ub.advance(1.5f), VylStep::NextKey);
    EXPECT_EQ(*b, 7);
    EXPECT_EQ(ub.advance(0.25f), VylStep::None);
    EXPECT_EQ(ub.advance(0.5f), VylStep::Wrapped);
    EXPECT_EQ(*b, 44);
    ub.clearValue();
    EXPECT_EQ(*b, 0);
}

// Counts messages and keeps the last one's id, parameter and data pointer.
class FrameUpdatersReceiver : public VylObject {
public:
    void handleMessage(VylObject*, uint16_t message, uint32_t param, void* data) override
    {
        ++messages;
        lastMessage = message;
        lastParam = param;
        lastData = data;
    }
    int messages = 0;
    uint16_t lastMessage = 0;
    uint32_t lastParam = 0;
    void* lastData = nullptr;
};

TEST(FloatKeyUpdaters, RewindDeliversTheFirstKeyAndNoControllerMeansNothing)
{
    VylRef<VylFrameAnim> anim(animation(kKeys));
    VylRef<FrameUpdatersReceiver> receiver(new FrameUpdatersReceiver());
    // Built with the message id and parameter that each delivery carries.
    VylColor3FFrameAnimUpdater rgb(VylMessageId::ColorRGB, 3);
    rgb.addTarget(receiver.get());
    rgb.setFrameAnim(anim.get());
    rgb.advance(0.0f);
    rgb.advance(1.5f);
    // By this point exactly one message has arrived; it carries the updater's own value pointer,
    // and red is back at key 0's value.
    rgb.rewind();
    EXPECT_EQ(receiver->messages, 1);
    EXPECT_EQ(receiver->lastMessage, VylMessageId::ColorRGB);
    EXPECT_EQ(receiver->lastParam, 3u);
    EXPECT_EQ(receiver->lastData, rgb.value());
    EXPECT_EQ(static_cast<VylColor3F*>(rgb.value())->red(), 0.0f);

    VylColor4FFrameAnimUpdater rgba;
    VylColor1FFrameAnimUpdater grey;
    VylPoint2FFrameAnimUpdater point;
    for (VylFrameAnimUpdater* u : {static_cast<VylFrameAnimUpdater*>(&rgba), static_cast<VylFrameAnimUpdater*>(&grey),
                                   static_cast<VylFrameAnimUpdater*>(&point)}) {
        // With the controller removed, RGBA still reports Running, grey and point report None, and
        // grey keeps its initial 1.
        u->setController(nullptr);
    }
    EXPECT_EQ(rgba.advance(1.0f), VylStep::Running);
    EXPECT_EQ(grey.advance(1.0f), VylStep::None);
    EXPECT_EQ(point.advance(1.0f), VylStep::None);
    EXPECT_EQ(*static_cast<float*>(grey.value()), 1.0f);
}

}  // namespace
