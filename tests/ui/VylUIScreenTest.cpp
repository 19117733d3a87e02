/*
 * Builds a small screen under the fixture theme and checks its layout and drawing. ThemedScreen
 * writes the theme data into a temporary program folder and loads it as the current theme. It
 * builds a padded column root that holds a centred row of three controls, a reversed row of two,
 * and a clipping window with one wider control. It then themes the tree, gives every control the
 * button background style and settles the layout. One test compares the frames with the expected
 * rectangles; the other sets control states, draws once and samples pixel colours in display
 * coordinates.
 */
#include <gtest/gtest.h>

#include "graphics3d/styles/VylDrawStyle.h"
#include "support/TempFolder.h"
#include "ui/UIFixtureTheme.h"
#include "ui/UIScreenGL.h"
#include "ui/UITree.h"
#include "ui/VylUIView.h"
#include "ui/controls/VylUIControl.h"
#include "ui/theme/VylUITheme.h"

namespace {

using uitree::adopt;

// A screen of rows and a column built under the fixture theme, laid out as
// the owning activity does it, then drawn.
class ThemedScreen : public UIScreenGL {
protected:
    void SetUp() override
    {
        UIScreenGL::SetUp();
        ASSERT_TRUE(roots.ok());
        ASSERT_TRUE(uifixture::writeData(roots.program));
        // Loading depends on writeData having written the files and set "PROGDIR:" as the data
        // directory.
        ASSERT_EQ(VylUITheme::loadCurrent("PROGDIR:data/themes/small.vth"), VylUITheme::Ok);
        VylUITheme* theme = VylUITheme::current();
        VylDrawStyle* buttons = theme->style(VylUITheme::ButtonBackground);

        // The root stacks its children in a column inside 2 of padding, which leaves a content
        // width of 60 on the 64-wide screen.
        root = new VylUIView(VylUIView::FillParentBits | VylUIView::Column);
        root->setPadding(VylMargins4F(2, 2, 2, 2));
        VylUIView* row = adopt(root, new VylUIView(VylRect2F(0, 0, 0, 20), VylUIView::Row | VylUIView::FillParentWidth |
                                                                          VylUIView::ChildrenCenterX |
                                                                          VylUIView::ChildrenCenterY));
        // As the layout test expects, these margins place the row at y 1 and leave 1 below it.
        row->setMargins(VylMargins4F(0, 0, 1, 1));
        for (float width : {10.0f, 20.0f, 10.0f}) {
            // Widths of 10, 20 and 10 make a block of 40, which the row centres in its 60.
            pressable.push_back(adopt(row, new VylUIControl(VylRect2F(0, 0, width, 10))));
        }
        // The row lays its children out from the right and takes the height of its tallest child,
        // 12.
        VylUIView* reversed = adopt(root, new VylUIView(VylUIView::Row | VylUIView::Reverse |
                                                        VylUIView::FillParentWidth | VylUIView::SizeHeightToFit));
        reversed->setMargins(VylMargins4F(0, 0, 2, 0));
        pressable.push_back(adopt(reversed, new VylUIControl(VylRect2F(0, 0, 10, 8))));
        pressable.push_back(adopt(reversed, new VylUIControl(VylRect2F(0, 0, 15, 12))));
        // A 20 x 6 window centred in the column; its 40-wide child starts at -10, so the child
        // shows only through the window.
        VylUIView* window = adopt(root, new VylUIView(VylRect2F(0, 0, 20, 6), VylUIView::SelfCenterX |
                                                                            VylUIView::ClipsChildren));
        pressable.push_back(adopt(window, new VylUIControl(VylRect2F(-10, 0, 40, 6))));
        // The tests use these indices: views 0 to 3 are the root, the row, the reversed row and
        // the window. pressable 0 to 2 are in the row, 3 and 4 in the reversed row, and 5 in the
        // window.
        views = {root, row, reversed, window};

        root->applyCurrentTheme(true);
        // The button style is set after the tree is themed, so it is the style each control draws
        // with.
        for (VylUIControl* control : pressable) {
            control->setDrawStyle(buttons);
        }
        layOut();
    }
    void TearDown() override
    {
        VylObject::releaseObject(root);
        VylUITheme::releaseCurrent();
        VylFileUtils::setDataDirectory("");
        UIScreenGL::TearDown();
    }
    // Returns the number of passes that changed something; 0 means the tree was already settled.
    int layOut() { return uitree::settle(root); }

    TempRoots roots;
    VylUIView* root = nullptr;
    std::vector<VylUIView*> views;
    std::vector<VylUIControl*> pressable;
};

TEST_F(ThemedScreen, LaysOutRowsColumnsAlignmentMarginsAndPadding)
{
    struct Case {
        const char* what;
        const VylUIView* view;
        VylRect2F frame;
    };
    const Case cases[] = {
        {"the root fills the screen", views[0], {0, 0, 64, 64}},
        {"first in the column, below its top margin, as wide as the content", views[1], {0, 1, 60, 20}},
        {"a centred row: the block of 40 in 60 starts at 10", pressable[0], {10, 5, 10, 10}},
        {"", pressable[1], {20, 5, 20, 10}},
        {"", pressable[2], {40, 5, 10, 10}},
        {"after the first row's bottom margin and its own top one; as high as its tallest", views[2], {0, 24, 60, 12}},
        {"reverse from the right, then moved left: the first child is rightmost", pressable[3], {15, 0, 10, 8}},
        {"", pressable[4], {0, 0, 15, 12}},
        {"its own centre in the column's width", views[3], {20, 36, 20, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.view->frame().x(), c.frame.x());
        EXPECT_EQ(c.view->frame().y(), c.frame.y());
        EXPECT_EQ(c.view->frame().width(), c.frame.width());
        EXPECT_EQ(c.view->frame().height(), c.frame.height());
    }
    // Settled: nothing is left to do and a new pass changes nothing.
    EXPECT_EQ(layOut(), 0);
    EXPECT_FALSE(root->needsUpdate());
    // Frames are in the parent's content coordinates, inside its padding: 2 + 0 + 20 gives 22 and
    // 2 + 1 + 5 gives 8.
    EXPECT_EQ(pressable[1]->absoluteOrigin().x(), 22.0f);
    EXPECT_EQ(pressable[1]->absoluteOrigin().y(), 8.0f);
}

TEST_F(ThemedScreen, BackgroundsShowEachStateAndClipping)
{
    // Each state gets its own background colour: pressed is red, focused draws as marked yellow,
    // disabled is grey, and the rest stay green.
    pressable[0]->setState(VylUIControl::StatePressed);
    pressable[1]->setState(VylUIControl::StateFocused);
    pressable[3]->disable();
    root->drawTree(nullptr, nullptr, VylUIView::StateNormal);
    const Rgba blue{0, 0, 255, 255}, green{0, 255, 0, 255}, red{255, 0, 0, 255}, yellow{255, 255, 0, 255},
        grey{128, 128, 128, 255};
    struct Case {
        const char* what;
        int x, y;
        Rgba color;
    };
    // The window spans absolute x 22 to 42 and y 38 to 44, so x 15 and x 48 on row 40 fall outside
    // it and show the root's blue.
    const Case cases[] = {
        {"the main background in the root's padding", 1, 1, blue},
        {"pressed", 17, 13, red},
        {"marked", 32, 13, yellow},
        {"normal", 47, 13, green},
        {"disabled", 22, 30, grey},
        {"normal in the reversed row", 9, 32, green},
        {"the clipping window shows its child", 32, 40, green},
        {"the child is cut at the window's edge", 15, 40, blue},
        {"", 48, 40, blue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rgba seen = at(c.x, c.y);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(seen[i], c.color[i], 1) << "channel " << i;
        }
    }
    // Drawing the clipping window must leave the scissor test off afterwards.
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
}

}  // namespace
