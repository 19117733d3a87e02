/*
 * Tests VylUICycleButton: clicks that step through the items and wrap, the clamping of select, and
 * the image a current theme provides, with its layout and styles. The helpers read the selected
 * index and the label's text converted to 8-bit text, which is empty when there is no label or no
 * text.
 */
#include <gtest/gtest.h>

#include <string>

#include "graphics3d/styles/VylDrawStyle.h"
#include "graphics3d/textures/VylTexture.h"
#include "ui/controls/ClickScreen.h"
#include "ui/controls/VylUICycleButton.h"
#include "ui/labels/VylUILabel.h"
#include "ui/text/BlockFont.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/text/VylStringU16.h"
#include "ui/views/VylUIImage.h"

namespace {

int32_t selected(VylUICycleButton* button)
{
    return button->selectedIndex();
}

std::string shown(VylUICycleButton* button)
{
    const VylStringU16* text = button->label() ? button->label()->text() : nullptr;
    return text ? text->toText8(0) : std::string();
}

using CycleButtons = ClickScreen;

TEST_F(CycleButtons, ClicksSelectTheNextItemAndWrap)
{
    VylUICycleButton* button = add(new VylUICycleButton());
    const VylRect2F frame(0, 0, 100, 20);
    button->setFrame(&frame);
    listen<VylUICycleButton>(button, selected);
    // Each addItem answers 0, and the first item shows as soon as it is added.
    EXPECT_EQ(button->addItem("A", 0), 0);
    EXPECT_EQ(button->addItem("B", 0), 0);
    EXPECT_EQ(button->addItem("C", 0), 0);
    EXPECT_EQ(shown(button), "A");

    // Three items, starting at index 0: each click moves on by one, so after 2 the next click
    // gives 0.
    const int32_t expected[] = {1, 2, 0, 1};
    for (int32_t index : expected) {
        EXPECT_EQ(click(50, 10), 1);
        EXPECT_EQ(button->selectedIndex(), index);
        EXPECT_EQ(shown(button), std::string(1, char('A' + index)));
        // The probe runs inside the action, so it sees the index after the move.
        EXPECT_EQ(reports.back().probed, index);
    }
    EXPECT_EQ(reports.size(), 4u);
}

TEST_F(CycleButtons, SelectionIsClampedToTheItems)
{
    VylRef<VylUICycleButton> button(new VylUICycleButton());
    EXPECT_EQ(button->selectedIndex(), -1);
    // Without items select answers -1 and leaves both the label's text and the update flag alone.
    EXPECT_EQ(button->select(3), -1);
    button->labelForChange()->setText("kept", 0);
    button->setNeedsUpdate(false);
    EXPECT_EQ(button->select(0), -1);
    EXPECT_EQ(shown(button.get()), "kept");
    EXPECT_FALSE(button->needsUpdate());

    for (const char* item : {"A", "B", "C"}) {
        button->addItem(item, 0);
    }
    struct Case {
        int32_t asked;
        int32_t answer;
    };
    // Requests out of range are clamped: 7 to the last index 2, and -3 to 0; selecting the current
    // index again answers it unchanged.
    for (const Case& c : {Case{7, 2}, Case{-3, 0}, Case{1, 1}, Case{1, 1}}) {
        EXPECT_EQ(button->select(c.asked), c.answer);
        EXPECT_EQ(shown(button.get()), std::string(1, char('A' + c.answer)));
    }
    button->releaseItems();
    EXPECT_EQ(button->itemCount(), 0u);
}

TEST_F(CycleButtons, ARowWithTheThemesImageBeforeTheLabel)
{
    VylRef<VylTexture> texture(new VylTexture());
    auto* theme = new VylUITheme();
    theme->setImage(VylUITheme::CycleButtonPicture, texture.get());
    VylRef<VylDrawStyle> background(new VylDrawStyle());
    VylRef<VylDrawTextStyle> labelText(new VylDrawTextStyle());
    VylRef<VylDrawStyle> picture(new VylDrawStyle());
    theme->setStyle(VylUITheme::CycleButtonBackground, background.get());
    theme->setStyle(VylUITheme::LabelText, labelText.get());
    theme->setStyle(VylUITheme::CycleButtonImage, picture.get());
    VylObject::releaseObject(theme);
    // No makeCurrent call is made here, yet the new theme is expected to be current.
    ASSERT_EQ(VylUITheme::current(), theme);

    VylUICycleButton* button = add(new VylUICycleButton());
    EXPECT_TRUE(button->hasAllFlags(VylUICycleButton::kOwnFlags));
    ASSERT_NE(button->image(), nullptr);
    EXPECT_EQ(button->image()->texture(), texture.get());
    EXPECT_EQ(button->subviewAt(0), button->image());
    // setImage answers 1 when the image already exists and -1 for a null texture.
    EXPECT_EQ(button->setImage(texture.get(), 1), 1);
    EXPECT_EQ(button->setImage(nullptr, 1), -1);

    // The image is 0.8 of the 16-pixel line square with half that after it.
    VylRef<VylFont> font(blockfont::make());
    button->labelForChange()->setFont(font.get());
    const VylRect2F frame(0, 0, 100, 30);
    button->setFrame(&frame);
    layout();
    // side is 16 x 0.8 = 12.8, so the gap after it is 6.4, its top is (30 - 12.8) / 2 = 8.6, the
    // label starts at 19.2 and, once settled, is 100 - 19.2 = 80.8 wide.
    const float side = 16.0f * 0.8f;
    EXPECT_FLOAT_EQ(button->image()->frame().width(), side);
    EXPECT_FLOAT_EQ(button->image()->frame().height(), side);
    EXPECT_FLOAT_EQ(button->image()->marginRight(), side * 0.5f);
    EXPECT_FLOAT_EQ(button->image()->frame().y(), (30.0f - side) * 0.5f);
    EXPECT_FLOAT_EQ(button->label()->frame().x(), side * 1.5f);
    // The label's width takes the image's outer width before this layout
    // sized the image; the next layout of the button settles it.
    EXPECT_FLOAT_EQ(button->label()->frame().width(), 100.0f);
    button->setNeedsUpdate(true);
    layout();
    EXPECT_FLOAT_EQ(button->label()->frame().width(), 100.0f - side * 1.5f);

    // The cycle button's own background and image styles win, while the label takes the plain
    // LabelText style.
    button->applyTheme(VylUITheme::current(), true);
    EXPECT_EQ(button->drawStyle(), background.get());
    EXPECT_EQ(button->label()->textStyle(), labelText.get());
    EXPECT_EQ(button->image()->imageStyle(), picture.get());
}

}  // namespace
