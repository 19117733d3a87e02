/*
 * Tests sliders alone and inside a scroll view. It covers value messages and listener bookkeeping,
 * how proportion and value place the handle, and the one-unit drag threshold. A fixture scrolls a
 * 300-high content in a 100-high view by messages, by dragging the bar's handle and by dragging
 * the content. It also checks that replacing the content rebuilds the bars. Pointer events are
 * delivered as mouseDown, then mouseDragged, then mouseUp.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/VylDeviceInfo.h"
#include "core/VylPointerInput.h"
#include "ui/UITree.h"
#include "ui/VylUIKit.h"
#include "ui/controls/VylUIControl.h"
#include "ui/controls/VylUISlider.h"
#include "ui/views/VylUIScrollView.h"

namespace {

// Notes the values a slider tells it.
class Watcher : public VylObject {
public:
    // The data must point at a float, as the slider's value messages carry one; each call appends
    // the message number with that value.
    void handleMessage(VylObject*, uint16_t message, uint32_t, void* data) override
    {
        heard.push_back({message, *static_cast<float*>(data)});
    }
    struct Heard {
        uint16_t message;
        float value;
        // Defaulted equality lets a whole vector of notifications be compared at once.
        bool operator==(const Heard&) const = default;
    };
    std::vector<Heard> heard;
};

using uitree::settle;

TEST(Slider, ValuesMessagesAndListeners)
{
    VylRef<VylUISlider> slider(new VylUISlider(VylRect2F(0, 0, 14, 100)));
    VylRef<Watcher> watcher(new Watcher());
    slider->addListener(watcher.get());
    // Adding the same listener twice keeps one entry: a single notification is heard, and the next
    // listener lands at index 1.
    slider->addListener(watcher.get());
    float value = 0.25f;
    // This vertical slider ignores a horizontal value, so the value stays 0.
    slider->handleMessage(nullptr, VylUISlider::MessageHorizontalValue, 0, &value);
    EXPECT_EQ(slider->value(), 0.0f);
    value = 1.7f;
    slider->handleMessage(nullptr, VylUISlider::MessageVerticalValue, 0, &value);
    // 1.7 is taken as it is, not clamped to 1.
    EXPECT_EQ(slider->value(), 1.7f);
    // The value is already 1.7, so setValue answers 0 and no second notification appears; the one
    // heard, message 47, came from the vertical message.
    EXPECT_EQ(slider->setValue(1.7f), 0);
    EXPECT_EQ(watcher->heard, (std::vector<Watcher::Heard>{{47, 1.7f}}));

    // A listener that is gone is dropped at the next notification.
    Watcher* passing = new Watcher();
    slider->addListener(passing);
    EXPECT_EQ(slider->indexOfListener(passing), 1);
    // After this release the slider's entry refers to a listener that is gone.
    VylObject::releaseObject(passing);
    // Setting a new value notifies the watcher and drops the gone listener, so only the watcher is
    // left to remove.
    EXPECT_EQ(slider->setValue(0.5f), 1);
    // removeListener answers 1 when it removed the listener, 0 when the listener was not there and
    // -1 for null; nothing is left for removeAllListeners.
    EXPECT_EQ(slider->removeListener(watcher.get()), 1);
    EXPECT_EQ(slider->removeAllListeners(), 0);
    EXPECT_EQ(slider->removeListener(nullptr), -1);
    EXPECT_EQ(slider->removeListener(watcher.get()), 0);
}

TEST(Slider, HandleFollowsProportionAndValue)
{
    struct Case {
        bool horizontal;
        float proportion, value;
        float position, length;
    };
    // Tracks of 200 inside the padding of 2.
    const Case cases[] = {
        {true, 0.25f, 1.0f, 150, 50},
        {true, 0.0f, 0.5f, 100, 0},
        {false, 0.5f, 0.5f, 50, 100},
        {false, 1.5f, 0.7f, 0, 200},
    };
    // The track is 204 − 2 × 2 = 200. The handle is proportion × 200 long, clamped to the track,
    // and sits at value × (200 − length). So 0.25 gives 50 long at 1.0 × 150 = 150, and proportion
    // 0 gives no length at 0.5 × 200 = 100. Proportion 0.5 gives 100 at 0.5 × 100 = 50, and 1.5
    // clamps to 200, leaving no travel, so the position is 0.
    for (const Case& c : cases) {
        VylRef<VylUISlider> slider(new VylUISlider(c.horizontal ? VylRect2F(0, 0, 204, 14) : VylRect2F(0, 0, 14, 204)));
        slider->setHorizontal(c.horizontal);
        slider->setProportion(c.proportion);
        slider->setValue(c.value);
        settle(slider.get());
        const VylRect2F& handle = slider->handle()->frame();
        EXPECT_EQ(c.horizontal ? handle.x() : handle.y(), c.position);
        EXPECT_EQ(c.horizontal ? handle.width() : handle.height(), c.length);
        // Across the track the handle fills the slider's content.
        EXPECT_EQ(c.horizontal ? handle.height() : handle.width(), 10.0f);
    }
}

TEST(Slider, HandleMovesOnceTheDragReachesAUnit)
{
    VylDeviceInfo* info = VylDeviceInfo::instance();
    info->setPixelScale(1.0f);
    info->setScreenSize(600, 800);
    // At pixel scale 1 on a 600 x 800 screen the unit is 5 pixels, the threshold used below.
    ASSERT_FLOAT_EQ(VylUIKit::updateUnit(), 5.0f);
    VylRef<VylUISlider> slider(new VylUISlider(VylRect2F(0, 0, 14, 204)));
    slider->setProportion(0.5f);
    settle(slider.get());
    VylPointerInput pointer;
    // The handle is 100 of the 200 track, from y 0 to 100, so a press at y = 10 lands on it.
    pointer.pointerDown(0, VylPoint2I(7, 10));
    slider->mouseDown(0, &pointer);
    ASSERT_EQ(slider->handle()->state(), VylUIControl::StatePressed);
    pointer.pointerDragged(0, VylPoint2I(7, 13));
    slider->mouseDragged(0, &pointer);
    // A 3-pixel drag is under the 5-pixel unit, so nothing moves yet.
    EXPECT_EQ(slider->handle()->frame().y(), 0.0f);
    EXPECT_EQ(slider->value(), 0.0f);
    // Past the unit, the handle follows the last step only.
    pointer.pointerDragged(0, VylPoint2I(7, 16));
    slider->mouseDragged(0, &pointer);
    // The total drag of 6 passes the unit, and the handle moves by 3, the last step only; 3 over
    // the 100 of travel gives 0.03.
    EXPECT_EQ(slider->handle()->frame().y(), 3.0f);
    EXPECT_FLOAT_EQ(slider->value(), 0.03f);
    // A slider that may not be dragged keeps its handle.
    slider->setDraggable(false);
    pointer.pointerDragged(0, VylPoint2I(7, 60));
    slider->mouseDragged(0, &pointer);
    EXPECT_EQ(slider->handle()->frame().y(), 3.0f);
}

// A scroll view 50 x 100 over a content 300 high holding one button.
class Scrolling : public ::testing::Test {
protected:
    void SetUp() override
    {
        root->addSubview(view.get());
        view->setHorizontalScrolling(false);
        VylUIView* content = new VylUIView(VylRect2F(0, 0, 50, 300));
        button = new VylUIControl(VylRect2F(0, 0, 30, 20));
        content->addSubview(button);
        // The content now holds the button, so the fixture's plain pointer stays valid while the
        // content stays in the view.
        VylObject::releaseObject(button);
        view->setContentView(content);
        VylObject::releaseObject(content);
        settle(root.get());
    }
    // Drops whatever holds the focus after a test's presses, so one test's press does not reach
    // the next.
    void TearDown() override { VylUIKit::releaseFocusHolder(); }
    float contentY() const { return view->contentView()->y(); }

    VylRef<VylUIView> root{new VylUIView(VylRect2F(0, 0, 100, 100))};
    VylRef<VylUIScrollView> view{new VylUIScrollView(VylRect2F(0, 0, 50, 100))};
    VylUIControl* button = nullptr;
    VylPointerInput pointer;
};

TEST_F(Scrolling, ByMessagesAndOffsets)
{
    VylUISlider* bar = view->verticalBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(view->horizontalBar(), nullptr);
    EXPECT_TRUE(view->hasAllFlags(VylUIView::HasScrollBars));
    // The bar runs along the right edge, as high as the view.
    EXPECT_EQ(bar->frame().x(), 36.0f);
    EXPECT_EQ(bar->frame().height(), 100.0f);

    float half = 0.5f;
    view->handleMessage(nullptr, VylUISlider::MessageVerticalValue, 0, &half);
    // The scrolling range is 300 − 100 = 200, so value 0.5 puts the content at −100.
    // verticalScroll answers the proportion when given true and the pixel offset when given false.
    EXPECT_EQ(contentY(), -100.0f);
    EXPECT_EQ(bar->value(), 0.5f);
    EXPECT_EQ(view->verticalScroll(true), 0.5f);
    EXPECT_EQ(view->verticalScroll(false), 100.0f);
    // Offsets past the range are clamped: 500 stops at 200, and −3 as a proportion stops at 0.
    view->scrollVertically(false, 500.0f);
    EXPECT_EQ(contentY(), -200.0f);
    view->scrollVertically(true, -3.0f);
    EXPECT_EQ(contentY(), 0.0f);
    // Horizontal scrolling is off: its message does nothing.
    view->handleMessage(nullptr, VylUISlider::MessageHorizontalValue, 0, &half);
    EXPECT_EQ(view->contentView()->x(), 0.0f);

    // A content exactly as high as the view cannot move.
    view->contentView()->setOuterHeight(100.0f);
    // With no range left, the message moves nothing and the bar reads 0.
    view->handleMessage(nullptr, VylUISlider::MessageVerticalValue, 0, &half);
    EXPECT_EQ(contentY(), 0.0f);
    EXPECT_EQ(bar->value(), 0.0f);
}

TEST_F(Scrolling, ByItsSlider)
{
    VylUISlider* bar = view->verticalBar();
    ASSERT_NE(bar, nullptr);
    // The handle: a third of the 96-unit track, at the top.
    EXPECT_EQ(bar->handle()->frame().height(), 32.0f);
    // The track is 96 = 100 − 2 × 2 and the handle 96 × 100 / 300 = 32, leaving 64 of travel. x =
    // 40 is inside the bar, which starts at 36, and y = 10 is on the handle.
    pointer.pointerDown(0, VylPoint2I(40, 10));
    root->mouseDown(0, &pointer);
    EXPECT_EQ(bar->handle()->state(), VylUIControl::StatePressed);
    pointer.pointerDragged(0, VylPoint2I(40, 42));
    root->mouseDragged(0, &pointer);
    // A 32-pixel drag over 64 of travel is 0.5, which scrolls the content 0.5 × 200 = 100.
    EXPECT_EQ(bar->value(), 0.5f);
    EXPECT_EQ(contentY(), -100.0f);
    // Past the end of the track the handle stops.
    pointer.pointerDragged(0, VylPoint2I(40, 400));
    root->mouseDragged(0, &pointer);
    // The value clamps at 1, the full range of 200.
    EXPECT_EQ(bar->value(), 1.0f);
    EXPECT_EQ(contentY(), -200.0f);
    pointer.pointerUp(0, VylPoint2I(40, 400));
    root->mouseUp(0, &pointer);
    EXPECT_EQ(bar->handle()->state(), VylUIView::StateNormal);
}

TEST_F(Scrolling, ByDraggingTheContent)
{
    // Without leave to drag, a drag over the content moves nothing.
    pointer.pointerDown(0, VylPoint2I(10, 50));
    root->mouseDown(0, &pointer);
    pointer.pointerDragged(0, VylPoint2I(10, 10));
    root->mouseDragged(0, &pointer);
    EXPECT_EQ(contentY(), 0.0f);
    pointer.pointerUp(0, VylPoint2I(10, 10));
    root->mouseUp(0, &pointer);

    view->setDragScrolling(true);
    // The press lands on the 30 x 20 button at the content's top left and presses it first.
    pointer.pointerDown(0, VylPoint2I(10, 10));
    root->mouseDown(0, &pointer);
    EXPECT_EQ(button->state(), VylUIControl::StatePressed);
    pointer.pointerDragged(0, VylPoint2I(10, -30));
    // Dragging up 40 scrolls the content by the same 40, which is 0.2 of the 200 range, and the
    // root answers 1 for a drag it used.
    EXPECT_EQ(root->mouseDragged(0, &pointer), 1);
    EXPECT_EQ(contentY(), -40.0f);
    EXPECT_FLOAT_EQ(view->verticalBar()->value(), 0.2f);
    // The drag took the press back from the button: its release is no click.
    EXPECT_EQ(button->state(), VylUIView::StateNormal);
    pointer.pointerDragged(0, VylPoint2I(10, -500));
    root->mouseDragged(0, &pointer);
    // The total drag of 510 clamps at the range of 200.
    EXPECT_EQ(contentY(), -200.0f);
    pointer.pointerUp(0, VylPoint2I(10, -500));
    // mouseUp also answers 1 for the drag it ended.
    EXPECT_EQ(root->mouseUp(0, &pointer), 1);
}

TEST_F(Scrolling, AHideMessageCarriesOneByte)
{
    // On the heap, exactly as large as the message's data.
    auto hide = std::make_unique<int8_t>(1);
    // Message 41 with a byte of 1 hides the view; a read of more than that one byte would run past
    // this allocation, where memory checkers catch it.
    view->handleMessage(nullptr, 41, 0, hide.get());
    EXPECT_TRUE(view->isHidden());
    // Hiding leaves the scroll offset as it was.
    EXPECT_EQ(contentY(), 0.0f);
}

TEST_F(Scrolling, NewContentGetsNewBars)
{
    // Held, so the new bar cannot be made at the old one's address.
    auto oldBar = VylRef<VylUISlider>::retained(view->verticalBar());
    VylUIView* content = new VylUIView(VylRect2F(5, 5, 50, 200));
    view->setContentView(content);
    VylObject::releaseObject(content);
    ASSERT_NE(view->verticalBar(), nullptr);
    // The old bar is detached, and its only reference is the one held here. The new content sits
    // below the new bar at index 0, and its offset of 5 is reset to 0.
    EXPECT_NE(view->verticalBar(), oldBar.get());
    EXPECT_EQ(oldBar->parent(), nullptr);
    EXPECT_EQ(oldBar->refCount(), 1);
    EXPECT_EQ(view->subviewCount(), 2u);
    EXPECT_EQ(view->indexOfSubview(content), 0);
    EXPECT_EQ(content->frame().x(), 0.0f);

    // Without bars wanted, the bar goes and the HasScrollBars flag clears; a null content then
    // leaves no subviews.
    view->setBarsWanted(false);
    EXPECT_EQ(view->verticalBar(), nullptr);
    EXPECT_FALSE(view->hasAnyFlag(VylUIView::HasScrollBars));
    view->setContentView(nullptr);
    EXPECT_EQ(view->subviewCount(), 0u);
}

}  // namespace
