/*
 * Tests the edit text with the block font: typing up to the maximum length, character filters,
 * editing and arrow keys on one line and on several, what Return does, the target's events and
 * rewritten insertions, scrolling the cursor into view, theming and sizing to fit. Keys go through
 * editkeys::press, so they arrive as the platform maps raw keys. make() builds an edit with the
 * font and a maximum of 64; type() presses each key and expects every one to be handled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/edit/EditKeys.h"
#include "ui/edit/VylUIEditText.h"
#include "ui/text/BlockFont.h"
#include "ui/text/TextUnits.h"
#include "ui/text/VylCharFilter.h"
#include "ui/text/VylStringU16.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/theme/VylUITheme.h"

// Editing with the block font ("a" 8, "b" 9, "c" 7, space 4 pixels wide,
// lines 16 high), keys pressed as the platform maps the host's raw keys.
namespace {

using editkeys::press;

// Refuses the letter b and accepts every other character.
class NoB : public VylCharFilter {
public:
    bool accept(uint16_t character) const override { return character != 'b'; }
};

// Records the events an edit text reports, and optionally rewrites the
// typed text in the insertion event.
class Recorder : public VylObject {
public:
    // Records every event; when rewrite is on, it overwrites the insertion text passed through
    // data, which is taken to be a VylStringU16. It answers 0.
    int32_t onEvent(VylUIControl*, uint16_t event, void* data)
    {
        events.push_back(event);
        if (event == VylUIControl::EventInsertText && rewrite) {
            auto* typed = static_cast<VylStringU16*>(data);
            typed->setText(replacement, 0);
        }
        return 0;
    }

    std::vector<uint16_t> events;
    bool rewrite = false;
    const char* replacement = "";
};

// The five events the recorder asks for.
constexpr uint16_t AllEvents = VylUIControl::EventFocusGained | VylUIControl::EventFocusLost |
                               VylUIControl::EventInsertText | VylUIControl::EventTextChanged |
                               VylUIControl::EventEditingEnded;

class EditText : public ::testing::Test {
protected:
    // The maximum is set to 64 because a new edit text takes no text at all, as the first test
    // shows.
    VylUIEditText* make(uint8_t editFlags, float width = 100.0f, float height = 16.0f)
    {
        auto* edit = new VylUIEditText(VylRect2F(0, 0, width, height), editFlags);
        edit->setFont(font.get());
        edit->setMaxLength(64);
        return edit;
    }

    static std::string textOf(const VylUIEditText* edit)
    {
        return edit->textAsText8(0);
    }

    static void type(VylUIEditText* edit, const std::vector<uint8_t>& keys)
    {
        for (uint8_t raw : keys) {
            VylKeyState key = press(raw);
            // keyDown answers 1 for a key it handled.
            EXPECT_EQ(edit->keyDown(&key), 1) << "raw key " << int(raw);
        }
    }

    VylRef<VylFont> font{blockfont::make()};
};

TEST_F(EditText, TypingStopsAtTheMaximumLength)
{
    VylRef<VylUIEditText> edit(new VylUIEditText());
    VylKeyState a = press(editkeys::A);
    // With the default maximum of 0, a key is not handled and setText leaves the text null.
    EXPECT_EQ(edit->keyDown(&a), 0);
    edit->setText("abc", 0);
    EXPECT_EQ(edit->text(), nullptr);

    edit->setMaxLength(3);
    type(edit.get(), {editkeys::A, editkeys::B, editkeys::C});
    EXPECT_EQ(edit->keyDown(&a), 0);
    EXPECT_EQ(textOf(edit.get()), "abc");
    EXPECT_EQ(edit->cursorIndex(), 3u);

    // Text longer than the maximum is cut to its first three characters, "cab", and the cursor
    // goes back to 0.
    edit->setText("cabcab", 0);
    EXPECT_EQ(textOf(edit.get()), "cab");
    EXPECT_EQ(edit->cursorIndex(), 0u);
}

TEST_F(EditText, LoweringTheMaximumOrAddingAFilterKeepsTheCursorInTheText)
{
    VylRef<VylUIEditText> edit(make(0));
    edit->setText("abcabc", 0);
    edit->setCursorIndex(6);
    edit->setNeedsUpdate(false);
    // Lowering the maximum to 2 cuts "abcabc" to "ab", clamps the cursor from 6 to 2 and marks the
    // view for update.
    edit->setMaxLength(2);
    EXPECT_EQ(textOf(edit.get()), "ab");
    EXPECT_EQ(edit->cursorIndex(), 2u);
    EXPECT_EQ(edit->cursorPosition().x(), 2);
    EXPECT_TRUE(edit->needsUpdate());

    edit->setMaxLength(10);
    edit->setText("abcabc", 0);
    edit->setCursorIndex(6);
    edit->setNeedsUpdate(false);
    VylRef<NoB> noB(new NoB());
    // A new filter answers 1, drops both b's so that "abcabc" becomes "acac", and moves the cursor
    // from 6 to the end at 4; setting the same filter again answers 0.
    EXPECT_EQ(edit->setFilter(noB.get()), 1);
    EXPECT_EQ(textOf(edit.get()), "acac");
    EXPECT_EQ(edit->cursorIndex(), 4u);
    EXPECT_TRUE(edit->needsUpdate());
    EXPECT_EQ(edit->setFilter(noB.get()), 0);

    // Typed characters pass the filter too; a refused letter is not handled.
    VylKeyState b = press(editkeys::B);
    EXPECT_EQ(edit->keyDown(&b), 0);
    EXPECT_EQ(textOf(edit.get()), "acac");
}

TEST_F(EditText, EditingKeysOnOneLine)
{
    struct Case {
        const char* name;
        uint32_t cursor;
        std::vector<uint8_t> keys;
        const char* text;
        uint32_t index;
    };
    using namespace editkeys;
    // Every case starts from "abc". "typing inside" puts c and a space after the "a", giving "ac
    // bc" with the cursor at 3; "home then type" puts b at index 0 and leaves the cursor at 1.
    const Case cases[] = {
        {"backspace at the start", 0, {Backspace}, "abc", 0},
        {"backspace inside", 2, {Backspace}, "ac", 1},
        {"delete at the end", 3, {Delete}, "abc", 3},
        {"delete inside keeps the cursor", 1, {Delete}, "ac", 1},
        {"arrows", 0, {Right, Right, Left}, "abc", 1},
        {"right at the end", 3, {Right}, "abc", 3},
        {"left at the start", 0, {Left}, "abc", 0},
        {"home then type", 2, {Home, B}, "babc", 1},
        {"end then type", 0, {End, A}, "abca", 4},
        {"typing inside", 1, {C, Space}, "ac bc", 3},
        {"up and down on the only line", 2, {Up, Down}, "abc", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VylRef<VylUIEditText> edit(make(0));
        edit->setText("abc", 0);
        edit->setCursorIndex(c.cursor);
        type(edit.get(), c.keys);
        EXPECT_EQ(textOf(edit.get()), c.text);
        EXPECT_EQ(edit->cursorIndex(), c.index);
        // On one line the column equals the index and the line stays 0.
        EXPECT_EQ(edit->cursorPosition().x(), static_cast<int32_t>(c.index));
        EXPECT_EQ(edit->cursorPosition().y(), 0);
    }
}

TEST_F(EditText, KeysItDoesNotEditAreLeftToOthers)
{
    VylRef<VylUIEditText> edit(make(0));
    edit->setText("ab", 0);
    // Insert and F1 are left unhandled on both key down and key up, and the text is untouched.
    for (uint8_t raw : {editkeys::Insert, editkeys::F1}) {
        VylKeyState key = press(raw);
        EXPECT_EQ(edit->keyDown(&key), 0);
        EXPECT_EQ(edit->keyUp(&key), 0);
    }
    EXPECT_EQ(textOf(edit.get()), "ab");
}

TEST_F(EditText, MultiLineReturnBreaksTheLineAndArrowsWalkTheLines)
{
    // NoWordWrap means only Return breaks a line; 48 high fits three lines of 16.
    VylRef<VylUIEditText> edit(make(VylUIEditText::MultiLine | VylUIEditText::NoWordWrap, 100, 48));
    using namespace editkeys;
    type(edit.get(), {A, B, C, Return});
    // On several lines Return inserts "\r" and moves the cursor to column 0 of the next line.
    EXPECT_EQ(textOf(edit.get()), "abc\r");
    EXPECT_EQ(edit->cursorPosition().x(), 0);
    EXPECT_EQ(edit->cursorPosition().y(), 1);
    type(edit.get(), {A, Return, C, B});
    EXPECT_EQ(textOf(edit.get()), "abc\ra\rcb");

    struct Step {
        uint8_t key;
        int32_t column;
        int32_t line;
    };
    const Step steps[] = {
        {Up, 1, 1},   // the shorter line clamps the column
        {Up, 1, 0},   {Up, 1, 0}, {End, 3, 0}, {Down, 1, 1},
        {Down, 1, 2}, {Down, 1, 2}, {Home, 0, 2}, {Left, 1, 1}, {Right, 0, 2},
    };
    for (const Step& s : steps) {
        VylKeyState key = press(s.key);
        EXPECT_EQ(edit->keyDown(&key), 1);
        EXPECT_EQ(edit->cursorPosition().x(), s.column) << "raw key " << int(s.key);
        EXPECT_EQ(edit->cursorPosition().y(), s.line) << "raw key " << int(s.key);
    }
    EXPECT_EQ(edit->cursorIndex(), 6u);
}

TEST_F(EditText, OneLineTurnsBreaksIntoSpacesAndReturnEndsEditing)
{
    VylRef<VylUIView> root(new VylUIView(VylRect2F(0, 0, 200, 100)));
    auto* edit = make(0);
    root->addSubview(edit);
    VylObject::releaseObject(edit);
    // On one line both "\n" and "\r" become spaces.
    edit->setText("ab\nc\r", 0);
    EXPECT_EQ(textOf(edit), "ab c ");

    VylRef<Recorder> recorder(new Recorder());
    edit->setTarget(recorder.get(), &Recorder::onEvent, AllEvents);
    VylUIView::setFocusedView(edit);
    ASSERT_EQ(VylUIView::focusedView(), edit);
    VylKeyState enter = press(editkeys::Return);
    EXPECT_EQ(edit->keyDown(&enter), 1);
    EXPECT_EQ(VylUIView::focusedView(), nullptr);
    EXPECT_EQ(textOf(edit), "ab c ");
    // Return ends editing and drops the focus; the recorder sees three events, in this order, and
    // the text stays as it was.
    EXPECT_EQ(recorder->events, (std::vector<uint16_t>{8, 16, 128}));
}

TEST_F(EditText, TheTargetSeesAndMayChangeEachInsertion)
{
    VylRef<VylUIEditText> edit(make(0));
    VylRef<Recorder> recorder(new Recorder());
    edit->setTarget(recorder.get(), &Recorder::onEvent, AllEvents);
    type(edit.get(), {editkeys::A});
    // Typing "a" reports two events, in this order.
    EXPECT_EQ(recorder->events, (std::vector<uint16_t>{32, 64}));

    // Replaced by the target: the replacement goes in.
    recorder->events.clear();
    recorder->rewrite = true;
    recorder->replacement = "cc";
    type(edit.get(), {editkeys::B});
    // The target rewrote "b" to "cc", so the text is "a" + "cc" and the cursor sits after the
    // pair, at 3.
    EXPECT_EQ(textOf(edit.get()), "acc");
    EXPECT_EQ(edit->cursorIndex(), 3u);

    // Emptied by the target: nothing goes in and no change is reported.
    recorder->events.clear();
    recorder->replacement = "";
    VylKeyState b = press(editkeys::B);
    // An insertion emptied by the target is not handled and only the first of the two events is
    // reported.
    EXPECT_EQ(edit->keyDown(&b), 0);
    EXPECT_EQ(textOf(edit.get()), "acc");
    EXPECT_EQ(recorder->events, (std::vector<uint16_t>{32}));

    // Even a lengthened insertion stays within the maximum.
    edit->setMaxLength(4);
    recorder->replacement = "abc";
    type(edit.get(), {editkeys::A});
    EXPECT_EQ(textOf(edit.get()), "acca");
}

TEST_F(EditText, TheCursorIsScrolledIntoView)
{
    // One line 40 wide: "a" and ten spaces are 48 wide, the cursor 2 more.
    VylRef<VylUIEditText> edit(make(0, 40));
    edit->setText("a          ", 0);
    edit->setCursorIndex(11);
    edit->layoutSubviews();
    // The cursor starts after the 48 units of text; 48 + 2 = 50 exceeds 40 by 10, so the text is
    // shifted left by 10.
    EXPECT_FLOAT_EQ(edit->cursorRect().x(), 48.0f);
    EXPECT_FLOAT_EQ(edit->cursorRect().width(), 2.0f);
    EXPECT_FLOAT_EQ(edit->cursorRect().height(), 16.0f);
    EXPECT_FLOAT_EQ(edit->textRect().x(), -10.0f);
    EXPECT_FLOAT_EQ(edit->textRect().width(), 48.0f);

    // Back to the start scrolls back.
    VylKeyState home = press(editkeys::Home);
    edit->keyDown(&home);
    edit->layoutSubviews();
    // Home puts the cursor at 0, so the text shifts back to 0.
    EXPECT_FLOAT_EQ(edit->textRect().x(), 0.0f);

    // Wrapped lines 20 wide, two lines high: the third line scrolls up.
    VylRef<VylUIEditText> wrapped(make(VylUIEditText::MultiLine, 20, 32));
    // At 20 wide, "aa" (16) fits a line but "aa aa" (36) does not, so the three words take three
    // lines of 16 each.
    wrapped->setText("aa aa aa", 0);
    wrapped->layoutSubviews();
    wrapped->setCursorIndex(8);
    wrapped->layoutSubviews();
    EXPECT_EQ(wrapped->cursorPosition().y(), 2);
    EXPECT_EQ(wrapped->cursorPosition().x(), 2);
    EXPECT_FLOAT_EQ(wrapped->cursorRect().y(), 32.0f);
    // The cursor's line runs from 32 to 48, so the text shifts up by 16 to end at the view's
    // height of 32.
    EXPECT_FLOAT_EQ(wrapped->textRect().y(), -16.0f);
}

}  // namespace

namespace {

TEST_F(EditText, TheThemeGivesItsLooksFallingBackOnTheLabelText)
{
    VylRef<VylUITheme> theme(new VylUITheme());
    VylRef<VylDrawStyle> background(new VylDrawStyle());
    VylRef<VylDrawTextStyle> labelText(new VylDrawTextStyle());
    theme->setStyle(VylUITheme::EditTextBackground, background.get());
    theme->setStyle(VylUITheme::LabelText, labelText.get());

    VylRef<VylUIEditText> edit(make(0));
    // A null theme leaves the font set by make().
    edit->applyTheme(nullptr, true);
    EXPECT_EQ(edit->font(), font.get());
    edit->setNeedsUpdate(false);
    edit->applyTheme(theme.get(), true);
    EXPECT_EQ(edit->drawStyle(), background.get());
    // With no EditTextText style in the theme, the edit text falls back on LabelText.
    EXPECT_EQ(edit->textStyle(), labelText.get());
    // Applying this theme clears the font, and the change marks the view for update.
    EXPECT_EQ(edit->font(), nullptr);
    EXPECT_TRUE(edit->needsUpdate());

    VylRef<VylDrawTextStyle> own(new VylDrawTextStyle());
    theme->setStyle(VylUITheme::EditTextText, own.get());
    edit->applyTheme(theme.get(), false);
    // Once EditTextText is set, it is preferred over LabelText.
    EXPECT_EQ(edit->textStyle(), own.get());
}

TEST_F(EditText, SizesItselfToItsText)
{
    VylRef<VylUIEditText> edit(new VylUIEditText(VylRect2F(0, 0, 10, 10), 0, VylUIView::SizeToFitBits));
    // Without a font, sizing to fit changes nothing and answers false.
    EXPECT_FALSE(edit->sizeToFit());
    edit->setFont(font.get());
    edit->setMaxLength(8);
    edit->setText("abc", 0);
    EXPECT_TRUE(edit->sizeToFit());
    // "abc" is 8 + 9 + 7 = 24 wide and one line, 16 high.
    EXPECT_FLOAT_EQ(edit->contentWidth(), 24.0f);
    EXPECT_FLOAT_EQ(edit->contentHeight(), 16.0f);
    // A second call finds nothing to change and answers false.
    EXPECT_FALSE(edit->sizeToFit());
}

}  // namespace
