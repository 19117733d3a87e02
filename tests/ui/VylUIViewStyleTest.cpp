/*
 * Checks view-tree bookkeeping and styling without drawing. Every way of removing a subtree must
 * clear a focus held inside it, and margins and padding can be cleared again. An insert past the
 * end appends, and describeTree prints one indented line per view. Colours, styles and themes
 * reach each view according to its class. Focusable is the one view here that accepts focus.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "graphics3d/styles/VylDrawStyle.h"
#include "math/VylColor4F.h"
#include "ui/UITree.h"
#include "ui/VylUIKit.h"
#include "ui/VylUIView.h"
#include "ui/theme/VylUITheme.h"
#include "ui/views/VylUIImage.h"
#include "ui/views/VylUIScrollView.h"

namespace {

using uitree::adopt;

class Focusable : public VylUIView {
public:
    using VylUIView::VylUIView;
    bool canBecomeFocused() override { return true; }
};

TEST(ViewTree, EveryRemovalTakesTheFocusAway)
{
    struct Case {
        const char* what;
        std::function<void(VylUIView* root)> remove;
    };
    // Every case removes the root's second child, tagged 5, which holds the focused field one
    // level down.
    const Case cases[] = {
        {"by index", [](VylUIView* root) { root->removeSubviewAt(1); }},
        {"by tag", [](VylUIView* root) { root->removeSubviewWithTag(5); }},
        {"as hidden", [](VylUIView* root) {
             root->subviewAt(1)->setFlags(VylUIView::Hidden);
             root->removeHiddenSubviews();
         }},
        {"by itself", [](VylUIView* root) { root->subviewAt(1)->removeFromParent(); }},
        {"all at once", [](VylUIView* root) { root->removeAllSubviews(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VylRef<VylUIView> root(new VylUIView());
        adopt(root.get(), new VylUIView());
        VylUIView* box = adopt(root.get(), new VylUIView());
        box->setTag(5);
        // The focus is deep inside the subtree that goes.
        Focusable* field = adopt(box, new Focusable());
        // Gives the test its own reference across the removal; it is released at the end of each
        // case.
        field->retain();
        field->becomeFocused();
        ASSERT_EQ(VylUIView::focusedView(), field);
        c.remove(root.get());
        EXPECT_EQ(VylUIView::focusedView(), nullptr);
        VylObject::releaseObject(field);
    }
    // Releases the kit's focus holder once all cases have run.
    VylUIKit::releaseFocusHolder();
}

TEST(ViewTree, OptionalRecordsInsertionAndDescription)
{
    VylRef<VylUIView> root(new VylUIView());
    root->setMargins(VylMargins4F(1, 2, 3, 4));
    root->setPadding(VylMargins4F(1, 1, 1, 1));
    // Passing nullptr clears each record, so both accessors then return null.
    root->setMargins(nullptr);
    root->setPadding(nullptr);
    EXPECT_EQ(root->margins(), nullptr);
    EXPECT_EQ(root->padding(), nullptr);

    VylUIView* first = adopt(root.get(), new VylUIView());
    VylUIView* last = new VylUIView();
    // An index past the end appends, which puts last at index 1, after first.
    root->insertSubview(last, 99);
    VylObject::releaseObject(last);
    EXPECT_EQ(root->indexOfSubview(last), 1);
    first->setTag(7);

    char line[64];
    std::string expected;
    // The expected text has one line per view giving its pointer, tag and reference count; the
    // root's children are indented by two spaces.
    for (const auto& [view, indent] : {std::pair<const VylUIView*, const char*>{root.get(), ""}, {first, "  "}, {last, "  "}}) {
        std::snprintf(line, sizeof(line), "%sptr=%p, tag=%d, ref=%d\n", indent, static_cast<const void*>(view),
                      static_cast<int>(view->tag()), static_cast<int>(view->refCount()));
        expected += line;
    }
    EXPECT_EQ(VylUIView::describeTree(root.get(), "tree:\n", 0), "tree:\n" + expected);
}

TEST(ViewTree, StylesColoursAndThemes)
{
    VylRef<VylUIView> view(new VylUIView());
    // Cleared first so the checks show that neither a colour nor the same style marks the view
    // again.
    view->setNeedsUpdate(false);
    const VylColor4F red(1, 0, 0, 1);
    // A colour without a style makes a flat one, without a mark.
    view->setBackgroundColor(&red);
    ASSERT_NE(view->drawStyle(), nullptr);
    EXPECT_EQ(view->drawStyle()->fillMode(), VylDrawStyle::FillFlat);
    EXPECT_EQ(view->drawStyle()->colorAt(255)->red(), 1.0f);
    EXPECT_FALSE(view->needsUpdate());
    view->setDrawStyle(view->drawStyle());
    EXPECT_FALSE(view->needsUpdate());

    VylRef<VylUITheme> theme(new VylUITheme());
    VylRef<VylDrawStyle> main(new VylDrawStyle());
    VylRef<VylDrawStyle> picture(new VylDrawStyle());
    VylRef<VylDrawStyle> scrolling(new VylDrawStyle());
    theme->setStyle(VylUITheme::MainBackground, main.get());
    theme->setStyle(VylUITheme::Image, picture.get());
    theme->setStyle(VylUITheme::ScrollViewBackground, scrolling.get());
    // A text slot takes only a text style.
    theme->setStyle(VylUITheme::LabelText, main.get());
    EXPECT_EQ(theme->style(VylUITheme::LabelText), nullptr);

    VylUIScrollView* scroller = adopt(view.get(), new VylUIScrollView());
    VylUIImage* image = adopt(scroller, new VylUIImage());
    // Applied recursively, so the scroller and its image child are themed in the same call.
    view->applyTheme(theme.get(), true);
    // Each view themes itself by its own class, all the way down.
    EXPECT_EQ(view->drawStyle(), main.get());
    EXPECT_EQ(scroller->drawStyle(), scrolling.get());
    EXPECT_EQ(image->imageStyle(), picture.get());
    // The image takes the Image style as its image style and is left with no draw style.
    EXPECT_EQ(image->drawStyle(), nullptr);
    EXPECT_TRUE(view->needsUpdate());
    VylUITheme::releaseCurrent();
}

}  // namespace
