/*
 * Tests the show's timeline and its screen fader. kPoints is the expected cue sheet. One test
 * compares it with the timeline's stored points, and another drives the timeline frame by frame
 * while a Listener records each TimePointReached with the clock at that moment. The fader tests
 * step the application's update manager by hand, so animations move only when run is called. The
 * static tables that map fade modes to events and part events to states are checked on their own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/VylApplication.h"
#include "core/VylMessageIds.h"
#include "core/VylObjectUpdateManager.h"
#include "demo/timeline/DemoTimeLine.h"
#include "demo/timeline/ScreenFader.h"

namespace {

struct Point {
    double time;
    uint32_t tag;
};

// The show's cue sheet: every point in order.
const std::vector<Point> kPoints = {
    {0.0, 1},    {0.0, 16},   {63.5, 21},  {64.0, 2},   {64.0, 22},  {83.5, 21},  {84.0, 3},
    {84.0, 22},  {120.0, 15}, {120.5, 4},  {120.5, 16}, {145.8, 15}, {146.3, 6},  {146.3, 16},
    {177.8, 15}, {178.3, 7},  {178.3, 16}, {215.3, 21}, {215.8, 8},  {215.8, 22}, {231.0, 23},
    {233.0, 9},  {233.0, 22}, {269.5, 15}, {270.0, 5},  {270.0, 16}, {287.5, 15}, {288.0, 10},
    {288.0, 18}, {315.5, 17}, {324.5, 11}, {324.5, 16}, {338.8, 24}, {342.8, 12}, {342.8, 22},
};

// Keeps the tag and clock of every point it hears.
class Listener : public VylObject {
public:
    // The sender is cast to a timeline, so this listener should only be attached to one. The
    // recorded time is the line's clock in the frame that fired the point, not the point's own
    // time.
    void handleMessage(VylObject* sender, uint16_t message, uint32_t param, void*) override
    {
        // A failing ASSERT here only leaves the handler.
        ASSERT_EQ(message, VylMessageId::TimePointReached);
        heard.push_back({static_cast<VylTimeLine*>(sender)->time(), param});
    }
    std::vector<Point> heard;
};

TEST(DemoTimeLineTest, ThirtyFivePointsInOrder)
{
    VylRef<DemoTimeLine> line(new DemoTimeLine());
    ASSERT_EQ(line->pointCount(), kPoints.size());
    for (uint32_t i = 0; i < line->pointCount(); ++i) {
        EXPECT_EQ(line->pointAt(i)->tag, kPoints[i].tag) << "point " << i;
        // Within a float's step of the decimal: the times are the float values.
        EXPECT_NEAR(line->pointAt(i)->time, kPoints[i].time, 2e-5) << "point " << i;
    }
    // Compared exactly with the float 146.3f widened to double, not with the double 146.3.
    EXPECT_EQ(line->pointAt(12)->time, double(146.3f));
    // A new timeline starts stopped.
    EXPECT_TRUE(line->isStopped());
}

TEST(DemoTimeLineTest, EventTables)
{
    // Event 0 means the mode has no event for that direction: modes 5 and 6 have only a "to"
    // event, and modes 7 and -1 have neither.
    const struct {
        int32_t mode;
        bool to;
        uint32_t event;
    } fades[] = {
        {0, true, 13}, {0, false, 14}, {1, true, 19}, {1, false, 20}, {2, true, 15}, {2, false, 16},
        {3, true, 21}, {3, false, 22}, {4, true, 17}, {4, false, 18}, {5, true, 24}, {5, false, 0},
        {6, true, 23}, {6, false, 0},  {7, true, 0},  {-1, true, 0},
    };
    for (const auto& f : fades) {
        EXPECT_EQ(DemoTimeLine::fadeEvent(f.mode, f.to), f.event) << f.mode << " " << f.to;
        int32_t mode = -1;
        bool to = false;
        // The reverse lookup is checked only for real events, since 0 maps back to nothing.
        if (f.event != 0) {
            ASSERT_TRUE(DemoTimeLine::fadeOfEvent(f.event, &mode, &to));
            EXPECT_EQ(mode, f.mode);
            EXPECT_EQ(to, f.to);
        }
    }
    int32_t mode = 0;
    bool to = false;
    // The fade events in the table are 13 to 24, so 12 and 25 fall just outside that range.
    EXPECT_FALSE(DemoTimeLine::fadeOfEvent(0, &mode, &to));
    EXPECT_FALSE(DemoTimeLine::fadeOfEvent(12, &mode, &to));
    EXPECT_FALSE(DemoTimeLine::fadeOfEvent(25, &mode, &to));

    // Indexed by tag. Tags 0 and 13 both map to state 0, and tag 5 maps to 12, out of sequence.
    const int32_t states[] = {0, 4, 5, 6, 7, 12, 8, 9, 10, 11, 13, 14, 15, 0};
    for (uint32_t tag = 0; tag <= 13; ++tag) {
        EXPECT_EQ(DemoTimeLine::stateOfPartEvent(tag), states[tag]) << tag;
    }
}

TEST(DemoTimeLineTest, FiresEachPointOnceInItsFrameAndStopsAfterTheLast)
{
    VylRef<DemoTimeLine> line(new DemoTimeLine());
    VylRef<Listener> listener(new Listener());
    line->setListener(listener.get());
    EXPECT_EQ(line->update(nullptr, 0.03), 0) << "stopped until the show resumes it";
    line->resume();
    // Both points at time 0.0 wait for a frame that moves the clock forward. The 0.03 frame below
    // fires them in list order: tag 1, then tag 16.
    EXPECT_EQ(line->update(nullptr, 0.0), 0) << "the zero-time frame fires nothing";
    EXPECT_TRUE(listener->heard.empty());
    line->update(nullptr, 0.03);
    ASSERT_EQ(listener->heard.size(), 2u);
    EXPECT_EQ(listener->heard[0].tag, 1u) << "the part before its fade";
    EXPECT_EQ(listener->heard[1].tag, 16u);

    const double step = 0.1;
    int frames = 0;
    // 10000 frames of 0.1 cover 1000 time units, far past the last point at 342.8. The cap ends
    // the loop if the line never stops, and the size check below then fails.
    while (!line->isStopped() && ++frames < 10000) {
        line->update(nullptr, step);
    }
    ASSERT_EQ(listener->heard.size(), kPoints.size());
    for (size_t i = 0; i < kPoints.size(); ++i) {
        EXPECT_EQ(listener->heard[i].tag, kPoints[i].tag) << i;
        // The 1e-4 slack covers float-stored times such as 146.3f. The upper bound requires each
        // point to fire within one step of its time.
        EXPECT_GE(listener->heard[i].time, kPoints[i].time - 1e-4) << i;
        EXPECT_LT(listener->heard[i].time, kPoints[i].time + step) << "fired in the frame that reached it: " << i;
    }
    EXPECT_TRUE(line->isStopped());
}

// The fader's animations run in the application's update manager.
class ScreenFaderTest : public ::testing::Test {
protected:
    // The fader starts hidden and fully transparent black.
    void SetUp() override
    {
        fader = new ScreenFader();
        fader->setHidden(1);
        fader->setColor(0.0f, 0.0f, 0.0f, 0.0f);
    }
    void TearDown() override { VylObject::releaseObject(fader); }

    // Splits the time into equal frames: run(1.0, 4) gives four frames of 0.25.
    void run(double seconds, int frames)
    {
        for (int i = 0; i < frames; ++i) {
            app.updateManager(true)->update(&app, seconds / frames);
        }
    }
    float red() { return fader->colorAt(0)->red(); }
    float alpha() { return fader->colorAt(0)->alpha(); }

    VylApplication app;
    ScreenFader* fader = nullptr;
};

TEST_F(ScreenFaderTest, FadesToAColourAndBack)
{
    // Mode 3 is white over 0.5, so 0.25 is halfway and alpha reaches 0.5.
    fader->setFade(3);
    EXPECT_EQ(fader->fadeColor(), 0xFFFFFFu);
    EXPECT_FLOAT_EQ(fader->fadeDuration(), 0.5f);
    fader->fadeTo();
    EXPECT_FALSE(fader->isHidden());
    run(0.25, 1);
    EXPECT_FLOAT_EQ(red(), 1.0f);
    EXPECT_NEAR(alpha(), 0.5f, 1e-5f);
    // Running past the end keeps alpha at 1.
    run(1.0, 4);
    EXPECT_FLOAT_EQ(alpha(), 1.0f) << "stays at the full colour";
    EXPECT_FALSE(fader->isHidden());

    // Fading from black: red is 0 at once, alpha falls to 0.5 after 0.25 and to 0 after two more
    // 0.25 frames, and only then is the fader hidden.
    fader->setFade(2);
    fader->fadeFrom();
    EXPECT_FLOAT_EQ(red(), 0.0f) << "black from the first frame";
    run(0.25, 1);
    EXPECT_NEAR(alpha(), 0.5f, 1e-5f);
    EXPECT_FALSE(fader->isHidden());
    run(0.5, 2);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_TRUE(fader->isHidden()) << "hidden once the colour is gone";
}

TEST_F(ScreenFaderTest, ModesWithoutDurationActAtOnce)
{
    // Mode 1 has no duration, so the colour changes at once while alpha keeps the 0 set in SetUp.
    fader->setFade(1);
    fader->fadeTo();
    EXPECT_FALSE(fader->isHidden());
    EXPECT_FLOAT_EQ(red(), 1.0f);
    EXPECT_FLOAT_EQ(alpha(), 0.0f) << "shown at the alpha it had";
    fader->setFade(0);
    fader->fadeFrom();
    EXPECT_TRUE(fader->isHidden());
    EXPECT_FLOAT_EQ(red(), 0.0f);
    // A mode outside the table leaves a colour of 0 and a duration of 0.
    fader->setFade(9);
    EXPECT_EQ(fader->fadeColor(), 0u) << "a mode outside the table changes nothing";
    EXPECT_FLOAT_EQ(fader->fadeDuration(), 0.0f);
}

}  // namespace
