#pragma once

#include <cstdint>
#include <string>

#include "core/VylObject.h"
#include "core/VylWeakRef.h"

class VylCommandLine;

// Runs typed console lines: the command word is looked up in the table a
// subclass supplies, its handler runs and the text it answers goes to the
// console view as an output line.
class VylCommandLineController : public VylObject {
public:
    // A member operation of the controller (or of a subclass, cast to this
    // type) answering the text to show.
    using Handler = std::string (VylCommandLineController::*)(VylCommandLine* line);
    // A table ends with an entry whose name is null.
    struct Command {
        const char* name;
        Handler handler;
    };
    // The entity flags the output lines are added with.
    static constexpr uint32_t OutputEntityFlags = 16;

    VylCommandLineController() = default;
    ~VylCommandLineController() override;

    // The table of commands, compared without regard to case; null here.
    virtual const Command* commandTable() const;
    // "Unknown command", then ": " and the command word as typed when there is one.
    virtual std::string unknownCommand(const VylCommandLine* line);

    // The view (a VylObject that is a VylCommandLineOutput) is held weakly;
    // null drops it.
    void setView(VylObject* view);
    VylObject* view() const { return VylWeakRef::target(view_); }

    // Parses and runs the line and shows the answer: 0, or -1 without a
    // text or a command table. An empty line shows a single space.
    int32_t execute(const char* text);

private:
    VylWeakRef* view_ = nullptr;
};
