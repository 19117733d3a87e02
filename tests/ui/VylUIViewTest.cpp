/*
 * Exercises the view tree's contract through one fresh fixture root per test. The tests cover how
 * children are held, moved and dropped, which setters mark a view for the update pass, and how
 * margins and padding turn into outer and content geometry. They also check how rows, columns,
 * size-to-fit and fill-parent place views, and how presses, ticks and the single global focused
 * view travel through the tree. The Noted view writes every hook it receives into a shared log, so
 * tests can compare exact call orders. Focus, its holder, the current camera and the device info
 * are process-wide, so the fixture sets or releases them around every test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/VylDeviceInfo.h"
#include "core/VylPointerInput.h"
#include "graphics3d/VylCamera.h"
#include "ui/UITree.h"
#include "ui/VylUIKit.h"
#include "ui/VylUIView.h"

namespace {

using Log = std::vector<std::string>;

// A view that notes hooks, focus changes and pointer events under a name.
class Noted : public VylUIView {
public:
    Noted(Log* log, const char* name, uint32_t flags = 0) : VylUIView(flags), log_(log), name_(name) {}
    Noted(Log* log, const char* name, const VylRect2F& frame, uint32_t flags = 0)
        : VylUIView(frame, flags), log_(log), name_(name)
    {
    }
    // Logs from the destructor so tests can see exactly when the last reference went, as the
    // removal and release tests do.
    ~Noted() override { note("destroyed"); }

    // Answers from the public field, so a test can make a view that refuses the focus.
    bool canBecomeFocused() override { return focusable; }
    int32_t onFocusGained() override { return note("gained"); }
    // Runs while the focus is being taken away; when next is set it calls setFocusedView from
    // inside that change, and the hand-on test expects that target to end up focused.
    int32_t onFocusLost() override
    {
        note("lost");
        if (next) {
            setFocusedView(next);
        }
        return 0;
    }
    void didAddSubview() override { note("didAddSubview"); }
    void didMoveToParent() override { note("didMoveToParent"); }
    void didRemoveSubview(VylUIView*) override { note("didRemoveSubview"); }
    void didRemoveFromParent(VylUIView*) override { note("didRemoveFromParent"); }
    void tick(double) override { note("tick"); }
    int32_t mouseDown(uint8_t button, VylPointerInput* pointer) override
    {
        note("down");
        // The base class passes the press on to the subviews first; if one of them handled it the
        // answer becomes 1, otherwise the answer set by the test is returned.
        return VylUIView::mouseDown(button, pointer) > 0 ? 1 : answer;
    }
    // note always returns 0, so these return answer alone.
    int32_t mouseUp(uint8_t, VylPointerInput*) override { return note("up") + answer; }
    int32_t mouseDragged(uint8_t, VylPointerInput*) override { return note("drag") + answer; }

    bool focusable = true;
    // Returned by the pointer hooks; a nonzero answer stops the press at this view, as the
    // last-child-first test shows.
    int32_t answer = 0;
    // Where the focus goes whenever this view loses it, as a form's field
    // hands it on to the next one.
    VylUIView* next = nullptr;

private:
    // Appends the name and hook to the log when there is one, and returns 0 so hooks can return
    // its result directly.
    int32_t note(const char* what)
    {
        if (log_) {
            log_->push_back(name_ + " " + what);
        }
        return 0;
    }
    Log* log_;
    std::string name_;
};

using uitree::adopt;

class View : public ::testing::Test {
protected:
    // Fixes pixel scale 1 and a 640 by 480 screen, which the fill-parent test reads back as the
    // display size.
    void SetUp() override
    {
        VylDeviceInfo* info = VylDeviceInfo::instance();
        info->setPixelScale(1.0f);
        info->setScreenSize(640, 480);
    }
    // Releases the root, the process-wide focus holder and the current camera so no test sees
    // another's state.
    void TearDown() override
    {
        VylObject::releaseObject(root);
        VylUIKit::releaseFocusHolder();
        VylCamera::releaseCurrent();
    }
    Log log;
    // Created for every test; tests adopt their views under it and leave its release to TearDown.
    VylUIView* root = new VylUIView();
};

// adopt leaves the parent's hold as a child's only reference, so the refCount checks show that a
// move neither adds nor drops one.
TEST_F(View, ChildrenAreHeldAndMovedOnReAddition)
{
    Noted* a = adopt(root, new Noted(&log, "a"));
    Noted* b = adopt(root, new Noted(&log, "b"));
    EXPECT_EQ(a->parent(), root);
    EXPECT_EQ(a->refCount(), 1);
    EXPECT_EQ(root->subviewCount(), 2u);

    // Focusing a first shows that re-adding, even to the same parent, is a real removal: the log
    // holds the focus loss before the remove and move hooks.
    a->becomeFocused();
    log.clear();
    root->addSubview(a);  // to its own parent: moved to the end
    EXPECT_EQ(root->subviewAt(0), b);
    EXPECT_EQ(root->lastSubview(), a);
    EXPECT_EQ(a->refCount(), 1);
    EXPECT_EQ(a->parent(), root);
    EXPECT_EQ(log, (Log{"a lost", "a didRemoveFromParent", "a didMoveToParent"}));
    EXPECT_EQ(VylUIView::focusedView(), nullptr);

    // Adding b to another view takes it out of root first; other is held by VylRef and goes at
    // scope end.
    VylRef<VylUIView> other(new VylUIView());
    other->addSubview(b);
    EXPECT_EQ(b->parent(), other.get());
    EXPECT_EQ(root->subviewCount(), 1u);
    EXPECT_EQ(b->refCount(), 1);
    other->insertSubview(a, 0);
    EXPECT_EQ(other->subviewAt(0), a);
    EXPECT_EQ(root->subviewCount(), 0u);
    EXPECT_EQ(root->indexOfSubview(a), -1);  // the list went with the last child
    // indexOfSubview gives -1 for null or for a view that has no subview list, and -2 when the
    // list exists but lacks the view.
    EXPECT_EQ(other->indexOfSubview(nullptr), -1);
    EXPECT_EQ(other->indexOfSubview(root), -2);
    EXPECT_EQ(other->indexOfSubview(b), 1);

    other->insertSubview(b, 0);  // within its parent, before its old place
    EXPECT_EQ(other->subviewAt(0), b);
    EXPECT_EQ(other->subviewAt(1), a);
    EXPECT_EQ(other->subviewCount(), 2u);
}

TEST_F(View, RemovalOperations)
{
    Noted* a = adopt(root, new Noted(&log, "a"));
    Noted* b = adopt(root, new Noted(&log, "b"));
    Noted* c = adopt(root, new Noted(&log, "c"));
    // Untagged views have tag 0, so viewWithTag(0) finds b, the first child left untagged.
    a->setTag(7);
    EXPECT_EQ(root->viewWithTag(0), b);  // the first one never tagged
    EXPECT_EQ(root->viewWithTag(7), a);
    EXPECT_EQ(c->rootView(), root);
    // The search starts at the view itself, so kind 0 already matches c, while kind 9 matches
    // nothing up to the root.
    EXPECT_EQ(c->ancestorOfKind(0), c);
    EXPECT_EQ(c->ancestorOfKind(9), nullptr);

    log.clear();
    // The parent held a's only reference, so the removal notifies and then destroys a, in that
    // order.
    root->removeSubviewWithTag(7);
    EXPECT_EQ(log, (Log{"a didRemoveFromParent", "a destroyed"}));
    b->setHidden(1);
    // Only the hidden b goes, leaving c.
    root->removeHiddenSubviews();
    EXPECT_EQ(root->subviewCount(), 1u);
    root->removeSubviewAt(5);  // past the end: nothing
    root->removeSubviewAt(0);
    EXPECT_EQ(root->subviewCount(), 0u);
    EXPECT_EQ(root->indexOfSubview(c), -2);  // the emptied list stays

    Noted* d = adopt(root, new Noted(&log, "d"));
    // Unlike removeSubviewAt, removeFromParent leaving root childless drops the list, so the
    // lookup gives -1 rather than -2.
    d->removeFromParent();
    EXPECT_EQ(root->indexOfSubview(d), -1);
    adopt(root, new Noted(&log, "e"));
    adopt(root, new Noted(&log, "f"));
    // After all children go, subviewAt past the end gives null rather than failing.
    root->removeAllSubviews();
    EXPECT_EQ(root->subviewCount(), 0u);
    EXPECT_EQ(root->subviewAt(0), nullptr);
}

TEST_F(View, WhatMarksAView)
{
    VylRef<VylUIView> view(new VylUIView());
    // A new view starts marked; the mark is cleared first so each later check shows which setter
    // marks it.
    EXPECT_TRUE(view->needsUpdate());
    view->setNeedsUpdate(false);
    // Moving alone does not mark.
    view->setPosition(5, 6);
    EXPECT_FALSE(view->needsUpdate());
    view->setOuterWidth(0);  // unchanged
    EXPECT_FALSE(view->needsUpdate());
    view->setOuterWidth(-3);
    EXPECT_EQ(view->frame().width(), -3.0f);  // no margins: stored as passed
    EXPECT_TRUE(view->needsUpdate());

    view->setMargins(VylMargins4F(4, 4, 1, 2));
    // Margins are left, right, top, bottom: the frame width is 5 - 4 - 4 = -3, clamped to 0, while
    // outerWidth reports 0 + 8; the height is 13 - 1 - 2 = 10.
    view->setOuterWidth(5);
    EXPECT_EQ(view->frame().width(), 0.0f);
    EXPECT_EQ(view->outerWidth(), 8.0f);
    view->setOuterHeight(13);
    EXPECT_EQ(view->frame().height(), 10.0f);
    EXPECT_EQ(view->outerHeight(), 13.0f);

    view->setNeedsUpdate(false);
    // A zero padding side on a view with no padding creates nothing and marks nothing; a nonzero
    // side creates the padding, with the other sides at 0.
    view->setPaddingBottom(0);
    EXPECT_EQ(view->padding(), nullptr);
    EXPECT_FALSE(view->needsUpdate());
    view->setPaddingBottom(3);
    ASSERT_NE(view->padding(), nullptr);
    EXPECT_EQ(view->paddingBottom(), 3.0f);
    EXPECT_EQ(view->paddingLeft(), 0.0f);
    EXPECT_TRUE(view->needsUpdate());

    // Adding to a plain row marks nothing; a row that aligns its children is marked.
    VylRef<VylUIView> row(new VylUIView(VylUIView::Row));
    row->setNeedsUpdate(false);
    VylUIView* child = adopt(row.get(), new VylUIView());
    EXPECT_FALSE(row->needsUpdate());
    row->removeSubview(child);
    EXPECT_FALSE(row->needsUpdate());
    row->setFlags(VylUIView::ChildrenCenterX);
    row->setNeedsUpdate(false);
    // With an alignment flag on the row, the same adoption now marks it.
    adopt(row.get(), new VylUIView());
    EXPECT_TRUE(row->needsUpdate());
}

TEST_F(View, GeometryWithMarginsAndPadding)
{
    VylRef<VylUIView> view(new VylUIView(VylRect2F(10, 20, 100, 50)));
    view->setMargins(VylMargins4F(1, 2, 3, 4));
    view->setPadding(VylMargins4F(5, 6, 7, 8));
    // Margins are left, right, top, bottom: x = 10 - 1, y = 20 - 3, outerWidth = 100 + 1 + 2,
    // outerMaxY = 20 + 50 + 4. Padding uses the same order: contentX = 10 + 5, contentY = 20 + 7,
    // contentWidth = 100 - 5 - 6, contentHeight = 50 - 7 - 8, contentMaxX = 15 + 89.
    EXPECT_EQ(view->x(), 9.0f);
    EXPECT_EQ(view->y(), 17.0f);
    EXPECT_EQ(view->outerWidth(), 103.0f);
    EXPECT_EQ(view->outerMaxY(), 74.0f);
    EXPECT_EQ(view->contentX(), 15.0f);
    EXPECT_EQ(view->contentY(), 27.0f);
    EXPECT_EQ(view->contentWidth(), 89.0f);
    EXPECT_EQ(view->contentHeight(), 35.0f);
    EXPECT_EQ(view->contentMaxX(), 104.0f);

    VylRect2F outer(0, 0, 2, 2);
    view->setOuterFrame(&outer);  // shrunk by the margins, negatives become 0
    // x = 0 + 1, and the width 2 - 1 - 2 = -1 is clamped to 0.
    EXPECT_EQ(view->frame().x(), 1.0f);
    EXPECT_EQ(view->frame().width(), 0.0f);
    VylRect2F content(0, 0, 10, 10);
    view->setContentFrame(&content);
    // The content rectangle grows by the padding: x = 0 - 5, width 10 + 5 + 6 = 21.
    EXPECT_EQ(view->frame().x(), -5.0f);
    EXPECT_EQ(view->frame().width(), 21.0f);
    // A null content frame drops the padding and leaves a zero width.
    view->setContentFrame(nullptr);
    EXPECT_EQ(view->padding(), nullptr);
    EXPECT_EQ(view->frame().width(), 0.0f);

    // A maximum of 0 is stored as -1, which means no limit; each axis keeps its own maximum.
    view->setMaximumWidth(0);
    EXPECT_EQ(view->maximumWidth(), -1.0f);
    view->setMaximumHeight(40);
    EXPECT_EQ(view->maximumWidth(), -1.0f);
    EXPECT_EQ(view->maximumHeight(), 40.0f);
    view->setMaximumHeight(0);
    EXPECT_EQ(view->maximumHeight(), -1.0f);
}

TEST_F(View, MessagesMoveSizeAndHide)
{
    VylRef<VylUIView> view(new VylUIView());
    view->setMargins(VylMargins4F(1, 1, 2, 2));
    VylPoint2F position(10, 20);
    // Each message carries its value through the last pointer. With margins (1, 1, 2, 2) the point
    // sent is the outer position, so the frame lands at 10 + 1 and 20 + 2.
    view->handleMessage(nullptr, 2, 0, &position);
    EXPECT_EQ(view->frame().x(), 11.0f);
    EXPECT_EQ(view->frame().y(), 22.0f);
    VylSize2F size(30, 40);
    // The size sent is the outer size: outerWidth and outerHeight read back 30 and 40, while the
    // frame keeps 30 - 2 by 40 - 4.
    view->handleMessage(nullptr, 4, 0, &size);
    EXPECT_EQ(view->outerWidth(), 30.0f);
    EXPECT_EQ(view->outerHeight(), 40.0f);
    float value = 50;
    view->handleMessage(nullptr, 6, 0, &value);
    EXPECT_EQ(view->outerWidth(), 50.0f);
    view->handleMessage(nullptr, 18, 0, &value);
    EXPECT_EQ(view->y(), 50.0f);
    view->handleMessage(nullptr, 42, 0, &value);  // not a view message
    // A null value changes nothing: x stays at the 10 set by the first message.
    view->handleMessage(nullptr, 17, 0, nullptr);
    EXPECT_EQ(view->x(), 10.0f);

    // The hide message reads an int8_t: -1 flips the state on each send, and a positive value
    // hides.
    int8_t hide = -1;
    view->handleMessage(nullptr, 41, 0, &hide);
    EXPECT_TRUE(view->isHidden());
    view->handleMessage(nullptr, 41, 0, &hide);
    EXPECT_FALSE(view->isHidden());
    hide = 3;
    view->handleMessage(nullptr, 41, 0, &hide);
    EXPECT_TRUE(view->isHidden());
}

TEST_F(View, UpdatePassOfAMarkedLeafAndOfAHiddenSubtree)
{
    VylRef<VylUIView> leaf(new VylUIView());
    // updateTree returns true when it handled a mark and clears that mark, so a second call on the
    // same leaf returns false.
    EXPECT_TRUE(leaf->updateTree());
    EXPECT_FALSE(leaf->updateTree());

    VylUIView* hidden = adopt(root, new VylUIView(VylUIView::Hidden));
    VylUIView* inner = adopt(hidden, new VylUIView());
    // The pass skips the hidden subtree, so both of its marks stay in place.
    root->updateTree();
    EXPECT_TRUE(hidden->needsUpdate());
    EXPECT_TRUE(inner->needsUpdate());
    hidden->setHidden(0);  // showing does not mark, but the old marks count
    // The change stops below a root whose own size stays.
    EXPECT_FALSE(root->updateTree());
    EXPECT_FALSE(inner->needsUpdate());
    EXPECT_FALSE(hidden->needsUpdate());
}

TEST_F(View, RowsPlaceTheirChildren)
{
    struct Case {
        uint32_t flags;
        float x[3];
    };
    // The row is 100 wide and its children are 10, 20 and 30, leaving 40 free: centered starts at
    // 20, left at 0, right at 40. Reverse places the last child first, so with the default or left
    // alignment the 30-wide child sits at 0, then 30, then 50; aligned right it starts at 40.
    const Case cases[] = {
        {VylUIView::Row | VylUIView::ChildrenCenterX, {20, 30, 50}},
        {VylUIView::Row | VylUIView::ChildrenLeft, {0, 10, 30}},
        {VylUIView::Row | VylUIView::ChildrenRight, {40, 50, 70}},
        {VylUIView::Row | VylUIView::Reverse | VylUIView::ChildrenLeft, {50, 30, 0}},
        {VylUIView::Row | VylUIView::Reverse, {50, 30, 0}},
        {VylUIView::Row | VylUIView::Reverse | VylUIView::ChildrenRight, {90, 70, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        VylRef<VylUIView> row(new VylUIView(VylRect2F(0, 0, 100, 10), c.flags));
        VylUIView* children[3];
        float widths[3] = {10, 20, 30};
        for (int i = 0; i < 3; ++i) {
            children[i] = adopt(row.get(), new VylUIView(VylRect2F(0, 0, widths[i], 10)));
        }
        EXPECT_TRUE(row->alignSubviews());
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(children[i]->frame().x(), c.x[i]) << i;
        }
    }

    // The column is 100 high. The children take 10 and 30, plus a top margin of 5 on the second,
    // 45 in all. Centering starts at (100 - 45) / 2 = 27.5, which puts the second frame at 27.5 +
    // 10 + 5 = 42.5.
    VylRef<VylUIView> column(new VylUIView(VylRect2F(0, 0, 100, 100), VylUIView::Column | VylUIView::ChildrenCenterY));
    VylUIView* top = adopt(column.get(), new VylUIView(VylRect2F(0, 0, 10, 10)));
    VylUIView* bottom = adopt(column.get(), new VylUIView(VylRect2F(0, 0, 10, 30)));
    bottom->setMargins(VylMargins4F(0, 0, 5, 0));
    column->alignSubviews();
    EXPECT_EQ(top->frame().y(), 27.5f);
    EXPECT_EQ(bottom->frame().y(), 42.5f);

    // A common horizontal alignment overrides the children's own.
    VylRef<VylUIView> box(new VylUIView(VylRect2F(0, 0, 100, 100), VylUIView::ChildrenRight));
    VylUIView* own = adopt(box.get(), new VylUIView(VylRect2F(0, 0, 10, 10), VylUIView::SelfLeft | VylUIView::SelfBottom));
    // ChildrenRight puts the child at 100 - 10 = 90 despite its SelfLeft, while its own SelfBottom
    // still sets y to 100 - 10.
    EXPECT_TRUE(box->alignSubviews());
    EXPECT_EQ(own->frame().x(), 90.0f);
    EXPECT_EQ(own->frame().y(), 90.0f);
}

TEST_F(View, SizeToFitTheChildren)
{
    VylRef<VylUIView> box(new VylUIView(VylRect2F(3, 4, 1, 1), VylUIView::SizeWidthToFit | VylUIView::SizeHeightToFit));
    VylUIView* a = adopt(box.get(), new VylUIView(VylRect2F(5, 5, 10, 10)));
    VylUIView* b = adopt(box.get(), new VylUIView(VylRect2F(20, 10, 10, 10)));
    // The children span x 5 to 30 and y 5 to 20, giving 25 by 15, and both are shifted by (-5,
    // -5). A second call finds nothing to change and returns false.
    EXPECT_TRUE(box->sizeToFit());
    EXPECT_EQ(box->frame().width(), 25.0f);
    EXPECT_EQ(box->frame().height(), 15.0f);
    EXPECT_EQ(box->frame().x(), 3.0f);  // only the size changes
    EXPECT_EQ(a->frame().x(), 0.0f);
    EXPECT_EQ(a->frame().y(), 0.0f);
    EXPECT_EQ(b->frame().x(), 15.0f);
    EXPECT_EQ(b->frame().y(), 5.0f);
    EXPECT_FALSE(box->sizeToFit());

    // The maximum caps the fitted width; setting it back to 0 lifts the cap again.
    box->setMaximumWidth(20);
    EXPECT_TRUE(box->sizeToFit());
    EXPECT_EQ(box->frame().width(), 20.0f);
    box->setMaximumWidth(0);
    EXPECT_TRUE(box->sizeToFit());
    EXPECT_EQ(box->frame().width(), 25.0f);

    // With every child hidden there is nothing to fit: the call reports no change and the old size
    // stays.
    a->setHidden(1);
    b->setHidden(1);
    EXPECT_FALSE(box->sizeToFit());
    EXPECT_EQ(box->frame().width(), 25.0f);

    // With no children the fitted width is 0; the height is not asked to fit and keeps its 7.
    VylRef<VylUIView> empty(new VylUIView(VylRect2F(0, 0, 7, 7), VylUIView::SizeWidthToFit));
    EXPECT_TRUE(empty->sizeToFit());
    EXPECT_EQ(empty->frame().width(), 0.0f);
    EXPECT_EQ(empty->frame().height(), 7.0f);
}

TEST_F(View, FillParentUsesTheParentOrTheScreen)
{
    // Without a parent the view fills the screen size set in SetUp and moves to x 0.
    VylUIView* top = new VylUIView(VylRect2F(5, 5, 1, 1), VylUIView::FillParentWidth | VylUIView::FillParentHeight);
    EXPECT_TRUE(top->fillParent());
    EXPECT_EQ(top->frame().width(), 640.0f);  // the display's logical size
    EXPECT_EQ(top->frame().height(), 480.0f);
    EXPECT_EQ(top->frame().x(), 0.0f);
    EXPECT_FALSE(top->fillParent());

    // Once a camera is current, its viewport divided by the pixel scale is used instead: 320 / 2
    // by 200 / 2.
    VylCamera* camera = new VylCamera();
    camera->setViewport(0, 0, 320, 200);
    VylCamera::setCurrent(camera);
    VylObject::releaseObject(camera);
    VylDeviceInfo::instance()->setPixelScale(2.0f);
    EXPECT_TRUE(top->fillParent());
    EXPECT_EQ(top->frame().width(), 160.0f);
    EXPECT_EQ(top->frame().height(), 100.0f);
    // Restored so the parent case below sees scale 1.
    VylDeviceInfo::instance()->setPixelScale(1.0f);

    VylRect2F frame(0, 0, 50, 60);
    root->setFrame(&frame);
    root->setPadding(VylMargins4F(5, 5, 10, 10));
    // Inside a parent the height is the content height, 60 - 10 - 10 = 40, less the margins 2 + 2;
    // y is the top margin, 2.
    VylUIView* child = adopt(root, new VylUIView(VylUIView::FillParentHeight));
    child->setMargins(VylMargins4F(0, 0, 2, 2));
    EXPECT_TRUE(child->fillParent());
    EXPECT_EQ(child->frame().height(), 36.0f);
    EXPECT_EQ(child->frame().y(), 2.0f);
    // top was never adopted, so the test releases it itself.
    VylObject::releaseObject(top);
}

TEST_F(View, UpdatePassLaysOutAMarkedTree)
{
    VylRect2F frame(0, 0, 100, 100);
    root->setFrame(&frame);
    VylUIView* row = adopt(root, new VylUIView(VylUIView::Row | VylUIView::SizeWidthToFit | VylUIView::SizeHeightToFit |
                                               VylUIView::SelfCenterX));
    adopt(row, new VylUIView(VylRect2F(0, 0, 10, 4)));
    adopt(row, new VylUIView(VylRect2F(0, 0, 20, 6)));
    int passes = 0;
    // A pass can leave marks for the next one, so passes repeat until nothing changes; the cap of
    // 10 makes a tree that never settles fail instead of hang.
    while (root->updateTree() && passes < 10) {
        ++passes;
    }
    // The row fits its children, 10 + 20 wide and as high as the taller 6, and SelfCenterX centers
    // it in root: (100 - 30) / 2 = 35.
    EXPECT_EQ(row->frame().width(), 30.0f);
    EXPECT_EQ(row->frame().height(), 6.0f);
    EXPECT_EQ(row->frame().x(), 35.0f);
    EXPECT_FALSE(row->needsUpdate());
    EXPECT_FALSE(root->needsUpdate());
    EXPECT_LT(passes, 10);
}

TEST_F(View, TickReachesVisibleViewsOnly)
{
    Noted* a = adopt(root, new Noted(&log, "a"));
    adopt(a, new Noted(&log, "a1"));
    adopt(root, new Noted(&log, "b", VylUIView::Hidden));
    log.clear();
    // The hidden b gets no tick; a parent ticks before its child.
    root->tickTree(0.1);
    EXPECT_EQ(log, (Log{"a tick", "a1 tick"}));
}

class Pointer : public View {
protected:
    void SetUp() override
    {
        View::SetUp();
        input.init(2);
    }
    // Puts pointer 0 down at the given point and sends button 0 to the root, returning what the
    // tree answered.
    int32_t pressAt(int32_t x, int32_t y)
    {
        input.pointerDown(0, VylPoint2I(x, y));
        return root->mouseDown(0, &input);
    }
    VylPointerInput input;
};

TEST_F(Pointer, TheLastChildIsAskedFirst)
{
    Noted* under = adopt(root, new Noted(&log, "under"));
    Noted* over = adopt(root, new Noted(&log, "over"));
    under->answer = 1;
    log.clear();
    // over, added last, is asked first; its 0 lets the press fall through to under, whose 1 stops
    // it.
    EXPECT_EQ(pressAt(1, 1), 1);
    EXPECT_EQ(log, (Log{"over down", "under down"}));

    log.clear();
    over->answer = 1;
    // Now over answers 1 itself, so under hears neither call. No view overrides mouseMoved, and it
    // returns 0.
    EXPECT_EQ(root->mouseUp(0, &input), 1);
    EXPECT_EQ(root->mouseDragged(0, &input), 1);
    EXPECT_EQ(log, (Log{"over up", "over drag"}));
    EXPECT_EQ(root->mouseMoved(&input), 0);

    log.clear();
    // A hidden view and one with interaction disabled are both passed over, so nothing is logged
    // and the answer is 0.
    over->setHidden(1);
    under->disableInteraction();
    EXPECT_EQ(pressAt(1, 1), 0);
    EXPECT_EQ(root->mouseUp(0, &input), 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(Pointer, ClippingViewsTestThePressAgainstTheirRectangle)
{
    VylUIView* clip = adopt(root, new VylUIView(VylRect2F(10, 10, 20, 20), VylUIView::ClipsChildren));
    Noted* inside = adopt(clip, new Noted(&log, "child", VylRect2F(15, 15, 40, 40)));
    inside->answer = 1;
    log.clear();
    EXPECT_EQ(pressAt(40, 40), 0);  // on the child, outside its clipping parent
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(pressAt(30, 30), 1);  // edges included
    EXPECT_EQ(log, (Log{"child down"}));
    // Asked directly, the clipping view still passes the pointer, left at 30, 30, on to its child.
    EXPECT_EQ(clip->mouseDown(0, &input), 1);
}

TEST_F(View, FocusMovesAndIsTakenAway)
{
    Noted* a = adopt(root, new Noted(&log, "a"));
    Noted* b = adopt(root, new Noted(&log, "b"));
    Noted* refusing = adopt(root, new Noted(&log, "refusing"));
    refusing->focusable = false;
    log.clear();

    a->becomeFocused();
    EXPECT_TRUE(a->isFocused());
    VylUIView::setFocusedView(a);  // itself: no notifications
    b->becomeFocused();
    EXPECT_EQ(log, (Log{"a gained", "a lost", "b gained"}));
    EXPECT_EQ(a->weakRef()->count, 1);  // the kit let go of a's block

    log.clear();
    // A view that refuses the focus cannot take it: the old holder still loses it, and the focus
    // ends up empty.
    VylUIView::setFocusedView(refusing);
    EXPECT_EQ(VylUIView::focusedView(), nullptr);
    EXPECT_EQ(log, (Log{"b lost"}));

    b->becomeFocused();
    // Hiding a view that is not focused leaves the focus alone; hiding the focused one clears it.
    a->setHidden(1);
    EXPECT_EQ(VylUIView::focusedView(), b);
    b->setHidden(1);
    EXPECT_EQ(VylUIView::focusedView(), nullptr);

    a->becomeFocused();
    root->removeSubview(a);  // a's last reference
    EXPECT_EQ(VylUIView::focusedView(), nullptr);
    EXPECT_EQ(VylUIKit::focusHolder(), nullptr);
}

TEST_F(View, AViewThatHandsTheFocusOnWhenItLosesItDecidesWhereItGoes)
{
    struct Case {
        const char* how;
        void (*take)(Noted* focused, Noted* other);
    };
    const Case cases[] = {
        {"focus elsewhere", [](Noted*, Noted* other) { VylUIView::setFocusedView(other); }},
        {"no focus", [](Noted*, Noted*) { VylUIView::setFocusedView(nullptr); }},
        {"hidden", [](Noted* focused, Noted*) { focused->setHidden(1); }},
    };
    for (const Case& c : cases) {
        Noted* a = adopt(root, new Noted(&log, "a"));
        Noted* b = adopt(root, new Noted(&log, "b"));
        Noted* other = adopt(root, new Noted(&log, "other"));
        // Each always hands the focus to the other: no endless ping-pong.
        a->next = b;
        b->next = a;
        a->becomeFocused();
        log.clear();

        // In every case a's onFocusLost moves the focus to b, and b ends up focused whatever
        // target the case asked for.
        c.take(a, other);
        EXPECT_EQ(VylUIView::focusedView(), b) << c.how;
        EXPECT_EQ(log, (Log{"a lost", "b gained"})) << c.how;
        // Afterwards the kit keeps no extra hold on a's weak block.
        EXPECT_EQ(a->weakRef()->count, 1) << c.how;
        // next is cleared before the focus so that b's loss does not hand it back to a; the
        // subviews are dropped so each case starts with fresh views.
        a->next = nullptr;
        b->next = nullptr;
        VylUIView::setFocusedView(nullptr);
        root->removeAllSubviews();
    }
}

TEST_F(View, ReleasingTheFocusedViewClearsTheFocus)
{
    Noted* lone = new Noted(&log, "lone");
    lone->becomeFocused();
    // The extra retain makes the first release not the last one, so the focus survives it. The
    // final release clears the focus and its holder, logging the loss before the destructor.
    lone->retain();
    VylObject::releaseObject(lone);  // not the last reference
    EXPECT_EQ(VylUIView::focusedView(), lone);
    VylObject::releaseObject(lone);
    EXPECT_EQ(VylUIView::focusedView(), nullptr);
    EXPECT_EQ(VylUIKit::focusHolder(), nullptr);
    EXPECT_EQ(log, (Log{"lone gained", "lone lost", "lone destroyed"}));
}

TEST(UIKit, UnitAndPickers)
{
    VylDeviceInfo* info = VylDeviceInfo::instance();
    info->setPixelScale(1.0f);
    info->setScreenSize(600, 800);
    // updateUnit recomputes the unit from the 600 by 800 screen, and unit() then returns the same
    // 5.
    EXPECT_FLOAT_EQ(VylUIKit::updateUnit(), 5.0f);
    EXPECT_FLOAT_EQ(VylUIKit::unit(), 5.0f);

    // Each picker is called with fixed flag words and must return exactly the word given here.
    EXPECT_EQ(VylUIKit::pickHorizontalTextAlignment(6, 1), 4);
    EXPECT_EQ(VylUIKit::pickHorizontalTextAlignment(0, 0x102), 2);
    EXPECT_EQ(VylUIKit::pickVerticalTextAlignment(0x60, 8), 32);
    EXPECT_EQ(VylUIKit::pickRowAlignment(0, 0x1000), 0x1000u);
    EXPECT_EQ(VylUIKit::pickRowAlignment(0x6000, 0), 0x2000u);
    EXPECT_EQ(VylUIKit::pickColumnAlignment(0x30000, 0), 0x10000u);
    EXPECT_EQ(VylUIKit::pickSelfHorizontalAlignment(0xC00000, 0), 0x400000u);
    EXPECT_EQ(VylUIKit::pickSelfVerticalAlignment(0x100000, 0), 0x100000u);
    EXPECT_EQ(VylUIKit::rowAlignmentAsSelf(0x4000, 0), 0x800000u);
    EXPECT_EQ(VylUIKit::columnAlignmentAsSelf(0x8000, 0), 0x40000u);
    EXPECT_EQ(VylUIKit::columnAlignmentAsSelf(0, 7), 7u);
}

}  // namespace
