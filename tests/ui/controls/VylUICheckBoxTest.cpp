/*
 * Tests VylUICheckBox: what setChecked answers, toggling by click, the per-state images a current
 * theme provides, their layout in a row and the styles a theme chooses by state. CheckBoxes
 * extends ClickScreen with a texture and vertex-array data that makeTheme installs as the checked
 * and unchecked images, and ClickScreen's TearDown drops the current theme after each test. A box
 * built while no theme is current gets no images, so makeTheme runs before the boxes are created.
 */
#include <gtest/gtest.h>

#include "graphics3d/styles/VylDrawStyle.h"
#include "graphics3d/textures/VylTexture.h"
#include "graphics3d/vertexarrays/VylVertexArrayData.h"
#include "ui/controls/ClickScreen.h"
#include "ui/controls/VylUICheckBox.h"
#include "ui/labels/VylUILabel.h"
#include "ui/text/BlockFont.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/views/VylUIImage.h"

namespace {

// Label and images both asked for; without a current theme only the label appears.
constexpr uint8_t kBoth = VylUICheckBox::HasLabel | VylUICheckBox::HasImages;

// Probe for listen: 1 when the box is checked at the moment its action runs.
int32_t checkedState(VylUICheckBox* box)
{
    return box->isChecked() ? 1 : 0;
}

class CheckBoxes : public ClickScreen {
protected:
    // A theme, current from now on, whose checked image is a texture and
    // whose unchecked one is vertex-array data.
    VylUITheme* makeTheme()
    {
        auto* theme = new VylUITheme();
        theme->setImage(VylUITheme::CheckBoxCheckedImage, texture.get());
        theme->setImage(VylUITheme::CheckBoxUncheckedImage, vectors.get());
        theme->makeCurrent();
        // The pointer is returned after this release and used while the theme stays current, up to
        // TearDown's releaseCurrent.
        VylObject::releaseObject(theme);
        return theme;
    }
    VylUIView* checkedImage(VylUICheckBox* box) { return box->viewWithTag(VylUICheckBox::TagCheckedImage); }
    VylUIView* uncheckedImage(VylUICheckBox* box) { return box->viewWithTag(VylUICheckBox::TagUncheckedImage); }

    VylRef<VylTexture> texture{new VylTexture()};
    VylRef<VylVertexArrayData> vectors{new VylVertexArrayData()};
};

TEST_F(CheckBoxes, SetCheckedAnswersWhatChanged)
{
    VylRef<VylUICheckBox> box(new VylUICheckBox(VylUICheckBox::HasLabel));
    struct Step {
        int32_t value;
        int32_t answer;
        bool checked;
    };
    // Answers 2 when an unchecked box becomes checked, 1 when a checked one becomes unchecked and
    // 0 when nothing changes: 7 on a checked box and -1 on an unchecked one both answer 0.
    const Step steps[] = {{1, 2, true}, {1, 0, true}, {7, 0, true}, {0, 1, false}, {0, 0, false}, {-1, 0, false}};
    for (const Step& step : steps) {
        // Clears the flag so each step sees only the update its own call asked for.
        box->setNeedsUpdate(false);
        EXPECT_EQ(box->setChecked(step.value), step.answer);
        EXPECT_EQ(box->isChecked(), step.checked);
        EXPECT_EQ(box->needsUpdate(), step.answer != 0);
    }
}

TEST_F(CheckBoxes, WithoutACurrentThemeThereAreNoImagesButClicksStillToggle)
{
    VylUICheckBox* box = add(new VylUICheckBox(kBoth, 0));
    const VylRect2F frame(0, 0, 100, 20);
    box->setFrame(&frame);
    listen<VylUICheckBox>(box, checkedState);
    // Only the label was made: one subview and no checked image.
    EXPECT_EQ(box->subviewCount(), 1u);
    EXPECT_EQ(checkedImage(box), nullptr);

    // Asking for an image size without images does nothing.
    layout();
    // Laid out just before, so needsUpdate stays false only if this call does nothing.
    box->setImagesSize(VylSize2F(24, 24));
    EXPECT_FALSE(box->needsUpdate());

    // The action runs after the toggle.
    EXPECT_EQ(click(5, 5), 1);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(click(5, 5), 1);
    EXPECT_FALSE(box->isChecked());
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].probed, 1);
    EXPECT_EQ(reports[1].probed, 0);

    // A release outside is no click: nothing toggles.
    pointer.pointerDown(0, VylPoint2I(5, 5));
    root->mouseDown(0, &pointer);
    pointer.pointerUp(0, VylPoint2I(150, 150));
    root->mouseUp(0, &pointer);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(CheckBoxes, TheCurrentThemeGivesOneImagePerState)
{
    makeTheme();
    VylUICheckBox* box = add(new VylUICheckBox(kBoth, 0));
    ASSERT_EQ(box->subviewCount(), 3u);
    // Both images precede the label.
    EXPECT_EQ(box->subviewAt(2), box->label());
    EXPECT_EQ(checkedImage(box)->kind(), 3);
    EXPECT_EQ(uncheckedImage(box)->kind(), 4);
    // A new box is unchecked, so only the unchecked image shows; setChecked(1) swaps which of the
    // two is hidden.
    EXPECT_TRUE(checkedImage(box)->isHidden());
    EXPECT_FALSE(uncheckedImage(box)->isHidden());

    box->setChecked(1);
    EXPECT_FALSE(checkedImage(box)->isHidden());
    EXPECT_TRUE(uncheckedImage(box)->isHidden());

    // addImage answers 1 when an image for that tag already exists, and -1 for a tag that is no
    // image tag or for a null source.
    EXPECT_EQ(box->addImage(texture.get(), VylUICheckBox::TagCheckedImage, 1), 1);
    EXPECT_EQ(box->addImage(texture.get(), VylUICheckBox::TagLabel, 1), -1);
    EXPECT_EQ(box->addImage(nullptr, VylUICheckBox::TagCheckedImage, 1), -1);

    // An image added after the label moves before it.
    VylUICheckBox* late = add(new VylUICheckBox(VylUICheckBox::HasLabel, 0));
    // On a box without images it answers 0 and the new image goes before the label, at index 0.
    EXPECT_EQ(late->addImage(vectors.get(), VylUICheckBox::TagUncheckedImage, 1), 0);
    EXPECT_EQ(late->subviewAt(0), uncheckedImage(late));
    EXPECT_EQ(late->subviewAt(1), late->label());

    // Sets both images to 24 x 24 and clears their sizing flags.
    box->setImagesSize(VylSize2F(24, 24));
    EXPECT_EQ(checkedImage(box)->frame().width(), 24.0f);
    EXPECT_EQ(uncheckedImage(box)->frame().height(), 24.0f);
    EXPECT_FALSE(uncheckedImage(box)->hasAnyFlag(VylUIView::SizingBits));
}

TEST_F(CheckBoxes, InARowTheVisibleImageIsSquareWithAGapBeforeTheLabel)
{
    makeTheme();
    VylRef<VylFont> font(blockfont::make());
    // The checks below read margins as left then right: in a row the gap is to the right of the
    // image and in a reversed row to its left. Widths add up to 100: 20 + 8 + 72 with the font, 20
    // + 4 + 76 without.
    struct Case {
        const char* name;
        uint32_t flags;
        bool withFont;
        VylMargins4F margins;
        float imageWidth;
        float labelWidth;
    };
    // 100 x 20; the gap is half the 16-pixel line, or 4 without a font.
    const Case cases[] = {
        {"row", VylUIView::Row, true, VylMargins4F(0, 8, 0, 0), 20, 72},
        {"reverse row", VylUIView::Row | VylUIView::Reverse, true, VylMargins4F(8, 0, 0, 0), 20, 72},
        {"row without a font", VylUIView::Row, false, VylMargins4F(0, 4, 0, 0), 20, 76},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VylUICheckBox* box = add(new VylUICheckBox(kBoth, c.flags));
        const VylRect2F frame(0, 0, 100, 20);
        box->setFrame(&frame);
        if (c.withFont) {
            box->labelForChange()->setFont(font.get());
        }
        layout();
        // The box is unchecked, so the unchecked image is the visible one measured here.
        VylUIView* image = uncheckedImage(box);
        EXPECT_EQ(image->marginLeft(), c.margins.left());
        EXPECT_EQ(image->marginRight(), c.margins.right());
        EXPECT_EQ(image->frame().width(), c.imageWidth);
        EXPECT_EQ(image->frame().height(), 20.0f);
        EXPECT_EQ(box->label()->frame().width(), c.labelWidth);
        // Taken out so the next case's box is laid out alone.
        root->removeSubview(box);
    }
}

TEST_F(CheckBoxes, AThemeChoosesTextAndImageStylesByState)
{
    VylUITheme* theme = makeTheme();
    VylRef<VylDrawTextStyle> checkedText(new VylDrawTextStyle());
    VylRef<VylDrawTextStyle> labelText(new VylDrawTextStyle());
    VylRef<VylDrawStyle> uncheckedImage(new VylDrawStyle());
    VylRef<VylDrawStyle> image(new VylDrawStyle());
    VylRef<VylDrawStyle> background(new VylDrawStyle());
    theme->setStyle(VylUITheme::CheckBoxTextChecked, checkedText.get());
    theme->setStyle(VylUITheme::LabelText, labelText.get());
    theme->setStyle(VylUITheme::CheckBoxImageUnchecked, uncheckedImage.get());
    theme->setStyle(VylUITheme::Image, image.get());

    VylUICheckBox* box = add(new VylUICheckBox(kBoth, 0));
    box->setDrawStyle(background.get());
    // The theme has no check-box background, and applying it clears the background set just
    // before, leaving nullptr.
    box->applyTheme(theme, true);
    EXPECT_EQ(box->drawStyle(), nullptr);
    // Unchecked, with only a checked text style: that one.
    EXPECT_EQ(box->label()->textStyle(), checkedText.get());
    // Both images take the unchecked image style, the only one there is.
    EXPECT_EQ(static_cast<VylUIImage*>(this->checkedImage(box))->imageStyle(), uncheckedImage.get());
    // this-> is needed because the local uncheckedImage style hides the fixture's method of that
    // name.
    EXPECT_EQ(static_cast<VylUIImage*>(this->uncheckedImage(box))->imageStyle(), uncheckedImage.get());

    // With the state styles gone, the label falls back to LabelText and the images to the plain
    // Image style.
    theme->setStyle(VylUITheme::CheckBoxTextChecked, nullptr);
    theme->setStyle(VylUITheme::CheckBoxImageUnchecked, nullptr);
    box->applyTheme(theme, true);
    EXPECT_EQ(box->label()->textStyle(), labelText.get());
    EXPECT_EQ(static_cast<VylUIImage*>(this->checkedImage(box))->imageStyle(), image.get());
}

}  // namespace
