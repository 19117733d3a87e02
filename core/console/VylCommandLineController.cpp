/*
 * Runs one typed line. It parses the line, finds the command word in the subclass's
 * null-terminated table, calls the matching member handler on this controller, and adds the answer
 * as a line to the view when that view is a VylCommandLineOutput. When the view is missing or of
 * another kind, the answer is not shown.
 */
#include "core/console/VylCommandLineController.h"

#include <new>

#include "core/VylUtils.h"
#include "core/console/VylCommandLine.h"
#include "core/console/VylCommandLineOutput.h"

VylCommandLineController::~VylCommandLineController()
{
    VylWeakRef::drop(view_);
}

const VylCommandLineController::Command* VylCommandLineController::commandTable() const
{
    // Without a table, execute answers -1 for every line.
    return nullptr;
}

std::string VylCommandLineController::unknownCommand(const VylCommandLine* line)
{
    std::string text = "Unknown command";
    const char* word = line ? line->argument(0, false) : nullptr;
    if (word) {
        text += ": ";
        text += word;
    }
    return text;
}

void VylCommandLineController::setView(VylObject* view)
{
    // The new reference is taken before the old one is dropped.
    VylWeakRef* held = view ? VylWeakRef::hold(view->weakRef()) : nullptr;
    VylWeakRef::drop(view_);
    view_ = held;
}

int32_t VylCommandLineController::execute(const char* text)
{
    const Command* table = commandTable();
    if (!text || !table) {
        return -1;
    }
    VylRef<VylCommandLine> line(new (std::nothrow) VylCommandLine());
    if (!line) {
        return -1;
    }
    std::string answer;
    if (line->parse(text) == 0) {
        // A blank line answers one space, because an empty answer is never shown.
        answer.push_back(' ');
    } else {
        // Command names compare without regard to case, as the template's keywords do.
        const char* word = line->argument(0, true);
        const Command* found = nullptr;
        for (const Command* c = table; c->name && !found; ++c) {
            // Each table name is upper-cased and compared with the upper-cased command word, and
            // the first match ends the search.
            if (VylUtils::toUpper(std::string(c->name)) == word) {
                found = c;
            }
        }
        // A matching entry with a null handler answers as an unknown command.
        answer = found && found->handler ? (this->*found->handler)(line.get()) : unknownCommand(line.get());
    }
    auto* output = dynamic_cast<VylCommandLineOutput*>(view());
    if (!answer.empty() && output) {
        output->addLine(answer.c_str(), OutputEntityFlags);
    }
    return 0;
}
