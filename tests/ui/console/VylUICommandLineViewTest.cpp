/*
 * Drives the command-line console view through its input field, sending key states built by
 * editkeys the way keystrokes would arrive. Each test gets a console adopted under a root, framed
 * 200 by 100 in the block font, with a Commands object as its line handler and the focus on its
 * input field. A submission echoes the line, records it in the history and calls the handler or
 * controller. The tests check the resulting lines, history, styles, focus and lifetimes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/VylDeviceInfo.h"
#include "core/console/VylCommandLine.h"
#include "core/console/VylCommandLineController.h"
#include "ui/UITree.h"
#include "ui/console/VylUICommandLineView.h"
#include "ui/edit/EditKeys.h"
#include "ui/edit/VylUIEditText.h"
#include "ui/labels/VylUILabel.h"
#include "ui/text/BlockFont.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/text/VylStringU16.h"
#include "ui/views/VylUIScrollView.h"
#include "ui/controls/VylUISlider.h"
#include "ui/theme/VylUITheme.h"
#include "graphics3d/styles/VylDrawStyle.h"

// The console in the block font (lines 16 high), fed through its input
// field with keys as the platform maps them.
namespace {

// Records each line it is handed and, when answer is set, writes that back to the console as a new
// line.
class Commands : public VylObject {
public:
    void run(VylUICommandLineView* console, const char* text)
    {
        lines.emplace_back(text);
        if (answer) {
            console->addLine(answer, 0);
        }
    }
    std::vector<std::string> lines;
    const char* answer = nullptr;
};

class EchoController : public VylCommandLineController {
public:
    // The table ends at an entry of nulls; echo is its only command.
    const Command* commandTable() const override
    {
        static const Command table[] = {
            {"echo", static_cast<Handler>(&EchoController::echo)},
            {nullptr, nullptr},
        };
        return table;
    }
    // Returns the first argument, or an empty string when the line has none.
    std::string echo(VylCommandLine* line) { return line->argument(1, false) ? line->argument(1, false) : ""; }
};

class Console : public ::testing::Test {
protected:
    // Screen and scale are set before the console is built, and the focus starts on the input
    // field as a user's typing would have it.
    void SetUp() override
    {
        VylDeviceInfo::instance()->setPixelScale(1.0f);
        VylDeviceInfo::instance()->setScreenSize(200, 100);
        console = uitree::adopt(root.get(), new VylUICommandLineView());
        console->setFrame(&frame);
        console->setFont(font.get());
        console->setCommandHandler(commands.get(), &Commands::run);
        VylUIView::setFocusedView(console->inputField());
    }
    // The focused view is process-wide, so it is cleared before the console goes away with the
    // root.
    void TearDown() override { VylUIView::setFocusedView(nullptr); }

    int32_t press(uint8_t raw)
    {
        // editkeys::press turns a raw key into a key state; keyDown returns 1 when the field took
        // the key.
        VylKeyState key = editkeys::press(raw);
        return console->inputField()->keyDown(&key);
    }
    void submit(const char* text)
    {
        console->inputField()->setText(text, 0);
        EXPECT_EQ(press(editkeys::Return), 1);
    }
    std::string field() const { return console->inputField()->textAsText8(0); }
    // Gives an empty string both for a missing label and for an empty text; text8 instead gives
    // (none) for null, so a missing entry stands apart from an empty one.
    std::string line(uint32_t i) const
    {
        const VylUILabel* label = console->lineAt(i);
        return label && label->text() ? label->text()->toText8(0) : std::string();
    }
    static std::string text8(const VylStringU16* s) { return s ? s->toText8(0) : std::string("(none)"); }

    VylRect2F frame{0, 0, 200, 100};
    VylRef<VylUIView> root{new VylUIView(VylRect2F(0, 0, 200, 100))};
    VylRef<VylFont> font{blockfont::make()};
    VylRef<Commands> commands{new Commands()};
    VylUICommandLineView* console = nullptr;
};

TEST_F(Console, KeepsTheNewestThirtyTwoLines)
{
    for (int i = 1; i <= 33; ++i) {
        console->addLine(std::to_string(i).c_str(), 0);
    }
    EXPECT_EQ(console->lineCount(), 32u);
    EXPECT_EQ(line(0), "2");
    EXPECT_EQ(line(31), "33");
    // Lines take the console's font.
    EXPECT_EQ(console->lineAt(0)->font(), font.get());
    console->clear();
    EXPECT_EQ(console->lineCount(), 0u);
}

TEST_F(Console, ALineIsEchoedRememberedAndHandedToTheHandler)
{
    VylRef<VylDrawTextStyle> output(new VylDrawTextStyle());
    VylRef<VylDrawTextStyle> command(new VylDrawTextStyle());
    console->setOutputTextStyle(output.get());
    console->setCommandTextStyle(command.get());
    commands->answer = "ok";

    // The command is echoed in the command style and the handler's answer follows in the output
    // style. The field is emptied and keeps the focus, and a history index of -1 means no entry is
    // being shown.
    submit("abc");
    EXPECT_EQ(commands->lines, (std::vector<std::string>{"abc"}));
    ASSERT_EQ(console->lineCount(), 2u);
    EXPECT_EQ(line(0), "abc");
    EXPECT_EQ(console->lineAt(0)->textStyle(), command.get());
    EXPECT_EQ(line(1), "ok");
    EXPECT_EQ(console->lineAt(1)->textStyle(), output.get());
    EXPECT_EQ(console->historyCount(), 1u);
    EXPECT_EQ(text8(console->historyAt(0)), "abc");
    EXPECT_EQ(console->inputField()->text(), nullptr);
    EXPECT_EQ(VylUIView::focusedView(), console->inputField());
    EXPECT_EQ(console->historyIndex(), -1);

    // A new output style reaches the output lines only.
    VylRef<VylDrawTextStyle> output2(new VylDrawTextStyle());
    console->setOutputTextStyle(output2.get());
    EXPECT_EQ(console->lineAt(0)->textStyle(), command.get());
    EXPECT_EQ(console->lineAt(1)->textStyle(), output2.get());
}

TEST_F(Console, EmptyAndErasedFieldsAreSubmittedWithoutAHistoryEntry)
{
    // No text at all: no echo, no entry, an empty line for the handler.
    EXPECT_EQ(press(editkeys::Return), 1);
    EXPECT_EQ(console->lineCount(), 0u);
    EXPECT_EQ(console->historyCount(), 0u);
    EXPECT_EQ(commands->lines, (std::vector<std::string>{""}));

    // Typed and erased: an empty echo line, still no entry.
    press(editkeys::A);
    // The field was typed in and emptied again, so the submission below echoes an empty line but
    // adds no history entry.
    press(editkeys::Backspace);
    EXPECT_EQ(press(editkeys::Return), 1);
    EXPECT_EQ(console->lineCount(), 1u);
    EXPECT_EQ(line(0), "");
    EXPECT_EQ(console->historyCount(), 0u);
}

TEST_F(Console, UpAndDownWalkTheHistoryOfThirtyOneEntries)
{
    // Without a history the keys are the field's: the cursor moves.
    console->inputField()->setText("ab", 0);
    console->inputField()->setCursorIndex(2);
    EXPECT_EQ(press(editkeys::Up), 1);
    EXPECT_EQ(field(), "ab");
    EXPECT_EQ(press(editkeys::Home), 1);
    EXPECT_EQ(console->inputField()->cursorIndex(), 0u);

    // 32 submissions against a history of 31: the newest is at 0, and c1 has been dropped.
    for (int i = 1; i <= 32; ++i) {
        submit(std::string("c").append(std::to_string(i)).c_str());
    }
    EXPECT_EQ(console->historyCount(), 31u);
    EXPECT_EQ(text8(console->historyAt(0)), "c32");
    EXPECT_EQ(text8(console->historyAt(30)), "c2");

    struct Step {
        uint8_t key;
        const char* shown;
    };
    // Up moves to older entries and Down to newer ones, and Down at the newest entry stays there.
    // Each step puts the cursor at the end of the shown text.
    const Step steps[] = {{editkeys::Up, "c32"}, {editkeys::Up, "c31"}, {editkeys::Down, "c32"},
                          {editkeys::Down, "c32"}};
    for (const Step& s : steps) {
        EXPECT_EQ(press(s.key), 1);
        EXPECT_EQ(field(), s.shown);
        EXPECT_EQ(console->inputField()->cursorIndex(), console->inputField()->text()->unitCount());
    }
    // Up stops at the oldest entry, index 30, however often it is pressed.
    for (int i = 0; i < 40; ++i) {
        press(editkeys::Up);
    }
    EXPECT_EQ(field(), "c2");
    EXPECT_EQ(console->historyIndex(), 30);

    // Down right after a submission shows the newest entry.
    submit("abc");
    EXPECT_EQ(press(editkeys::Down), 1);
    EXPECT_EQ(field(), "abc");
}

TEST_F(Console, AGoneHandlerIsSkippedButTheLineIsStillKept)
{
    {
        // The handler is released when this block ends while it is still set on the console. The
        // submission then skips it but still echoes and records the line, and the fixture's
        // replaced handler sees nothing.
        VylRef<Commands> shortLived(new Commands());
        console->setCommandHandler(shortLived.get(), &Commands::run);
    }
    submit("abc");
    EXPECT_EQ(console->lineCount(), 1u);
    EXPECT_EQ(console->historyCount(), 1u);
    EXPECT_TRUE(commands->lines.empty());
}

// Answers every line by taking the console out of its tree.
class Closing : public VylObject {
public:
    void run(VylUICommandLineView* console, const char*) { console->removeFromParent(); }
};

TEST_F(Console, AHandlerThatRemovesItsConsoleLetsTheSubmissionFinish)
{
    VylRef<Closing> closing(new Closing());
    console->setCommandHandler(closing.get(), &Closing::run);
    // watch lets the test see whether the console still exists once the root has let it go; it is
    // dropped at the end.
    VylWeakRef* watch = VylWeakRef::hold(console->weakRef());
    // Held as the key's dispatch holds the focused view.
    auto field = VylRef<VylUIEditText>::retained(console->inputField());
    field->setText("bye", 0);
    VylKeyState key = editkeys::press(editkeys::Return);

    // The handler removes the console partway through the key's handling, yet the key is still
    // reported as handled and the field is still cleared.
    EXPECT_EQ(field->keyDown(&key), 1);
    EXPECT_EQ(root->subviewCount(), 0u);
    EXPECT_EQ(field->text(), nullptr);
    // The console went once the submission was over, and its field with it.
    EXPECT_EQ(VylWeakRef::target(watch), nullptr);
    EXPECT_EQ(field->parent(), nullptr);
    EXPECT_EQ(VylUIView::focusedView(), nullptr);
    VylWeakRef::drop(watch);
}

TEST_F(Console, TheControllerRunsTheLineAndShowsItsAnswer)
{
    // With a controller set, each line runs through its command table; an unknown name produces an
    // error line in place of an answer.
    VylRef<EchoController> controller(new EchoController());
    console->setController(controller.get());
    submit("echo ab");
    submit("nothing");
    ASSERT_EQ(console->lineCount(), 4u);
    EXPECT_EQ(line(0), "echo ab");
    EXPECT_EQ(line(1), "ab");
    EXPECT_EQ(line(2), "nothing");
    EXPECT_EQ(line(3), "Unknown command: nothing");
}

TEST_F(Console, TheFieldSitsAtTheBottomBelowTheLines)
{
    // settle lays out the tree so the frames checked below are final.
    uitree::settle(root.get());
    VylUIEditText* input = console->inputField();
    // Lines 16 high: padding 0.12 x 16 above and below, 0.32 x 16 at the sides.
    EXPECT_FLOAT_EQ(input->contentHeight(), 16.0f);
    EXPECT_NEAR(input->frame().height(), 16.0f + 2 * 1.92f, 1e-4);
    EXPECT_NEAR(input->paddingLeft(), 5.12f, 1e-4);
    EXPECT_NEAR(input->outerMaxY(), 100.0f, 1e-4);
    EXPECT_NEAR(console->scrollView()->outerHeight(), 100.0f - input->outerHeight(), 1e-4);

    // Hiding the console takes the focus from its field, and showing it again gives the focus
    // back.
    console->setHidden(1);
    EXPECT_EQ(VylUIView::focusedView(), nullptr);
    console->setHidden(0);
    EXPECT_EQ(VylUIView::focusedView(), input);
}

}  // namespace

namespace {

TEST_F(Console, TheThemeFallsBackOnTheMainAndLabelStyles)
{
    // The theme sets only the main background, label text and slider styles; the console's other
    // style slots fall back on these.
    VylRef<VylUITheme> theme(new VylUITheme());
    VylRef<VylDrawStyle> main(new VylDrawStyle());
    VylRef<VylDrawTextStyle> labelText(new VylDrawTextStyle());
    VylRef<VylDrawStyle> slider(new VylDrawStyle());
    theme->setStyle(VylUITheme::MainBackground, main.get());
    theme->setStyle(VylUITheme::LabelText, labelText.get());
    theme->setStyle(VylUITheme::CommandLineSlider, slider.get());
    submit("abc");
    console->addLine("answer", 0);

    // Applying the theme restyles the lines already shown, the echo and the answer alike.
    console->applyTheme(theme.get(), true);
    EXPECT_EQ(console->drawStyle(), main.get());
    EXPECT_EQ(console->outputTextStyle(), labelText.get());
    EXPECT_EQ(console->commandTextStyle(), labelText.get());
    EXPECT_EQ(console->inputField()->textStyle(), labelText.get());
    EXPECT_EQ(console->inputField()->drawStyle(), main.get());
    EXPECT_EQ(console->lineAt(0)->textStyle(), labelText.get());
    EXPECT_EQ(console->lineAt(1)->textStyle(), labelText.get());
    // The bar itself gets no style; the slider style goes to its handle.
    VylUISlider* bar = console->scrollView()->verticalBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->drawStyle(), nullptr);
    EXPECT_EQ(bar->handle()->drawStyle(), slider.get());
}

}  // namespace
