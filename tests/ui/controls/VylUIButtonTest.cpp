/*
 * Tests how VylUIButton builds, orders, lays out and styles its image and label subviews, using
 * the ClickScreen fixture's root view, layout and click helpers. The cases cover the order of the
 * parts, stretching by direction, image sizing, a texture replacing other pictures, the VylUIKit
 * factory and applying a theme. Buttons added to the root inside a loop are removed at the end of
 * each step, so every case is laid out on its own.
 */
#include <gtest/gtest.h>

#include "graphics3d/styles/VylDrawStyle.h"
#include "graphics3d/textures/VylTexture.h"
#include "ui/controls/ClickScreen.h"
#include "ui/controls/VylUIButton.h"
#include "ui/controls/VylUIKitFactory.h"
#include "ui/labels/VylUILabel.h"
#include "ui/text/BlockFont.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/text/VylStringU16.h"
#include "ui/views/VylUIBitmapImage.h"
#include "ui/views/VylUIVectorImage.h"

namespace {

using Buttons = ClickScreen;

// Gives (-1, -1, -1, -1) for a missing view, so a case can expect "no such part" as an ordinary
// rectangle.
VylRect2F frameOf(const VylUIView* view)
{
    return view ? view->frame() : VylRect2F(-1, -1, -1, -1);
}

TEST_F(Buttons, TheImageComesBeforeTheLabel)
{
    VylRef<VylUIButton> both(new VylUIButton(VylUIButton::PartLabel | VylUIButton::PartImage, 0));
    ASSERT_EQ(both->subviewCount(), 2u);
    EXPECT_EQ(both->subviewAt(0)->tag(), uint32_t(VylUIButton::TagImage));
    EXPECT_EQ(both->subviewAt(1)->tag(), uint32_t(VylUIButton::TagLabel));
    EXPECT_TRUE(both->label()->clipsChildren());

    // An image added after the label moves in front of it.
    VylRef<VylUIButton> later(new VylUIButton(VylUIButton::PartLabel, 0));
    // The first call answers 0 and the second 1; the refCount check below shows the button still
    // holds only one reference to its image.
    EXPECT_EQ(later->addImage(nullptr, VylUIImage::KeepAspect), 0);
    EXPECT_EQ(later->addImage(nullptr, VylUIImage::KeepAspect), 1);
    EXPECT_EQ(later->subviewAt(0)->tag(), uint32_t(VylUIButton::TagImage));
    EXPECT_EQ(later->parts(), VylUIButton::PartLabel | VylUIButton::PartImage);
    EXPECT_EQ(later->image()->refCount(), 1);
}

TEST_F(Buttons, PartsStretchByTheButtonsDirection)
{
    // By the case names, parts 1 is the label alone, 2 the image alone and 3 both. In a row the
    // image is a square of the 40-pixel height and the label takes the other 160; in a column the
    // label takes the 16-pixel line at the bottom and the image the 84 above it; with neither
    // direction both frames stay zero.
    struct Case {
        const char* name;
        uint32_t flags;
        uint16_t parts;
        VylRect2F image;
        VylRect2F label;
    };
    // The font's line is 16 high; the button is 200 x 40 (a column 200 x 100).
    const Case cases[] = {
        {"row", VylUIView::Row, 3, VylRect2F(0, 0, 40, 40), VylRect2F(40, 0, 160, 40)},
        {"reverse row", VylUIView::Row | VylUIView::Reverse, 3, VylRect2F(160, 0, 40, 40), VylRect2F(0, 0, 160, 40)},
        {"column", VylUIView::Column, 3, VylRect2F(0, 0, 200, 84), VylRect2F(0, 84, 200, 16)},
        {"neither", 0, 3, VylRect2F(0, 0, 0, 0), VylRect2F(0, 0, 0, 0)},
        {"label alone", VylUIView::Row, 1, VylRect2F(-1, -1, -1, -1), VylRect2F(0, 0, 200, 40)},
        {"image alone", VylUIView::Column, 2, VylRect2F(0, 0, 200, 100), VylRect2F(-1, -1, -1, -1)},
    };
    VylRef<VylFont> font(blockfont::make());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Column cases use a 100-high button, so the image's 100 - 16 = 84 differs clearly from
        // the row's 40.
        const float height = (c.flags & VylUIView::Column) ? 100.0f : 40.0f;
        VylUIButton* button = add(new VylUIButton(VylRect2F(0, 0, 200, height), c.parts, c.flags));
        if (button->label()) {
            button->label()->setFont(font.get());
        }
        layout();
        // The streamed width is printed only when the comparison fails.
        EXPECT_TRUE(frameOf(button->image()).equals(&c.image)) << frameOf(button->image()).width();
        EXPECT_TRUE(frameOf(button->label()).equals(&c.label)) << frameOf(button->label()).width();
        // Taken out so the next case's layout does not include this button.
        root->removeSubview(button);
    }
}

TEST_F(Buttons, ImageSizeAppliesOnlyToAnExistingImage)
{
    VylUIButton* plain = add(new VylUIButton(VylRect2F(0, 0, 100, 40), VylUIButton::PartLabel, VylUIView::Row));
    layout();
    // The button was laid out just before, so needsUpdate stays false only if setImageSize on a
    // label-only button changes nothing.
    plain->setImageSize(VylSize2F(24, 24));
    EXPECT_EQ(plain->image(), nullptr);
    EXPECT_FALSE(plain->needsUpdate());

    VylUIButton* both = add(new VylUIButton(VylRect2F(0, 0, 100, 40), 3, VylUIView::Row));
    both->setImageSize(VylSize2F(24, 24));
    layout();
    // A set image size clears the image's sizing flags, so in the 100-wide row the image is 24
    // wide and the label starts at 24 with 100 - 24 = 76 left.
    EXPECT_FALSE(both->image()->hasAnyFlag(VylUIView::SizingBits));
    EXPECT_EQ(both->image()->frame().width(), 24.0f);
    EXPECT_EQ(both->label()->frame().x(), 24.0f);
    EXPECT_EQ(both->label()->frame().width(), 76.0f);
}

TEST_F(Buttons, ATextureReplacesAnyOtherPicture)
{
    VylRef<VylTexture> texture(new VylTexture());
    VylUIButton* button = add(new VylUIButton(VylRect2F(0, 0, 100, 40), VylUIButton::PartLabel, VylUIView::Row));
    button->setImageTexture(texture.get());
    ASSERT_NE(button->image(), nullptr);
    EXPECT_EQ(button->image()->texture(), texture.get());
    EXPECT_EQ(button->subviewAt(0), button->image());

    // A picture of another kind in the image's place makes way for a bitmap.
    button->removeSubview(button->image());
    auto* vector = new VylUIVectorImage();
    vector->setTag(VylUIButton::TagImage);
    button->addSubview(vector);
    // Drops the creation reference once the button has taken the view.
    VylObject::releaseObject(vector);
    button->setImageTexture(texture.get());
    ASSERT_NE(button->image(), nullptr);
    EXPECT_EQ(button->image()->kind(), VylUIBitmapImage::KindBitmapImage);
    EXPECT_EQ(button->subviewCount(), 2u);
}

TEST_F(Buttons, TheFactoryBuildsAClickableStyledButton)
{
    VylRef<VylDrawStyle> background(new VylDrawStyle());
    VylRef<VylDrawTextStyle> text(new VylDrawTextStyle());
    VylRef<VylFont> font(blockfont::make());
    VylRef<VylTexture> texture(new VylTexture());

    // Without parts a button still reports its clicks.
    VylUIButton* bare = VylUIKit::createButton("ignored", 0, nullptr, VylSize2F(50, 20), 0, 0, target.get(), nullptr,
                                               background.get(), text.get(), font.get());
    ASSERT_NE(bare, nullptr);
    add(bare);
    // The probe counts subviews at the moment of the click: 0 shows that parts 0 made neither
    // label nor image. The listener answers 5, and the release answers 1.
    listen<VylUIButton>(bare, [](VylUIButton* b) { return int32_t(b->subviewCount()); });
    EXPECT_EQ(click(10, 10), 1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].event, VylUIControl::EventClick);
    EXPECT_EQ(reports[0].probed, 0);
    EXPECT_EQ(bare->drawStyle(), background.get());

    // Parts 3 in a row, with no background style: the label gets the font, the text style and the
    // three units of "abc", and the image from the texture gets the stretch sizing bits.
    VylUIButton* full = VylUIKit::createButton("abc", 0, texture.get(), VylSize2F(80, 20), 3, VylUIView::Row,
                                               target.get(), nullptr, nullptr, text.get(), font.get());
    ASSERT_NE(full, nullptr);
    add(full);
    EXPECT_EQ(full->frame().width(), 80.0f);
    EXPECT_EQ(full->label()->font(), font.get());
    EXPECT_EQ(full->label()->textStyle(), text.get());
    EXPECT_EQ(full->label()->text()->unitCount(), 3u);
    EXPECT_EQ(full->image()->texture(), texture.get());
    EXPECT_EQ(full->image()->flags() & VylUIView::SizingBits, uint32_t(VylUIView::StretchBits));
}

TEST_F(Buttons, AThemeStylesTheButtonAndItsParts)
{
    VylRef<VylUITheme> theme(new VylUITheme());
    VylRef<VylDrawStyle> background(new VylDrawStyle());
    VylRef<VylDrawStyle> labelBackground(new VylDrawStyle());
    VylRef<VylDrawTextStyle> labelText(new VylDrawTextStyle());
    VylRef<VylDrawTextStyle> buttonText(new VylDrawTextStyle());
    VylRef<VylDrawStyle> image(new VylDrawStyle());
    VylRef<VylDrawStyle> main(new VylDrawStyle());
    theme->setStyle(VylUITheme::MainBackground, main.get());
    theme->setStyle(VylUITheme::ButtonBackground, background.get());
    theme->setStyle(VylUITheme::LabelBackground, labelBackground.get());
    theme->setStyle(VylUITheme::LabelText, labelText.get());
    theme->setStyle(VylUITheme::Image, image.get());

    // Parts 3 gives both label and image; extra is a plain subview, which takes the theme's main
    // background.
    VylUIButton* button = add(new VylUIButton(VylRect2F(0, 0, 100, 40), 3, VylUIView::Column));
    auto* extra = new VylUIView();
    button->addSubview(extra);
    VylObject::releaseObject(extra);
    button->applyTheme(theme.get(), true);
    EXPECT_EQ(button->drawStyle(), background.get());
    EXPECT_EQ(button->label()->drawStyle(), labelBackground.get());
    // Without a button text the label's text style is the theme's label text.
    EXPECT_EQ(button->label()->textStyle(), labelText.get());
    EXPECT_EQ(button->image()->imageStyle(), image.get());
    EXPECT_EQ(extra->drawStyle(), main.get());

    // Once ButtonText is set, a second apply gives the label that style instead of LabelText.
    theme->setStyle(VylUITheme::ButtonText, buttonText.get());
    button->applyTheme(theme.get(), false);
    EXPECT_EQ(button->label()->textStyle(), buttonText.get());
    // A null theme leaves the styles already applied in place.
    button->applyTheme(nullptr, true);
    EXPECT_EQ(button->drawStyle(), background.get());
}

}  // namespace
