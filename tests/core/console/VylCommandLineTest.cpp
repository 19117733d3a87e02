/*
 * Tests two classes. VylCommandLine splits a typed line into words and checks them against a
 * template of keyword entries. VylCommandLineController looks up the first word in a subclass's
 * command table, runs the handler and sends any non-empty answer to a view. The recording view
 * keeps each line with its flags, which shows that the controller does not retain the view and
 * drops answers once the view is gone. A line is parsed before it is validated, and each parse
 * replaces the earlier words.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/console/VylCommandLine.h"
#include "core/console/VylCommandLineController.h"
#include "core/console/VylCommandLineOutput.h"

namespace {

TEST(CommandLine, SplitsAtRunsOfSpaces)
{
    VylRef<VylCommandLine> line(new VylCommandLine());
    // Runs of spaces, and leading or trailing spaces, act as one separator. argument(i, true)
    // gives the word upper-cased, and an index past the end gives null. indexOf compares against
    // the words in the case asked for, so "ME" is found only among the upper-cased forms.
    EXPECT_EQ(line->parse("  help   me  "), 2);
    EXPECT_STREQ(line->argument(0, false), "help");
    EXPECT_STREQ(line->argument(1, true), "ME");
    EXPECT_EQ(line->argument(2, false), nullptr);
    EXPECT_EQ(line->indexOf("ME", true), 1);
    EXPECT_EQ(line->indexOf("ME", false), -1);
    EXPECT_FALSE(line->isHelpRequest());

    // A help request is exactly two words with "?" as the second; a third word turns it back into
    // a normal command.
    EXPECT_EQ(line->parse("Copy ?"), 2);
    EXPECT_TRUE(line->isHelpRequest());
    EXPECT_EQ(line->parse("copy ? now"), 3);
    EXPECT_FALSE(line->isHelpRequest());

    // A new parse replaces the words; nothing at all leaves none.
    EXPECT_EQ(line->parse("   "), 0);
    EXPECT_EQ(line->parse(nullptr), 0);
    EXPECT_EQ(line->argumentCount(), 0);
    EXPECT_TRUE(line->arguments(true).empty());
}

struct ValidateCase {
    const char* line;
    int32_t answer;
    const char* error;
};

// The error text starts as "stale", so each case proves that validate overwrites it, with "" when
// the line is valid. A null error pointer must give the same answer.
void expectValidation(VylCommandLine* line, const std::vector<ValidateCase>& cases)
{
    for (const ValidateCase& c : cases) {
        line->parse(c.line);
        std::string error = "stale";
        EXPECT_EQ(line->validate(&error), c.answer) << c.line;
        EXPECT_EQ(error, c.error) << c.line;
        EXPECT_EQ(line->validate(nullptr), c.answer) << c.line;
    }
}

TEST(CommandLine, ValidatesAgainstTheTemplate)
{
    VylRef<VylCommandLine> line(new VylCommandLine());
    // With no entries, the given default text comes back. Otherwise entries are listed as the name
    // plus flag letters: A for Required, K for Keyword, S for Switch.
    EXPECT_EQ(line->templateText("no options"), "no options");
    // Lower-case names match words typed in any case.
    line->addTemplateEntry("file", VylCommandLine::Required | VylCommandLine::Keyword);
    line->addTemplateEntry("quiet", VylCommandLine::Switch);
    EXPECT_EQ(line->templateText("no options"), "file/A/K, quiet/S");
    // The first word is the command and is not checked. A required keyword that is missing
    // entirely answers MissingKeyword; one present without a value answers BadValue. Keywords and
    // switches may come in any order, and an unmatched word answers UnknownKeyword with that word
    // as the error.
    expectValidation(line.get(), {
                                     {"copy quiet", VylCommandLine::MissingKeyword, "file"},
                                     {"copy file", VylCommandLine::BadValue, "file"},
                                     {"copy file a.txt quiet", VylCommandLine::Valid, ""},
                                     {"COPY FILE a.txt", VylCommandLine::Valid, ""},
                                     {"copy quiet File a.txt", VylCommandLine::Valid, ""},
                                     {"copy file a.txt loud", VylCommandLine::UnknownKeyword, "loud"},
                                 });
}

TEST(CommandLine, ValidatesNumbersFinalAndMultipleValues)
{
    VylRef<VylCommandLine> line(new VylCommandLine());
    // The letters N, M and F mark Number, Multiple and Final. A Multiple keyword takes the
    // following words as values, each of which must be a number here, and 2.5 counts as a number.
    line->addTemplateEntry("at", VylCommandLine::Keyword | VylCommandLine::Number | VylCommandLine::Multiple);
    line->addTemplateEntry("size", VylCommandLine::Keyword | VylCommandLine::Number);
    line->addTemplateEntry("now", VylCommandLine::Switch | VylCommandLine::Final);
    line->addTemplateEntry("name", VylCommandLine::Keyword | VylCommandLine::Final);
    line->addTemplateEntry("tags", VylCommandLine::Keyword | VylCommandLine::Multiple | VylCommandLine::Final);
    EXPECT_EQ(line->templateText(""), "at/K/N/M, size/K/N, now/S/F, name/K/F, tags/K/M/F");
    // A Final entry must end the line: "now" followed by size is BadValue for now, and "name x
    // now" fails on name. A keyword with no value, Multiple or not, is BadValue, and a bare
    // command that uses no entries is valid.
    expectValidation(line.get(), {
                                     {"go at 1 2 3", VylCommandLine::Valid, ""},
                                     {"go at 1 x 3", VylCommandLine::BadValue, "at"},
                                     {"go size 2.5 at 1", VylCommandLine::Valid, ""},
                                     {"go size big", VylCommandLine::BadValue, "size"},
                                     {"go size", VylCommandLine::BadValue, "size"},
                                     {"go size 1 now", VylCommandLine::Valid, ""},
                                     {"go now size 1", VylCommandLine::BadValue, "now"},
                                     {"go name x", VylCommandLine::Valid, ""},
                                     {"go name x now", VylCommandLine::BadValue, "name"},
                                     {"go name", VylCommandLine::BadValue, "name"},
                                     {"go tags a b c", VylCommandLine::Valid, ""},
                                     {"go tags", VylCommandLine::BadValue, "tags"},
                                     {"go", VylCommandLine::Valid, ""},
                                 });
}

// A console that keeps what it is shown.
class RecordingView : public VylObject, public VylCommandLineOutput {
public:
    // Appends each answer and its flags to parallel vectors so the test can read both.
    void addLine(const char* text, uint32_t entityFlags) override
    {
        lines.emplace_back(text);
        flags.push_back(entityFlags);
    }
    std::vector<std::string> lines;
    std::vector<uint32_t> flags;
};

class EchoController : public VylCommandLineController {
public:
    const Command* commandTable() const override
    {
        // The table ends with a null entry. "QUIET" is reached by typing "quiet", so command names
        // match without regard to case.
        static const Command table[] = {
            {"echo", static_cast<Handler>(&EchoController::echo)},
            {"QUIET", static_cast<Handler>(&EchoController::quiet)},
            {nullptr, nullptr},
        };
        return table;
    }
    std::string echo(VylCommandLine* line)
    {
        std::string text;
        // Joins the words after the command word with single spaces, so "echo Hello  World"
        // answers "Hello World".
        for (size_t i = 1; i < line->arguments(false).size(); ++i) {
            text += (i > 1 ? " " : "") + line->arguments(false)[i];
        }
        return text;
    }
    std::string quiet(VylCommandLine*)
    {
        // The empty answer shows nothing, so the test counts runs instead.
        ++quietRuns;
        return "";
    }
    int quietRuns = 0;
};

TEST(CommandLineController, DispatchesToHandlersAndShowsTheAnswers)
{
    VylRef<EchoController> controller(new EchoController());
    VylRef<RecordingView> view(new RecordingView());
    // The view's reference count stays at 1, so setView stores the view without retaining it.
    controller->setView(view.get());
    EXPECT_EQ(view->refCount(), 1);

    const struct {
        const char* line;
        const char* shown;  // null: nothing shown
    } cases[] = {
        {"echo Hello  World", "Hello World"},
        {"ECHO x", "x"},
        {"quiet", nullptr},
        {"Foo bar", "Unknown command: Foo"},
        {"   ", " "},
    };
    // Each answer reaches the view as one line with OutputEntityFlags. An unknown command is
    // answered with its word in the case typed, and a null line answers -1.
    for (const auto& c : cases) {
        view->lines.clear();
        EXPECT_EQ(controller->execute(c.line), 0) << c.line;
        if (c.shown) {
            ASSERT_EQ(view->lines.size(), 1u) << c.line;
            EXPECT_EQ(view->lines[0], c.shown);
            EXPECT_EQ(view->flags[0], VylCommandLineController::OutputEntityFlags);
        } else {
            EXPECT_TRUE(view->lines.empty()) << c.line;
        }
    }
    EXPECT_EQ(controller->quietRuns, 1);
    EXPECT_EQ(controller->execute(nullptr), -1);
}

TEST(CommandLineController, AnswersWithoutATableOrAView)
{
    // Without a command table, execute answers -1, and unknownCommand with no line gives the bare
    // message.
    VylRef<VylCommandLineController> plain(new VylCommandLineController());
    EXPECT_EQ(plain->execute("echo"), -1);
    EXPECT_EQ(plain->unknownCommand(nullptr), "Unknown command");

    // The view is held weakly: once it is gone the answers go nowhere.
    VylRef<EchoController> controller(new EchoController());
    auto* view = new RecordingView();
    controller->setView(view);
    // Releasing the only reference ends the view, and view() then reads null. execute still runs
    // the handler and answers 0, as it also does after the view is set to null.
    VylObject::releaseObject(view);
    EXPECT_EQ(controller->view(), nullptr);
    EXPECT_EQ(controller->execute("echo still runs"), 0);
    controller->setView(nullptr);
    EXPECT_EQ(controller->execute("echo"), 0);
}

}  // namespace
