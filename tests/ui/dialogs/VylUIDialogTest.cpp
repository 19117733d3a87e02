/*
 * Exercises dialogs on a 100 x 100 root: the stacking and centring of message, content and button
 * row; the minimum width and widening for long text; close() finding the enclosing dialog;
 * replacing the content view; reading an input dialog's text; and theming. SetUp fixes the pixel
 * scale and screen size. Each layout test adds its message and buttons, then gives them the block
 * font through giveFonts before uitree::settle lays the tree out. Clicks records the tag and event
 * of every button action it receives.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/VylDeviceInfo.h"
#include "core/VylPointerInput.h"
#include "ui/UITree.h"
#include "ui/controls/VylUIButton.h"
#include "ui/dialogs/VylUIDialog.h"
#include "ui/dialogs/VylUIInputDialog.h"
#include "ui/edit/EditKeys.h"
#include "ui/edit/VylUIEditText.h"
#include "ui/labels/VylUILabel.h"
#include "ui/text/BlockFont.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/theme/VylUITheme.h"
#include "graphics3d/styles/VylDrawStyle.h"

// Dialogs on a display of 100 x 100 units, in the block font ("a" 8 wide,
// the space 4, lines 16 high).
namespace {

// Target whose member records the sender's tag and the event of each action, answering 1.
class Clicks : public VylObject {
public:
    int32_t onClick(VylUIControl* control, uint16_t event, void*)
    {
        tags.push_back(control->tag());
        events.push_back(event);
        return 1;
    }
    std::vector<uint32_t> tags;
    std::vector<uint16_t> events;
};

class Dialogs : public ::testing::Test {
protected:
    // Pixel scale 1 keeps units equal to pixels, so the expected positions below are plain unit
    // counts.
    void SetUp() override
    {
        VylDeviceInfo::instance()->setPixelScale(1.0f);
        VylDeviceInfo::instance()->setScreenSize(100, 100);
    }

    // Fonts for the message and every button.
    void giveFonts(VylUIDialog* dialog)
    {
        // A dialog without a message has no label to give a font to.
        if (dialog->messageLabel()) {
            dialog->messageLabelForChange()->setFont(font.get());
        }
        // Only buttons that already exist get the font, so buttons must be added before this call.
        for (uint32_t i = 0; i < dialog->buttonCount(); ++i) {
            dialog->buttonAt(i)->labelForChange()->setFont(font.get());
        }
    }

    // The root matches the 100 x 100 screen, so the dialogs centre within 100.
    VylRef<VylUIView> root{new VylUIView(VylRect2F(0, 0, 100, 100))};
    VylRef<VylFont> font{blockfont::make()};
    VylRef<Clicks> clicks{new Clicks()};
};

TEST_F(Dialogs, MessageContentAndButtonsStackInACentredBox)
{
    auto* dialog = uitree::adopt(root.get(), new VylUIDialog());
    dialog->setMessage("a", 0);
    auto* content = new VylUIView(VylRect2F(0, 0, 10, 10));
    dialog->setContentView(content);
    VylObject::releaseObject(content);
    dialog->addButton("a", 0, 7, clicks.get(), &Clicks::onClick);
    dialog->addButton("b", 0, 8, nullptr, nullptr);
    giveFonts(dialog);
    uitree::settle(root.get());
    // Two buttons of 48 and 49 with their margins: the widest the dialog gets.
    EXPECT_FLOAT_EQ(dialog->frame().width(), 68.0f);
    // (100 - 68) / 2 puts the left edge at 16.
    EXPECT_FLOAT_EQ(dialog->x(), 16.0f);
    // The dialog's vertical middle sits at 50, the middle of the root.
    EXPECT_FLOAT_EQ(dialog->y() + dialog->frame().height() / 2, 50.0f);
    EXPECT_FLOAT_EQ(dialog->messageLabel()->y(), 0.0f);
    EXPECT_FLOAT_EQ(dialog->messageLabel()->outerHeight(), 16.0f);
    // The message's 16 plus a 6 gap places the content at 22; the content's 10 plus another 6
    // places the button row at 38.
    EXPECT_FLOAT_EQ(content->y(), 22.0f);
    EXPECT_FLOAT_EQ(dialog->buttonRow()->y(), 38.0f);

    ASSERT_EQ(dialog->buttonCount(), 2u);
    // An index past the count gives null.
    EXPECT_EQ(dialog->buttonAt(2), nullptr);
    EXPECT_EQ(dialog->buttonAt(0)->tag(), 7u);
    EXPECT_EQ(dialog->buttonAt(0)->eventMask(), VylUIControl::EventClick);
    // A button added without a target keeps none.
    EXPECT_EQ(dialog->buttonAt(1)->target(), nullptr);
    // The action is sent directly, without a pointer, and reaches Clicks with the button's tag 7.
    dialog->buttonAt(0)->sendAction(VylUIControl::EventClick, nullptr);
    EXPECT_EQ(clicks->tags, (std::vector<uint32_t>{7}));
    // Buttons sit side by side, each inside its margins.
    EXPECT_GT(dialog->buttonAt(1)->x(), dialog->buttonAt(0)->outerMaxX() - 1.0f);
}

TEST_F(Dialogs, AShortMessageKeepsTheMinimumWidthAndATallOneWidensTheDialog)
{
    auto* short1 = uitree::adopt(root.get(), new VylUIDialog());
    short1->setMessage("a", 0);
    giveFonts(short1);
    uitree::settle(root.get());
    // A single "a" is 8 wide, so the dialog stays at its minimum of 40 and is 24 high.
    EXPECT_FLOAT_EQ(short1->frame().width(), 40.0f);
    EXPECT_FLOAT_EQ(short1->frame().height(), 24.0f);
    // (100 - 40) / 2 = 30.
    EXPECT_FLOAT_EQ(short1->x(), 30.0f);

    auto* dialog = uitree::adopt(root.get(), new VylUIDialog());
    dialog->setMessage("a a a a a a a a a a a a", 0);
    giveFonts(dialog);
    // The message wraps anew at the new width in the frame after the widening.
    uitree::settle(root.get());
    uitree::settle(root.get());
    // 32 wide, the twelve words make four lines, 64 high: widened to 60.
    EXPECT_FLOAT_EQ(dialog->frame().width(), 60.0f);
    // The label is 52 wide, 8 less than the dialog.
    EXPECT_FLOAT_EQ(dialog->messageLabel()->frame().width(), 52.0f);
    // At 52 a line holds four words, because 4 × 8 + 3 × 4 = 44 and a fifth word would reach 56,
    // so twelve words make three lines of 16.
    EXPECT_FLOAT_EQ(dialog->messageLabel()->frame().height(), 48.0f);
}

TEST_F(Dialogs, CloseFindsTheDialogAroundAView)
{
    VylRef<VylUIView> loose(new VylUIView());
    // A view with no dialog around it, and null, both give -1.
    EXPECT_EQ(VylUIDialog::close(loose.get()), -1);
    EXPECT_EQ(VylUIDialog::close(nullptr), -1);

    auto* dialog = uitree::adopt(root.get(), new VylUIDialog());
    dialog->addButton("a", 0, 1, nullptr, nullptr);
    // 1 means the dialog was found and taken out of its parent, which leaves the root empty.
    EXPECT_EQ(VylUIDialog::close(dialog->buttonAt(0)), 1);
    EXPECT_EQ(root->subviewCount(), 0u);

    // Without a parent the caller's reference goes.
    auto* alone = new VylUIDialog();
    // The extra retain keeps the dialog alive after close() drops a reference, so the count of 1
    // can be read before the last release.
    alone->retain();
    EXPECT_EQ(VylUIDialog::close(alone), 0);
    EXPECT_EQ(alone->refCount(), 1);
    VylObject::releaseObject(alone);
}

// Closes the dialog around the clicked button and answers 0, so the
// release goes on to the button's siblings.
class Closer : public VylObject {
public:
    // Keeps close()'s answer for the test, then returns 0.
    int32_t onClick(VylUIControl* control, uint16_t, void*)
    {
        closed = VylUIDialog::close(control);
        return 0;
    }
    int32_t closed = 0;
};

TEST_F(Dialogs, AButtonThatClosesItsDialogLetsTheReleaseFinish)
{
    VylRef<Closer> closer(new Closer());
    auto* dialog = uitree::adopt(root.get(), new VylUIDialog());
    dialog->addButton("a", 0, 1, nullptr, nullptr);
    dialog->addButton("b", 0, 2, closer.get(), &Closer::onClick);
    giveFonts(dialog);
    uitree::settle(root.get());
    // The weak reference shows whether the dialog was freed once the click finishes.
    VylWeakRef* watch = VylWeakRef::hold(dialog->weakRef());

    const VylUIButton* button = dialog->buttonAt(1);
    const VylPoint2F at = button->absoluteOrigin();
    VylPointerInput pointer;
    // The press lands 2 units inside the button's top left corner.
    pointer.pointerDown(0, VylPoint2I(static_cast<int>(at.x()) + 2, static_cast<int>(at.y()) + 2));
    // Down, then pointer up, then mouseUp on the root makes the click that fires the closing
    // button.
    root->mouseDown(0, &pointer);
    pointer.pointerUp(0, pointer.position());
    // The dialog, its row and the button all outlive the walk through them.
    EXPECT_EQ(root->mouseUp(0, &pointer), 0);
    EXPECT_EQ(closer->closed, 1);
    EXPECT_EQ(root->subviewCount(), 0u);
    // A null target means the dialog was freed once the walk through it was over.
    EXPECT_EQ(VylWeakRef::target(watch), nullptr);
    VylWeakRef::drop(watch);
}

TEST_F(Dialogs, SettingTheSameContentAgainChangesNothing)
{
    VylRef<VylUIDialog> dialog(new VylUIDialog());
    VylRef<VylUIView> content(new VylUIView());
    dialog->setContentView(content.get());
    // The count after the first set is the baseline that the second, identical set must leave
    // unchanged.
    const int32_t references = content->refCount();
    // The flag is cleared first, so any change made by the repeated call would show as
    // needsUpdate.
    dialog->setNeedsUpdate(false);
    dialog->setContentView(content.get());
    EXPECT_FALSE(dialog->needsUpdate());
    EXPECT_EQ(content->refCount(), references);

    // A new content view takes the old one's place.
    VylRef<VylUIView> other(new VylUIView());
    dialog->setContentView(other.get());
    EXPECT_EQ(content->parent(), nullptr);
    // Only the test's own reference remains on the old content.
    EXPECT_EQ(content->refCount(), 1);
    // The new content takes subview index 0.
    EXPECT_EQ(dialog->indexOfSubview(other.get()), 0);
}

TEST_F(Dialogs, AnInputDialogReadsItsTextFromAnyOfItsViews)
{
    auto* dialog = uitree::adopt(root.get(), new VylUIInputDialog());
    dialog->setMessage("a", 0);
    dialog->addButton("a", 0, 1, nullptr, nullptr);
    giveFonts(dialog);
    VylUIEditText* edit = dialog->editText();
    ASSERT_NE(edit, nullptr);
    // The edit text starts with a maximum length of 0, so it takes no typing until the length is
    // raised, as the test does before typing.
    EXPECT_EQ(edit->maxLength(), 0u);
    edit->setFont(font.get());
    uitree::settle(root.get());
    EXPECT_FLOAT_EQ(edit->contentHeight(), 16.0f);
    // The edit text sits at 22, where a plain dialog's content view sits.
    EXPECT_FLOAT_EQ(edit->y(), 22.0f);

    VylUIButton* ok = dialog->buttonAt(0);
    // With no text yet, textOf gives null and text8Of gives an empty string.
    EXPECT_EQ(VylUIInputDialog::textOf(ok), nullptr);
    EXPECT_EQ(VylUIInputDialog::text8Of(ok), "");
    edit->setMaxLength(8);
    for (uint8_t raw : {editkeys::A, editkeys::B}) {
        VylKeyState key = editkeys::press(raw);
        edit->keyDown(&key);
    }
    ASSERT_NE(VylUIInputDialog::textOf(ok), nullptr);
    EXPECT_EQ(VylUIInputDialog::text8Of(ok), "ab");
    // The root is not inside an input dialog, so text8Of gives an empty string.
    EXPECT_EQ(VylUIInputDialog::text8Of(root.get()), "");

    // A plain dialog's content is not an edit text.
    auto* plain = uitree::adopt(root.get(), new VylUIDialog());
    plain->addButton("a", 0, 1, nullptr, nullptr);
    // A plain dialog's button finds no edit text, so textOf gives null.
    EXPECT_EQ(VylUIInputDialog::textOf(plain->buttonAt(0)), nullptr);
}

}  // namespace

namespace {

TEST_F(Dialogs, TheThemeReachesEveryPartWithItsFallbacks)
{
    // Six styles are set; the dialog parts must each pick the right one, with the main background
    // also reaching an unthemed extra view.
    VylRef<VylUITheme> theme(new VylUITheme());
    VylRef<VylDrawStyle> main(new VylDrawStyle());
    VylRef<VylDrawStyle> buttonBackground(new VylDrawStyle());
    VylRef<VylDrawTextStyle> buttonText(new VylDrawTextStyle());
    VylRef<VylDrawTextStyle> message(new VylDrawTextStyle());
    VylRef<VylDrawTextStyle> inputText(new VylDrawTextStyle());
    VylRef<VylDrawStyle> editBackground(new VylDrawStyle());
    theme->setStyle(VylUITheme::MainBackground, main.get());
    theme->setStyle(VylUITheme::ButtonBackground, buttonBackground.get());
    theme->setStyle(VylUITheme::ButtonText, buttonText.get());
    theme->setStyle(VylUITheme::DialogMessageText, message.get());
    theme->setStyle(VylUITheme::InputDialogEditTextText, inputText.get());
    theme->setStyle(VylUITheme::EditTextBackground, editBackground.get());

    auto* dialog = uitree::adopt(root.get(), new VylUIInputDialog());
    dialog->setMessage("a", 0);
    dialog->addButton("a", 0, 1, nullptr, nullptr);
    auto* extra = uitree::adopt(dialog, new VylUIView());
    // The second argument true is passed on every theming call in this file.
    dialog->applyTheme(theme.get(), true);

    EXPECT_EQ(dialog->drawStyle(), main.get());
    EXPECT_EQ(dialog->messageLabel()->textStyle(), message.get());
    // The button row takes no style of its own.
    EXPECT_EQ(dialog->buttonRow()->drawStyle(), nullptr);
    EXPECT_EQ(dialog->buttonAt(0)->drawStyle(), buttonBackground.get());
    EXPECT_EQ(dialog->buttonAt(0)->label()->textStyle(), buttonText.get());
    EXPECT_EQ(dialog->editText()->textStyle(), inputText.get());
    EXPECT_EQ(dialog->editText()->drawStyle(), editBackground.get());
    // The plain view added to the dialog gets the dialog's main background.
    EXPECT_EQ(extra->drawStyle(), main.get());
}

}  // namespace
