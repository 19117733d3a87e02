/*
 * Exercises the UI kit factory on a click screen. A button built with a target and one of the
 * target's member functions is expected to call that member on each click. A scroll list is
 * expected to get a content view whose layout flags, sizing bits and scroll direction follow the
 * flags and fit choice it was built with. The list cases run from one table, each named in the
 * trace so that a failure shows which case broke.
 */
#include <gtest/gtest.h>

#include "ui/controls/ClickScreen.h"
#include "ui/controls/VylUIButton.h"
#include "ui/controls/VylUIKitFactory.h"
#include "ui/views/VylUIScrollView.h"

namespace {

using Factory = ClickScreen;

// Counts the clicks it is told about.
class Counter : public VylObject {
public:
    // Adds one for click events only and zero for any other event; the returned 3 is never
    // checked.
    int32_t clicked(VylUIControl*, uint16_t event, void*)
    {
        // A comparison result would convert to 1 anyway; the ternary just makes the zero or one
        // explicit.
        clicks += event == VylUIControl::EventClick ? 1 : 0;
        return 3;
    }
    int clicks = 0;
};

TEST_F(Factory, AButtonCallsAMemberOfItsTargetOnClick)
{
    VylRef<Counter> counter(new Counter());
    VylUIButton* button = VylUIKit::createButton(nullptr, 0, nullptr, VylSize2F(40, 20), 0, 0, counter.get(),
                                                 &Counter::clicked, nullptr, nullptr, nullptr);
    ASSERT_NE(button, nullptr);
    add(button);
    // The factory subscribes the button to clicks alone, so its target never receives other
    // events.
    EXPECT_EQ(button->eventMask(), VylUIControl::EventClick);
    click(10, 10);
    // Only the first click lands on the button, so the count ends at one.
    click(100, 100);
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(Factory, ScrollListsRunAlongTheirDirection)
{
    using V = VylUIView;
    // name labels the trace; flags and fitCross go to the factory; content and list are the
    // expected content flags and list sizing bits; vertical is the expected scroll axis.
    struct Case {
        const char* name;
        uint32_t flags;
        bool fitCross;
        uint32_t content;
        uint32_t list;
        bool vertical;
    };
    // A column's content fills the list's width and grows to fit its height; a row, below, does
    // the reverse.
    const uint32_t column = V::Column | V::FillParentWidth | V::SizeHeightToFit;
    const uint32_t row = V::Row | V::FillParentHeight | V::SizeWidthToFit;
    // The centred column passes both ChildrenCenterX and ChildrenRight but expects only
    // ChildrenCenterX on its content; the row with flags 0 falls back to ChildrenTop.
    const Case cases[] = {
        {"column", V::Column, false, column | V::ChildrenLeft, 0, true},
        {"centred column fitting its width", V::Column | V::ChildrenCenterX | V::ChildrenRight, true,
         column | V::ChildrenCenterX, V::SizeWidthToFit, true},
        {"row", 0, false, row | V::ChildrenTop, 0, false},
        {"bottom row fitting its height", V::ChildrenBottom, true, row | V::ChildrenBottom, V::SizeHeightToFit, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VylRef<VylUIScrollView> list(VylUIKit::createScrollList(VylRect2F(0, 0, 100, 50), c.flags, c.fitCross));
        ASSERT_TRUE(list);
        ASSERT_NE(list->contentView(), nullptr);
        // The pending NeedsUpdate bit is masked off so that only the layout flags are compared.
        EXPECT_EQ(list->contentView()->flags() & ~uint32_t(V::NeedsUpdate), c.content);
        // fitCross adds the list's own fit along the cross axis, width for a column and height for
        // a row; without it the sizing bits stay 0.
        EXPECT_EQ(list->flags() & V::SizingBits, c.list);
        EXPECT_TRUE(list->clipsChildren());
        EXPECT_EQ(list->isVerticalScrollingEnabled(), c.vertical);
        EXPECT_EQ(list->isHorizontalScrollingEnabled(), !c.vertical);
        // Held by the list as its content and as its child; the factory kept none.
        EXPECT_EQ(list->contentView()->refCount(), 2);
        // Both directions expect the content 100 wide, the list's width.
        EXPECT_EQ(list->contentView()->frame().width(), 100.0f);
    }
}

}  // namespace
