#include <gtest/gtest.h>

#include "math/VylColor4F.h"
#include "ui/UIScreenGL.h"
#include "ui/edit/VylUIEditText.h"
#include "ui/text/BlockFont.h"
#include "ui/text/VylDrawTextStyle.h"

// Edit texts drawn on the offscreen screen in the block font (solid letter
// boxes 16 high, "a" 8 wide, the space 4 and clear), in red.
namespace {

class EditTextDrawing : public UIScreenGL {
protected:
    void TearDown() override
    {
        VylUIView::setFocusedView(nullptr);
        UIScreenGL::TearDown();
    }
    bool isRed(int x, int y) const { return at(x, y) == Rgba{255, 0, 0, 255}; }

    VylRef<VylFont> font{blockfont::make()};
    VylRef<VylDrawTextStyle> red{new VylDrawTextStyle(VylDrawStyle::FillFlat, VylColor4F(1, 0, 0, 1), 0)};
};

TEST_F(EditTextDrawing, TheFocusedCursorAndTheTextScrollToTheEnd)
{
    VylRef<VylUIView> root(new VylUIView(VylRect2F(0, 0, 64, 64)));
    auto* edit = new VylUIEditText(VylRect2F(0, 8, 40, 16));
    root->addSubview(edit);
    VylObject::releaseObject(edit);
    edit->setFont(font.get());
    edit->setTextStyle(red.get());
    edit->setMaxLength(20);
    edit->setText("a          ", 0);

    // Unfocused, with the cursor at the start: the "a" at 0..7, no cursor.
    while (root->updateTree()) {
    }
    root->drawTree(nullptr, nullptr, VylUIView::StateNormal);
    EXPECT_TRUE(isRed(2, 16));
    EXPECT_FALSE(isRed(9, 16));

    // Focused at the end: 48 pixels of text and the 2-pixel cursor in 40
    // scroll by 10, so the "a" leaves and the cursor sits at 38..39.
    clear();
    VylUIView::setFocusedView(edit);
    edit->setCursorIndex(11);
    while (root->updateTree()) {
    }
    root->drawTree(nullptr, nullptr, VylUIView::StateNormal);
    EXPECT_FALSE(isRed(2, 16));
    EXPECT_TRUE(isRed(38, 8));
    EXPECT_TRUE(isRed(39, 23));
    EXPECT_FALSE(isRed(37, 16));
    EXPECT_FALSE(isRed(40, 16));
}

}  // namespace
