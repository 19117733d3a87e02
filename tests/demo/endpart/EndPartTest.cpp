/*
 * Checks the end part: first its label table, then, through the EndPartRun fixture, its layout,
 * scroll timing, pause, cross-fades and resize. SetUp provides the generated data, a shared
 * ResourcesManager and a matrix stack. Each test then calls startPart, which sets the screen size
 * and the looped-scroller preference before it makes the camera and the EndPart and runs a
 * zero-length first frame. Time moves only through frame and runTo, and TearDown releases what
 * SetUp and startPart made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "core/VylActivity.h"
#include "core/VylDeviceInfo.h"
#include "core/VylFileUtils.h"
#include "core/VylKeyState.h"
#include "core/VylProgress.h"
#include "demo/AppPreferences.h"
#include "demo/endpart/EndPart.h"
#include "demo/endpart/EndPartTexts.h"
#include "demo/fixtures/GeneratedData.h"
#include "demo/resources/ResourcesManager.h"
#include "graphics3d/VylCamera.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "math/VylColor4F.h"
#include "math/VylMatrixStack.h"
#include "math/animators/VylPoint1FUpdater.h"
#include "support/GLContext.h"
#include "support/TempFolder.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/text/VylFont.h"
#include "ui/views/VylUIImage.h"
#include "ui/views/VylUIScrollView.h"

namespace {

// The end part as the current activity on a screen of the given size, with
// the show's generated font and pictures and preferences in a temporary
// "ENVARC:".
class EndPartRun : public ::testing::Test {
protected:
    // Links the generated data under the temporary program root and points the data and preference
    // folders at PROGDIR: and ENVARC:; a negative loadList result stops the test.
    void SetUp() override
    {
        ASSERT_TRUE(roots.ok());
        ASSERT_TRUE(generateddata::link(roots.program));
        VylFileUtils::setDataDirectory("PROGDIR:");
        VylFileUtils::setPreferencesDirectory("ENVARC:");
        manager = new ResourcesManager();
        VylResourceManager::setShared(manager);
        ASSERT_GE(manager->loadList(), 0);
        VylMatrixStack::createCurrent(2);
    }
    void TearDown() override
    {
        VylActivity::setCurrent(nullptr);
        VylObject::releaseObject(part);
        VylCamera::releaseCurrent();
        VylObject::releaseObject(camera);
        VylMatrixStack::releaseCurrent();
        VylResourceManager::setShared(nullptr);
        delete manager;
        AppPreferences::releaseShared();
        VylFileUtils::setDataDirectory(nullptr);
        VylFileUtils::setPreferencesDirectory(nullptr);
    }

    void startPart(float width, float height, bool looped)
    {
        // Screen size and the looped preference are in place before the EndPart is made, and
        // frame(0.0) then lays it out without moving any time on.
        VylDeviceInfo::instance()->setScreenSize(width, height);
        AppPreferences::createShared()->setLoopedEndScroller(looped);
        camera = new VylCamera(0);
        VylCamera::setCurrent(camera);
        part = new EndPart();
        VylActivity::setCurrent(part);
        frame(0.0);
    }

    void frame(double dt) { part->frame(dt); }
    // Frames of at most 0.1 s up to the given time after the start.
    void runTo(double seconds)
    {
        // The 1e-9 margin keeps float rounding from adding a sliver of a frame; from clock 1.9,
        // runTo(2.05) steps 0.1 then 0.05.
        while (clock + 1e-9 < seconds) {
            const double dt = std::min(0.1, seconds - clock);
            frame(dt);
            clock += dt;
        }
    }

    VylUIView* view(uint32_t tag) const { return part->rootView()->viewWithTag(tag); }
    float columnY() const { return part->textColumn()->y(); }
    float alphaOf(uint32_t tag) const
    {
        // Image views keep their colour in the image style, other views in their draw style; the
        // value read is the alpha of the main colour.
        const VylUIView* v = view(tag);
        const VylUIImage* image = dynamic_cast<const VylUIImage*>(v);
        const VylDrawStyle* style = image ? image->imageStyle() : v->drawStyle();
        return style->colorAt(VylDrawStyle::ColorMain)->alpha();
    }

    GLContext gl{128, 72};
    TempRoots roots;
    ResourcesManager* manager = nullptr;
    VylCamera* camera = nullptr;
    EndPart* part = nullptr;
    // Seconds since startPart's first frame, advanced only by runTo; direct frame calls leave it
    // alone.
    double clock = 0.0;
};

}  // namespace

TEST(EndPartTextsTest, FortyFiveLabelsWithTheVersionsFilledIn)
{
    // Indices 0 to 44 hold the texts, and index 45 has no label and an empty text, which makes
    // forty-five.
    EXPECT_EQ(EndPartTexts::text(0), "- Morvandyle -");
    EXPECT_EQ(EndPartTexts::text(4), "\nWe hope you have enjoyed\nthis sligthly different demo.");
    EXPECT_EQ(EndPartTexts::text(26), "- Code is based on the Vylane Engine 4.7.0.");
    EXPECT_EQ(EndPartTexts::text(44), "\n\n\n\nver. 2.1.0 (Sep 15 2023) ");
    EXPECT_EQ(EndPartTexts::label(44)->size, EndPartTexts::Tiny);
    EXPECT_EQ(EndPartTexts::label(44)->alignment, EndPartTexts::AlignRight);
    EXPECT_EQ(EndPartTexts::label(45), nullptr);
    EXPECT_EQ(EndPartTexts::text(45), "");
}

TEST_F(EndPartRun, BackgroundsAndTextFollowTheWindowSize)
{
    struct Case {
        float screenWidth, screenHeight;
        float width, height;  // the 16:9 view inside
    } cases[] = {
        {1280.0f, 720.0f, 1280.0f, 720.0f},
        {800.0f, 600.0f, 800.0f, 450.0f},
    };
    // The root view is a 16:9 frame inside the screen: 1280 by 720 fills it, and 800 by 600 gives
    // 800 by 450.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenWidth);
        startPart(c.screenWidth, c.screenHeight, true);
        frame(0.02);
        ASSERT_FLOAT_EQ(part->rootView()->frame().width(), c.width);
        ASSERT_FLOAT_EQ(part->rootView()->frame().height(), c.height);
        // With h the view height, the half panels are h and h/2 wide and the white bands fill the
        // rest: at 1280 by 720, white is 1280 - 1080 = 200 and the right half starts at 560.
        const float h = c.height;
        const float white = c.width - 1.5f * h;
        struct Expected {
            uint32_t tag;
            float x, width;
        } views[] = {
            {EndPart::LeftHalfA, 0.0f, h},           {EndPart::RightHalfA, c.width - h, h},
            {EndPart::TopHalfB, h, h * 0.5f},        {EndPart::BottomHalfB, white, h * 0.5f},
            {EndPart::WhiteFirst, 1.5f * h, white},  {EndPart::WhiteSecond, 0.0f, white},
        };
        for (const Expected& e : views) {
            SCOPED_TRACE(e.tag);
            EXPECT_NEAR(view(e.tag)->frame().x(), e.x, 0.01f);
            EXPECT_NEAR(view(e.tag)->frame().width(), e.width, 0.01f);
            if (!view(e.tag)->isHidden()) {
                EXPECT_NEAR(view(e.tag)->frame().height(), h, 0.01f);
            }
        }
        // Text scales with the view diagonal over font 5's height: 1280 by 720 has a diagonal of
        // about 1468.6, so Medium text aims at 58.7 pixels and Large at 80.8.
        const float diagonal = std::hypot(c.width, h);
        VylObject* font = manager->get(5);
        ASSERT_NE(dynamic_cast<VylFont*>(font), nullptr);
        const float fontHeight = static_cast<VylFont*>(font)->height();
        VylObject::releaseObject(font);
        EXPECT_NEAR(part->textStyle(EndPartTexts::Medium)->scaleY(), diagonal * 0.04f / fontHeight, 1e-4f);
        EXPECT_NEAR(part->textStyle(EndPartTexts::Large)->scaleX(), diagonal * 0.055f / fontHeight, 1e-4f);
        EXPECT_NEAR(part->textColumn()->paddingLeft(), c.width * 0.08f, 0.01f);
        EXPECT_EQ(part->textColumn()->subviewCount(), 45u);
        EXPECT_GT(part->textColumn()->outerHeight(), 5.0f * h) << "a long text under the window";
        // Each case tears down its own part, camera and preferences so the next startPart begins
        // fresh; TearDown still runs after the last.
        VylActivity::setCurrent(nullptr);
        VylObject::releaseObject(part);
        part = nullptr;
        VylCamera::releaseCurrent();
        VylObject::releaseObject(camera);
        camera = nullptr;
        AppPreferences::releaseShared();
    }
}

TEST_F(EndPartRun, TheTextEntersAfterTwoSecondsAndLeavesTheTopAtOneWindowIn9Seconds)
{
    startPart(1280.0f, 720.0f, false);
    runTo(1.9);
    const float start = columnY();
    EXPECT_FLOAT_EQ(start, 720.0f) << "just below the view";
    const float content = part->textColumn()->outerHeight();
    // The column travels 720 + content pixels at one window per 9 s; with a content of 3600, that
    // takes (720 + 3600) * 9 / 720 = 54 s.
    const double seconds = (720.0 + content) * 9.0 / 720.0;
    runTo(2.0 + seconds * 0.5);
    EXPECT_NEAR(columnY(), (720.0f - content) * 0.5f, 2.0f);
    runTo(2.0 + seconds - 0.2);
    EXPECT_GT(columnY(), -content);
    // Shortly before the end the column is still above -content and the transition has not
    // finished; 0.3 s after it, the column rests at -content.
    EXPECT_FALSE(part->scroller()->transition()->progress()->isAtEnd());
    runTo(2.0 + seconds + 0.3);
    EXPECT_FLOAT_EQ(columnY(), -content) << "the last label has left the top";
    EXPECT_TRUE(part->scroller()->transition()->progress()->isAtEnd());
}

TEST_F(EndPartRun, ALoopedScrollerComesInFromBelowAgain)
{
    startPart(1280.0f, 720.0f, true);
    runTo(1.0);
    const float content = part->textColumn()->outerHeight();
    const double seconds = (720.0 + content) * 9.0 / 720.0;
    // After a full run plus 9 s, the second pass has climbed one window, 720 pixels, from its
    // start below the view, which puts the column back at y = 0.
    runTo(2.0 + seconds + 9.0);
    EXPECT_NEAR(columnY(), 0.0f, 2.0f) << "one window height into the second run";
    EXPECT_FALSE(part->scroller()->transition()->progress()->isAtEnd());
}

TEST_F(EndPartRun, SpaceAndTheLeftButtonPauseAndResumeTheScroll)
{
    startPart(1280.0f, 720.0f, false);
    runTo(4.0);
    struct Toggle {
        const char* name;
        std::function<int32_t()> press;
        int32_t answer;
    } toggles[] = {
        {"space",
         [this] {
             // Space returns 0 from keyDown, while the left button returns 1 from mouseDown; both
             // toggle the same pause.
             VylKeyState key(EndPart::kKeySpace, 0, ' ', false);
             return part->keyDown(&key);
         },
         0},
        {"left button", [this] { return part->mouseDown(0, nullptr); }, 1},
    };
    for (const Toggle& t : toggles) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(t.press(), t.answer);
        // A pause holds y for 3 s; the second press resumes, and 0.8 s at 720 / 9 = 80 pixels a
        // second moves it 64 pixels.
        const float paused = columnY();
        runTo(clock + 3.0);
        EXPECT_FLOAT_EQ(columnY(), paused);
        EXPECT_EQ(t.press(), t.answer);
        runTo(clock + 0.8);
        EXPECT_NEAR(columnY(), paused - 64.0f, 1.0f) << "on from where it stopped, 80 pixels a second";
    }
    // The other buttons are taken but change nothing; other keys are not taken.
    const float before = columnY();
    // Buttons 1 and 2 return 1 and 'a' returns 0, yet the scroll goes on: 0.9 s at 80 pixels a
    // second is 72.
    EXPECT_EQ(part->mouseDown(1, nullptr), 1);
    EXPECT_EQ(part->mouseDown(2, nullptr), 1);
    VylKeyState other('a', 0, 'a', false);
    EXPECT_EQ(part->keyDown(&other), 0);
    runTo(clock + 0.9);
    EXPECT_NEAR(columnY(), before - 72.0f, 1.0f);
}

TEST_F(EndPartRun, TheSecondArrangementFadesInAndOutEveryEighteenSeconds)
{
    startPart(1280.0f, 720.0f, true);
    const uint32_t first[] = {EndPart::LeftHalfA, EndPart::TopHalfB, EndPart::WhiteFirst};
    const uint32_t second[] = {EndPart::RightHalfA, EndPart::BottomHalfB, EndPart::WhiteSecond};
    struct Moment {
        double time;
        bool firstShown, secondShown;
        float secondAlpha;
    } moments[] = {
        {5.8, true, false, 0.0f},  {7.6, true, true, 0.5f},  {9.2, false, true, 1.0f},
        {14.8, false, true, 1.0f}, {16.6, true, true, 0.5f}, {18.2, true, false, 0.0f},
        {25.6, true, true, 0.5f},
    };
    // By the table, the second set is half faded in at 7.6 s, fully shown with the first hidden by
    // 9.2 s, half faded out at 16.6 s and gone by 18.2 s, then half in again at 25.6 s, 18 s after
    // 7.6.
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.time);
        runTo(m.time);
        for (uint32_t tag : first) {
            EXPECT_EQ(!view(tag)->isHidden(), m.firstShown) << tag;
        }
        for (uint32_t tag : second) {
            EXPECT_EQ(!view(tag)->isHidden(), m.secondShown) << tag;
            // Each timer starts in the frame after the last fade ended: a
            // frame's lag per phase.
            EXPECT_NEAR(alphaOf(tag), m.secondAlpha, 0.12f) << tag;
        }
    }
}

TEST_F(EndPartRun, AResizeKeepsTheShareScrolledAndTheSpeedOfOneWindowIn9Seconds)
{
    startPart(1280.0f, 720.0f, false);
    runTo(20.0);
    // The share is the fraction of the column's whole path already covered: from y = top to y =
    // -content it goes from 0 to 1.
    auto share = [this]() {
        const float top = part->scrollView()->outerHeight();
        return (top - columnY()) / (top + part->textColumn()->outerHeight());
    };
    const float before = share();
    ASSERT_GT(before, 0.05f);
    VylDeviceInfo::instance()->setScreenSize(640.0f, 360.0f);
    // After the screen shrinks to 640 by 360 and the part is told of it, one zero-length frame
    // lays it out again; the share must change by less than 0.002.
    part->screenResized(1280.0f, 720.0f, 1.0f, 640.0f, 360.0f, 1.0f);
    frame(0.0);
    EXPECT_FLOAT_EQ(part->rootView()->frame().height(), 360.0f);
    EXPECT_NEAR(share(), before, 0.002f);
    const float y = columnY();
    runTo(clock + 0.9);
    // The speed follows the new height: 360 / 9 = 40 pixels a second, or 36 in 0.9 s.
    EXPECT_NEAR(columnY(), y - 36.0f, 1.0f) << "40 pixels a second in a window 360 high";
}
