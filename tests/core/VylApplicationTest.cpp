/*
 * Drives VylApplication's frame, state-request, key, window and mouse entry points with logging
 * fakes, and checks the order of the calls they make. Each fake pushes a short line into one Log
 * owned by the FrameProtocol fixture, so a test compares the whole vector against the expected
 * order. The fixture resets VylFrameClock, builds a FakeApplication, registers a ManagerProbe in
 * its update manager and makes a FakeActivity current. frameAt sets the clock, empties the log and
 * runs one frame, so the log holds just that frame's calls.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <string>
#include <vector>

#include "core/VylActivity.h"
#include "core/VylApplication.h"
#include "core/VylFrameClock.h"
#include "core/VylKeyState.h"
#include "core/VylObjectUpdateManager.h"
#include "core/VylPointerInput.h"
#include "core/VylUpdateResult.h"
#include "support/GLContext.h"
#include "ui/VylUIKit.h"
#include "ui/VylUIView.h"

namespace {

using Log = std::vector<std::string>;

// Logs each activity callback. frame keeps the elapsed time it was given and answers frameAnswer,
// while the key and window callbacks answer keyAnswer, so a test chooses what the application gets
// back.
class FakeActivity : public VylActivity {
public:
    explicit FakeActivity(Log* log) : log_(log) { setClearFlags(0); }
    int32_t frame(double dt) override
    {
        lastDt = dt;
        log_->push_back("activity frame");
        return frameAnswer;
    }
    int32_t keyDown(VylKeyState*) override { return note("activity keyDown"); }
    int32_t keyUp(VylKeyState*) override { return note("activity keyUp"); }
    int32_t keyOther(VylKeyState*) override { return note("activity keyOther"); }
    int32_t windowActivated() override { return note("activity activated"); }
    int32_t windowDeactivated() override { return note("activity deactivated"); }
    // Logs only the new width as an integer, e.g. "activity resized 800" for a resize to 800 by
    // 600.
    void screenResized(float, float, float, float newWidth, float, float) override
    {
        log_->push_back("activity resized " + std::to_string(static_cast<int>(newWidth)));
    }

    int32_t frameAnswer = 0;
    int32_t keyAnswer = 1;
    double lastDt = -1.0;

private:
    int32_t note(const char* what)
    {
        log_->push_back(what);
        return keyAnswer;
    }
    Log* log_;
};

// Logs each state change with the state passed and what state() reports at that moment; the logs
// show state() already holding the requested state during exitState.
class FakeApplication : public VylApplication {
public:
    explicit FakeApplication(Log* log) : log_(log) {}
    void drawBlankFrame() override
    {
        log_->push_back("blank");
        // Calls the base so the blank frame really draws; the start-up test reads a pixel back to
        // see it.
        VylApplication::drawBlankFrame();
    }
    void enterState(int32_t state) override
    {
        log_->push_back("enter " + std::to_string(state) + " (state " + std::to_string(this->state()) + ")");
    }
    void exitState(int32_t state) override
    {
        log_->push_back("exit " + std::to_string(state) + " (state " + std::to_string(this->state()) + ")");
    }

private:
    Log* log_;
};

// Sits in the application's update manager and notes every pass.
class ManagerProbe : public VylObject {
public:
    explicit ManagerProbe(Log* log) : log_(log) {}
    // Records the owner and elapsed time passed to it; tests reset lastDt to -1, so -1 afterwards
    // means the manager did not run.
    int32_t update(VylObject* owner, double dt) override
    {
        lastOwner = owner;
        lastDt = dt;
        log_->push_back("app manager");
        return VylUpdateResult::GoOn;
    }
    VylObject* lastOwner = nullptr;
    double lastDt = -1.0;

private:
    Log* log_;
};

// A view that takes the focus and answers key events as told.
class KeyView : public VylUIView {
public:
    KeyView(Log* log, int32_t answer) : log_(log), answer_(answer) {}
    bool canBecomeFocused() override { return true; }
    int32_t keyDown(VylKeyState*) override { return note("view keyDown"); }
    int32_t keyUp(VylKeyState*) override { return note("view keyUp"); }
    int32_t keyChar(VylKeyState*) override { return note("view keyChar"); }

private:
    int32_t note(const char* what)
    {
        log_->push_back(what);
        return answer_;
    }
    Log* log_;
    int32_t answer_;
};

class FrameProtocol : public ::testing::Test {
protected:
    void SetUp() override
    {
        VylFrameClock::reset();
        app = new FakeApplication(&log);
        probe = new ManagerProbe(&log);
        // updateManager(true) creates the manager, so the updateManager(false) on the next line
        // finds it instead of giving null.
        ASSERT_NE(app->updateManager(true), nullptr);
        app->updateManager(false)->add(probe, true);
        activity = new FakeActivity(&log);
        VylActivity::setCurrent(activity);
    }
    void TearDown() override
    {
        // The current activity is cleared before the activity is released, so no static pointer is
        // left at a freed object.
        VylActivity::setCurrent(nullptr);
        VylObject::releaseObject(activity);
        VylObject::releaseObject(probe);
        VylObject::releaseObject(app);
    }
    int32_t frameAt(double seconds)
    {
        VylFrameClock::setSeconds(seconds);
        // The log is emptied after the clock is set and before the frame, so it holds only this
        // frame's calls.
        log.clear();
        return app->frame();
    }

    GLContext gl;
    Log log;
    FakeApplication* app = nullptr;
    ManagerProbe* probe = nullptr;
    FakeActivity* activity = nullptr;
};

TEST_F(FrameProtocol, ElapsedTimeComesFromTheFrameClock)
{
    // Constructing the application registers it as the static instance.
    EXPECT_EQ(VylApplication::instance(), app);
    // A monotonic clock is far from 0 at the first frame, which has no
    // earlier frame to measure from and so takes no time.
    EXPECT_EQ(frameAt(5000.0), 0);
    // With no earlier frame to measure from, the first frame takes 0 time.
    EXPECT_EQ(app->frameDelta(), 0.0);
    EXPECT_EQ(activity->lastDt, 0.0);
    EXPECT_EQ(frameAt(5000.25), 0);
    // 5000.25 minus 5000.0 gives 0.25, which is passed unchanged to both the activity and the
    // manager probe.
    EXPECT_EQ(app->frameDelta(), 0.25);
    EXPECT_EQ(app->frameTime(), 5000.25);
    // Once frame returns, previousFrameTime already equals this frame's time.
    EXPECT_EQ(app->previousFrameTime(), 5000.25);
    EXPECT_EQ(activity->lastDt, 0.25);
    EXPECT_EQ(probe->lastDt, 0.25);
    EXPECT_EQ(probe->lastOwner, app);
    // In each frame the activity runs before the update manager.
    EXPECT_EQ(log, (Log{"activity frame", "app manager"}));
}

TEST_F(FrameProtocol, StartUpRequestGivesABlankFrameThenEntersTheState)
{
    // Needs a live GL context, since the blank frame is checked by reading a pixel.
    VYL_REQUIRE_GL(gl);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Flags 1 and 2 together: the first frame only draws blank and runs the manager; the second
    // exits the old state and enters the new one.
    app->requestState(1, 3);

    EXPECT_EQ(frameAt(0.5), 0);
    EXPECT_EQ(log, (Log{"blank", "app manager"}));
    EXPECT_EQ(app->state(), 0);
    unsigned char rgba[4];
    gl.pixel(5, 5, rgba);
    // The red clear made before the frame has been overwritten, with alpha left at 255.
    EXPECT_EQ(rgba[0], 0);
    EXPECT_EQ(rgba[3], 255);

    EXPECT_EQ(frameAt(0.6), 0);
    // exitState already sees state 1, then enterState runs, then the usual activity frame.
    EXPECT_EQ(log, (Log{"exit 0 (state 1)", "enter 1 (state 1)", "activity frame", "app manager"}));
    // A handled request resets both the requested state and the flags to 0.
    EXPECT_EQ(app->requestedState(), 0);
    EXPECT_EQ(app->requestFlags(), 0);
}

TEST_F(FrameProtocol, EachRequestFlag)
{
    struct Case {
        uint8_t flags;
        int32_t answer;
        Log calls;
        double dt;  // elapsed time seen by the manager, -1 when it did not run
    };
    // Per flag: 0 enters without exiting, 1 adds the exit, 2 gives a blank frame with the manager
    // but no activity, 4 passes the manager 0 instead of 0.5, 6 combines blank and zero time, and
    // 8 answers 2 with no calls.
    const Case cases[] = {
        {0, 0, {"enter 3 (state 3)", "activity frame", "app manager"}, 0.5},
        {1, 0, {"exit 0 (state 3)", "enter 3 (state 3)", "activity frame", "app manager"}, 0.5},
        {2, 0, {"blank", "app manager"}, 0.5},
        {4, 0, {"enter 3 (state 3)", "activity frame", "app manager"}, 0.0},
        {6, 0, {"blank", "app manager"}, 0.0},
        {8, 2, {}, -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.flags));
        // Rebuilds the fixture for each case; gtest's own SetUp and TearDown still wrap the whole
        // loop.
        TearDown();
        SetUp();
        probe->lastDt = -1.0;
        // A first frame at 1.0 sets the previous frame time, so the frame at 1.5 measures 0.5.
        frameAt(1.0);
        app->requestState(3, c.flags);
        // Reset after the first frame, so -1 shows the manager skipped the second.
        probe->lastDt = -1.0;
        EXPECT_EQ(frameAt(1.5), c.answer);
        EXPECT_EQ(log, c.calls);
        EXPECT_EQ(probe->lastDt, c.dt);
    }
}

TEST_F(FrameProtocol, QuitAnswersTwoOnceAndRunsNothing)
{
    app->quit();
    // The quit frame answers 2 and calls neither the activity nor the manager.
    EXPECT_EQ(frameAt(1.0), 2);
    EXPECT_TRUE(log.empty());
    // Quitting lasts one frame: the next one runs normally and answers 0.
    EXPECT_EQ(frameAt(2.0), 0);
    EXPECT_EQ(log, (Log{"activity frame", "app manager"}));
    // The quit frame still took its time: the next delta starts from it.
    EXPECT_EQ(app->frameDelta(), 1.0);
}

TEST_F(FrameProtocol, RequestOfTheCurrentStateStaysPendingWithoutCalls)
{
    app->requestState(2, 1);
    frameAt(1.0);
    // Asking again for the state already entered keeps the request pending, with no exit or enter
    // calls frame after frame.
    app->requestState(2, 1);
    for (double t : {2.0, 3.0}) {
        frameAt(t);
        EXPECT_EQ(log, (Log{"activity frame", "app manager"}));
    }
    EXPECT_EQ(app->requestedState(), 2);
    // This request passes flag 0, yet the exit is logged: the exit bit left by the repeated
    // request is still pending and combines with it.
    app->requestState(5, 0);
    frameAt(4.0);
    EXPECT_EQ(log, (Log{"exit 2 (state 5)", "enter 5 (state 5)", "activity frame", "app manager"}));
}

TEST_F(FrameProtocol, TheLastRequestWinsAndFlagsCombine)
{
    // Flags 1 and 4 combine to 5, while state 6 replaces 4.
    app->requestState(4, 1);
    app->requestState(6, 4);
    EXPECT_EQ(app->requestFlags(), 5);
    frameAt(1.0);
    EXPECT_EQ(log, (Log{"exit 0 (state 6)", "enter 6 (state 6)", "activity frame", "app manager"}));
    EXPECT_EQ(app->frameDelta(), 0.0);
}

TEST_F(FrameProtocol, FlagAccessorsActAtOnce)
{
    app->setBlankFrameFlag();
    EXPECT_FALSE(app->isBlankFrameFlagClear());
    app->clearBlankFrameFlag();
    EXPECT_TRUE(app->isBlankFrameFlagClear());
    // setZeroElapsedTime toggles bit 4 of requestFlags at once, leaving the requested state at 0.
    app->setZeroElapsedTime(true);
    EXPECT_EQ(app->requestFlags(), 4);
    app->setZeroElapsedTime(false);
    EXPECT_EQ(app->requestFlags(), 0);
    EXPECT_EQ(app->requestedState(), 0);
}

TEST_F(FrameProtocol, ActivityAnswerIsTheFrameAnswerAndNoActivityGivesOne)
{
    activity->frameAnswer = 1;
    EXPECT_EQ(frameAt(1.0), 1);
    // With no current activity the frame still runs the manager and answers 1.
    VylActivity::setCurrent(nullptr);
    EXPECT_EQ(frameAt(2.0), 1);
    EXPECT_EQ(log, (Log{"app manager"}));
}

TEST_F(FrameProtocol, KeysGoToTheFocusedViewBeforeTheActivity)
{
    VylKeyState key(97, 0, 'a', false);
    // With no focused view the key goes straight to the activity, and its keyAnswer of 1 is
    // returned.
    EXPECT_EQ(app->keyDown(&key), 1);
    EXPECT_EQ(log, (Log{"activity keyDown"}));

    VylRef<KeyView> consuming(new KeyView(&log, 1));
    consuming->becomeFocused();
    ASSERT_EQ(VylUIView::focusedView(), consuming.get());
    log.clear();
    EXPECT_EQ(app->keyDown(&key), 1);
    EXPECT_EQ(app->keyUp(&key), 1);
    EXPECT_EQ(app->keyOther(&key), 1);
    // A view answering 1 consumes each key, so the activity hears nothing; keyOther reaches the
    // view as keyChar.
    EXPECT_EQ(log, (Log{"view keyDown", "view keyUp", "view keyChar"}));

    VylRef<KeyView> passing(new KeyView(&log, 0));
    passing->becomeFocused();
    activity->keyAnswer = 0;
    log.clear();
    EXPECT_EQ(app->keyDown(&key), 0);
    EXPECT_EQ(app->keyOther(&key), 0);
    // A view answering 0 passes the key on, so the activity runs after it and its 0 becomes the
    // result.
    EXPECT_EQ(log, (Log{"view keyDown", "activity keyDown", "view keyChar", "activity keyOther"}));
    // Focus is held by VylUIKit beyond the test, so it is released here.
    VylUIKit::releaseFocusHolder();
}

// A focused view whose key handling first takes it out of its form (as an
// action run by the key would) and then goes on with its own fields.
class LeavingKeyView : public KeyView {
public:
    using KeyView::KeyView;
    int32_t keyDown(VylKeyState* key) override
    {
        // Removing itself first drops the form's hold; the base call after it still reads log_ and
        // answer_.
        removeFromParent();
        return KeyView::keyDown(key);
    }
    int32_t keyUp(VylKeyState* key) override
    {
        removeFromParent();
        return KeyView::keyUp(key);
    }
    int32_t keyChar(VylKeyState* key) override
    {
        removeFromParent();
        return KeyView::keyChar(key);
    }
};

TEST_F(FrameProtocol, AFocusedViewLetGoOfDuringItsKeyLastsToTheKeysEnd)
{
    struct Case {
        const char* heard;
        int32_t (VylApplication::*send)(VylKeyState*);
    };
    const Case cases[] = {
        {"view keyDown", &VylApplication::keyDown},
        {"view keyUp", &VylApplication::keyUp},
        {"view keyChar", &VylApplication::keyOther},
    };
    VylKeyState key(97, 0, 'a', false);
    for (const Case& c : cases) {
        VylRef<VylUIView> form(new VylUIView());
        auto* field = new LeavingKeyView(&log, 1);
        form->addSubview(field);
        // After this release, the form's subview link is what keeps the field alive.
        VylObject::releaseObject(field);
        field->becomeFocused();
        // The held weak reference tells afterwards whether the field was destroyed, without
        // keeping it alive.
        VylWeakRef* watch = VylWeakRef::hold(field->weakRef());
        log.clear();

        // Each key path keeps the field alive while it handles the key: the log entry and the
        // answer 1 come from the field after it left the form, and only after the call are the
        // field and the focus gone.
        EXPECT_EQ((app->*c.send)(&key), 1);
        EXPECT_EQ(log, (Log{c.heard}));
        EXPECT_EQ(VylWeakRef::target(watch), nullptr) << c.heard;
        EXPECT_EQ(VylUIView::focusedView(), nullptr);
        VylWeakRef::drop(watch);
    }
}

TEST_F(FrameProtocol, WindowNotificationsReachTheActivity)
{
    // The activity answers 1 from these callbacks, yet the application answers 0.
    EXPECT_EQ(app->windowActivated(), 0);
    EXPECT_EQ(app->windowDeactivated(), 0);
    app->screenResized(640, 480, 1, 800, 600, 1);
    EXPECT_EQ(log, (Log{"activity activated", "activity deactivated", "activity resized 800"}));
    EXPECT_EQ(app->willEnterFullscreen(), 0);
    EXPECT_EQ(app->didEnterWindow(), 0);
}

TEST(Application, DestructionLetsGoOfEverything)
{
    auto* app = new VylApplication();
    EXPECT_EQ(VylApplication::instance(), app);
    // updateManager(false) only looks up the manager and gives null until updateManager(true) has
    // created it; later calls return the same one.
    EXPECT_EQ(app->updateManager(false), nullptr);
    VylObjectUpdateManager* manager = app->updateManager(true);
    EXPECT_EQ(app->updateManager(true), manager);
    app->setPointerInput(new VylPointerInput());
    VylRef<KeyView> focused(new KeyView(nullptr, 0));
    focused->becomeFocused();
    ASSERT_NE(VylUIKit::focusHolder(), nullptr);
    // Releasing the application clears the static instance and the UI focus holder, and the
    // focused view's weak record count drops back to 1.
    VylObject::releaseObject(app);
    EXPECT_EQ(VylApplication::instance(), nullptr);
    EXPECT_EQ(VylUIKit::focusHolder(), nullptr);
    EXPECT_EQ(focused->weakRef()->count, 1);
}

// Presses, moves, drags and releases travel through the pointer state and
// the activity to the root view's children.
class Button : public VylUIView {
public:
    explicit Button(Log* log) : log_(log) {}
    int32_t mouseDown(uint8_t button, VylPointerInput* pointer) override
    {
        // Logs the pointer state's x position at the press.
        log_->push_back("down " + std::to_string(button) + " at " + std::to_string(pointer->positionX()));
        return 1;
    }
    int32_t mouseUp(uint8_t button, VylPointerInput*) override
    {
        log_->push_back("up " + std::to_string(button));
        return 1;
    }
    int32_t mouseDragged(uint8_t, VylPointerInput* pointer) override
    {
        // Logs the x part of pointer 0's delta: a drag from 10 to 14 logs 4.
        log_->push_back("drag by " + std::to_string(pointer->pointer(0)->delta().x()));
        return 1;
    }

private:
    Log* log_;
};

TEST_F(FrameProtocol, MouseEventsReachTheRootViewThroughThePointerState)
{
    VylActivity* plain = new VylActivity();
    VylUIView* root = new VylUIView();
    Button* button = new Button(&log);
    root->addSubview(button);
    plain->setRootView(root);
    // The creation references are let go once root and activity hold their children; the test goes
    // on using them, so their new owners keep them alive.
    VylObject::releaseObject(button);
    VylObject::releaseObject(root);
    VylActivity::setCurrent(plain);
    VylObject::releaseObject(plain);

    // Without a pointer state nothing is forwarded.
    EXPECT_EQ(app->mouseDown(0, VylPoint2I(1, 1)), -1);

    auto* input = new VylPointerInput();
    // Two button records, 0 and 1; that is why button 2 gets -1 below.
    input->init(2);
    app->setPointerInput(input);
    EXPECT_EQ(app->mouseMoved(VylPoint2I(3, 3)), 0);  // views pass no moves on
    EXPECT_EQ(app->mouseDown(0, VylPoint2I(10, 20)), 1);
    EXPECT_EQ(app->mouseDragged(0, VylPoint2I(14, 20)), 1);
    EXPECT_EQ(app->mouseUp(0, VylPoint2I(14, 20)), 1);
    EXPECT_EQ(log, (Log{"down 0 at 10", "drag by 4", "up 0"}));
    // The pointer state keeps the position of the last event.
    EXPECT_EQ(input->positionX(), 14);

    log.clear();
    EXPECT_EQ(app->mouseDown(2, VylPoint2I(5, 5)), -1);  // no middle-button record
    root->disableInteraction();
    EXPECT_EQ(app->mouseDown(1, VylPoint2I(5, 5)), 0);
    EXPECT_TRUE(log.empty());
    // With interaction disabled the press answers 0 and reaches no view, yet the pointer state
    // still records button 1 as pressed.
    EXPECT_TRUE(input->isPressed(1));
}

}  // namespace
