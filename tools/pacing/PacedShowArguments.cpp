/*
 * Splits paced_show's command line: the leading "--" options set the flags and file names, and
 * every argument after them goes to the program unchanged.
 */
#include "PacedShowArguments.h"

PacedShowArguments PacedShowArguments::parse(const std::vector<std::string>& arguments)
{
    PacedShowArguments parsed;
    size_t i = 0;
    for (; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--") {
            ++i;
            break;
        }
        // The first argument not starting with "--" ends the options and is not consumed, so
        // "-window" reaches the program as its first option.
        if (argument.rfind("--", 0) != 0) {
            break;
        }
        if (argument == "--xvfb") {
            parsed.ownDisplay = true;
            continue;
        }
        std::string* file = argument == "--swaps" ? &parsed.swapsFile
                            : argument == "--table" ? &parsed.tableFile
                                                    : nullptr;
        if (!file) {
            parsed.error = "unknown option " + argument;
            return parsed;
        }
        // An empty next argument counts as a missing file name, so "--swaps ''" is an error
        // instead of silently writing nothing.
        if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
            parsed.error = argument + " needs a file";
            return parsed;
        }
        *file = arguments[++i];
    }
    parsed.programOptions.assign(arguments.begin() + std::ptrdiff_t(i), arguments.end());
    if (!parsed.tableFile.empty() && (parsed.ownDisplay || !parsed.swapsFile.empty() || !parsed.programOptions.empty())) {
        parsed.error = "--table runs nothing and takes no other argument";
    }
    return parsed;
}
