/*
 * Draws one button with a label three times (normal, pressed, then normal again after release) and
 * checks three pixels: the background, the glyph and a point outside the button. The background
 * and text styles each carry a pressed sub-style with a different colour, so a colour change in
 * the text shows that the button's pressed state reached its label. The button is laid out once by
 * repeated update passes before any drawing.
 */
#include <gtest/gtest.h>

#include "core/VylPointerInput.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "math/VylColor4F.h"
#include "ui/UIScreenGL.h"
#include "ui/controls/VylUIButton.h"
#include "ui/labels/VylUILabel.h"
#include "ui/text/BlockFont.h"
#include "ui/text/VylDrawTextStyle.h"

// A pressed button hands its state to its label: background and text both
// take their pressed styles, on screen.
namespace {

using ButtonDrawing = UIScreenGL;

TEST_F(ButtonDrawing, ThePressedStateReachesTheLabel)
{
    VylRef<VylFont> font(blockfont::make());
    VylRef<VylDrawStyle> background(new VylDrawStyle(VylDrawStyle::FillFlat, VylColor4F(0, 1, 0, 1)));
    background->stateStyleCreate(VylDrawStyle::StatePressed)->setColor(VylDrawStyle::ColorMain, VylColor4F(1, 0, 0, 1));
    VylRef<VylDrawTextStyle> text(new VylDrawTextStyle(VylDrawStyle::FillFlat, VylColor4F(1, 1, 1, 1), 0));
    text->stateStyleCreate(VylDrawStyle::StatePressed)->setColor(VylDrawStyle::ColorMain, VylColor4F(0, 0, 1, 1));

    // The button is 40 x 20 at (4, 4), so it covers x 4 to 43 and y 4 to 23; (30, 10) is
    // background, and (50, 10) lies outside and must stay black.
    VylRef<VylUIButton> button(new VylUIButton(VylRect2F(4, 4, 40, 20), VylUIButton::PartLabel, VylUIView::Row));
    button->setDrawStyle(background.get());
    VylUILabel* label = button->labelForChange();
    label->setFont(font.get());
    label->setTextStyle(text.get());
    label->setText("a", 0);
    for (int pass = 0; pass < VylUIView::MaxUpdatePasses && button->updateTree(); ++pass) {
    }
    // The label fills the button; "a" sits at its left, centred: rows 6 to 21.
    struct Look {
        const char* name;
        Rgba background;
        Rgba text;
    };
    const Look normal{"normal", {0, 255, 0, 255}, {255, 255, 255, 255}};
    const Look pressed{"pressed", {255, 0, 0, 255}, {0, 0, 255, 255}};

    VylPointerInput pointer;
    // The press happens only on the pressed look, and the release only while the button is still
    // pressed, so the final normal pass checks the state after a full click.
    for (const Look* look : {&normal, &pressed, &normal}) {
        SCOPED_TRACE(look->name);
        if (look == &pressed) {
            pointer.pointerDown(0, VylPoint2I(20, 10));
            button->mouseDown(0, &pointer);
        } else if (button->state() == VylUIControl::StatePressed) {
            pointer.pointerUp(0, VylPoint2I(20, 10));
            button->mouseUp(0, &pointer);
        }
        clear();
        // The state passed here is always StateNormal, so the pressed colours can only come from
        // the press itself.
        button->drawTree(nullptr, nullptr, VylUIView::StateNormal);
        EXPECT_EQ(at(30, 10), look->background);
        EXPECT_EQ(at(6, 14), look->text);
        EXPECT_EQ(at(50, 10), (Rgba{0, 0, 0, 255}));
    }
}

}  // namespace
