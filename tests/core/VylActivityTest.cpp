/*
 * Tests how becoming and leaving current starts, stops and holds activities, and how the
 * clear-flag byte maps to a GL clear mask. Also covers one frame (skipped first frame, clear, root
 * tick, update manager run), update passes that repeat until stable or MaxUpdatePasses, pixel
 * scale under a 2D camera, and screen resizes. Further tests cover a root view dropped during a
 * pointer event, and the update manager and clear colour made on demand. ActivityProbe and
 * Unsettled append to a shared log that tests compare as an ordered list. TearDown clears the
 * current activity; the GL fixture paints its context red first, so a missing clear shows.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <string>
#include <vector>

#include "core/VylActivity.h"
#include "core/VylDeviceInfo.h"
#include "core/VylObjectUpdateManager.h"
#include "core/VylPointerInput.h"
#include "core/VylUpdateResult.h"
#include "graphics3d/VylCamera.h"
#include "math/VylColor4F.h"
#include "support/GLContext.h"
#include "ui/VylUIView.h"

namespace {

using Log = std::vector<std::string>;

class ActivityProbe : public VylActivity {
public:
    ActivityProbe(Log* log, const char* name) : log_(log), name_(name) {}
    ~ActivityProbe() override
    {
        // The probe owns successor's reference and releases it when destroyed, before logging its
        // own destruction.
        VylObject::releaseObject(successor);
        log_->push_back(name_ + " destroyed");
    }
    int32_t start(bool firstTime) override
    {
        // Adds " (started)" when the started flag is already set as start runs, as the restart
        // below shows.
        log_->push_back(name_ + (firstTime ? " start first" : " start again") + (isStarted() ? " (started)" : ""));
        return 0;
    }
    int32_t stop() override
    {
        log_->push_back(name_ + " stop");
        return 0;
    }
    void willUpdateViews() override { log_->push_back("willUpdateViews"); }
    void didUpdateViews() override { log_->push_back("didUpdateViews"); }

    // An activity that only this one holds.
    VylActivity* successor = nullptr;

private:
    Log* log_;
    std::string name_;
};

class Activity : public ::testing::Test {
protected:
    // Clears the current activity after each test, so none stays current, and referenced, into the
    // next.
    void TearDown() override { VylActivity::setCurrent(nullptr); }
    Log log;
};

TEST_F(Activity, BecomingCurrentAndLeaving)
{
    ActivityProbe* a = new ActivityProbe(&log, "a");
    ActivityProbe* b = new ActivityProbe(&log, "b");
    EXPECT_EQ(a->flags(), VylActivity::SkipNextFrame);

    // Becoming current adds the current pointer's reference, 1 to 2, and starts the activity.
    a->makeCurrent();
    EXPECT_EQ(VylActivity::current(), a);
    EXPECT_EQ(a->refCount(), 2);
    EXPECT_TRUE(a->isStarted());
    VylActivity::setCurrent(a);  // the same one: nothing at all
    EXPECT_EQ(a->refCount(), 2);

    VylActivity::setCurrent(b);
    // Leaving current gives that reference back.
    EXPECT_EQ(a->refCount(), 1);
    VylActivity::setCurrent(a);
    // Each switch stops the old activity before starting the new one; the first start sees the
    // started flag clear, the restart sees it set.
    EXPECT_EQ(log, (Log{"a start first", "a stop", "b start first", "b stop", "a start again (started)"}));

    // The current pointer held b's last reference once b's creator let go.
    VylObject::releaseObject(b);
    log.clear();
    // b was destroyed at its release above, before the log was cleared, so only a's stop remains.
    VylActivity::setCurrent(nullptr);
    EXPECT_EQ(VylActivity::current(), nullptr);
    EXPECT_EQ(log, (Log{"a stop"}));
    VylObject::releaseObject(a);
}

TEST_F(Activity, ReplacingTheOnlyHolderOfTheNextActivityKeepsItAlive)
{
    ActivityProbe* first = new ActivityProbe(&log, "first");
    ActivityProbe* next = new ActivityProbe(&log, "next");
    first->successor = next;  // first holds next's only reference
    VylActivity::setCurrent(first);
    // From here the current pointer is first's only holder.
    VylObject::releaseObject(first);

    // first is stopped and destroyed before next starts, and its destructor drops next's only
    // other reference, yet next starts and keeps a count of 1; the current pointer must hold next
    // before first is released.
    VylActivity::setCurrent(next);
    EXPECT_EQ(log, (Log{"first start first", "first stop", "first destroyed", "next start first"}));
    EXPECT_EQ(VylActivity::current(), next);
    EXPECT_EQ(next->refCount(), 1);
    VylActivity::setCurrent(nullptr);
    // Leaving current drops next's last reference.
    EXPECT_EQ(log.back(), "next destroyed");
}

TEST_F(Activity, ClearFlagsReplaceTheByteAndDeriveTheMask)
{
    struct Case {
        uint8_t flags;
        uint32_t mask;
    };
    // Bit 1 asks for a colour clear and bit 2 for a depth clear; 4 | 1 gives the colour bit alone,
    // while flags() returns the byte exactly as set.
    const Case cases[] = {{0, 0}, {1, GL_COLOR_BUFFER_BIT}, {2, GL_DEPTH_BUFFER_BIT},
                          {3, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT}, {4 | 1, GL_COLOR_BUFFER_BIT}};
    for (const Case& c : cases) {
        VylRef<VylActivity> activity(new VylActivity());
        activity->setClearFlags(c.flags);
        EXPECT_EQ(activity->flags(), c.flags);
        EXPECT_EQ(activity->clearMask(), c.mask);
    }
    // The stored byte again changes nothing; a new byte drops the started bit.
    VylRef<VylActivity> activity(new VylActivity());
    activity->setClearFlags(VylActivity::SkipNextFrame);
    // The skip bit alone clears nothing.
    EXPECT_EQ(activity->clearMask(), 0u);
    activity->setClearFlags(VylActivity::Started | 3);
    EXPECT_TRUE(activity->isStarted());
    activity->setClearFlags(3);
    EXPECT_FALSE(activity->isStarted());
    // Sets the skip bit on top of the stored byte instead of replacing it.
    activity->skipNextFrame();
    EXPECT_EQ(activity->flags(), 3 | VylActivity::SkipNextFrame);
}

// Counts the per-frame work the base frame does.
class Ticked : public VylUIView {
public:
    void tick(double dt) override { ticks += dt; }
    double ticks = 0.0;
};

class Counter : public VylObject {
public:
    // Notes the owner it was updated for and counts its runs.
    int32_t update(VylObject* owner, double) override
    {
        lastOwner = owner;
        ++runs;
        return VylUpdateResult::GoOn;
    }
    VylObject* lastOwner = nullptr;
    int runs = 0;
};

class ActivityGL : public Activity {
protected:
    void SetUp() override
    {
        VYL_REQUIRE_GL(gl);
        // Painted red first, so a pixel still red shows that no clear ran.
        glClearColor(1, 0, 0, 1);
        glClearDepth(1.0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    void expectPixel(unsigned char r, unsigned char g, unsigned char b)
    {
        unsigned char rgba[4];
        // Reads the pixel at (3, 3); alpha is not compared.
        gl.pixel(3, 3, rgba);
        EXPECT_EQ(rgba[0], r);
        EXPECT_EQ(rgba[1], g);
        EXPECT_EQ(rgba[2], b);
    }
    static bool depthWrites()
    {
        GLboolean writes = GL_FALSE;
        glGetBooleanv(GL_DEPTH_WRITEMASK, &writes);
        return writes == GL_TRUE;
    }
    GLContext gl;
};

TEST_F(ActivityGL, SkipsItsFirstFrameThenClearsTicksAndUpdates)
{
    VylRef<VylActivity> activity(new VylActivity());
    VylRef<Ticked> root(new Ticked());
    activity->setRootView(root.get());
    VylRef<Counter> counter(new Counter());
    // true makes the manager; the call with false then returns that same one.
    ASSERT_NE(activity->updateManager(true), nullptr);
    activity->updateManager(false)->add(counter.get(), true);
    activity->setClearFlags(VylActivity::SkipNextFrame | 3);
    activity->setClearColor(0, 1, 0, 1);

    // The skipped first frame returns 1 and does nothing: no clear, no tick, no update.
    EXPECT_EQ(activity->frame(0.5), 1);
    expectPixel(255, 0, 0);
    EXPECT_EQ(root->ticks, 0.0);
    EXPECT_EQ(counter->runs, 0);

    EXPECT_EQ(activity->frame(0.5), 0);
    // The second frame clears to the set green and leaves the GL clear colour at it, ticks the
    // root with 0.5, and updates the counter once with the activity as owner.
    expectPixel(0, 255, 0);
    GLfloat clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_EQ(clear[1], 1.0f);
    EXPECT_EQ(root->ticks, 0.5);
    EXPECT_EQ(counter->runs, 1);
    EXPECT_EQ(counter->lastOwner, activity.get());
}

TEST_F(ActivityGL, DepthClearSwitchesDepthWritesOnAndLeavesThemOn)
{
    VylRef<VylActivity> activity(new VylActivity());
    activity->setClearFlags(3);
    // glClear leaves the depth buffer alone while depth writes are off, so a frame that clears
    // depth has to turn them on; the check is that they stay on after.
    glDepthMask(GL_FALSE);
    EXPECT_EQ(activity->frame(0.0), 0);
    EXPECT_TRUE(depthWrites());
    // Without a colour the clear is opaque black.
    expectPixel(0, 0, 0);
    GLfloat clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_EQ(clear[3], 1.0f);
}

TEST_F(ActivityGL, ColourOnlyOrNoClearLeavesDepthWritesAlone)
{
    VylRef<VylActivity> colourOnly(new VylActivity());
    colourOnly->setClearFlags(1);
    colourOnly->setClearColor(0, 0, 1, 1);
    glDepthMask(GL_FALSE);
    colourOnly->frame(0.0);
    // A colour-only clear does not touch the depth write mask.
    EXPECT_FALSE(depthWrites());
    expectPixel(0, 0, 255);

    VylRef<VylActivity> none(new VylActivity());
    none->setClearFlags(0);
    glClearColor(1, 1, 1, 1);
    // The test paints white itself, and a frame with clear flags 0 leaves it.
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(none->frame(0.0), 0);
    expectPixel(255, 255, 255);
}

// A root view that stays marked through `refusals` clears of its mark,
// and notes its layouts and draws.
class Unsettled : public VylUIView {
public:
    Unsettled(Log* log, int refusals) : log_(log), refusals_(refusals) {}
    bool setNeedsUpdate(bool needsUpdate) override
    {
        // A positive count refuses that many clears, a negative one refuses every clear, 0 refuses
        // none; setting the mark always goes to the base.
        if (!needsUpdate && refusals_ != 0) {
            if (refusals_ > 0) {
                --refusals_;
            }
            return false;
        }
        return VylUIView::setNeedsUpdate(needsUpdate);
    }
    void layoutSubviews() override { ++layouts; }
    void drawContent(uint8_t) override
    {
        log_->push_back("draw");
        // Keeps the modelview matrix as it stands during the draw, for the pixel scale test.
        glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
    }
    int layouts = 0;
    GLfloat modelview[16] = {};

private:
    Log* log_;
    int refusals_;
};

TEST_F(ActivityGL, ViewsAreUpdatedUntilStableThenDrawnOnce)
{
    ActivityProbe* activity = new ActivityProbe(&log, "views");
    Unsettled* root = new Unsettled(&log, 1);
    activity->setRootView(root);
    VylObject::releaseObject(root);

    activity->drawViews();
    // Passes: marked (clear refused), marked (cleared), stable.
    EXPECT_EQ(root->layouts, 2);
    // The update hooks run around the passes, and the draw comes after them.
    EXPECT_EQ(log, (Log{"willUpdateViews", "didUpdateViews", "draw"}));
    log.clear();
    // Nothing is marked on the second call, so only the draw is logged.
    activity->drawViews();
    EXPECT_EQ(log, (Log{"draw"}));
    VylObject::releaseObject(activity);
}

TEST_F(ActivityGL, ATreeThatNeverSettlesIsStillDrawn)
{
    ActivityProbe* activity = new ActivityProbe(&log, "views");
    Unsettled* root = new Unsettled(&log, -1);
    activity->setRootView(root);
    VylObject::releaseObject(root);
    activity->drawViews();
    // A root that refuses every clear is laid out MaxUpdatePasses times and is still drawn once.
    EXPECT_EQ(root->layouts, VylUIView::MaxUpdatePasses);
    EXPECT_EQ(log, (Log{"willUpdateViews", "didUpdateViews", "draw"}));
    VylObject::releaseObject(activity);
}

TEST_F(ActivityGL, HiddenRootIsNotResizedButItsPassesStillRun)
{
    VylRef<VylActivity> activity(new VylActivity());
    VylUIView* root = new VylUIView(VylRect2F(1, 2, 3, 4), VylUIView::FillParentWidth | VylUIView::Hidden);
    activity->setRootView(root);
    VylObject::releaseObject(root);
    activity->drawViews();
    // The hidden root keeps its own width of 3 rather than taking the screen's.
    EXPECT_EQ(root->frame().width(), 3.0f);
    EXPECT_TRUE(root->needsUpdate());  // a hidden view keeps its mark

    root->setHidden(0);
    VylDeviceInfo* info = VylDeviceInfo::instance();
    info->setScreenSize(320, 200);
    activity->drawViews();
    // Once shown, the next call sizes it to the 320-pixel screen width and clears its mark.
    EXPECT_EQ(root->frame().width(), 320.0f);
    EXPECT_FALSE(root->needsUpdate());
}

// Makes the camera's last projection a 2D one.
class FlatCamera : public VylCamera {
public:
    // Sets the protected projection mode directly, so the activity sees a pixel projection without
    // one being applied.
    FlatCamera() { projectionMode_ = ProjectionPixel; }
};

TEST_F(ActivityGL, PixelScaleUnderA2DCameraScalesTheTree)
{
    VylDeviceInfo* info = VylDeviceInfo::instance();
    info->setScreenSize(640, 480);
    info->setPixelScale(2.0f);
    VylCamera* camera = new FlatCamera();
    VylCamera::setCurrent(camera);
    VylObject::releaseObject(camera);

    ActivityProbe* activity = new ActivityProbe(&log, "scaled");
    Unsettled* root = new Unsettled(&log, 0);
    root->setOuterSize(100, 50);
    root->setY(10);
    activity->setRootView(root);
    VylObject::releaseObject(root);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    activity->drawViews();
    // At scale 2 the matrix seen in drawContent scales x and y by 2 and shifts y.
    EXPECT_EQ(root->modelview[0], 2.0f);
    EXPECT_EQ(root->modelview[5], 2.0f);
    EXPECT_EQ(root->modelview[13], -120.0f);  // -(height 50 + y 10) x scale 2
    GLfloat after[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, after);
    EXPECT_EQ(after[0], 1.0f);  // restored

    info->setPixelScale(1.0f);
    activity->drawViews();
    // At scale 1 the draw sees the identity the test loaded: the shift appears here only together
    // with the scale.
    EXPECT_EQ(root->modelview[0], 1.0f);
    EXPECT_EQ(root->modelview[13], 0.0f);
    VylObject::releaseObject(activity);
    VylCamera::releaseCurrent();
}

TEST_F(Activity, ScreenResizeReappliesAFollowingCameraAndMarksTheTree)
{
    VylDeviceInfo* info = VylDeviceInfo::instance();
    info->setScreenSize(800, 600);
    VylCamera* camera = new VylCamera(VylCamera::AutoApply);
    VylCamera::setCurrent(camera);
    VylObject::releaseObject(camera);

    VylRef<VylActivity> activity(new VylActivity());
    VylUIView* root = new VylUIView();
    VylUIView* child = new VylUIView();
    root->addSubview(child);
    VylObject::releaseObject(child);
    activity->setRootView(root);
    VylObject::releaseObject(root);
    // Marks are cleared first, so those found after the resize come from screenResized.
    root->setNeedsUpdateTree(false);

    info->setScreenSize(1024, 768);
    activity->screenResized(800, 600, 1, 1024, 768, 1);
    // A camera with AutoApply takes the new width, and both root and child are marked.
    EXPECT_EQ(camera->width(), 1024.0f);
    EXPECT_TRUE(root->needsUpdate());
    EXPECT_TRUE(child->needsUpdate());

    camera->setAutoApply(false);
    info->setScreenSize(640, 480);
    activity->screenResized(1024, 768, 1, 640, 480, 1);
    // With AutoApply off, the camera keeps its 1024 after the next resize.
    EXPECT_EQ(camera->width(), 1024.0f);
    VylCamera::releaseCurrent();
}

// A root view that leaves its activity as soon as a pointer event reaches
// it, then offers the event to its children as every view does.
class LeavingRoot : public VylUIView {
public:
    explicit LeavingRoot(VylActivity* activity) : activity_(activity) {}
    int32_t mouseDown(uint8_t button, VylPointerInput* pointer) override
    {
        // Drops the activity's hold on this root before handing the event on to the children.
        activity_->setRootView(nullptr);
        return VylUIView::mouseDown(button, pointer);
    }
    int32_t mouseUp(uint8_t button, VylPointerInput* pointer) override
    {
        activity_->setRootView(nullptr);
        return VylUIView::mouseUp(button, pointer);
    }
    int32_t mouseDragged(uint8_t button, VylPointerInput* pointer) override
    {
        activity_->setRootView(nullptr);
        return VylUIView::mouseDragged(button, pointer);
    }

private:
    VylActivity* activity_;
};

// Takes every pointer event.
class Taker : public VylUIView {
public:
    int32_t mouseDown(uint8_t, VylPointerInput*) override { return 1; }
    int32_t mouseUp(uint8_t, VylPointerInput*) override { return 1; }
    int32_t mouseDragged(uint8_t, VylPointerInput*) override { return 1; }
};

TEST_F(Activity, ARootViewLetGoOfDuringAnEventLastsToItsEnd)
{
    struct Case {
        const char* event;
        int32_t (*send)(VylActivity*, VylPointerInput*);
    };
    const Case cases[] = {
        {"down", [](VylActivity* a, VylPointerInput* p) { return a->mouseDown(0, p); }},
        {"drag", [](VylActivity* a, VylPointerInput* p) { return a->mouseDragged(0, p); }},
        {"up", [](VylActivity* a, VylPointerInput* p) { return a->mouseUp(0, p); }},
    };
    for (const Case& c : cases) {
        VylRef<VylActivity> activity(new VylActivity());
        VylRef<VylUIView> root(new LeavingRoot(activity.get()));
        VylRef<VylUIView> child(new Taker());
        root->addSubview(child.get());
        activity->setRootView(root.get());
        // The weak reference watches the root without holding it.
        VylWeakRef* watch = VylWeakRef::hold(root->weakRef());
        // take() hands the test's reference to releaseObject, leaving the activity as the root's
        // only holder.
        VylObject::releaseObject(root.take());

        VylPointerInput pointer;
        // The handler drops the root's last reference mid-event, yet the event still reaches the
        // child and returns 1; the activity keeps the root alive until dispatch ends, and only
        // then does the weak reference show it gone.
        EXPECT_EQ(c.send(activity.get(), &pointer), 1) << c.event;
        EXPECT_EQ(activity->rootView(), nullptr);
        EXPECT_EQ(VylWeakRef::target(watch), nullptr) << c.event;
        // The child is held only by the test once its parent is gone.
        EXPECT_EQ(child->refCount(), 1);
        VylWeakRef::drop(watch);
    }
}

TEST_F(Activity, UpdateManagerIsMadeOnDemandAndReplaceable)
{
    VylRef<VylActivity> activity(new VylActivity());
    // No manager exists until one is asked for with true.
    EXPECT_EQ(activity->updateManager(false), nullptr);
    VylObjectUpdateManager* made = activity->updateManager(true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(activity->updateManager(true), made);

    VylRef<VylObjectUpdateManager> other(new VylObjectUpdateManager());
    VylRef<VylObjectUpdateManager> keep(made);
    made->retain();
    // Replacing the manager releases the one replaced and retains the new one; other's count of 2
    // is the test's reference plus the activity's.
    activity->setUpdateManager(other.get());
    EXPECT_EQ(made->refCount(), 1);
    EXPECT_EQ(other->refCount(), 2);
    // Setting null gives back the activity's reference.
    activity->setUpdateManager(nullptr);
    EXPECT_EQ(other->refCount(), 1);
}

TEST_F(Activity, ClearColourIsMadeOnceThenChanged)
{
    VylRef<VylActivity> activity(new VylActivity());
    EXPECT_EQ(activity->clearColor(), nullptr);
    activity->setClearColor(0.1f, 0.2f, 0.3f, 0.4f);
    const VylColor4F* colour = activity->clearColor();
    ASSERT_NE(colour, nullptr);
    activity->setClearColor(0.5f, 0.6f, 0.7f, 0.8f);
    // The colour is made on the first set, and later sets write into that same object.
    EXPECT_EQ(activity->clearColor(), colour);
    EXPECT_EQ(colour->green(), 0.6f);
    EXPECT_EQ(colour->alpha(), 0.8f);
}

}  // namespace
